// File and child-program helpers of the client's tests.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ToolResult {
    int exitCode = -1;
    QByteArray output; // standard output and standard error together
};

inline ToolResult runTool(const QString& program, const QStringList& args, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    process.waitForStarted();
    if (!input.isEmpty()) {
        process.write(input);
    }
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll()};
}

inline void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(contents);
}

// QSettings reuses a file it read before while its size and millisecond
// time stamp are unchanged: a rewrite of the same size within the same
// millisecond would go unseen. This one moves the time stamp on.
inline void replaceFileSeenBefore(const QString& path, const QByteArray& contents)
{
    writeFile(path, contents);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(1), QFileDevice::FileModificationTime);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
