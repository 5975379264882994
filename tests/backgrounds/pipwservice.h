// The local picture service of the background tests: the fixture host on
// 127.0.0.1:443 plays the API (host "127.0.0.1") and the image host
// ("localhost"), with a certificate naming both that this process trusts,
// and a review index of three fixture pictures. Port 443 and those names
// need a network namespace of the test's own: the suites built on
// PipwServiceTest run only in the child that PipwDownloaderTest starts in one.
#pragma once

#include "backgrounds/pipwaddress.h"
#include "backgrounds/pipwbackgrounddownloader.h"
#include "backgrounds/pipwreviewindex.h"

#include "fixturehost.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHash>
#include <QSignalSpy>

#include <memory>

namespace pipwservice {

inline const char kInNamespace[] = "CORVANTIS_PIPW_IN_NETNS";
inline const QString kApi = QStringLiteral("https://127.0.0.1/api?type=pc");

inline QByteArray picture(char fill, int size = 4096)
{
    return QByteArray(size, fill);
}

inline QByteArray md5Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

inline FixtureResponse redirectTo(const QByteArray& location)
{
    FixtureResponse response;
    response.status = 302;
    response.extraHeaders = "Location: " + location + "\r\n";
    return response;
}

inline FixtureResponse image(const QByteArray& bytes)
{
    FixtureResponse response;
    response.body = bytes;
    return response;
}

// The service of one scenario: answers by path; anything unknown is a 404.
using Routes = QHash<QByteArray, FixtureResponse>;

class PipwServiceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const ToolResult up = runTool(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("set"),
                                                             QStringLiteral("lo"), QStringLiteral("up")});
        ASSERT_EQ(up.exitCode, 0) << up.output.toStdString();
        s_Identity = std::make_unique<ServerIdentity>(makeServerIdentity(QStringLiteral("IP:127.0.0.1,DNS:localhost")));
        trustInThisProcess(s_Identity->cert);
        s_Index = std::make_unique<PipwReviewIndex>();
        s_Index->parse("{\"pc\": [{\"id\": \"image-pc-001.webp\", \"md5\": \"" + md5Hex(picture('1')) +
                       "\"}, {\"id\": \"image-pc-002.webp\", \"md5\": \"" + md5Hex(picture('2')) +
                       "\"}], \"phone\": [{\"id\": \"image-phone-001.webp\", \"md5\": \"" + md5Hex(picture('3')) +
                       "\"}]}");
        ASSERT_TRUE(s_Index->loaded());
    }

    static void TearDownTestSuite()
    {
        s_Index.reset();
        s_Identity.reset();
    }

    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kInNamespace)) {
            GTEST_SKIP() << "runs only inside the namespace made by PipwDownloaderTest";
        }
        m_Host = std::make_unique<FixtureHost>(
            [this](const QByteArray& target) {
                const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
                if (m_Routes.contains(path)) {
                    return m_Routes.value(path);
                }
                FixtureResponse missing;
                missing.status = 404;
                return missing;
            },
            s_Identity->cert, s_Identity->key, 443);
        ASSERT_EQ(m_Host->port(), 443);
    }

    // The paths the service was asked for, in order.
    QList<QByteArray> requestedPaths() const
    {
        QList<QByteArray> paths;
        for (const FixtureRequest& request : m_Host->requests()) {
            paths.append(request.target.left(request.target.indexOf('?') < 0 ? request.target.size()
                                                                             : request.target.indexOf('?')));
        }
        return paths;
    }

    struct Outcome {
        bool ended = false;
        bool ready = false;
        QByteArray bytes;
        QString message;
    };

    PipwDeployment deployment() const
    {
        return {QStringLiteral("127.0.0.1"), {QStringLiteral("localhost")}, s_Index.get()};
    }

    // Runs one fetch to its end; every fetch must end within its
    // whole-fetch budget (plus the transfer time-out's slack).
    Outcome fetch(PipwBudgets budgets = {}, const QString& api = kApi)
    {
        PipwBackgroundDownloader downloader(
            nullptr, {QStringLiteral("127.0.0.1"), {QStringLiteral("localhost")}, s_Index.get()}, budgets);
        QSignalSpy ready(&downloader, &PipwBackgroundDownloader::ready);
        QSignalSpy failed(&downloader, &PipwBackgroundDownloader::failed);
        QElapsedTimer clock;
        clock.start();
        downloader.fetch(QUrl(api));
        Outcome outcome;
        while (ready.isEmpty() && failed.isEmpty() && clock.elapsed() < budgets.wholeFetchMs + 5000) {
            ready.wait(50);
        }
        outcome.ended = !ready.isEmpty() || !failed.isEmpty();
        EXPECT_TRUE(outcome.ended) << "no end within the whole-fetch budget";
        outcome.ready = !ready.isEmpty();
        outcome.bytes = ready.isEmpty() ? QByteArray() : ready.at(0).at(0).toByteArray();
        outcome.message = failed.isEmpty() ? QString() : failed.at(0).at(0).toString();
        // Exactly one signal ends a fetch, and nothing follows it.
        EXPECT_FALSE(ready.wait(200));
        EXPECT_EQ(ready.count() + failed.count(), 1);
        return outcome;
    }

    static inline std::unique_ptr<ServerIdentity> s_Identity;
    static inline std::unique_ptr<PipwReviewIndex> s_Index;
    std::unique_ptr<FixtureHost> m_Host;
    Routes m_Routes;
};

} // namespace pipwservice
