// Runs this test program again inside namespaces of its own (unshare --net
// for a network, --mount for mounts), for the cases of one test suite: the
// child finds `variable` set and does the namespace side; the namespaces
// die with it.
#pragma once

#include "selfrun.h"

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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    const SelfRun run = runSelf(env, gtestFilter, timeoutMs, {QStringLiteral("unshare"), unshareOption});
    result.finished = run.finished;
    result.exitCode = run.exitCode;
    result.output = run.output;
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

// Runs the one test `gtestFilter` again in a network namespace of its own:
// empty when it passed there, else what went wrong with the child's output.
// *available is false where this machine makes no network namespaces.
inline QString failureInNetworkNamespace(const char* variable, const QString& gtestFilter, int timeoutMs,
                                         bool* available)
{
    const NamespaceRun child = runSelfInNetworkNamespace(variable, gtestFilter, timeoutMs);
    *available = child.available;
    if (!child.available) {
        return QString();
    }
    if (!child.finished) {
        return QStringLiteral("the namespace run did not finish: ") + QString::fromLocal8Bit(child.output);
    }
    if (child.exitCode != 0 || !child.output.contains("[  PASSED  ] 1 test")) {
        return QStringLiteral("the namespace run failed (exit %1): ").arg(child.exitCode) +
               QString::fromLocal8Bit(child.output);
    }
    return QString();
}
