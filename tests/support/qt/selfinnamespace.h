// Runs this test program again inside a network namespace of its own
// (unshare --net), for the cases of one test suite: the child finds
// `variable` set and does the namespace side; the namespace dies with it.
#pragma once

#include "selfrun.h"

struct NamespaceRun {
    bool available = false; // false: this machine makes no network namespaces
    bool finished = false;
    int exitCode = -1;
    QByteArray output; // standard output and error, merged
};

inline NamespaceRun runSelfInNetworkNamespace(const char* variable, const QString& gtestFilter, int timeoutMs)
{
    NamespaceRun result;
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")}) != 0) {
        return result;
    }
    result.available = true;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    const SelfRun run = runSelf(env, gtestFilter, timeoutMs, {QStringLiteral("unshare"), QStringLiteral("--net")});
    result.finished = run.finished;
    result.exitCode = run.exitCode;
    result.output = run.output;
    return result;
}
