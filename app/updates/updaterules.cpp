#include "updaterules.h"

#include <QRegularExpression>

#include <limits>

namespace {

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
    if (!parsed.path(QUrl::FullyDecoded).endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        return UpdateUrlVerdict::NotAPackage;
    }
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
        hex.remove(0, 7);
    }
    if (!hex64.match(hex).hasMatch()) {
        return QByteArray();
    }
    return hex.toLatin1().toLower();
}

qint64 requiredFreeBytes(qint64 contentLength)
{
    constexpr qint64 margin = 64 * 1024 * 1024;
    // A length no volume could hold needs more than any volume has.
    if (contentLength > (std::numeric_limits<qint64>::max() - margin) / 3) {
        return std::numeric_limits<qint64>::max();
    }
    return 3 * contentLength + margin;
}

bool isProtectedInstallationEntry(const QString& name)
{
    static const QRegularExpression logName(QStringLiteral("^corvantis-.*\\.log$"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    return name.compare(QLatin1String("Corvantis Game Streaming Project"), Qt::CaseInsensitive) ==
               0 ||
           logName.match(name).hasMatch() ||
           name.startsWith(QLatin1String("CorvantisPortableUpdate-"), Qt::CaseInsensitive);
}
