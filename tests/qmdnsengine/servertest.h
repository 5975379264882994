// What the server tests share: namespaces A and B joined by two veth pairs,
// the dnspython peer watching B's interfaces, and the test's main thread
// (with the server and its event loop) inside A.
#pragma once

#include "linepeer.h"
#include "mdnsnamespaces.h"
#include "messagefields.h"
#include "testpaths.h"

#include <qmdnsengine/message.h>
#include <qmdnsengine/server.h>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>

// One message the server delivered: the sender's address and port, and the message rendered to
// JSON by describeMessage for field checks.
struct ReceivedMessage {
    QHostAddress address;
    quint16 port;
    QJsonObject fields;
};

class ServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without usable namespaces the whole fixture is skipped, with the reason that namespaces
        // reports.
        if (!namespaces.ready()) {
            GTEST_SKIP() << "mDNS server tests skipped: " << namespaces.failure.toStdString();
        }
        // Adds link 1, which the tests reach through vb1 and va1.
        ASSERT_TRUE(namespaces.addLink(1)) << namespaces.failure.toStdString();
        // The peer is started before the test thread enters A, and the tests only send to it after
        // it reports ready.
        peer.start(QStringLiteral("/usr/sbin/ip"),
                   namespaces.inB({QStringLiteral("/usr/bin/python3"), QString::fromStdString(corvantisTestSourcePath(
                                                                           QMDNSENGINE_TEST_DIR "/mdns_peer.py"))}));
        ASSERT_TRUE(peer.waitFor([](const QJsonObject& e) { return e["event"] == "ready"; }))
            << peer.process.readAllStandardError().constData();
        // From here on the test thread works inside A; TearDown destroys the server first, while
        // the thread is still in A, and only then leaves A.
        inA.emplace(namespaces);
        ASSERT_TRUE(inA->entered);
    }

    void TearDown() override
    {
        // The peer's events and stderr are dumped only for failed tests.
        if (HasFailure()) {
            // What the peer saw and said, for the failure's story.
            for (const QJsonObject& event : peer.events) {
                std::cerr << "peer: " << QJsonDocument(event).toJson(QJsonDocument::Compact).constData() << "\n";
            }
            std::cerr << "peer stderr: " << peer.process.readAllStandardError().constData() << "\n";
        }
        server.reset();
        inA.reset();
    }

    // Tests call this themselves after any setup of their own, so setup such as holding the port
    // happens first. The default 60 s interval keeps the retry tick out of the way unless a test
    // asks for a short one. The signal handlers append to received and errors, which the wait
    // helpers poll.
    void startServer(std::chrono::milliseconds retryInterval = std::chrono::seconds(60))
    {
        server = std::make_unique<QMdnsEngine::Server>(retryInterval);
        QObject::connect(server.get(), &QMdnsEngine::Server::messageReceived,
                         [this](const QMdnsEngine::Message& message) {
                             received.append({message.address(), message.port(), describeMessage(message)});
                         });
        QObject::connect(server.get(), &QMdnsEngine::Server::error,
                         [this](const QString& text) { errors.append(text); });
    }

    // qWaitFor runs the event loop between polls, which is what lets the server deliver messages
    // into received at all.
    bool waitForReceived(const std::function<bool(const ReceivedMessage&)>& match, int timeoutMs = 20000)
    {
        return QTest::qWaitFor(
            [&] {
                for (const ReceivedMessage& m : received) {
                    if (match(m)) {
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
    }

    // A peer command telling it to send a query with the given name and id from one of B's
    // interfaces to a group address.
    static QJsonObject query(const char* ifname, const char* dst, const char* name, int id)
    {
        return QJsonObject{{"cmd", "query"}, {"ifname", ifname}, {"dst", dst}, {"name", name}, {"id", id}};
    }

    // Datagrams that reached B from A.
    QList<QJsonObject> datagramsFromA() const
    {
        // A's addresses are 10.53.N.1 on IPv4 and start with fe80::a on IPv6; the result keeps the
        // order of peer.events, which is arrival order.
        QList<QJsonObject> result;
        for (const QJsonObject& e : peer.events) {
            const QString src = e["src"].toString();
            if (e["event"] == "datagram" &&
                ((src.startsWith("10.53.") && src.endsWith(".1")) || src.startsWith("fe80::a"))) {
                result.append(e);
            }
        }
        return result;
    }

    MdnsNamespaces namespaces;
    LinePeer peer;
    std::optional<MdnsNamespaces::InA> inA;
    std::unique_ptr<QMdnsEngine::Server> server;
    QList<ReceivedMessage> received;
    QStringList errors;
};
