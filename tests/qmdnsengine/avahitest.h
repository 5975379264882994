// avahi-daemon as a real peer in namespace B (its own D-Bus bus, run folder
// and configuration, see avahi_peer.sh) beside the dnspython watcher, and a
// second watcher in A; the test's main thread is in A.
#pragma once

#include "avahipeer.h"
#include "servertest.h"

#include <QTemporaryDir>

class AvahiTest : public ServerTest
{
protected:
    void SetUp() override
    {
        SKIP_OR_FAIL_UNLESS_AVAHI_PEER_CAN_RUN();
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(work.isValid());
        startAvahiPeer(avahi, namespaces, work.path(), QStringLiteral("vb0"), QStringLiteral("cvpeer"));
        watcherInA.start(
            QStringLiteral("/usr/sbin/ip"),
            namespaces.inA({QStringLiteral("/usr/bin/python3"),
                            QString::fromStdString(corvantisTestSourcePath(QMDNSENGINE_TEST_DIR "/mdns_peer.py"))}));
        ASSERT_TRUE(watcherInA.waitFor([](const QJsonObject& e) { return e["event"] == "ready"; }));
        ASSERT_TRUE(avahiPublished(avahi, work.path())) << avahi.process.readAllStandardError().constData();
    }

    QTemporaryDir work;
    LinePeer avahi;
    LinePeer watcherInA;
};
