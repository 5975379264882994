// Runs an outside program to its end and hands back what it printed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// finished is true only after a normal exit within the timeout. If the program never started, err
// holds Qt's error text and exitCode stays -1.
struct PeerOutput {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline PeerOutput runPeer(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                          int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    PeerOutput result;
    if (!process.waitForStarted(timeoutMs)) {
        result.err = process.errorString().toUtf8();
        return result;
    }
    // Closing the write channel after the input lets programs that read stdin to its end finish.
    process.write(input);
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
