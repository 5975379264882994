// The mount coordinator: requests it refuses, the order of its providers
// and the first real failure, the reuse of a live mount, and its lines.
#include "bridging/filemapping/explorermirrorprovider.h"
#include "bridging/filemapping/mountcoordinator.h"
#include "snapshotfixture.h"

#include <gtest/gtest.h>

namespace {

using namespace FileMapping;

// Each refused request gets one table row: the request, the text expected in both the error and
// the result message, and the single diagnostic line the coordinator writes for itself.
TEST(FileMappingCoordinatorTest, RefusedRequestsAndProviderOrder)
{
    // Built on a null adapter with a 1000 ms timeout, this VFS serves only as a non-null remote
    // tree for the requests below.
    const auto vfs = std::make_shared<ProtocolRemoteVfs>(nullptr, 1000);
    const struct {
        const char* name;
        MountRequest request;
        const char* message;
        const char* line;
    } refused[] = {
        {"no session",
         {QStringLiteral("h"), QStringLiteral("Desk"), QString(), vfs},
         "Host files cannot be mounted without an active host session.",
         "coordinator unavailable: missing active host session"},
        {"no host",
         {QString(), QStringLiteral("Desk"), QStringLiteral("s"), vfs},
         "Host files cannot be mounted without an active host session.",
         "coordinator unavailable: missing active host session"},
        {"no tree",
         {QStringLiteral("h"), QStringLiteral("Desk"), QStringLiteral("s"), nullptr},
         "Host files cannot be mounted because the remote file tree is unavailable.",
         "coordinator unavailable: remote file tree missing"},
    };
    // A fresh coordinator per case keeps each refusal apart from the earlier ones.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        MountCoordinator coordinator;
        const MountResult result = coordinator.mount(r.request);
        EXPECT_EQ(result.error.code, Unavailable);
        // The same text must appear in the error and in the result's own message. Exactly one
        // diagnostic line is expected, the coordinator's, and no provider line.
        EXPECT_EQ(result.error.message, QString::fromUtf8(r.message));
        EXPECT_EQ(result.message, QString::fromUtf8(r.message));
        EXPECT_EQ(result.state, MountPhase::Unavailable);
        EXPECT_EQ(result.diagnostics, QStringList{QString::fromUtf8(r.line)});
    }

    // This request has host, name "Desk", session and tree all set, so any failure from here on
    // comes from the providers.
    const MountRequest request{QStringLiteral("h"), QStringLiteral("Desk"), QStringLiteral("s"), vfs};
    // With an empty provider list there is nothing to try. The coordinator answers with its own
    // message and, unlike the refused requests above, writes no diagnostic line.
    const MountResult none = MountCoordinator(QList<std::shared_ptr<MountProvider>>()).mount(request);
    EXPECT_EQ(none.error.message, QStringLiteral("No host files mount provider is available."));
    EXPECT_TRUE(none.diagnostics.isEmpty());

    // Only "not available" answers: the last one stands.
    MountCoordinator unsupported(
        {std::make_shared<UnavailableMountProvider>(BuiltInBrowser, QStringLiteral("first"), QStringLiteral("not one")),
         std::make_shared<UnavailableMountProvider>(BuiltInBrowser, QStringLiteral("second"),
                                                    QStringLiteral("nor two"))});
    // Both providers are tried in order and each adds a line. Neither answer is a real failure, so
    // the result takes the code, message and provider name of the last one.
    const MountResult last = unsupported.mount(request);
    EXPECT_EQ(last.error.code, Unsupported);
    EXPECT_EQ(last.error.message, QStringLiteral("nor two"));
    EXPECT_EQ(last.provider, QStringLiteral("second"));
    EXPECT_EQ(last.state, MountPhase::Unavailable);
    // One line per provider, in the order tried. The first records the whole refusal, including an
    // empty display path.
    ASSERT_EQ(last.diagnostics.size(), 2);
    EXPECT_EQ(last.diagnostics[0], QStringLiteral("provider=\"first\" ok=false state=3 error_kind=8 error=\"not one\" "
                                                  "message=\"not one\" display_path=\"\""));

    // A placeholder provider refuses every call with its own reason, whatever mount id it is
    // given.
    UnavailableMountProvider placeholder(BuiltInBrowser, QStringLiteral("p"), QStringLiteral("why"));
    EXPECT_EQ(placeholder.reveal(QStringLiteral("any")).code, Unsupported);
    EXPECT_EQ(placeholder.status(QStringLiteral("any")).message, QStringLiteral("why"));
    // A fresh mirror provider holds no mounts, so revealing an unknown id is NotFound rather than
    // Unsupported.
    EXPECT_EQ(WindowsExplorerMirrorProvider().reveal(QStringLiteral("/not/mounted")).code, NotFound);
    EXPECT_EQ(WindowsExplorerMirrorProvider().reveal(QStringLiteral("/not/mounted")).message,
              QStringLiteral("Host files are not mounted for this session."));
}

using FileMappingCoordinatorMountTest = FileMappingSnapshotTest;

TEST_F(FileMappingCoordinatorMountTest, LiveMountIsReusedAndAVanishedOneMadeAgain)
{
    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"), {tree.file(QStringLiteral("a.txt"), "a")});
    serve(tree);
    MountCoordinator coordinator;
    // The first mount builds the snapshot from the served tree and gets one diagnostic line from
    // the mirror provider.
    const MountResult first = coordinator.mount(request());
    ASSERT_TRUE(first.error.ok()) << first.error.message.toStdString();
    ASSERT_EQ(first.diagnostics.size(), 1);

    // The same request again finds the mount still on disk. It returns the same mount id, and its
    // line says reused=true with the display path instead of an ok=true build line.
    const MountResult reused = coordinator.mount(request());
    EXPECT_TRUE(reused.error.ok());
    EXPECT_EQ(reused.mountId, first.mountId);
    EXPECT_EQ(reused.message, QStringLiteral("Host files are ready.")); // the table's, without Explorer
    EXPECT_EQ(reused.diagnostics,
              QStringList{QStringLiteral("provider=\"Windows Explorer mirror\" reused=true state=2 display_path=\"%1\"")
                              .arg(snapshotPath())});

    // Another session is another mount.
    const MountResult other = coordinator.mount(request(QStringLiteral("Desk"), QStringLiteral("s2")));
    // The display path follows name and session, so "Desk" with "s2" gets its own folder "Desk-s2"
    // and is built fresh rather than reused.
    EXPECT_EQ(other.displayPath, snapshotPath(QStringLiteral("Desk-s2")));
    EXPECT_TRUE(other.diagnostics[0].contains(QStringLiteral("ok=true")));

    // Deleting the snapshot folder by hand leaves the stored mount stale. The next call must
    // notice the folder is gone and build again rather than report reuse.
    ASSERT_TRUE(QDir(snapshotPath()).removeRecursively());
    const MountResult again = coordinator.mount(request());
    EXPECT_TRUE(again.error.ok());
    ASSERT_EQ(again.diagnostics.size(), 1);
    EXPECT_TRUE(again.diagnostics[0].startsWith(QStringLiteral("provider=\"Windows Explorer mirror\" ok=true")));
    // The rebuilt snapshot holds the served file's content again.
    EXPECT_EQ(readFile(QDir(snapshotPath()).filePath(QStringLiteral("docs/a.txt"))), "a");
}

TEST_F(FileMappingCoordinatorMountTest, UnwritableRootIsTheExplorerFailure)
{
    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"), {});
    serve(tree);
    // A plain file placed where the host files root folder goes keeps the mirror provider from
    // creating its snapshot.
    writeFile(hostFilesRootPath(), "a file where the root folder goes");
    MountCoordinator coordinator;
    const MountResult result = coordinator.mount(request());
    // Unlike the refusals above, this is a real failure. The result keeps the mirror's Failed
    // code, message and provider name even though another provider is tried after it.
    EXPECT_EQ(result.error.code, Failed);
    EXPECT_EQ(result.error.message, QStringLiteral("Could not create the local host files snapshot."));
    EXPECT_EQ(result.state, MountPhase::Failed);
    EXPECT_EQ(result.provider, QStringLiteral("Windows Explorer mirror"));
    // The mirror's failure line comes first. The file browser provider's refusal follows and
    // carries the same state and kind as the unsupported lines in the first test; it does not
    // replace the earlier failure.
    ASSERT_EQ(result.diagnostics.size(), 2);
    EXPECT_TRUE(result.diagnostics[0].startsWith(QStringLiteral("provider=\"Windows Explorer mirror\" ok=false "
                                                                "state=4 error_kind=9 ")));
    EXPECT_TRUE(result.diagnostics[1].startsWith(QStringLiteral("provider=\"Corvantis file browser\" ok=false "
                                                                "state=3 error_kind=8 ")));
}

} // namespace
