// The installer's decisions before it touches the installation: package
// addresses, digests, the free-space requirement and the kept names.
#include "updates/updaterules.h"

#include <gtest/gtest.h>

#include <limits>

TEST(UpdateRules, UrlTable)
{
    struct Case {
        const char* url;
        UpdateUrlVerdict verdict;
    };
    const Case cases[] = {
        {"https://example.org/releases/Corvantis-Portable-x64.ZIP", UpdateUrlVerdict::Accepted},
        {"  https://example.org/a/b.zip  ", UpdateUrlVerdict::Accepted},
        {"https://example.org/releases/tag/v6.6.0", UpdateUrlVerdict::NotAPackage},
        {"http://example.org/p.zip", UpdateUrlVerdict::Invalid},
        {"ftp://example.org/p.zip", UpdateUrlVerdict::Invalid},
        {"file:///tmp/p.zip", UpdateUrlVerdict::Invalid},
        {"example.zip", UpdateUrlVerdict::Invalid},
        {"example.org/p.zip", UpdateUrlVerdict::Invalid},
        {"https://user:secret@example.org/p.zip", UpdateUrlVerdict::Invalid},
        {"https:///p.zip", UpdateUrlVerdict::Invalid},
        {"", UpdateUrlVerdict::Invalid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judgeUpdateUrl(QString::fromLatin1(c.url)), c.verdict) << c.url;
    }
}

TEST(UpdateRules, DigestTable)
{
    const QString upper = QString(64, QLatin1Char('A'));
    const QByteArray lower(64, 'a');
    EXPECT_EQ(normalisedSha256(QStringLiteral("SHA256:") + upper), lower);
    EXPECT_EQ(normalisedSha256(QStringLiteral(" sha256:") + upper + QStringLiteral(" ")), lower);
    EXPECT_EQ(normalisedSha256(upper), lower);

    const QString refused[] = {
        QStringLiteral("sha256:") + QString(63, QLatin1Char('a')),
        QStringLiteral("sha256:") + QString(65, QLatin1Char('a')),
        QStringLiteral("sha256:") + QString(63, QLatin1Char('a')) + QLatin1Char('g'),
        QStringLiteral("sha512:") + QString(64, QLatin1Char('a')),
        QStringLiteral("sha256:"),
        QString(),
    };
    for (const QString& digest : refused) {
        EXPECT_TRUE(normalisedSha256(digest).isEmpty()) << digest.toStdString();
    }
}

TEST(UpdateRules, FreeSpaceForHundredMebibytesIsThreeHundredSixtyFour)
{
    EXPECT_EQ(requiredFreeBytes(100LL * 1024 * 1024) / (1024 * 1024), 364);
    EXPECT_EQ(requiredFreeBytes(std::numeric_limits<qint64>::max() / 2), std::numeric_limits<qint64>::max());
}

TEST(UpdateRules, KeptNames)
{
    for (const char* name : {"Corvantis Game Streaming Project", "corvantis game streaming project", "Corvantis-1.log",
                             "CORVANTIS-update-error.LOG", "CorvantisPortableUpdate-12-34"}) {
        EXPECT_TRUE(isProtectedInstallationEntry(QString::fromLatin1(name))) << name;
    }
    for (const char* name : {"corvantis.exe", "Corvantis.log", "Corvantis Game Streaming Project2", "portable.dat",
                             "CorvantisPortableUpdate.zip"}) {
        EXPECT_FALSE(isProtectedInstallationEntry(QString::fromLatin1(name))) << name;
    }
}
