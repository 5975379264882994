// Real mDNS peers inside a test's namespace B: avahi-daemon (see
// avahi_peer.sh: its own D-Bus bus, run folder and configuration, one
// published _nvstream._tcp service named "<host>-stream" on port 47989) and
// python-zeroconf.
#pragma once

#include "linepeer.h"
#include "mdnsnamespaces.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Whether the process has ended (a zombie or already reaped).
inline bool exitedOrGone(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    // "pid (comm) state ...": the state follows the last parenthesis.
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

// avahi-daemon processes in any network namespace but the tests' own.
inline QStringList avahiOutsideTestNamespaces()
{
    QSet<ino_t> testNamespaces;
    for (const QFileInfo& file : QDir(QStringLiteral("/run/netns")).entryInfoList({QStringLiteral("cvmd-*")})) {
        struct stat info;
        if (stat(file.filePath().toLocal8Bit().constData(), &info) == 0) {
            testNamespaces.insert(info.st_ino);
        }
    }
    QStringList found;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "avahi-daemon") {
            continue;
        }
        // A daemon that has exited but is not yet reaped (another test's peer
        // ending) has no namespace left to read and announces nothing.
        struct stat info;
        if (stat(QStringLiteral("/proc/%1/ns/net").arg(pid).toLocal8Bit().constData(), &info) != 0) {
            if (!exitedOrGone(pid)) {
                found.append(pid);
            }
        }
        else if (!testNamespaces.contains(info.st_ino)) {
            found.append(pid);
        }
    }
    return found;
}

// Why no avahi peer may start: a failure when avahi-daemon runs outside the
// tests' namespaces (it would announce on the machine's real interfaces and
// no test starts another beside it), a skip when it is not installed.
#define SKIP_OR_FAIL_UNLESS_AVAHI_PEER_CAN_RUN()                                                                       \
    do {                                                                                                               \
        const QStringList outside = avahiOutsideTestNamespaces();                                                      \
        ASSERT_TRUE(outside.isEmpty()) << "avahi-daemon runs outside the test namespaces (pids "                       \
                                       << outside.join(", ").toStdString() << ")";                                     \
        if (!QFile::exists(QStringLiteral("/usr/sbin/avahi-daemon"))) {                                                \
            GTEST_SKIP() << "avahi-daemon is not installed (scripts/install-deps.sh installs it)";                     \
        }                                                                                                              \
    } while (false)

// Starts the peer in B on interface, publishing for host; the line
// "unpublish" on its stdin ends the service with goodbyes.
inline void startAvahiPeer(LinePeer& avahi, const MdnsNamespaces& namespaces, const QString& workFolder,
                           const QString& interface, const QString& host)
{
    avahi.start(
        QStringLiteral("/usr/sbin/ip"),
        namespaces.inB({QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("--propagation"),
                        QStringLiteral("private"), QStringLiteral("sh"),
                        QString::fromStdString(corvantisTestSourcePath(QMDNSENGINE_SUPPORT_DIR "/avahi_peer.sh")),
                        workFolder, interface, host}));
}

// Waits until avahi-publish has probed its name; prints the daemon's log otherwise.
inline bool avahiPublished(LinePeer& avahi, const QString& workFolder)
{
    const bool established = avahi.waitFor(
        [](const QJsonObject& e) { return e["line"].toString().startsWith("Established under name"); }, 120000);
    if (!established) {
        QFile log(QDir(workFolder).filePath(QStringLiteral("avahi.log")));
        if (log.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "avahi.log:\n%s\n", log.readAll().constData());
        }
    }
    return established;
}

// python-zeroconf as a peer in B bound to address (see zeroconf_peer.py);
// true once it is ready for commands.
inline bool startZeroconfPeer(LinePeer& zeroconf, const MdnsNamespaces& namespaces, const QString& address)
{
    zeroconf.start(
        QStringLiteral("/usr/sbin/ip"),
        namespaces.inB({QStringLiteral("/usr/bin/python3"),
                        QString::fromStdString(corvantisTestSourcePath(QMDNSENGINE_SUPPORT_DIR "/zeroconf_peer.py")),
                        address}));
    return zeroconf.waitFor([](const QJsonObject& e) { return e["event"] == "ready"; });
}
