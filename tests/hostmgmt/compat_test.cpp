// The compatibility download against an HTTPS fixture on loopback whose
// certificate the test trusts: the body is stored trimmed, and every failure
// (error status, refused downgrade redirect, untrusted server, a reply over
// the size cap) keeps what was stored before.
#include "hostmgmt/compatfetcher.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmttest.h"
#include "testfiles.h"
#include "trustedfixturetest.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The settings key the fetcher writes; every test reads its result back from here rather than from
// the fetcher.
const QString kKey = QStringLiteral("latestsupportedversion-v1");

class CompatFetcherTest : public TrustedFixtureTest
{
protected:
    void SetUp() override
    {
        // All settings are cleared first so that no value left by another test can match an
        // expected one by chance. The key is then seeded with a known value that the failure cases
        // expect to find unchanged.
        QSettings settings;
        settings.clear();
        settings.setValue(kKey, QStringLiteral("1.2.3.4"));
    }

    // Serves one answer for every request over TLS with the given identity.
    std::unique_ptr<FixtureHost> serve(FixtureResponse response, const ServerIdentity& identity)
    {
        // The request bytes are ignored, so every connection gets the same reply. The server
        // presents the given certificate and key, which is how a test makes one host trusted and
        // another not.
        return std::make_unique<FixtureHost>([response](const QByteArray&) { return response; }, identity.cert,
                                             identity.key);
    }

    static QUrl urlOf(const FixtureHost& host, const char* scheme = "https")
    {
        // Only the scheme and port vary. The scheme "http" builds the downgrade target and the URL
        // that start must refuse.
        return QUrl(
            QStringLiteral("%1://127.0.0.1:%2/compatibility/v1").arg(QString::fromLatin1(scheme)).arg(host.port()));
    }

    // Runs one fetch to its end and returns the stored value.
    static QString fetchAndRead(CompatFetcher& fetcher, const QUrl& url)
    {
        // The spy is attached before start so that a finished signal sent early is still counted.
        QSignalSpy finished(&fetcher, &CompatFetcher::finished);
        EXPECT_TRUE(fetcher.start(url));
        EXPECT_TRUE(waitFor([&] { return finished.size() == 1; }));
        // The stored value is read whether the fetch succeeded or not, so a failure shows up as
        // the seeded value.
        return QSettings().value(kKey).toString();
    }
};

TEST_F(CompatFetcherTest, BodyIsStoredTrimmed)
{
    struct Case {
        QByteArray body;
        QString stored;
    };
    // The third case shows that an empty body still counts as a success: it overwrites the seed
    // with an empty string.
    for (const Case& c : {Case{"3.23.1.5\n", QStringLiteral("3.23.1.5")},
                          Case{"  \t7.1.431.0\r\n", QStringLiteral("7.1.431.0")}, Case{"", QStringLiteral("")}}) {
        auto host = serve({200, c.body, {}, true}, *s_Trusted);
        CompatFetcher fetcher;
        EXPECT_EQ(fetchAndRead(fetcher, urlOf(*host)), c.stored);
        EXPECT_EQ(host->requests().size(), 1);
    }
}

TEST_F(CompatFetcherTest, FailuresKeepTheStoredValue)
{
    auto missing = serve({404, "not here", {}, true}, *s_Trusted);
    auto plainTarget = serve({200, "9.9.9.9", {}, true}, *s_Trusted);
    // This header sends the client from the HTTPS fixture to the plain-HTTP one.
    const QByteArray downgrade = "Location: " + urlOf(*plainTarget, "http").toString().toLatin1() + "\r\n";
    auto redirecting = serve({302, "", downgrade, true}, *s_Trusted);
    // A freshly made identity that the test never trusted.
    const ServerIdentity stranger = makeServerIdentity();
    auto untrusted = serve({200, "9.9.9.9", {}, true}, stranger);

    for (FixtureHost* host : {missing.get(), redirecting.get(), untrusted.get()}) {
        CompatFetcher fetcher;
        EXPECT_EQ(fetchAndRead(fetcher, urlOf(*host)), QStringLiteral("1.2.3.4"));
    }
    // The redirect to plain HTTP was never followed.
    EXPECT_TRUE(plainTarget->requests().isEmpty());
}

TEST_F(CompatFetcherTest, ReplyIsCappedAndALargerOneKeepsTheStoredValue)
{
    struct Case {
        const char* name;
        qint64 size;
        bool stored;
    };
    // These cases test the limit from both sides: a reply of exactly kMaxReplyBytes is stored, and
    // one byte more is refused.
    for (const Case& c : {Case{"exactly the cap", CompatFetcher::kMaxReplyBytes, true},
                          Case{"one byte over", CompatFetcher::kMaxReplyBytes + 1, false},
                          Case{"many times the cap", 64 * CompatFetcher::kMaxReplyBytes, false}}) {
        SCOPED_TRACE(c.name);
        // The seed is restored in each pass because a stored case overwrites it.
        QSettings().setValue(kKey, QStringLiteral("1.2.3.4"));
        const QByteArray body(c.size, '7');
        auto host = serve({200, body, {}, true}, *s_Trusted);
        CompatFetcher fetcher;
        const QString stored = fetchAndRead(fetcher, urlOf(*host));
        // Compared by size first, so that a failure does not print the body.
        if (c.stored) {
            ASSERT_EQ(stored.size(), c.size);
            EXPECT_TRUE(stored == QString::fromLatin1(body));
        }
        else {
            ASSERT_LE(stored.size(), 7);
            EXPECT_EQ(stored, QStringLiteral("1.2.3.4"));
        }
    }
}

TEST_F(CompatFetcherTest, OneFetcherDownloadsOnceAndOnlyOverHttps)
{
    auto host = serve({200, "5.0.0.0", {}, true}, *s_Trusted);
    {
        CompatFetcher plain;
        // start refuses a plain-HTTP URL and sends nothing, so the host's count of one below comes
        // from the HTTPS fetch alone.
        EXPECT_FALSE(plain.start(urlOf(*host, "http")));
    }
    CompatFetcher fetcher;
    EXPECT_EQ(fetchAndRead(fetcher, urlOf(*host)), QStringLiteral("5.0.0.0"));
    EXPECT_EQ(fetcher.networkManager(), nullptr);
    EXPECT_FALSE(fetcher.start(urlOf(*host)));
    EXPECT_EQ(host->requests().size(), 1);
}

TEST_F(CompatFetcherTest, EveryManagerFetchesOnceAtConstruction)
{
    auto host = serve({200, "3.23.0.74\n", {}, true}, *s_Trusted);
    OfflineServices services;
    HostManagerEnvironment environment = services.environment();
    environment.compatibilityUrl = urlOf(*host);
    for (int i = 1; i <= 2; i++) {
        ComputerManager manager(nullptr, environment);
        // The fetch is done once the manager's fetcher has released its network manager. By then
        // the host has seen one request per manager built, so one and then two.
        ASSERT_TRUE(waitFor([&] { return manager.compatFetcher()->networkManager() == nullptr; }));
        EXPECT_EQ(host->requests().size(), i);
    }
    EXPECT_EQ(QSettings().value(kKey).toString(), QStringLiteral("3.23.0.74"));
}

} // namespace
