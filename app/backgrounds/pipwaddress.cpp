/*
 * Decides which service addresses a fetch may use and builds substitute picture addresses.
 * isAllowedPipwApiHost checks only the host of the API address. validatePipwImageUrl applies the
 * image rules in turn and runs hasEncodedSeparator on the encoded path; the downloader also runs
 * it on the raw redirect header. pipwSiblingUrl derives an address in the same folder as an
 * accepted one, and the downloader validates that result again before requesting it.
 */
#include "backgrounds/pipwaddress.h"

#include "backgrounds/pipwreviewindex.h"

#include <QRegularExpression>

PipwDeployment PipwDeployment::product()
{
    // No picture service is run for this project; the names sit under the
    // reserved ".example" domain, so the product never reaches a stranger.
    return {QStringLiteral("api.pipw.example"),
            {QStringLiteral("images.pipw.example")},
            &PipwReviewIndex::instance(),
            QStringLiteral("https://photos.example")};
}

bool isAllowedPipwApiHost(const QUrl& url, const PipwDeployment& deployment)
{
    // Only the decoded host is compared, in any letter case; fetch checks the scheme, port, user
    // information and fragment itself.
    return url.host(QUrl::FullyDecoded).compare(deployment.apiHost, Qt::CaseInsensitive) == 0;
}

bool validatePipwImageUrl(const QUrl& url, bool phone, const PipwDeployment& deployment)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.port(443) != 443) {
        return false;
    }
    const QString host = url.host(QUrl::FullyDecoded);
    const bool trusted = std::any_of(
        deployment.trustedImageHosts.cbegin(), deployment.trustedImageHosts.cend(),
        [&host](const QString& name) { return host.compare(name, Qt::CaseInsensitive) == 0; });
    if (!trusted || !url.userInfo().isEmpty() || url.hasFragment()) {
        return false;
    }
    if (hasEncodedSeparator(url.path(QUrl::FullyEncoded))) {
        return false;
    }
    const QString fileName = url.fileName(QUrl::FullyDecoded);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // dot is -1 for a name without a dot and 0 for a name such as ".png", and both are refused. A
    // slash, backslash or NUL surviving in the decoded name is refused too.
    if (dot <= 0 || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName.contains(QChar(0))) {
        return false;
    }
    if (!backgroundImageExtensions.contains(fileName.mid(dot + 1).toLower())) {
        return false;
    }
    // A phone fetch refuses names starting "image-pc-" and a pc fetch refuses those starting
    // "image-phone-". A name with neither prefix passes here and is left to the review index.
    return !fileName.startsWith(phone ? QLatin1String("image-pc-") : QLatin1String("image-phone-"));
}

bool hasEncodedSeparator(const QString& text)
{
    // Compiled once. %25 is included so that a doubly escaped separator such as %252f is caught as
    // well.
    static const QRegularExpression encodedSeparator(QStringLiteral("%(2f|5c|25|2e)"),
                                                     QRegularExpression::CaseInsensitiveOption);
    return encodedSeparator.match(text).hasMatch();
}

QUrl pipwSiblingUrl(const QUrl& base, const QString& fileName)
{
    QUrl sibling = base;
    const QString path = base.path(QUrl::FullyDecoded);
    // Example: path "/a/b/image-pc-3.png" has its last slash at 4, so left(5) keeps "/a/b/" and
    // the new name follows it. A path with no slash gives left(0), so the result is the bare file
    // name.
    sibling.setPath(path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + fileName,
                    QUrl::DecodedMode);
    sibling.setQuery(QString());
    sibling.setFragment(QString());
    return sibling;
}
