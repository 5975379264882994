// The compose-table cache that SDL's X input method is pointed at during the
// video start: the environment it leaves, and libX11 really keeping the
// table there, on a display of the test's own.
#include "platform/composecache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SDL.h>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kVariable = "XCOMPOSECACHE";

TEST(ComposeCacheScope, SetsItsFolderOnlyWhereNothingElseDecidedAndTakesItBackAfter)
{
    const struct {
        const char* name;
        const char* userValue; // nullptr: the variable is unset
        bool emptyFolder;
        bool active;
    } cases[] = {
        {"nothing set", nullptr, false, true},
        {"the user's own cache", "/somewhere/of/theirs", false, false},
        {"no folder known", nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString folder = c.emptyFolder ? QString() : root.filePath(QStringLiteral("cache/compose"));
        if (c.userValue != nullptr) {
            qputenv(kVariable, c.userValue);
        }
        else {
            qunsetenv(kVariable);
        }
        {
            const Platform::ComposeCacheScope scope(folder);
            EXPECT_EQ(scope.active(), c.active);
            if (c.active) {
                EXPECT_EQ(qgetenv(kVariable), QFile::encodeName(folder));
                // libX11 passes over a folder that others may write to.
                EXPECT_EQ(QFile::permissions(folder) & (QFile::WriteGroup | QFile::WriteOther), 0);
                EXPECT_TRUE(QFile::permissions(folder) & QFile::WriteOwner);
            }
            else if (c.userValue != nullptr) {
                EXPECT_EQ(qgetenv(kVariable), QByteArray(c.userValue));
            }
        }
        if (c.userValue != nullptr) {
            EXPECT_EQ(qgetenv(kVariable), QByteArray(c.userValue)) << "the user's value stays after the scope";
        }
        else {
            EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable)) << "nothing is left for child programs";
        }
        qunsetenv(kVariable);
    }
}

// libX11 keeps no such cache for root, so a root run starts SDL as an
// unprivileged user, in a child process.
TEST(ComposeCacheScope, SdlsVideoStartLeavesTheCompiledTableInTheFolder)
{
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (uid == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr) {
            GTEST_SKIP() << "root, and no unprivileged user to start SDL as";
        }
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_EQ(chown(QFile::encodeName(root.path()).constData(), uid, gid), 0);
    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString folder = root.filePath(QStringLiteral("compose"));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (getuid() != uid && (setgid(gid) != 0 || setuid(uid) != 0)) {
            _exit(3);
        }
        // A locale with a compose table, and no file of the user's own.
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        setenv("HOME", QFile::encodeName(root.path()).constData(), 1);
        unsetenv(kVariable);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        {
            const Platform::ComposeCacheScope scope(folder);
            if (!scope.active() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                _exit(4);
            }
        }
        SDL_Quit();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "3: could not become the user, 4: no scope or no SDL video";
    const QStringList tables = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(tables.size(), 1) << tables.join(QLatin1Char(' ')).toStdString();
    EXPECT_GT(QFileInfo(QDir(folder).filePath(tables.first())).size(), 0);
}

} // namespace
