// Where the session looks for the clipboard helper: the named file, the
// program folder and the developer build folders, never the working folder.
#include "streaming/features/clipboard/clipboardhelperpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file name searched for in each folder.
const QString kHelper = QStringLiteral("corvantis-clipboard-helper");

// Creates an empty file and any missing parent folders. A failed ASSERT here returns only from
// touch, not from the test.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class ClipboardHelperSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Tree.isValid());
        // Placing the program folder two levels deep keeps the developer folder
        // build/clipboard-helper inside the temporary tree.
        m_ProgramDir = m_Tree.filePath(QStringLiteral("build/app"));
        QDir().mkpath(m_ProgramDir);
        // Saved so that TearDown can undo the working folder change in
        // HelperInTheWorkingFolderIsNotRun.
        m_OldCwd = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(m_OldCwd);
        // Cleared after each test so the named file of one test cannot steer the next.
        qunsetenv("CORVANTIS_CLIPBOARD_HELPER");
    }

    QTemporaryDir m_Tree;
    QString m_ProgramDir;
    QString m_OldCwd;
};

TEST_F(ClipboardHelperSearchTest, NamedFileWins)
{
    const QString named = m_Tree.filePath(QStringLiteral("elsewhere/helper-bin"));
    touch(named);
    touch(m_ProgramDir + QLatin1Char('/') + kHelper);
    qputenv("CORVANTIS_CLIPBOARD_HELPER", named.toLocal8Bit());
    // The named file is returned even though the program folder also holds a helper.
    EXPECT_EQ(findClipboardHelper(m_ProgramDir), named);
}

TEST_F(ClipboardHelperSearchTest, MissingNamedFileFallsBackToTheProgramFolder)
{
    touch(m_ProgramDir + QLatin1Char('/') + kHelper);
    qputenv("CORVANTIS_CLIPBOARD_HELPER", m_Tree.filePath(QStringLiteral("gone")).toLocal8Bit());
    EXPECT_EQ(findClipboardHelper(m_ProgramDir), m_ProgramDir + QLatin1Char('/') + kHelper);
}

TEST_F(ClipboardHelperSearchTest, DeveloperBuildFolderIsFoundCleaned)
{
    // build/app/../clipboard-helper/release/ is build/clipboard-helper/release.
    const QString built = m_Tree.filePath(QStringLiteral("build/clipboard-helper/release/")) + kHelper;
    touch(built);
    // A decoy one level up: the release folder is preferred over it.
    touch(m_Tree.filePath(QStringLiteral("build/clipboard-helper/")) + kHelper);
    EXPECT_EQ(findClipboardHelper(m_ProgramDir), built);
}

TEST_F(ClipboardHelperSearchTest, HelperInTheWorkingFolderIsNotRun)
{
    QTemporaryDir working;
    touch(working.filePath(kHelper));
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    // The search finds nothing, so it returns an empty string rather than the working folder's
    // copy.
    EXPECT_EQ(findClipboardHelper(m_ProgramDir), QString());
}

} // namespace
