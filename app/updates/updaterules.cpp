/*
 * Pure checks with no I/O. Addresses are parsed strictly and must be https with a host and no user
 * information. Digests are reduced to lower-case hex. Free-space needs saturate at the largest
 * qint64 instead of overflowing, and a few top-level names are marked as protected.
 */
#include "updaterules.h"

#include <QRegularExpression>

#include <limits>

namespace {

// What the update script keeps free beyond the unpacked archive.
constexpr qint64 kFreeSpaceMargin = 64 * 1024 * 1024;

bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

}  // namespace

bool isHttpsAddress(const QString& text)
{
    return isHttps(QUrl(text.trimmed(), QUrl::StrictMode));
}

UpdateUrlVerdict judgeUpdateUrl(const QString& text, QUrl* url)
{
    const QUrl parsed(text.trimmed(), QUrl::StrictMode);
    if (!isHttps(parsed)) {
        return UpdateUrlVerdict::Invalid;
    }
    // The path is compared fully decoded, so a path ending in "%2Ezip" counts as ".zip". The query
    // and fragment are not looked at.
    if (!parsed.path(QUrl::FullyDecoded).endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        return UpdateUrlVerdict::NotAPackage;
    }
    // The parsed URL is written out only when it is accepted.
    if (url != nullptr) {
        *url = parsed;
    }
    return UpdateUrlVerdict::Accepted;
}

QByteArray normalisedSha256(const QString& digest)
{
    static const QRegularExpression hex64(QStringLiteral("^[0-9a-fA-F]{64}$"));
    QString hex = digest.trimmed();
    if (hex.startsWith(QLatin1String("sha256:"), Qt::CaseInsensitive)) {
        // Seven is the length of "sha256:". The prefix is matched in any case.
        hex.remove(0, 7);
    }
    if (!hex64.match(hex).hasMatch()) {
        return QByteArray();
    }
    // The hex is lower-cased so it compares byte for byte with a lower-case computed hash.
    return hex.toLatin1().toLower();
}

qint64 requiredUnpackFreeBytes(quint64 uncompressedBytes)
{
    if (uncompressedBytes > quint64(std::numeric_limits<qint64>::max() - kFreeSpaceMargin)) {
        return std::numeric_limits<qint64>::max();
    }
    return qint64(uncompressedBytes) + kFreeSpaceMargin;
}

qint64 requiredFreeBytes(qint64 contentLength)
{
    const qint64 margin = kFreeSpaceMargin;
    // A length no volume could hold needs more than any volume has.
    if (contentLength > (std::numeric_limits<qint64>::max() - margin) / 3) {
        return std::numeric_limits<qint64>::max();
    }
    // For example, a 100 MiB download needs 300 MiB plus the 64 MiB margin, 364 MiB in all.
    return 3 * contentLength + margin;
}

bool isProtectedInstallationEntry(const QString& name)
{
    static const QRegularExpression logName(QStringLiteral("^corvantis-.*\\.log$"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    // Each protected name is matched case-insensitively: the settings folder by its whole name,
    // the logs by the pattern, and the workspaces by prefix.
    return name.compare(QLatin1String("Corvantis Game Streaming Project"), Qt::CaseInsensitive) ==
               0 ||
           logName.match(name).hasMatch() ||
           name.startsWith(QLatin1String("CorvantisPortableUpdate-"), Qt::CaseInsensitive);
}
