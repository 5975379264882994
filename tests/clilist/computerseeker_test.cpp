// The host seeker against a real host manager whose hosts answer nowhere:
// polling reports them offline, and the test says when one comes online.
#include "hostmgmttest.h"

#include "hostmgmt/computermanager.h"
#include "streaming/cli/computerseeker.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWriteLocker>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace {

// A loopback port with no listener: polls and adds fail at once.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

class ComputerSeekerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Port = closedPort();
        NvComputer record;
        record.name = QStringLiteral("MyPC");
        record.uuid = QStringLiteral("6F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0");
        record.localAddress = NvEndpoint(QStringLiteral("127.0.0.1"), m_Port);
        record.ipv6Address = NvEndpoint(QStringLiteral("::1"), m_Port);
        m_Services.storeHosts({record});
        // One poll per seeker: the test alone decides when the host is online.
        m_Manager = std::make_unique<ComputerManager>(nullptr, m_Services.environment(600000));
        ASSERT_EQ(m_Manager->computerList().size(), 1);
        m_Host = m_Manager->computerList().constFirst();
    }

    // Starts a seeker and waits for the first poll to report the host offline.
    std::unique_ptr<ComputerSeeker> startSeeker(const QString& target, int timeoutMs = 600000)
    {
        QSignalSpy polled(m_Manager.get(), &ComputerManager::computerStateChanged);
        auto seeker = std::make_unique<ComputerSeeker>(m_Manager.get(), target);
        seeker->start(timeoutMs);
        EXPECT_TRUE(waitFor([&] { return !polled.isEmpty(); }));
        EXPECT_EQ(readLocked(m_Host, [](const NvComputer& c) { return c.state; }), NvComputer::HostState::Offline);
        return seeker;
    }

    void reportOnline()
    {
        {
            QWriteLocker locker(&m_Host->lock);
            m_Host->state = NvComputer::HostState::Online;
        }
        emit m_Manager->computerStateChanged(m_Host);
    }

    OfflineServices m_Services;
    quint16 m_Port = 0;
    std::unique_ptr<ComputerManager> m_Manager;
    NvComputer* m_Host = nullptr;
};

TEST_F(ComputerSeekerTest, FindsTheKnownHostByNameUuidOrAddressInAnyCase)
{
    const QString port = QString::number(m_Port);
    const QStringList targets = {
        QStringLiteral("MyPC"),      QStringLiteral("mypc"),
        QStringLiteral("MYPC"),      QStringLiteral("6f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0"),
        QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1:") + port,
        QStringLiteral("::1"),       QStringLiteral("[::1]:") + port,
    };
    for (const QString& target : targets) {
        QSignalSpy added(m_Manager.get(), &ComputerManager::computerAddCompleted);
        auto seeker = startSeeker(target);
        QSignalSpy found(seeker.get(), &ComputerSeeker::computerFound);
        reportOnline();
        ASSERT_EQ(found.size(), 1) << target.toStdString();
        EXPECT_EQ(found.first().first().value<NvComputer*>(), m_Host);
        // A known host is never added again.
        EXPECT_TRUE(added.isEmpty()) << target.toStdString();
        EXPECT_EQ(m_Manager->computerList().size(), 1);
        // Found once: later reports are not news.
        reportOnline();
        EXPECT_EQ(found.size(), 1);
    }
}

TEST_F(ComputerSeekerTest, OtherTextIsAddedAsAManualHostAndItsOnlineReportsAreNotTaken)
{
    const QString target = QStringLiteral("127.0.0.1:%1").arg(closedPort());
    ComputerSeeker seeker(m_Manager.get(), target);
    QSignalSpy added(m_Manager.get(), &ComputerManager::computerAddCompleted);
    QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
    seeker.start(600000);
    ASSERT_TRUE(waitFor([&] { return !added.isEmpty(); }));
    EXPECT_FALSE(added.first().first().toBool());
    // The known host coming online is not the one asked for.
    reportOnline();
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(ComputerSeekerTest, GivesUpOnceAtTheTimeOutAndIgnoresALateHost)
{
    ComputerSeeker seeker(m_Manager.get(), QStringLiteral("mypc"));
    QSignalSpy timedOut(&seeker, &ComputerSeeker::errorTimeout);
    QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
    seeker.start(50);
    ASSERT_TRUE(waitFor([&] { return !timedOut.isEmpty(); }));
    reportOnline();
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(timedOut.size(), 1);
}

// Matching a target that is not the host's name or uuid reads the host's
// addresses, which locks the record itself. A polling thread that waits to
// write the record meanwhile must never leave both waiting for good: a long
// name keeps the seeker's own read of the record long enough for the writer
// to be waiting nearly every time.
TEST_F(ComputerSeekerTest, MatchingBesideAWaitingWriterEnds)
{
    {
        QWriteLocker locker(&m_Host->lock);
        m_Host->name = QString(70000, QLatin1Char('n'));
    }
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        while (!stop) {
            {
                QWriteLocker locker(&m_Host->lock);
            }
            // Readers get their turn between two writes.
            std::this_thread::yield();
        }
    });
    std::promise<void> matched;
    std::future<void> matching = matched.get_future();
    std::thread seeker([&] {
        for (int i = 0; i < 500; i++) {
            ComputerSeeker probe(m_Manager.get(), QStringLiteral("192.0.2.7"));
        }
        matched.set_value();
    });
    const bool ended = matching.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!ended) {
        // Both threads wait for each other; nothing can end them.
        ADD_FAILURE() << "the seeker and a writer of the record wait for each other";
        std::fflush(stdout);
        std::_Exit(1);
    }
    stop = true;
    writer.join();
    seeker.join();
}

} // namespace
