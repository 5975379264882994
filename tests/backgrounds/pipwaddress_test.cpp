// The address rules of the picture service, and the API addresses a fetch
// refuses before any request.

#include "backgrounds/pipwaddress.h"
#include "backgrounds/pipwbackgrounddownloader.h"
#include "backgrounds/pipwreviewindex.h"

#include "scopedenvironment.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Builds a deployment whose first member is the only accepted API host and whose list holds the
// accepted image hosts; the index pointer may be null, as in the two address tests, because
// `validatePipwImageUrl` and `isAllowedPipwApiHost` are expected to judge addresses without
// consulting it.
PipwDeployment loopbackDeployment(const PipwReviewIndex* index)
{
    return {QStringLiteral("127.0.0.1"), {QStringLiteral("localhost")}, index};
}

// One address case: the text, whether the phone kind is asked for (false means pc), and the
// expected verdict.
struct ImageAddress {
    const char* address;
    bool phone;
    bool accepted;
};

TEST(PipwAddressTest, ImageAddressRules)
{
    const PipwDeployment deployment = loopbackDeployment(nullptr);
    // Host matching ignores case and an explicit 443 counts as the default port, but any other
    // port, user info, a fragment, plain http or another host is refused. In the path, an escaped
    // slash or backslash, a percent escape in the name, an svg extension, or a name that is bare
    // or empty is refused. A pc-form name passes only for pc and a phone-form name only for phone,
    // while a name of neither form passes for phone.
    const ImageAddress cases[] = {
        {"https://localhost/images/image-pc-001.webp", false, true},
        {"https://LocalHost:443/images/image-pc-001.WEBP", false, true},
        {"https://localhost/images/picture.png", true, true}, // neither kind's form
        {"https://localhost/images/image-phone-001.webp", true, true},
        {"http://localhost/images/image-pc-001.webp", false, false},
        {"HTTPS://localhost/images/image-pc-001.webp", false, true}, // QUrl lower-cases the scheme
        {"https://localhost:8443/images/image-pc-001.webp", false, false},
        {"https://elsewhere.example/images/image-pc-001.webp", false, false},
        {"https://user@localhost/images/image-pc-001.webp", false, false},
        {"https://localhost/images/image-pc-001.webp#top", false, false},
        {"https://localhost/images%2Fimage-pc-001.webp", false, false},
        {"https://localhost/images/%25.webp", false, false},
        {"https://localhost/images%5cimage-pc-001.webp", false, false},
        {"https://localhost/images/image-pc-001.svg", false, false},
        {"https://localhost/images/webp", false, false},
        {"https://localhost/images/.webp", false, false},
        {"https://localhost/images/", false, false},
        {"https://localhost/images/image-phone-001.webp", false, false},
        {"https://localhost/images/image-pc-001.webp", true, false},
        {"not a url at all", false, false},
    };
    // The address and kind are streamed into each failure so that a broken case names itself.
    for (const ImageAddress& c : cases) {
        EXPECT_EQ(validatePipwImageUrl(QUrl(QString::fromLatin1(c.address)), c.phone, deployment), c.accepted)
            << c.address << (c.phone ? " (phone)" : " (pc)");
    }
}

TEST(PipwAddressTest, ApiHostAndSiblingAddresses)
{
    const PipwDeployment deployment = loopbackDeployment(nullptr);
    // Only the deployment's API host passes: "localhost" is refused here even though it is an
    // accepted image host.
    EXPECT_TRUE(isAllowedPipwApiHost(QUrl(QStringLiteral("https://127.0.0.1/api")), deployment));
    EXPECT_FALSE(isAllowedPipwApiHost(QUrl(QStringLiteral("https://localhost/api")), deployment));

    // The sibling keeps scheme, host and folder, replaces the last path segment, and drops both
    // query and fragment.
    EXPECT_EQ(pipwSiblingUrl(QUrl(QStringLiteral("https://localhost/a/b/image-pc-001.webp?x=1#f")),
                             QStringLiteral("image-pc-002.webp")),
              QUrl(QStringLiteral("https://localhost/a/b/image-pc-002.webp")));
    // Compared fully encoded: the escaped folder stays "%20", and the spaces in the new name are
    // encoded the same way.
    EXPECT_EQ(pipwSiblingUrl(QUrl(QStringLiteral("https://localhost/a%20b/x.webp")), QStringLiteral("y z.webp"))
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("https://localhost/a%20b/y%20z.webp"));
}

// A fetch whose API address breaks a rule makes no request; the failure
// arrives on a later turn of the event loop, never inside `fetch`.
TEST(PipwAddressTest, RefusedApiAddressesFailOnTheNextTurn)
{
    // A loaded index with one entry per kind, so in the last case the unloaded index is the only
    // thing that differs.
    PipwReviewIndex index;
    index.parse(R"({"pc": [{"id": "image-pc-001.webp", "md5": "0123456789abcdef0123456789abcdef"}],
                    "phone": [{"id": "image-phone-001.webp", "md5": "0123456789abcdef0123456789abcdef"}]})");
    ASSERT_TRUE(index.loaded());
    PipwReviewIndex unloaded;

    struct Refused {
        const char* address;
        const PipwReviewIndex* index;
    };
    // The first five cases each break one rule against a loaded index: a port other than 443, user
    // info, a fragment, http, or a host other than 127.0.0.1. The last is a valid address whose
    // only fault is an index that never parsed.
    const Refused cases[] = {
        {"https://127.0.0.1:8443/api", &index}, {"https://user@127.0.0.1/api", &index},
        {"https://127.0.0.1/api#x", &index},    {"http://127.0.0.1/api", &index},
        {"https://127.0.0.2/api", &index},      {"https://127.0.0.1/api", &unloaded},
    };
    // Every refusal reaches the user with the same general text, whatever rule it broke.
    const QString expected = QStringLiteral("Unable to retrieve a background image. Please try again later.");
    for (const Refused& c : cases) {
        // A fresh downloader for each case keeps the signals of different cases apart.
        PipwBackgroundDownloader downloader(nullptr, loopbackDeployment(c.index));
        QSignalSpy failed(&downloader, &PipwBackgroundDownloader::failed);
        downloader.fetch(QUrl(QString::fromLatin1(c.address)));
        // Zero signals right after `fetch` returns proves the failure is not emitted
        // synchronously.
        EXPECT_EQ(failed.count(), 0) << c.address;
        // `wait` runs the event loop for up to 5000 ms until the deferred failure arrives.
        ASSERT_TRUE(failed.wait(5000)) << c.address;
        EXPECT_EQ(failed.at(0).at(0).toString(), expected) << c.address;
    }

    // An abort before that turn silences the failure.
    PipwBackgroundDownloader downloader(nullptr, loopbackDeployment(&index));
    QSignalSpy failed(&downloader, &PipwBackgroundDownloader::failed);
    // A refused http address followed at once by `abort`; the 300 ms wait spins the event loop
    // past the turn on which the failure would have arrived.
    downloader.fetch(QUrl(QStringLiteral("http://127.0.0.1/api")));
    downloader.abort();
    EXPECT_FALSE(failed.wait(300));
}

// With local traffic only, a service that is not on this machine is never
// asked, even when every rule holds.
TEST(PipwAddressTest, LocalOnlyRunsAskNoServiceElsewhere)
{
    PipwReviewIndex index;
    index.parse(R"({"pc": [{"id": "image-pc-001.webp", "md5": "0123456789abcdef0123456789abcdef"}],
                    "phone": [{"id": "image-phone-001.webp", "md5": "0123456789abcdef0123456789abcdef"}]})");
    // CORVANTIS_LOCAL_ONLY is set to "1" for as long as `localOnly` lives.
    ScopedEnvironment localOnly("CORVANTIS_LOCAL_ONLY", "1");
    // The API address matches the deployment's API host and breaks none of the rules above, and
    // the image-host list is empty.
    PipwBackgroundDownloader downloader(nullptr, {QStringLiteral("pipw.test.invalid"), {}, &index});
    QSignalSpy failed(&downloader, &PipwBackgroundDownloader::failed);
    downloader.fetch(QUrl(QStringLiteral("https://pipw.test.invalid/api")));
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.at(0).at(0).toString(),
              QStringLiteral("Unable to retrieve a background image. Please try again later."));
}

} // namespace
