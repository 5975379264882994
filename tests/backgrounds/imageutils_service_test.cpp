// The background utilities with the picture service: a reviewed WebP picture
// fetched from the local service becomes a committed preview and source
// picture. Runs in the network namespace of PipwDownloaderTest.

#include "backgrounds/imageutils.h"

#include "backgroundfixtures.h"
#include "pipwservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using namespace backgroundfixtures;
using namespace pipwservice;

// Adds no members: it gives these tests their own suite name while reusing PipwServiceTest's
// service, its m_Routes table and kApi.
class ImageUtilsInNamespace : public PipwServiceTest
{
};

TEST_F(ImageUtilsInNamespace, AReviewedPictureIsCommittedUnderItsMd5)
{
    // Points XDG_CACHE_HOME at a temporary folder for the whole test, so the cache folder starts
    // empty and the file list compared below can only hold what this fetch committed.
    PrivateCache cache;
    const QByteArray webp = pillowPicture(QStringLiteral("WEBP"), 80, 60);
    ASSERT_FALSE(webp.isEmpty());
    // The md5 of the exact bytes served. It is listed for both the pc and the phone entry of the
    // index, and it names both committed files below.
    const QString hex = QString::fromLatin1(md5(webp).toHex());
    PipwReviewIndex index;
    index.parse("{\"pc\": [{\"id\": \"image-pc-001.webp\", \"md5\": \"" + hex.toLatin1() +
                "\"}], \"phone\": [{\"id\": \"image-phone-001.webp\", \"md5\": \"" + hex.toLatin1() + "\"}]}");
    ASSERT_TRUE(index.loaded());
    m_Routes["/api"] = redirectTo("https://localhost/images/image-pc-001.webp");
    m_Routes["/images/image-pc-001.webp"] = image(webp);

    ImageUtils utils({QStringLiteral("127.0.0.1"), {QStringLiteral("localhost")}, &index}, PipwBudgets());
    // Only kApi counts as a service source; the same path named through localhost does not.
    EXPECT_TRUE(utils.isPipwSource(kApi));
    EXPECT_FALSE(utils.isPipwSource(QStringLiteral("https://localhost/api")));
    QSignalSpy ready(&utils, &ImageUtils::backgroundReady);
    QSignalSpy error(&utils, &ImageUtils::backgroundError);
    ASSERT_TRUE(utils.fetchAndSaveRandomBackground(kApi));
    ASSERT_TRUE(ready.wait(30000)) << (error.isEmpty() ? "" : error.at(0).at(0).toString().toStdString());

    // Preview names are "pipw-preview-pc-" plus the hex md5 plus ".jpg"; the source keeps the
    // served picture's ".webp" suffix.
    const QString preview = cache.folder() + QStringLiteral("/pipw-preview-pc-") + hex + QStringLiteral(".jpg");
    const QString source = cache.folder() + QStringLiteral("/pipw-original-pc-") + hex + QStringLiteral(".webp");
    EXPECT_EQ(ready.at(0).at(0).toString(), preview);
    EXPECT_EQ(identify(preview), QStringLiteral("JPEG 80 60"));
    EXPECT_EQ(readFile(source), webp);
    // No temporary file of the decode is left once the worker is gone.
    const QStringList committed{QFileInfo(source).fileName(), QFileInfo(preview).fileName()};
    QElapsedTimer clock;
    clock.start();
    // Pumps events and deferred deletions until the worker is deleted and its temporary file
    // removed, or 10 s pass.
    while (cache.files() != committed && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(cache.files(), committed);

    EXPECT_TRUE(utils.isReviewedBackground(preview, kApi));
    // The same preview fails review for the phone query.
    EXPECT_FALSE(utils.isReviewedBackground(preview, kApi + QStringLiteral("&phone=true")));
}

} // namespace
