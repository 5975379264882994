// The process's peak resident memory from Linux's /proc, and a main thread
// kept busy the way an interface thread is while it draws: a test starts a
// peak, drives a transfer and reads how far the peak grew.
#pragma once

#include <QFile>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

// A resident size read from /proc/self/status ("VmHWM" the peak, "VmRSS"
// now), in bytes; -1 when absent.
inline qint64 residentBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return -1;
}

// From its making on, how far the peak resident size has grown above the
// resident size then.
class PeakGrowth
{
public:
    PeakGrowth()
    {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        const bool reset = refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
        EXPECT_TRUE(reset) << "cannot reset the peak resident size";
        m_Before = residentBytes("VmRSS");
    }

    qint64 bytes() const { return residentBytes("VmHWM") - m_Before; }

private:
    qint64 m_Before = 0;
};

// While it lives, the event loop of the thread that made it spends half its
// time blocked, 100 ms at a time.
class BusyEventLoop
{
public:
    BusyEventLoop()
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [] { QThread::msleep(100); });
        m_Timer.start(100);
    }

private:
    QTimer m_Timer;
};
