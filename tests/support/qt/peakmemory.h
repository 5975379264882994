// The process's peak resident memory since the last reset, from Linux's
// /proc: a test resets it, drives a transfer and reads how far the peak grew.
#pragma once

#include <QFile>

#include <gtest/gtest.h>

// Starts a new peak at the current resident size.
inline void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(refs.open(QIODevice::WriteOnly)) << "cannot reset the peak resident size";
    ASSERT_EQ(refs.write("5"), 1);
}

// A resident size read from /proc/self/status ("VmHWM" the peak, "VmRSS"
// now), in bytes; -1 when absent.
inline qint64 residentBytes(const char* field = "VmHWM")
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
