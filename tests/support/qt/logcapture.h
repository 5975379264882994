// Collects every Qt log message of a test, at any level, with its level.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Each stored line is the level mark, a space and the message. s_Current is one static pointer, so
// a second live capture takes over and the first one's destructor then stops all capturing.
class LogCapture
{
public:
    LogCapture()
    {
        s_Current = this;
        // The previous handler is kept only so the destructor can put it back; handle never
        // forwards to it, so messages are not printed while a capture lives.
        m_Previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_Current = nullptr;
    }

    QStringList lines() const
    {
        QMutexLocker locker(&m_Mutex);
        return m_Lines;
    }
    bool contains(const QString& text) const { return count(text) > 0; }
    int count(const QString& text) const
    {
        int n = 0;
        // Counts over a copy taken under the lock, so the lock is not held while matching.
        for (const QString& line : lines()) {
            n += line.contains(text) ? 1 : 0;
        }
        return n;
    }
    // The messages at one level, without the level mark.
    QStringList messages(QtMsgType type) const
    {
        const QString mark = QString(QLatin1Char(levelMark(type))) + QLatin1Char(' ');
        QStringList found;
        for (const QString& line : lines()) {
            if (line.startsWith(mark)) {
                // Drops the two-character prefix of mark and space.
                found << line.mid(2);
            }
        }
        return found;
    }
    // The messages at critical level.
    QStringList criticals() const
    {
        QStringList found;
        for (const QString& line : lines()) {
            if (line.startsWith(QLatin1String("C "))) {
                found << line.mid(2);
            }
        }
        return found;
    }

private:
    static char levelMark(QtMsgType type)
    {
        static const char kLevels[] = {'D', 'W', 'C', 'F', 'I'};
        // Indexed by the QtMsgType value: QtDebugMsg 0 gives 'D', QtWarningMsg 1 gives 'W', up to
        // QtInfoMsg 4 giving 'I'.
        return kLevels[type];
    }

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages that arrive while no capture is current are dropped.
        if (s_Current != nullptr) {
            QMutexLocker locker(&s_Current->m_Mutex);
            s_Current->m_Lines << QString(QLatin1Char(levelMark(type))) + QLatin1Char(' ') + message;
        }
    }

    static inline LogCapture* s_Current = nullptr;
    QtMessageHandler m_Previous = nullptr;
    mutable QMutex m_Mutex;
    QStringList m_Lines;
};
