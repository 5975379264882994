// Showing a snapshot on Linux: there is no Explorer, so the desktop's opener
// gets the folder's URL. A stand-in xdg-open first on PATH records what it
// was given. Runs under the xcb platform on a display of its own: the
// offscreen platform opens nothing.
#include "bridging/filemapping/explorermirrorprovider.h"
#include "snapshotfixture.h"
#include "standinopener.h"

#include <QGuiApplication>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace FileMapping;

using FileMappingRevealTest = FileMappingSnapshotTest;

TEST_F(FileMappingRevealTest, DesktopOpenerGetsTheSnapshotFolder)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    StandInOpener opener;

    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"), {tree.file(QStringLiteral("a.txt"), "a")});
    serve(tree);
    WindowsExplorerMirrorProvider provider;
    const MountResult mounted = provider.mount(request());
    ASSERT_TRUE(mounted.error.ok()) << mounted.error.message.toStdString();

    const Error revealed = provider.reveal(mounted.mountId);
    EXPECT_TRUE(revealed.ok()) << revealed.message.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&opener] { return !opener.calls().isEmpty(); }, 20000));
    EXPECT_EQ(opener.calls(), QStringList{QUrl::fromLocalFile(snapshotPath()).toString(QUrl::FullyEncoded)});

    // A folder deleted by hand is no longer mounted.
    ASSERT_TRUE(QDir(snapshotPath()).removeRecursively());
    EXPECT_EQ(provider.reveal(mounted.mountId).code, NotFound);
}

} // namespace
