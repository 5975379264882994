// Runs this test program again inside namespaces of its own (unshare --net
// for a network, --mount for mounts), for the cases of one test suite: the
// child finds `variable` set and does the namespace side; the namespaces
// die with it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>

struct NamespaceRun {
    bool available = false; // false: this machine makes no network namespaces
    bool finished = false;
    int exitCode = -1;
    QByteArray output; // standard output and error, merged
};

inline NamespaceRun runSelfUnshared(const QString& unshareOption, const char* variable, const QString& gtestFilter,
                                    int timeoutMs)
{
    NamespaceRun result;
    if (QProcess::execute(QStringLiteral("unshare"), {unshareOption, QStringLiteral("true")}) != 0) {
        return result;
    }
    result.available = true;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("unshare"), {unshareOption, QCoreApplication::applicationFilePath(),
                                            QStringLiteral("--gtest_filter=") + gtestFilter});
    result.finished = child.waitForFinished(timeoutMs);
    if (!result.finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    result.exitCode = child.exitCode();
    result.output = child.readAll();
    return result;
}

inline NamespaceRun runSelfInNetworkNamespace(const char* variable, const QString& gtestFilter, int timeoutMs)
{
    return runSelfUnshared(QStringLiteral("--net"), variable, gtestFilter, timeoutMs);
}

// Mounts made by the child (a read-only bind mount, say) stay in its own
// mount namespace.
inline NamespaceRun runSelfInMountNamespace(const char* variable, const QString& gtestFilter, int timeoutMs)
{
    return runSelfUnshared(QStringLiteral("--mount"), variable, gtestFilter, timeoutMs);
}
