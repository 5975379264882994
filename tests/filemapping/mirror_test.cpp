// The mirror snapshot: local names from hostile host names, the limits from
// the environment, and whole snapshots of the python3-websockets peer's
// shared folders under a temporary home, checked file for file.
#include "bridging/filemapping/explorermirrorprovider.h"
#include "bridging/filemapping/mountcoordinator.h"
#include "snapshotfixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTranslator>

namespace {

using namespace FileMapping;

// sanitizeFileName turns one host name into one local path component. Characters with a special
// meaning to file systems or shells, controls, direction marks and lone surrogates become '_';
// leading and trailing spaces and dots are dropped, and a name left with nothing but dots and
// spaces takes the fallback. "..data" shows that leading dots alone do not trigger the fallback.
TEST(FileMappingSanitizeTest, HostNamesBecomeSafeComponents)
{
    // The last three rows cut at 160 units on every platform. For 159 'n' plus an emoji, a cut at
    // 160 would fall between the emoji's two surrogates, so the emoji goes whole; for 159 'n' plus
    // ".x", the cut leaves a trailing '.', which is then dropped as well.
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {QStringLiteral("a:b*"), QStringLiteral("a_b_")},
        {QStringLiteral("  . .  "), QStringLiteral("item")},
        {QStringLiteral(".."), QStringLiteral("item")},
        {QStringLiteral("x/../y\\z"), QStringLiteral("x_.._y_z")},
        {QStringLiteral("q\"<>|?.txt"), QStringLiteral("q_____.txt")},
        {QStringLiteral("tab\there\n"), QStringLiteral("tab_here")},
        {QStringLiteral("name. . "), QStringLiteral("name")},
        {QStringLiteral("..data"), QStringLiteral("..data")},
        // Direction controls would show "invoice‮fdp.exe" as ending in ".pdf".
        {QStringLiteral("invoice\u202Efdp.exe"), QStringLiteral("invoice_fdp.exe")},
        {QStringLiteral("\u2066a\u2067b\u2068c\u2069\u202A\u202B\u202C\u202D"), QStringLiteral("_a_b_c_____")},
        // DEL, C1 controls (NEL, CSI) and the direction marks LRM, RLM, ALM.
        {QStringLiteral("a\u007Fb\u0080c\u0085d\u009Be\u009Ff.txt"), QStringLiteral("a_b_c_d_e_f.txt")},
        {QStringLiteral("x\u200Ey\u200Fz\u061C.txt"), QStringLiteral("x_y_z_.txt")},
        // Half a surrogate pair has no encoding a file system keeps.
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00), QStringLiteral("a_b_")},
        {QStringLiteral("Fotos \u00dcml\u00e4ut \u65e5\u672c"), QStringLiteral("Fotos \u00dcml\u00e4ut \u65e5\u672c")},
        {QString(200, QLatin1Char('n')), QString(160, QLatin1Char('n'))},
        // A cut never splits a surrogate pair or leaves a trailing dot.
        {QString(159, QLatin1Char('n')) + QStringLiteral("\U0001F600x"), QString(159, QLatin1Char('n'))},
        {QString(159, QLatin1Char('n')) + QStringLiteral(".x"), QString(159, QLatin1Char('n'))},
    };
    // A trailing newline is trimmed like a trailing space while an inner tab becomes '_', as the
    // "tab here" row shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(sanitizeFileName(c.name, QStringLiteral("item")), c.expected);
    }
    // Names are cut to what the local file system takes, at whole
    // characters: bytes of UTF-8 where names are bytes, with room left for a
    // note's suffix; UTF-16 units (at most 160) on Windows.
    const QString kana(100, QChar(0x3042)); // 300 bytes
    // Each U+1F600 is two UTF-16 units and four UTF-8 bytes, so 70 of them stay under the 160-unit
    // cap yet come to 280 bytes.
    QString smiles;
    for (int i = 0; i < 70; i++) {
        smiles += QStringLiteral("\U0001F600"); // 140 units, 280 bytes
    }
    // On byte file systems the limit is 255 - 22 = 233 bytes, 22 being the length of the note
    // suffix. Kana at 3 bytes stop at 77 (231 bytes; 78 would be 234); emoji at 4 bytes stop at 58
    // (232 bytes, hence left(2 * 58)); "e" plus é at 2 bytes keeps 116 é (1 + 232 = 233). In the
    // last row ". ." is stripped first, and 116 é (232 bytes) remain. On Windows all four fit in
    // 160 units and stay whole.
    const struct {
        QString name;
        QString windows;
        QString bytes;
    } longNames[] = {
        {kana, kana, kana.left(77)},
        {smiles, smiles, smiles.left(2 * 58)},
        {QStringLiteral("e") + QString(120, QChar(0x00E9)), QStringLiteral("e") + QString(120, QChar(0x00E9)),
         QStringLiteral("e") + QString(116, QChar(0x00E9))},
        {QString(120, QChar(0x00E9)) + QStringLiteral(". ."), QString(120, QChar(0x00E9)), QString(116, QChar(0x00E9))},
    };
    for (const auto& c : longNames) {
        SCOPED_TRACE(c.name.toStdString());
#ifdef Q_OS_WIN
        EXPECT_EQ(sanitizeFileName(c.name, QStringLiteral("item")), c.windows);
#else
        EXPECT_EQ(sanitizeFileName(c.name, QStringLiteral("item")), c.bytes);
#endif
    }
    // An empty name takes the fallback through the rules; a fallback that
    // they would empty stands as given.
    EXPECT_EQ(sanitizeFileName(QStringLiteral("  "), QStringLiteral("a:b")), QStringLiteral("a_b"));
    EXPECT_EQ(sanitizeFileName(QStringLiteral(".."), QStringLiteral("x.")), QStringLiteral("x."));
}

// prefixReservedDeviceName puts '_' before a name whose part before the first dot is a device name
// such as CON, NUL, AUX, PRN, COM1 or LPT9, in any case, as "Nul.tar.gz" shows. COM0, LPT10,
// longer words, and names that hold the device word after a space or a dot are left alone.
TEST(FileMappingSanitizeTest, ReservedDeviceNamesArePrefixed)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"CON", "_CON"},        {"con.txt", "_con.txt"},   {"Nul.tar.gz", "_Nul.tar.gz"},
        {"COM1", "_COM1"},      {"lpt9.log", "_lpt9.log"}, {"PRN", "_PRN"},
        {"aux", "_aux"},        {"COM0", "COM0"},          {"LPT10", "LPT10"},
        {"CONSOLE", "CONSOLE"}, {"my CON", "my CON"},      {"x.CON", "x.CON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prefixReservedDeviceName(QString::fromLatin1(c.name)), QString::fromLatin1(c.expected));
    }
}

// uniqueLocalName looks at what already exists in the folder, so each row writes its result before
// the next. " report.pdf" and "report.pdf." both come down to the taken "report.pdf" and get " 2"
// and " 3" before the extension, while "report?.pdf" becomes "report_.pdf", which is free. "..."
// and ".." both fall back to "item", so the second becomes "item 2".
TEST(FileMappingSanitizeTest, SiblingsThatSanitiseAlikeGetNumbers)
{
    QTemporaryDir folder;
    const struct {
        const char* name;
        const char* local;
    } cases[] = {
        {"report.pdf", "report.pdf"},
        {" report.pdf", "report 2.pdf"},
        {"report?.pdf", "report_.pdf"},
        {"report.pdf.", "report 3.pdf"},
        {".hidden", ".hidden"},
        {".hidden.", ".hidden 2.hidden"},
        {"notes", "notes"},
        {"notes ", "notes 2"},
        {"...", "item"},
        {"..", "item 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = MacOSFinderMirrorProvider::uniqueLocalName(folder.path(), QString::fromUtf8(c.name));
        EXPECT_EQ(path, folder.filePath(QString::fromUtf8(c.local)));
        // Writing the file is what makes the name count as taken for the rows after it; without it
        // every row would get its bare name.
        writeFile(path, "taken");
    }
}

// Numbered names of long names are cut as far as the number needs, so that
// each still makes a file, and each is given out once.
TEST(FileMappingSanitizeTest, NumberedLongNamesStillFit)
{
    // Three base names taken twelve times each must give 36 distinct file names in one folder; a
    // number such as " 12" adds three characters, so the base is cut further to make room.
    QTemporaryDir folder;
    LocalNames names(folder.path());
    const QString kana(100, QChar(0x3042));
    QSet<QString> seen;
    // On byte file systems all three names are over 233 bytes and need a cut; on Windows only the
    // 300 'n' pass the 160 units.
    for (const QString& name : {kana, kana + QStringLiteral(".txt"), QString(300, QLatin1Char('n'))}) {
        for (int copy = 1; copy <= 12; copy++) {
            const QString path = names.take(name);
            const QString local = QFileInfo(path).fileName();
            SCOPED_TRACE(local.toStdString());
            EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
            // seen spans all three base names, so a numbered name may not clash with one made from
            // another base.
            EXPECT_FALSE(seen.contains(local));
            seen.insert(local);
            EXPECT_LE(local.size(), 160);
#ifndef Q_OS_WIN
            // 233 bytes leaves exactly the 22 bytes that the note suffix below adds within a
            // 255-byte name.
            EXPECT_LE(local.toUtf8().size(), 255 - 22);
#endif
            // Creating the file shows that the real file system accepts the name, beyond the
            // length checks above.
            writeFile(path, "taken");
            EXPECT_TRUE(QFileInfo::exists(path));
            // Its note fits as well.
            writeFile(path + QStringLiteral(".corvantis-skipped.txt"), "note");
            EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".corvantis-skipped.txt")));
        }
    }
}

// The defaults are depth 4, 128 files, 32 MiB in all, 8 MiB per file and 64 KiB per read.
// Out-of-range values are clamped, not rejected: depth 0 becomes 1 and 33 becomes 32, -3 files
// become 1 and 200000 become 100000, the total stops at 10240 MiB, and a per-file size of 0
// becomes 1 MiB; text that is no number leaves the default.
TEST(FileMappingMirrorLimitsTest, ReadFromTheEnvironmentAndClamped)
{
    const MirrorLimits defaults = MirrorLimits::fromEnvironment();
    EXPECT_EQ(defaults.maxDepth, 4);
    EXPECT_EQ(defaults.maxFiles, 128);
    EXPECT_EQ(defaults.maxTotalBytes, 32LL << 20);
    EXPECT_EQ(defaults.maxFileBytes, 8LL << 20);
    EXPECT_EQ(defaults.chunkBytes, 64u << 10);

    const struct {
        const char* variable;
        const char* value;
        // Each row sets exactly one of wide and narrow, selecting a qint64 or an int member of
        // MirrorLimits through a pointer to member; the comparison below reads whichever is set.
        qint64 MirrorLimits::*wide;
        int MirrorLimits::*narrow;
        qint64 expected;
    } cases[] = {
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", "0", nullptr, &MirrorLimits::maxDepth, 1},
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", "33", nullptr, &MirrorLimits::maxDepth, 32},
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", "deep", nullptr, &MirrorLimits::maxDepth, 4},
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILES", "-3", nullptr, &MirrorLimits::maxFiles, 1},
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILES", "200000", nullptr, &MirrorLimits::maxFiles, 100000},
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_MB", "2", &MirrorLimits::maxTotalBytes, nullptr, 2LL << 20},
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_MB", "99999", &MirrorLimits::maxTotalBytes, nullptr, 10240LL << 20},
        {"CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILE_MB", "0", &MirrorLimits::maxFileBytes, nullptr, 1LL << 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        ScopedEnvironment variable(c.variable, c.value);
        const MirrorLimits limits = MirrorLimits::fromEnvironment();
        EXPECT_EQ(c.wide ? limits.*c.wide : limits.*c.narrow, c.expected);
    }
    // The chunk size is given in KiB and clamped: 1 gives the minimum of 16 KiB, 100000 the
    // maximum of 4096 KiB.
    for (const auto& [value, bytes] : {std::pair{"1", 16u << 10}, std::pair{"100000", 4096u << 10}}) {
        ScopedEnvironment chunk("CORVANTIS_FILE_MAPPING_MIRROR_CHUNK_KB", value);
        EXPECT_EQ(MirrorLimits::fromEnvironment().chunkBytes, bytes) << value;
    }
}

// Both helpers turn '/' into '\' and wrap the path in double quotes, the select form after
// "/select,". A path that holds a quote, or an empty folder path, gives an empty string instead of
// an argument that the quote could cut short.
TEST(FileMappingExplorerTest, ArgumentsUseBackslashesAndOnlyTheirOwnQuotes)
{
    EXPECT_EQ(explorerSelectArgument(QStringLiteral("C:/Users/a b/Corvantis Host Files/Desk-s1/README.txt")),
              QStringLiteral("/select,\"C:\\Users\\a b\\Corvantis Host Files\\Desk-s1\\README.txt\""));
    EXPECT_EQ(explorerFolderArgument(QStringLiteral("/home/u/Corvantis Host Files/Desk-s1")),
              QStringLiteral("\"\\home\\u\\Corvantis Host Files\\Desk-s1\""));
    // A quote could end the argument early; such a path gives none.
    EXPECT_EQ(explorerSelectArgument(QStringLiteral("C:/x\" /c calc/README.txt")), QString());
    EXPECT_EQ(explorerFolderArgument(QStringLiteral("C:/x\"")), QString());
    EXPECT_EQ(explorerFolderArgument(QString()), QString());
}

// snapshotFolderInsideRoot resolves ".." parts and symlinks and returns the folder only when it
// exists strictly below the root in HOME; the root itself, its parent, a look-alike sibling, a
// folder that is gone and an empty path all give an empty string. HOME points at a temporary
// folder here.
TEST(FileMappingSnapshotFolderTest, OnlyFoldersStrictlyInsideTheRootMayBeDeleted)
{
    QTemporaryDir home;
    ScopedEnvironment homeVariable("HOME", home.path().toLocal8Bit());
    const QDir dir(home.path());
    for (const char* folder : {"Corvantis Host Files/Desk-s1/docs", "Corvantis Host Files2/Desk-s1",
                               "corvantis host files/Desk-s1", "elsewhere"}) {
        ASSERT_TRUE(dir.mkpath(QString::fromUtf8(folder)));
    }
    // link-out lies inside the root by its path but resolves to "elsewhere", outside it.
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("Corvantis Host Files/link-out")));
    const QString root = dir.filePath("Corvantis Host Files");
    const struct {
        const char* path;
        bool deletable;
    } cases[] = {
        {"Corvantis Host Files/Desk-s1", true},
        {"Corvantis Host Files/Desk-s1/docs/..", true},
        {"Corvantis Host Files", false}, // the root with the log and every snapshot
        {"Corvantis Host Files/", false},
        {"Corvantis Host Files/Desk-s1/../..", false},
        {"Corvantis Host Files2/Desk-s1", false}, // shares the root's name as a prefix
        {"corvantis host files/Desk-s1", false},  // another folder on Linux
        {"Corvantis Host Files/link-out", false}, // resolves outside
        {"Corvantis Host Files/gone", false},     // deleted by hand
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // An empty row passes a null QString, since filePath with an empty name would give the
        // home folder itself.
        const QString path = *c.path ? dir.filePath(QString::fromUtf8(c.path)) : QString();
        // Both deletable rows resolve to Desk-s1, which is what comes back, in resolved form.
        EXPECT_EQ(snapshotFolderInsideRoot(path), c.deletable ? root + QStringLiteral("/Desk-s1") : QString());
    }
}

// %1 takes the host name as sent, not its sanitised folder form, and %2 the session id; the README
// must match this text exactly.
const QString kReadme = QStringLiteral(
    "Corvantis Host Files\n\nHost: %1\nSession: %2\n\nThis folder is a read-only snapshot of folders shared by the "
    "host for the current streaming session.\nTo refresh it, choose Host Files in Corvantis again. Large files or "
    "very deep folders may be skipped.\n");

TEST_F(FileMappingSnapshotTest, SharedFoldersAreCopiedFileForFileUnderSafeNames)
{
    SharedTree tree;
    QHash<QString, QByteArray> expected; // local path below the snapshot -> bytes
    // Records the expected local path and bytes of a host file, then returns the file so it can
    // sit inline in the tree being built.
    const auto add = [&](const QString& local, const QJsonObject& file) {
        expected.insert(local, SharedTree::blobOf(file));
        return file;
    };
    // The mapping folder takes the mapping's sanitised display name, "Shared: Docs*" becoming
    // "Shared_ Docs_", not its id "docs".
    const QString docs = QStringLiteral("Shared_ Docs_/");
    const QString fotos = docs + QStringLiteral("Fotos \u00dcml\u00e4ut \u65e5\u672c/");
    // These names repeat the sanitise cases through a real mount: direction and isolate controls,
    // "..." falling back to "item", and the " report.pdf" and ".hidden." siblings numbered as in
    // the unit test. large.bin is 3 MiB, 48 reads of the default 64 KiB; odd.bin's 200001 bytes
    // end in a partial fourth read of 3393 bytes.
    tree.addMapping(
        QStringLiteral("docs"), QStringLiteral("Shared: Docs*"),
        {SharedTree::folder(
             QStringLiteral("Fotos \u00dcml\u00e4ut \u65e5\u672c"),
             {add(fotos + QStringLiteral("a_b_c_.txt"), tree.file(QStringLiteral("a:b*c?.txt"), "colon")),
              add(fotos + QStringLiteral("quote_d.txt"), tree.file(QStringLiteral("quote\"d.txt"), "quote")),
              add(fotos + QStringLiteral("..data"), tree.file(QStringLiteral("..data"), "dots")),
              add(fotos + QStringLiteral("invoice_fdp.exe"), tree.file(QStringLiteral("invoice\u202Efdp.exe"), "rlo")),
              add(fotos + QStringLiteral("_iso_.txt"), tree.file(QStringLiteral("\u2066iso\u2069.txt"), "isolate")),
              add(fotos + QStringLiteral("item"), tree.file(QStringLiteral("..."), "three dots"))}),
         add(docs + QStringLiteral("report.pdf"), tree.randomFile(QStringLiteral("report.pdf"), 1000)),
         add(docs + QStringLiteral("report 2.pdf"), tree.randomFile(QStringLiteral(" report.pdf"), 2000)),
         add(docs + QStringLiteral(".hidden"), tree.file(QStringLiteral(".hidden"), "one")),
         add(docs + QStringLiteral(".hidden 2.hidden"), tree.file(QStringLiteral(".hidden."), "two")),
         SharedTree::folder(
             QStringLiteral("l2"),
             {SharedTree::folder(QStringLiteral("l3"), {add(docs + QStringLiteral("l2/l3/deep.bin"),
                                                            tree.randomFile(QStringLiteral("deep.bin"), 5000))})}),
         // An exact multiple of the chunk, and a size that is none.
         add(docs + QStringLiteral("large.bin"), tree.randomFile(QStringLiteral("large.bin"), 3 << 20)),
         add(docs + QStringLiteral("odd.bin"), tree.randomFile(QStringLiteral("odd.bin"), 200001))});
    // A second mapping shows an empty file copied as an empty file, and a nested folder under
    // another mapping.
    tree.addMapping(QStringLiteral("pics"), QStringLiteral("Pictures"),
                    {add(QStringLiteral("Pictures/empty.txt"), tree.file(QStringLiteral("empty.txt"), "")),
                     SharedTree::folder(QStringLiteral("sub"), {add(QStringLiteral("Pictures/sub/x.png"),
                                                                    tree.randomFile(QStringLiteral("x.png"), 77))})});
    serve(tree);

    // A host name made to climb out of the root stays one component.
    const QString hostName = QStringLiteral("Evil \"Host\"/..\\x");
    // The coordinator chooses the provider; here the Explorer mirror succeeds on the first try.
    MountCoordinator coordinator;
    const MountResult result = coordinator.mount(request(hostName));
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();
    // The quotes, slash and backslash of the host name become '_', while ".." stays as plain text
    // inside one component; "-s1" adds the session.
    const QString snapshot = snapshotPath(QStringLiteral("Evil _Host__.._x-s1"));
    EXPECT_EQ(result.state, MountPhase::Ready);
    EXPECT_EQ(result.mountId, snapshot);
    EXPECT_EQ(result.displayPath, snapshot);
    EXPECT_EQ(result.message, QStringLiteral("Host files are ready."));
    EXPECT_EQ(result.provider, QStringLiteral("Windows Explorer mirror"));
    // One diagnostics line per provider tried; ready is printed as state=2.
    EXPECT_EQ(result.diagnostics,
              QStringList{QStringLiteral("provider=\"Windows Explorer mirror\" ok=true state=2 error_kind=0 error=\"\" "
                                         "message=\"Host files are ready.\" display_path=\"%1\"")
                              .arg(snapshot)});

    // Paths are relative to the temporary home; the root and the snapshot folder come first,
    // folders and the README next, then every expected file.
    QSet<QString> contents{QStringLiteral("Corvantis Host Files"),
                           QStringLiteral("Corvantis Host Files/Evil _Host__.._x-s1")};
    const QString prefix = QStringLiteral("Corvantis Host Files/Evil _Host__.._x-s1/");
    for (const QString& folder : {QStringLiteral("Shared_ Docs_"), fotos.chopped(1), docs + QStringLiteral("l2"),
                                  docs + QStringLiteral("l2/l3"), QStringLiteral("Pictures"),
                                  QStringLiteral("Pictures/sub"), QStringLiteral("README.txt")}) {
        contents.insert(prefix + folder);
    }
    // Each copied file must have the host's bytes, compared by SHA-256, and be read-only.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        contents.insert(prefix + it.key());
        const QString local = QDir(snapshot).filePath(it.key());
        EXPECT_EQ(SharedTree::sha256(readFile(local)), SharedTree::sha256(it.value()));
        EXPECT_TRUE(isReadOnly(local));
    }
    // An exact match of the whole home means no stray file, note or skipped list, since nothing
    // here passes a limit.
    EXPECT_EQ(homeContents(), contents);

    const QString readme = QDir(snapshot).filePath(QStringLiteral("README.txt"));
    EXPECT_EQ(QString::fromUtf8(readFile(readme)), kReadme.arg(hostName, QStringLiteral("s1")));
    EXPECT_TRUE(isReadOnly(readme));
    // The host name holds two quotes, yet the argument has only its own two, because the local
    // path carries '_' in their place.
    const QString argument = explorerSelectArgument(readme);
    EXPECT_EQ(argument.count(QLatin1Char('"')), 2) << argument.toStdString();
    EXPECT_TRUE(argument.contains(QStringLiteral("\\Evil _Host__.._x-s1\\README.txt\"")));
}

TEST_F(FileMappingSnapshotTest, LimitsLeaveNotesAndLines)
{
    SharedTree tree;
    tree.addMapping(
        QStringLiteral("deep"), QStringLiteral("deep"),
        {SharedTree::folder(
            QStringLiteral("l2"),
            {SharedTree::folder(
                QStringLiteral("l3"),
                {SharedTree::folder(
                    QStringLiteral("l4"),
                    {tree.file(QStringLiteral("at4.txt"), "four"),
                     SharedTree::folder(QStringLiteral("l5"), {tree.file(QStringLiteral("inner.txt"), "five")})})})})});
    // whole.bin is exactly the per-file limit of 8 MiB, so the limit is inclusive.
    const QJsonObject whole = tree.randomFile(QStringLiteral("whole.bin"), 8 << 20);
    tree.addMapping(
        QStringLiteral("big"), QStringLiteral("big"),
        {whole, tree.randomFile(QStringLiteral("huge.bin"), 9 << 20), tree.randomFile(QStringLiteral("b.bin"), 8 << 20),
         tree.randomFile(QStringLiteral("c.bin"), 8 << 20), tree.randomFile(QStringLiteral("d.bin"), 7 << 20),
         tree.randomFile(QStringLiteral("over.bin"), 2 << 20)});
    // Zero-padded names f001 to f125 sort in the order of their numbers.
    QJsonArray many;
    for (int i = 1; i <= 125; i++) {
        many.append(tree.file(QStringLiteral("f%1").arg(i, 3, 10, QLatin1Char('0')), QByteArray(1, char(i))));
    }
    tree.addMapping(QStringLiteral("many"), QStringLiteral("many"), many);
    serve(tree);

    WindowsExplorerMirrorProvider provider;
    const MountResult result = provider.mount(request());
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();
    // Anything skipped adds the second sentence; status for the mount id repeats the same text.
    EXPECT_EQ(result.message, QStringLiteral("Host files are ready. Some large or deep items were skipped."));
    // Without Explorer (here) the message names no file manager, nor does
    // the table's.
    EXPECT_EQ(provider.status(result.mountId).message,
              QStringLiteral("Host files are ready. Some large or deep items were skipped."));

    const QDir snapshot(snapshotPath());
    // Each skipped item has one line with its local path and reason; for the deep case the line
    // names the folder l5, not the files in it.
    const QStringList skipped{
        QStringLiteral("%1: skipped because the folder is too deep").arg(snapshot.filePath("deep/l2/l3/l4/l5")),
        QStringLiteral("%1: skipped because the file is too large").arg(snapshot.filePath("big/huge.bin")),
        QStringLiteral("%1: skipped because the snapshot size limit was reached")
            .arg(snapshot.filePath("big/over.bin")),
        QStringLiteral("%1: skipped because the file count limit was reached").arg(snapshot.filePath("many/f124")),
        QStringLiteral("%1: skipped because the file count limit was reached").arg(snapshot.filePath("many/f125")),
    };
    EXPECT_EQ(QString::fromUtf8(readFile(snapshot.filePath("Corvantis skipped files.txt"))),
              QStringLiteral("Some host files were not copied into this local snapshot:\n\n") +
                  skipped.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    // Gives the exact note text for a reason, so note files are compared byte for byte.
    const auto note = [](const char* reason) {
        return MacOSFinderMirrorProvider::skippedPlaceholderText(QString::fromLatin1(reason)).toUtf8();
    };
    // The folder that is too deep is still made, holding only the depth note.
    EXPECT_EQ(QDir(snapshot.filePath("deep/l2/l3/l4/l5")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Corvantis folder depth limit.txt")});
    EXPECT_EQ(readFile(snapshot.filePath("deep/l2/l3/l4/l5/Corvantis folder depth limit.txt")),
              note("folder depth limit reached"));
    EXPECT_EQ(readFile(snapshot.filePath("deep/l2/l3/l4/at4.txt")), "four");
    EXPECT_EQ(readFile(snapshot.filePath("big/huge.bin.corvantis-skipped.txt")),
              note("file exceeds the per-file mirror limit"));
    EXPECT_EQ(readFile(snapshot.filePath("big/over.bin.corvantis-skipped.txt")), note("snapshot size limit reached"));
    EXPECT_EQ(readFile(snapshot.filePath("many/f124.corvantis-skipped.txt")), note("file count limit reached"));
    EXPECT_FALSE(QFileInfo::exists(snapshot.filePath("big/huge.bin")));
    EXPECT_FALSE(QFileInfo::exists(snapshot.filePath("many/f124")));
    // f123 is the last file within the count limit.
    EXPECT_TRUE(QFileInfo::exists(snapshot.filePath("many/f123")));
    // A file exactly at the per-file limit is whole, not truncated.
    EXPECT_EQ(SharedTree::sha256(readFile(snapshot.filePath("big/whole.bin"))),
              SharedTree::sha256(SharedTree::blobOf(whole)));
}

// The environment asks for 1 KiB chunks and depth 0; both are clamped up, to 16 KiB and depth 1,
// so f.bin's 40000 bytes take three reads, and sub is too deep to list.
TEST_F(FileMappingSnapshotTest, SmallestChunksAndDepthFromTheEnvironment)
{
    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"),
                    {tree.randomFile(QStringLiteral("f.bin"), 40000),
                     SharedTree::folder(QStringLiteral("sub"), {tree.file(QStringLiteral("hidden.txt"), "x")})});
    serve(tree);
    ScopedEnvironment chunk("CORVANTIS_FILE_MAPPING_MIRROR_CHUNK_KB", "1");
    ScopedEnvironment depth("CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", "0");
    WindowsExplorerMirrorProvider provider;
    const MountResult result = provider.mount(request());
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();

    // A request for "fence" after the mount marks the end of its requests.
    EXPECT_EQ(m_Adapter->stat(QStringLiteral("docs"), QStringLiteral("fence"), 10000).error.code, NotFound);
    // The peer logs every request it receives in order; reading events up to the stat of "fence"
    // collects just the requests of the mount. An empty event ends the loop as well.
    QList<QPair<qint64, qint64>> reads;
    for (QJsonObject event = m_Peer->waitForEvent("request");
         !event.isEmpty() && event.value(QStringLiteral("path")) != QStringLiteral("fence");
         event = m_Peer->waitForEvent("request")) {
        if (event.value(QStringLiteral("type")) == QStringLiteral("read")) {
            reads.append(
                {event.value(QStringLiteral("offset")).toInteger(), event.value(QStringLiteral("length")).toInteger()});
        }
    }
    // The last read still asks for 16384 bytes, though only 40000 - 32768 = 7232 remain, and the
    // file still ends at 40000.
    EXPECT_EQ(reads, (QList<QPair<qint64, qint64>>{{0, 16384}, {16384, 16384}, {32768, 16384}}));
    const QDir snapshot(snapshotPath());
    EXPECT_EQ(readFile(snapshot.filePath("docs/f.bin")).size(), 40000);
    // sub is made but not listed on the host; it holds only the depth note.
    EXPECT_EQ(QDir(snapshot.filePath("docs/sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Corvantis folder depth limit.txt")});
}

// A translation that writes every text in capitals: one whose words differ
// from the English.
class CapitalsTranslator : public QTranslator
{
public:
    // Every source text comes back in capitals, so the assertions can tell translated text from
    // English and see which sentence a translation came from.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QString::fromUtf8(sourceText).toUpper();
    }
    // Reports that it holds translations, though it loads no file.
    bool isEmpty() const override { return false; }
};

// Translated, the Explorer form of a success message is a translation of its
// own rather than English words put into the translated text. Here, without
// Explorer, the mount's own message names no file manager.
TEST_F(FileMappingSnapshotTest, ExplorerMessageIsTranslatedWhole)
{
    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"),
                    {SharedTree::folder(QStringLiteral("sub"), {tree.file(QStringLiteral("deep.txt"), "x")})});
    serve(tree);
    ScopedEnvironment depth("CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", "0");
    CapitalsTranslator capitals;
    // The translator serves every translate call in the process until it is removed, so both
    // messages are built before it is taken out.
    QCoreApplication::installTranslator(&capitals);
    WindowsExplorerMirrorProvider provider;
    const MountResult result = provider.mount(request());
    // The Explorer form is a translated sentence of its own: "IN EXPLORER" sits inside the first
    // sentence, which appending English words could not give. An empty message gives the ready
    // sentence alone.
    const QString explorerForm = explorerFormOfReadyMessage(result.message);
    const QString explorerFormOfNone = explorerFormOfReadyMessage(QString());
    QCoreApplication::removeTranslator(&capitals);
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();
    EXPECT_EQ(result.message, QStringLiteral("HOST FILES ARE READY. SOME LARGE OR DEEP ITEMS WERE SKIPPED."));
    EXPECT_EQ(provider.status(result.mountId).message,
              QStringLiteral("HOST FILES ARE READY. SOME LARGE OR DEEP ITEMS WERE SKIPPED."));
    EXPECT_EQ(explorerForm, QStringLiteral("HOST FILES ARE READY IN EXPLORER. SOME LARGE OR DEEP ITEMS WERE SKIPPED."));
    EXPECT_EQ(explorerFormOfNone, QStringLiteral("HOST FILES ARE READY IN EXPLORER."));
}

TEST_F(FileMappingSnapshotTest, ReadErrorRemovesTheWholeSnapshot)
{
    SharedTree tree;
    // broken.bin is made to fail on the host partway through its reads; fine.txt is copied before
    // that.
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"),
                    {tree.file(QStringLiteral("fine.txt"), "fine"),
                     tree.randomFile(QStringLiteral("broken.bin"), 300000, {{QStringLiteral("fail_at"), 100000}})});
    serve(tree);
    MountCoordinator coordinator;
    const MountResult result = coordinator.mount(request());
    // The host's read failure shows as TimedOut with the host's error kind in brackets, and the
    // mount's message is the error's message.
    EXPECT_EQ(result.error.code, TimedOut);
    EXPECT_EQ(result.error.message, QStringLiteral("Read timed out on the host (io_error)"));
    EXPECT_EQ(result.state, MountPhase::Failed);
    EXPECT_EQ(result.message, result.error.message);
    EXPECT_EQ(result.provider, QStringLiteral("Windows Explorer mirror"));
    // Two lines: the mirror failed (state=4), then the coordinator tried the built-in browser,
    // which reports itself as not available (state=3), so the mount fails.
    EXPECT_EQ(result.diagnostics,
              (QStringList{QStringLiteral("provider=\"Windows Explorer mirror\" ok=false state=4 error_kind=3 "
                                          "error=\"Read timed out on the host (io_error)\" message=\"Read timed out "
                                          "on the host (io_error)\" display_path=\"\""),
                           QStringLiteral("provider=\"Corvantis file browser\" ok=false state=3 error_kind=8 "
                                          "error=\"Corvantis's built-in host files browser is not available yet.\" "
                                          "message=\"Corvantis's built-in host files browser is not available "
                                          "yet.\" display_path=\"\"")}));
    // Only the root is left: the failed snapshot is removed with fine.txt in it.
    EXPECT_EQ(homeContents(), QSet<QString>{QStringLiteral("Corvantis Host Files")});
}

// Files must end with exactly their listed bytes: chunked.bin's 70000 bytes take two reads of the
// default 64 KiB (65536, then 4464), and small.txt is ten bytes.
TEST_F(FileMappingSnapshotTest, HostSendingMoreThanAskedLeavesListedSizes)
{
    SharedTree tree;
    const QJsonObject chunked = tree.randomFile(QStringLiteral("chunked.bin"), 70000);
    const QJsonObject small = tree.file(QStringLiteral("small.txt"), "ten bytes!");
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"), {chunked, small});
    serve(tree, 5000);
    WindowsExplorerMirrorProvider provider;
    const MountResult result = provider.mount(request());
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();
    const QDir snapshot(snapshotPath());
    EXPECT_EQ(readFile(snapshot.filePath("docs/chunked.bin")), SharedTree::blobOf(chunked));
    EXPECT_EQ(readFile(snapshot.filePath("docs/small.txt")), "ten bytes!");
}

// A name too long for the local file system is cut, also in the snapshot
// folder's own name; a name that names no single item on the host (the
// parent, the folder itself, a path) is skipped with a note and a line. The
// rest of the snapshot is copied.
TEST_F(FileMappingSnapshotTest, UnusableNamesAreCutOrSkippedAlone)
{
    // On byte file systems the 300-byte name is cut to 77 kana (231 bytes); kanaFolder differs
    // only in its 101st character, past the cut, so its local name collides and takes " 2". On
    // Windows both names fit and differ.
    const QString kana(100, QChar(0x3042)); // 300 bytes of UTF-8
    // A folder whose name differs only past the cut takes the next number.
    const QString kanaFolder = kana + QStringLiteral("x");
#ifdef Q_OS_WIN
    const QString kanaLocal = kana;
    const QString kanaFolderLocal = kanaFolder;
#else
    const QString kanaLocal = kana.left(77);
    const QString kanaFolderLocal = kanaLocal + QStringLiteral(" 2");
#endif
    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"),
                    {tree.file(QStringLiteral("a.txt"), "a"), tree.file(kana, "long"),
                     SharedTree::folder(kanaFolder, {tree.file(QStringLiteral("in.txt"), "inside")}),
                     tree.file(QStringLiteral(".."), "escape"), tree.file(QStringLiteral("."), "itself"),
                     SharedTree::folder(QStringLiteral(".."), {}), tree.file(QStringLiteral("x/y.txt"), "slash"),
                     tree.file(QStringLiteral("x\\y.txt"), "backslash"),
                     tree.file(QStringLiteral("nul") + QChar(0) + QStringLiteral(".txt"), "nul"),
                     tree.file(QStringLiteral("../../escape.txt"), "escape"), tree.file(QStringLiteral("z.txt"), "z")});
    serve(tree);
    WindowsExplorerMirrorProvider provider;
    // The kana host name becomes the snapshot folder's name, cut so that with "-s1" it stays
    // within 255 bytes.
    const MountResult result = provider.mount(request(kana));
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();
    const QString folderName = QFileInfo(result.displayPath).fileName();
    EXPECT_TRUE(folderName.endsWith(QStringLiteral("-s1"))) << folderName.toStdString();
    EXPECT_TRUE(kana.startsWith(folderName.chopped(3))) << folderName.toStdString();
#ifndef Q_OS_WIN
    EXPECT_LE(folderName.toUtf8().size(), 255);
#endif

    const QDir snapshot(result.displayPath);
    EXPECT_EQ(readFile(snapshot.filePath("docs/a.txt")), "a");
    EXPECT_EQ(readFile(snapshot.filePath("docs/z.txt")), "z");
    EXPECT_EQ(readFile(snapshot.filePath(QStringLiteral("docs/") + kanaLocal)), "long");
    EXPECT_EQ(readFile(snapshot.filePath(QStringLiteral("docs/%1/in.txt").arg(kanaFolderLocal))), "inside");

    // Local names of the seven unusable entries in listing order: the file "..", the file "." and
    // the folder ".." fall back to item, item 2 and item 3; the slash and backslash names both
    // become x_y.txt and are numbered; the NUL becomes '_'; and "../../escape.txt" keeps its dots
    // as text. Numbering shows each name is taken though no file is made, so the notes beside them
    // do not collide.
    const QStringList unusable{QStringLiteral("item"),
                               QStringLiteral("item 2"),
                               QStringLiteral("item 3"),
                               QStringLiteral("x_y.txt"),
                               QStringLiteral("x_y 2.txt"),
                               QStringLiteral("nul_.txt"),
                               QStringLiteral(".._.._escape.txt")};
    QStringList skipped;
    // For each, no item exists under its local name, only a note with the unusable-name reason,
    // and one line is added to the skipped list.
    for (const QString& local : unusable) {
        SCOPED_TRACE(local.toStdString());
        const QString path = snapshot.filePath(QStringLiteral("docs/") + local);
        skipped << QStringLiteral("%1: skipped because its host name cannot be used").arg(path);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(
            readFile(path + QStringLiteral(".corvantis-skipped.txt")),
            MacOSFinderMirrorProvider::skippedPlaceholderText(QStringLiteral("the host name cannot be used")).toUtf8());
    }
    EXPECT_EQ(QString::fromUtf8(readFile(snapshot.filePath("Corvantis skipped files.txt"))),
              QStringLiteral("Some host files were not copied into this local snapshot:\n\n") +
                  skipped.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Nothing was asked about them, and nothing landed outside the snapshot.
    EXPECT_EQ(m_Adapter->stat(QStringLiteral("docs"), QStringLiteral("fence"), 10000).error.code, NotFound);
    // No request names an unusable entry: apart from listings with an empty path, only a.txt,
    // paths starting with the kana name, and z.txt are asked for.
    for (QJsonObject event = m_Peer->waitForEvent("request");
         !event.isEmpty() && event.value(QStringLiteral("path")) != QStringLiteral("fence");
         event = m_Peer->waitForEvent("request")) {
        const QString path = event.value(QStringLiteral("path")).toString();
        EXPECT_TRUE(path.isEmpty() || path.startsWith(QStringLiteral("a.txt")) || path.startsWith(kana) ||
                    path == QStringLiteral("z.txt"))
            << path.toStdString();
    }
    // Everything in the temporary home lies under the root folder, so no name led outside it.
    for (const QString& entry : homeContents()) {
        EXPECT_TRUE(entry.startsWith(QStringLiteral("Corvantis Host Files"))) << entry.toStdString();
    }
}

// Folders and notes count against the limits as files do: a listing of
// many folders and many files leaves a bounded snapshot, and the skipped
// list names as many items as the limit and counts the rest.
TEST_F(FileMappingSnapshotTest, FoldersAndNotesCountAgainstTheLimits)
{
    // 600 empty folders and 600 one-byte files alternate, 1200 entries in one listing.
    SharedTree tree;
    QJsonArray entries;
    const QJsonObject one = tree.file(QStringLiteral("f"), "1");
    for (int i = 0; i < 600; i++) {
        entries.append(SharedTree::folder(QStringLiteral("d%1").arg(i), {}));
        // Each file reuses the same blob under a new name.
        QJsonObject file = one;
        file.insert(QStringLiteral("name"), QStringLiteral("f%1").arg(i));
        entries.append(file);
    }
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"), entries);
    serve(tree);
    // With a limit of 100, docs and 99 d folders make 100 folders and 100 files are copied; the
    // next 100 items get a line and a note, and the remaining 1200 - 99 - 100 - 100 = 901 are only
    // counted.
    ScopedEnvironment maxFiles("CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILES", "100");
    WindowsExplorerMirrorProvider provider;
    const MountResult result = provider.mount(request());
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();

    const QDir docs(snapshotPath() + QStringLiteral("/docs"));
    const QStringList made = docs.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QStringList notes = docs.entryList({QStringLiteral("*.corvantis-skipped.txt")}, QDir::Files);
    const QStringList files = docs.entryList(QDir::Files);
    // The shared folder docs is one of the 100 folders.
    EXPECT_EQ(made.size(), 99);
    // Notes are files too, so they are subtracted to count the copied files.
    EXPECT_EQ(files.size() - notes.size(), 100);
    EXPECT_EQ(notes.size(), 100);
    // The root, the snapshot, its README, its skipped list and docs.
    EXPECT_EQ(homeContents().size(), 5 + 99 + 200);
    // One header line, 100 item lines and the summary; SkipEmptyParts drops the blank line after
    // the header and the final newline.
    const QStringList lines =
        QString::fromUtf8(readFile(snapshotPath() + QStringLiteral("/Corvantis skipped files.txt")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 100 + 1);
    EXPECT_EQ(lines.last(), QStringLiteral("901 more items were skipped without a line or a note."));
    EXPECT_EQ(result.message, QStringLiteral("Host files are ready. Some large or deep items were skipped."));
}

// Many siblings of one name are numbered in one pass: each name is looked
// up a few times, not once for every sibling before it.
TEST_F(FileMappingSnapshotTest, ManySiblingsOfOneNameAreNumberedQuickly)
{
    SharedTree tree;
    // 6000 folders all named "same" in one listing must become "same", "same 2" and so on up to
    // "same 6000".
    constexpr int kSiblings = 6000;
    QJsonArray entries;
    for (int i = 0; i < kSiblings; i++) {
        entries.append(SharedTree::folder(QStringLiteral("same"), {}));
    }
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"), entries);
    serve(tree);
    ScopedEnvironment maxFiles("CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILES", "100000");
    // Too deep to be listed: each sibling is a folder with a note, made
    // without a request to the host.
    ScopedEnvironment maxDepth("CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", "1");
    // With depth 1 the folders below docs are never listed, so the time measured is mostly local
    // naming and folder creation.
    WindowsExplorerMirrorProvider provider;
    QElapsedTimer timer;
    timer.start();
    const MountResult result = provider.mount(request());
    const qint64 elapsed = timer.elapsed();
    ASSERT_TRUE(result.error.ok()) << result.error.message.toStdString();
    const QDir docs(snapshotPath() + QStringLiteral("/docs"));
    // All 6000 folders exist under distinct names.
    EXPECT_EQ(docs.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), kSiblings);
    EXPECT_TRUE(docs.exists(QStringLiteral("same")));
    EXPECT_TRUE(docs.exists(QStringLiteral("same %1").arg(kSiblings)));
    EXPECT_TRUE(
        QFileInfo::exists(docs.filePath(QStringLiteral("same %1/Corvantis folder depth limit.txt").arg(kSiblings))));
    // About a second here; numbering them one look after another took 97 s.
    EXPECT_LT(elapsed, 20000) << "ms";
}

// A read reply longer than any reply to the request could be is refused as
// its frame arrives, not parsed and cut, and fails the snapshot once.
TEST_F(FileMappingSnapshotTest, ReadReplyFarLongerThanAskedIsRefused)
{
    SharedTree tree;
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("docs"),
                    {tree.randomFile(QStringLiteral("big.bin"), 300000)});
    serve(tree, 4 << 20);
    WindowsExplorerMirrorProvider provider;
    const MountResult result = provider.mount(request());
    // The oversized frame fails the connection with ConnectionFailed and a WebSocket error; the
    // snapshot is removed.
    EXPECT_EQ(result.error.code, ConnectionFailed);
    EXPECT_TRUE(result.error.message.startsWith(QStringLiteral("WebSocket")) &&
                result.error.message.contains(QStringLiteral("too large")))
        << result.error.message.toStdString();
    EXPECT_EQ(result.state, MountPhase::Failed);
    EXPECT_EQ(homeContents(), QSet<QString>{QStringLiteral("Corvantis Host Files")});
    // The refusal closed the session; a request over a new one marks the end
    // of the mount's requests.
    ASSERT_TRUE(m_Adapter->connect(sessionCapability(*m_Peer), 10000).ok());
    // The adapter reconnects first, since the refused frame closed the session.
    EXPECT_EQ(m_Adapter->stat(QStringLiteral("docs"), QStringLiteral("fence"), 10000).error.code, NotFound);
    // Exactly one read is expected: the first reply fails the mount and no further read follows.
    int reads = 0;
    for (QJsonObject event = m_Peer->waitForEvent("request");
         !event.isEmpty() && event.value(QStringLiteral("path")) != QStringLiteral("fence");
         event = m_Peer->waitForEvent("request")) {
        reads += event.value(QStringLiteral("type")) == QStringLiteral("read") ? 1 : 0;
    }
    EXPECT_EQ(reads, 1);
}

} // namespace
