// The downloader against a local picture service: the fixture host on
// 127.0.0.1:443 plays the API (host "127.0.0.1") and the image host
// ("localhost"). Port 443 and those names need a network namespace of the
// test's own, so every scenario runs in a child of this program inside one;
// nothing leaves it.

#include "pipwservice.h"
#include "selfinnamespace.h"

#include <unistd.h>

namespace {

using namespace pipwservice;

// Runs the PipwInNamespace scenarios in a child process and judges the result from the child's
// exit code and output.
TEST(PipwDownloaderTest, ScenariosAgainstALocalServiceInANamespace)
{
    // The child runs this same program with kInNamespace set; skipping there keeps it from
    // starting another child.
    if (qEnvironmentVariableIsSet(kInNamespace)) {
        GTEST_SKIP() << "runs only outside the namespace";
    }
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to create a network namespace";
    }
    // Reruns this program in a new network namespace with kInNamespace set, filtered to the
    // PipwInNamespace tests, with a limit of 300000 ms.
    const NamespaceRun child = runSelfInNetworkNamespace(kInNamespace, QStringLiteral("PipwInNamespace.*"), 300000);
    if (!child.available) {
        GTEST_SKIP() << "network namespaces are not available here";
    }
    ASSERT_TRUE(child.finished) << child.output.toStdString();
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    // A scenario skipped in the child still leaves exit code 0, so the "[  SKIPPED ]" mark is
    // checked to make sure every scenario actually ran.
    EXPECT_FALSE(child.output.contains("[  SKIPPED ]")) << child.output.toStdString();
}

// Named to match the child's filter; the inherited SetUp skips every test outside the namespace.
class PipwInNamespace : public PipwServiceTest
{
};

// picture('1') is listed as image-pc-001 in the suite's index, so it is delivered after a single
// redirect and nothing else is asked for.
TEST_F(PipwInNamespace, ARedirectToAListedPictureGivesItsBytes)
{
    m_Routes["/api"] = redirectTo("https://localhost/images/image-pc-001.webp");
    m_Routes["/images/image-pc-001.webp"] = image(picture('1'));
    const Outcome outcome = fetch();
    ASSERT_TRUE(outcome.ready) << outcome.message.toStdString();
    EXPECT_EQ(outcome.bytes, picture('1'));
    EXPECT_EQ(requestedPaths(), (QList<QByteArray>{"/api", "/images/image-pc-001.webp"}));
    // Both requests, to the API and to the image, carry the fixed User-Agent and ask for no
    // content encoding.
    for (const FixtureRequest& request : m_Host->requests()) {
        EXPECT_TRUE(request.headers.contains("User-Agent: Corvantis-Rquin\r\n")) << request.headers.toStdString();
        EXPECT_TRUE(request.headers.contains("Accept-Encoding: identity\r\n")) << request.headers.toStdString();
    }
}

TEST_F(PipwInNamespace, AnApiAnswerThatIsNoRedirectEndsWithoutASubstitute)
{
    // A 200 answer whose body names a listed picture: the body is not followed, and no substitute
    // is tried, since only "/api" is requested.
    m_Routes["/api"] = image("{\"url\": \"https://localhost/images/image-pc-001.webp\"}");
    const Outcome outcome = fetch();
    EXPECT_EQ(outcome.message, QStringLiteral("Pipw API did not return an image redirect"));
    EXPECT_EQ(requestedPaths(), QList<QByteArray>{"/api"});
}

TEST_F(PipwInNamespace, ARejectedRedirectFromTheApiEndsTheFetch)
{
    // Each target breaks one rule: the API host used as image host, an escaped slash, an escaped
    // dot, an escaped dot-dot segment, an svg extension, or a phone-form name.
    for (const QByteArray& target : {QByteArray("https://127.0.0.1/images/image-pc-001.webp"),
                                     QByteArray("https://localhost/images%2Fimage-pc-001.webp"),
                                     // QUrl turns an escaped dot into a dot: the raw text decides.
                                     QByteArray("https://localhost/images/image-pc-001%2ewebp"),
                                     QByteArray("https://localhost/images/%2E%2E/image-pc-001.webp"),
                                     QByteArray("https://localhost/images/image-pc-001.svg"),
                                     QByteArray("https://localhost/images/image-phone-001.webp")}) {
        m_Routes["/api"] = redirectTo(target);
        const Outcome outcome = fetch();
        EXPECT_EQ(outcome.message, QStringLiteral("Invalid Pipw redirect")) << target.toStdString();
    }
    // None of the rejected targets leads to a request for the real picture.
    EXPECT_FALSE(requestedPaths().contains("/images/image-pc-001.webp"));
}

TEST_F(PipwInNamespace, RepeatedOrLongRedirectChainsFailThenTryTheSubstitute)
{
    // A, B, A: the second A is never requested.
    m_Routes["/api"] = redirectTo("https://localhost/images/image-pc-901.webp");
    // 901 → 902 → 901: the repeat is detected before it is requested, and the fetch falls back to
    // a listed picture.
    m_Routes["/images/image-pc-901.webp"] = redirectTo("https://localhost/images/image-pc-902.webp");
    m_Routes["/images/image-pc-902.webp"] = redirectTo("https://localhost/images/image-pc-901.webp");
    m_Routes["/images/image-pc-001.webp"] = image(picture('1'));
    m_Routes["/images/image-pc-002.webp"] = image(picture('2'));
    Outcome outcome = fetch();
    ASSERT_TRUE(outcome.ready) << outcome.message.toStdString();
    QList<QByteArray> paths = requestedPaths();
    ASSERT_EQ(paths.size(), 4);
    EXPECT_EQ(paths.mid(0, 3), (QList<QByteArray>{"/api", "/images/image-pc-901.webp", "/images/image-pc-902.webp"}));
    // The substitute may be either listed pc picture, so the bytes are checked against whichever
    // path was requested fourth.
    EXPECT_EQ(outcome.bytes, paths[3] == "/images/image-pc-001.webp" ? picture('1') : picture('2'));

    // Four distinct image addresses: the fourth is never requested.
    m_Routes["/images/image-pc-902.webp"] = redirectTo("https://localhost/images/image-pc-903.webp");
    // 901 → 902 → 903 → 904: after the API, only three image addresses are requested before the
    // chain counts as too long.
    m_Routes["/images/image-pc-903.webp"] = redirectTo("https://localhost/images/image-pc-904.webp");
    m_Routes["/images/image-pc-904.webp"] = image(picture('1'));
    // The host's request log spans every fetch in the test, so only the entries after `before`
    // belong to this fetch.
    const qsizetype before = requestedPaths().size();
    outcome = fetch();
    ASSERT_TRUE(outcome.ready) << outcome.message.toStdString();
    paths = requestedPaths().mid(before);
    ASSERT_EQ(paths.size(), 5);
    EXPECT_EQ(paths.mid(0, 4), (QList<QByteArray>{"/api", "/images/image-pc-901.webp", "/images/image-pc-902.webp",
                                                  "/images/image-pc-903.webp"}));
    EXPECT_TRUE(paths[4] == "/images/image-pc-001.webp" || paths[4] == "/images/image-pc-002.webp");
}

TEST_F(PipwInNamespace, AnUnlistedPictureIsReplacedByAnotherListedOneFromTheSameFolder)
{
    // The first picture's bytes do not match the MD5 listed for image-pc-001, and the other listed
    // pc id, image-pc-002, is then fetched from the same "/gallery" folder rather than "/images".
    m_Routes["/api"] = redirectTo("https://localhost/gallery/image-pc-001.webp");
    m_Routes["/gallery/image-pc-001.webp"] = image(picture('x'));
    m_Routes["/gallery/image-pc-002.webp"] = image(picture('2'));
    Outcome outcome = fetch();
    ASSERT_TRUE(outcome.ready) << outcome.message.toStdString();
    EXPECT_EQ(outcome.bytes, picture('2'));
    EXPECT_EQ(requestedPaths(),
              (QList<QByteArray>{"/api", "/gallery/image-pc-001.webp", "/gallery/image-pc-002.webp"}));

    // A failing substitute ends the fetch with its own text.
    m_Routes["/gallery/image-pc-002.webp"] = image(QByteArray());
    outcome = fetch();
    EXPECT_EQ(outcome.message, QStringLiteral("Pipw image is unavailable"));
}

TEST_F(PipwInNamespace, SizeAndEncodingLimits)
{
    struct Limit {
        const char* name;
        FixtureResponse response;
        QString message;
    };
    FixtureResponse gzip = image(picture('1'));
    // Any content encoding is refused, even for a listed picture.
    gzip.extraHeaders = "Content-Encoding: gzip\r\n";
    // The length header alone decides: the body that follows is short.
    FixtureResponse declaredHuge = image(picture('1'));
    declaredHuge.sendLength = false;
    // 26214400 = 25 × 1048576, i.e. 25 MiB, which is over the 20 MiB limit.
    declaredHuge.extraHeaders = "Content-Length: 26214400\r\n";
    // With no length header, 21 MiB is streamed, and the transfer is refused once the body passes
    // 20 MiB.
    FixtureResponse endless = image(QByteArray(21 * 1024 * 1024, 'z'));
    endless.sendLength = false;
    const Limit limits[] = {
        {"gzip", gzip, QStringLiteral("Invalid or oversized Pipw image")},
        {"25 MiB declared", declaredHuge, QStringLiteral("Invalid or oversized Pipw image")},
        {"21 MiB without a length", endless, QStringLiteral("Pipw image exceeds the 20 MiB limit")},
    };
    for (const Limit& limit : limits) {
        // Both listed pictures fail the same way, so the substitute's text is the case's own.
        m_Routes["/api"] = redirectTo("https://localhost/images/image-pc-001.webp");
        m_Routes["/images/image-pc-001.webp"] = limit.response;
        m_Routes["/images/image-pc-002.webp"] = limit.response;
        const Outcome outcome = fetch();
        EXPECT_EQ(outcome.message, limit.message) << limit.name;
    }
}

TEST_F(PipwInNamespace, BudgetsEndEveryFetch)
{
    FixtureResponse silent;
    // The host accepts the request but never answers, so only a budget can end the fetch.
    silent.reply = false;
    const PipwBudgets shortBudgets{300, 600, 1500};

    m_Routes["/api"] = silent;
    Outcome outcome = fetch(shortBudgets);
    EXPECT_EQ(outcome.message, QStringLiteral("Background download timed out"));

    // The picture never comes, nor does the substitute.
    m_Routes["/api"] = redirectTo("https://localhost/images/image-pc-001.webp");
    m_Routes["/images/image-pc-001.webp"] = silent;
    m_Routes["/images/image-pc-002.webp"] = silent;
    outcome = fetch(shortBudgets);
    EXPECT_EQ(outcome.message, QStringLiteral("Background download timed out"));
    // The timed-out picture still leads to the substitute's request, and that request times out in
    // turn.
    EXPECT_TRUE(requestedPaths().contains("/images/image-pc-002.webp"));
}

TEST_F(PipwInNamespace, AnAbortDuringARequestSilencesTheFetch)
{
    FixtureResponse silent;
    silent.reply = false;
    m_Routes["/api"] = silent;
    PipwBackgroundDownloader downloader(nullptr, deployment(), {300, 600, 1500});
    QSignalSpy ready(&downloader, &PipwBackgroundDownloader::ready);
    QSignalSpy failed(&downloader, &PipwBackgroundDownloader::failed);
    downloader.fetch(QUrl(kApi));
    QElapsedTimer clock;
    clock.start();
    // The 20 ms waits run the event loop until the host has logged the API request, giving up
    // after 10 s.
    while (m_Host->requests().isEmpty() && clock.elapsed() < 10000) {
        failed.wait(20);
    }
    ASSERT_EQ(m_Host->requests().size(), 1);
    downloader.abort();
    // Past every budget of the fetch: still nothing.
    EXPECT_FALSE(failed.wait(2000));
    EXPECT_TRUE(ready.isEmpty());
}

} // namespace
