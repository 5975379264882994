// A two-way device in memory for code that reads and writes a socket with
// blocking waits: what it reads comes in the chunks it was given, each
// released by one wait for bytes (as a socket delivers one read at a time),
// and what it is written collects in written(). A wait with no chunk left
// fails at once, as a socket's wait whose time has run out.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

#include <cstring>

class MemoryDuplexDevice : public QIODevice
{
public:
    explicit MemoryDuplexDevice(QList<QByteArray> chunks = {}) : m_Chunks(std::move(chunks))
    {
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    void addChunk(const QByteArray& chunk) { m_Chunks.append(chunk); }
    QByteArray written() const { return m_Written; }
    // Writes take at most this many more bytes (-1: no limit).
    void limitWrites(qint64 bytes) { m_WriteLimit = bytes; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Available.size() + QIODevice::bytesAvailable(); }
    qint64 bytesToWrite() const override { return 0; }
    bool waitForBytesWritten(int) override { return false; }
    bool waitForReadyRead(int) override
    {
        if (m_Chunks.isEmpty()) {
            return false;
        }
        m_Available.append(m_Chunks.takeFirst());
        return true;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin<qint64>(maxSize, m_Available.size());
        std::memcpy(data, m_Available.constData(), static_cast<size_t>(count));
        m_Available.remove(0, count);
        return count;
    }

    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 count = m_WriteLimit < 0 ? size : qMin(size, m_WriteLimit);
        m_Written.append(data, count);
        if (m_WriteLimit >= 0) {
            m_WriteLimit -= count;
        }
        return count;
    }

private:
    QList<QByteArray> m_Chunks;
    QByteArray m_Available;
    QByteArray m_Written;
    qint64 m_WriteLimit = -1;
};
