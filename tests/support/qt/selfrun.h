// Runs this test program again as a child process for the cases one filter
// names, with the environment given and, when asked, under a wrapper command
// (`unshare --net` and the like): for cases whose other side needs a process
// of its own (a namespace, a Qt platform chosen at start-up).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct SelfRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output; // standard output and error, merged
};

inline SelfRun runSelf(const QProcessEnvironment& environment, const QString& gtestFilter, int timeoutMs,
                       const QStringList& wrapper = {})
{
    SelfRun result;
    QStringList command = wrapper;
    command << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_filter=") + gtestFilter;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setProcessEnvironment(environment);
    child.start(command.takeFirst(), command);
    result.finished = child.waitForFinished(timeoutMs);
    if (!result.finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    result.exitCode = child.exitCode();
    result.output = child.readAll();
    return result;
}
