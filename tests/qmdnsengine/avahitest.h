// avahi-daemon as a real peer in namespace B (its own D-Bus bus, run folder
// and configuration, see avahi_peer.sh) beside the dnspython watcher, and a
// second watcher in A; the test's main thread is in A.
#pragma once

#include "servertest.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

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
        struct stat info;
        if (stat(QStringLiteral("/proc/%1/ns/net").arg(pid).toLocal8Bit().constData(), &info) != 0 ||
            !testNamespaces.contains(info.st_ino)) {
            found.append(pid);
        }
    }
    return found;
}

class AvahiTest : public ServerTest
{
protected:
    void SetUp() override
    {
        // avahi-daemon in the machine's own namespace would announce on its
        // real interfaces; no test starts another beside it.
        const QStringList outside = avahiOutsideTestNamespaces();
        ASSERT_TRUE(outside.isEmpty()) << "avahi-daemon runs outside the test namespaces (pids "
                                       << outside.join(", ").toStdString() << ")";
        if (!QFile::exists(QStringLiteral("/usr/sbin/avahi-daemon"))) {
            GTEST_SKIP() << "avahi-daemon is not installed (scripts/install-deps.sh installs it)";
        }
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(work.isValid());
        avahi.start(QStringLiteral("/usr/sbin/ip"),
                    namespaces.inB({QStringLiteral("unshare"), QStringLiteral("--mount"),
                                    QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("sh"),
                                    QStringLiteral(QMDNSENGINE_TEST_DIR "/avahi_peer.sh"), work.path(),
                                    QStringLiteral("vb0"), QStringLiteral("cvpeer")}));
        watcherInA.start(QStringLiteral("/usr/sbin/ip"),
                         namespaces.inA({QStringLiteral("/usr/bin/python3"),
                                         QStringLiteral(QMDNSENGINE_TEST_DIR "/mdns_peer.py")}));
        ASSERT_TRUE(watcherInA.waitFor([](const QJsonObject& e) { return e["event"] == "ready"; }));
        const bool established = avahi.waitFor(
            [](const QJsonObject& e) { return e["line"].toString().startsWith("Established under name"); }, 30000);
        if (!established) {
            for (const char* log : {"avahi.log"}) {
                QFile file(work.filePath(QString::fromLatin1(log)));
                if (file.open(QIODevice::ReadOnly)) {
                    std::cerr << log << ":\n" << file.readAll().constData() << "\n";
                }
            }
        }
        ASSERT_TRUE(established) << avahi.process.readAllStandardError().constData();
    }

    QTemporaryDir work;
    LinePeer avahi;
    LinePeer watcherInA;
};
