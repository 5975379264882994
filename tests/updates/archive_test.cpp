// Archives written by Python's zipfile, as a release would carry them, each
// judged by the installer's archive check and listed by unzip as the outside
// view of the same file.
#include "updates/archivecheck.h"

#include "pythonzip.h"
#include "testfiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ArchiveCheck checkFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return checkUpdateArchive(file);
}

} // namespace

TEST(UpdateArchive, OrdinaryTreeIsAccepted)
{
    QTemporaryDir dir;
    const QString path =
        writeZipArchive(dir, QStringLiteral("    z.writestr('corvantis', b'x' * 1000)\n"
                                            "    z.writestr('lib/', b'')\n"
                                            "    z.writestr('lib/libfoo.so.1', b'y' * 24)\n"
                                            "    z.writestr('portable.dat', b'')\n"
                                            "    z.writestr('Corvantis Game Streaming Project.txt', b'')\n"));
    const ArchiveCheck check = checkFile(path);
    EXPECT_TRUE(check.acceptable) << check.problem.toStdString();
    EXPECT_EQ(check.entries, 5);
    EXPECT_EQ(check.uncompressedBytes, 1024u);
    const ToolResult listing = runTool(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-l"), path});
    EXPECT_TRUE(listing.output.contains("lib/libfoo.so.1")) << listing.output.toStdString();
}

TEST(UpdateArchive, DangerousEntriesAreRefused)
{
    const char* symlink = "    i = zipfile.ZipInfo('link')\n"
                          "    i.create_system = 3\n"
                          "    i.external_attr = (stat.S_IFLNK | 0o777) << 16\n"
                          "    z.writestr(i, '/etc/passwd')\n";
    const char* device = "    i = zipfile.ZipInfo('dev')\n"
                         "    i.create_system = 3\n"
                         "    i.external_attr = (stat.S_IFCHR | 0o666) << 16\n"
                         "    z.writestr(i, '')\n";
    struct Case {
        const char* what;
        QString statements;
    };
    const auto entry = [](const char* name) {
        return QStringLiteral("    z.writestr('ok', b'1')\n    z.writestr(%1, b'x')\n").arg(QString::fromUtf8(name));
    };
    const Case cases[] = {
        {"parent segment", entry("'../evil'")},
        {"absolute", entry("'/abs'")},
        {"drive letter", entry("'C:\\\\x'")},
        {"backslash parent", entry("'a\\\\..\\\\b'")},
        {"inner parent", entry("'a/../../b'")},
        {"control character", entry("'a\\x01b'")},
        {"settings folder", entry("'Corvantis Game Streaming Project/x'")},
        {"error log", entry("'Corvantis-update-error.log'")},
        {"workspace", entry("'CorvantisPortableUpdate-1-2/x'")},
        {"names differing in case", entry("'OK'")},
        {"symbolic link", QString::fromLatin1(symlink)},
        {"device", QString::fromLatin1(device)},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const ArchiveCheck check = checkFile(writeZipArchive(dir, c.statements));
        EXPECT_FALSE(check.acceptable) << c.what;
        EXPECT_FALSE(check.problem.isEmpty()) << c.what;
    }
}

TEST(UpdateArchive, MalformedArchivesAreRefused)
{
    QTemporaryDir dir;
    const QByteArray good = readFile(writeZipArchive(dir, QStringLiteral("    z.writestr('a', b'x')\n")));
    const auto check = [](QByteArray bytes) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return checkUpdateArchive(buffer);
    };
    ASSERT_TRUE(check(good).acceptable);
    // zipfile cannot write encrypted entries: set the flag in the directory.
    QByteArray encrypted = good;
    encrypted[encrypted.indexOf("PK\x01\x02") + 8] = 0x01;
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("PK\x05\x06", 4),
        good.left(good.size() - 1),
        good.left(good.size() - 22),
        QByteArray(100, 'x') + good.right(22),
        encrypted,
    };
    for (const QByteArray& bytes : cases) {
        EXPECT_FALSE(check(bytes).acceptable) << bytes.size();
    }
}

// Debian's unzip makes a symbolic link of an entry whose upper attribute bits
// say "link" for several "made by" hosts, not only Unix: each such archive
// is unpacked by the real unzip to show that it would make a link, and the
// check must refuse it.
TEST(UpdateArchive, LinksAreRefusedWhicheverHostMadeThem)
{
    struct Case {
        const char* host;
        int number;
    };
    const Case cases[] = {
        {"MS-DOS/FAT", 0}, {"VMS", 2}, {"Unix", 3}, {"Atari", 5}, {"BeOS", 16}, {"AtheOS", 30},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = writeZipArchive(dir, QStringLiteral("    i = zipfile.ZipInfo('logs')\n"
                                                                 "    i.create_system = %1\n"
                                                                 "    i.external_attr = (stat.S_IFLNK | 0o644) << 16\n"
                                                                 "    z.writestr(i, '/outside')\n")
                                                      .arg(c.number));
        const QString out = dir.filePath(QStringLiteral("out"));
        const ToolResult unpacked =
            runTool(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-q"), path, QStringLiteral("-d"), out});
        ASSERT_EQ(unpacked.exitCode, 0) << c.host << ": " << unpacked.output.toStdString();
        ASSERT_TRUE(QFileInfo(out + QStringLiteral("/logs")).isSymLink()) << c.host << ": unzip made no link";
        const ArchiveCheck check = checkFile(path);
        EXPECT_FALSE(check.acceptable) << c.host;
        EXPECT_EQ(check.problem, QStringLiteral("link or device entry")) << c.host;
    }
}
