/*
 * Turns a release document's body into a verdict about updating. judgeRelease parses the JSON,
 * skips pre-releases and drafts, reduces the tag to a plain dotted version with
 * normaliseVersionText, and compares it with the build's version. Only a newer release goes on to
 * choosePackage, which picks the first fitting https asset or falls back to the release page.
 * Every malformed input leaves the verdict at its default Failed outcome, so a bad response is
 * never mistaken for "no update".
 */
#include "updates/releasedocument.h"

#include "hostcomm/versioncompare.h"
#include "updates/updaterules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QtDebug>

QVersionNumber normaliseVersionText(const QString& text)
{
    QString version = text.trimmed();
    // Only one leading "v" is dropped: "vv1.2" keeps a "v", fails the strict parse and gives an
    // empty version.
    if (version.startsWith(QLatin1Char('v'), Qt::CaseInsensitive)) {
        version.remove(0, 1);
    }
    const qsizetype plus = version.indexOf(QLatin1Char('+'));
    const qsizetype minus = version.indexOf(QLatin1Char('-'));
    qsizetype cut = -1;
    // The cut falls at whichever of "+" or "-" comes first. For "v1.2.3-beta+5", after the "v" is
    // dropped, "-" is at 5 and "+" at 10, so the text is cut at 5 to "1.2.3". For "1.2+build-x",
    // "+" is at 3, so the result is "1.2".
    if (plus >= 0 && (minus < 0 || plus < minus)) {
        cut = plus;
    }
    else if (minus >= 0) {
        cut = minus;
    }
    if (cut >= 0) {
        version.truncate(cut);
    }
    return parseVersionStrict(version);
}

QString packageArchitecture()
{
    // Qt's names for the two common x86 builds are mapped to the release names. Any other name,
    // such as "arm64", is used lower-cased as it stands.
    const QString build = QSysInfo::buildCpuArchitecture();
    if (build == QLatin1String("x86_64")) {
        return QStringLiteral("x64");
    }
    if (build == QLatin1String("i386")) {
        return QStringLiteral("x86");
    }
    return build.toLower();
}

PackageChoice choosePackage(const QJsonObject& release, InstallationKind kind,
                            const QString& architecture)
{
    const bool portable = kind == InstallationKind::Portable;
    // Only the portable prefix carries the architecture, so a portable build never picks an
    // archive made for another CPU. The setup prefix matches any architecture.
    const QString prefix = portable
                               ? QStringLiteral("Corvantis-Rquin-Portable-%1-").arg(architecture)
                               : QStringLiteral("Corvantis-Rquin-Setup-");
    // Assets named in the older way are accepted too, so older releases still yield a package.
    const QString olderPrefix = portable ? QStringLiteral("CorvantisPortable-%1-").arg(architecture)
                                         : QStringLiteral("CorvantisSetup-");
    const QString suffix = portable ? QStringLiteral(".zip") : QStringLiteral(".exe");

    const QJsonValue assets = release.value(QLatin1String("assets"));
    if (assets.isArray()) {
        for (const QJsonValue& element : assets.toArray()) {
            if (!element.isObject()) {
                continue;
            }
            const QJsonObject asset = element.toObject();
            const QString name = asset.value(QLatin1String("name")).toString();
            // Both ends of the name are compared case-insensitively. A name must start with one of
            // the two prefixes and end with the kind's suffix.
            const bool nameFits = (name.startsWith(prefix, Qt::CaseInsensitive) ||
                                   name.startsWith(olderPrefix, Qt::CaseInsensitive)) &&
                                  name.endsWith(suffix, Qt::CaseInsensitive);
            const QString url = asset.value(QLatin1String("browser_download_url")).toString();
            // The address goes to the installer or the browser: https only.
            if (!nameFits || !isHttpsAddress(url)) {
                continue;
            }
            qDebug() << "Found matching asset:" << qUtf8Printable(name);
            // The digest is passed on exactly as listed. An asset without one gives an empty
            // digest, because toString on a missing value is empty.
            return {url, asset.value(QLatin1String("digest")).toString()};
        }
    }
    // When no asset fits, the release page is offered without a digest. A page that is not https
    // gives an empty address.
    const QString page = release.value(QLatin1String("html_url")).toString();
    return {isHttpsAddress(page) ? page : QString(), QString()};
}

ReleaseVerdict judgeRelease(const QByteArray& body, const QVersionNumber& current,
                            const QString& buildVersion, InstallationKind kind,
                            const QString& architecture)
{
    // The verdict starts as Failed, so each early return below that sets no outcome reports a
    // failure.
    ReleaseVerdict verdict;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "GitHub release response malformed:"
                   << qUtf8Printable(parseError.errorString());
        return verdict;
    }
    if (!document.isObject()) {
        qWarning() << "GitHub release response is not a JSON object";
        return verdict;
    }
    const QJsonObject release = document.object();
    // A missing flag reads as false, so a document without these fields counts as a final release.
    if (release.value(QLatin1String("prerelease")).toBool() ||
        release.value(QLatin1String("draft")).toBool()) {
        qDebug() << "Latest GitHub release is a pre-release or draft, skipping";
        verdict.outcome = ReleaseVerdict::NoUpdate;
        return verdict;
    }
    const QJsonValue tagValue = release.value(QLatin1String("tag_name"));
    if (!tagValue.isString()) {
        qWarning() << "GitHub release missing tag_name";
        return verdict;
    }
    const QString tag = tagValue.toString();
    qDebug() << "Latest GitHub release tag:" << qUtf8Printable(tag);
    const QVersionNumber latest = normaliseVersionText(tag);
    // A malformed tag parses to an empty version with no segments. It lands here as a failure, not
    // as "no update".
    if (current.segmentCount() < 2 || latest.segmentCount() < 2) {
        qWarning() << "Invalid release version:" << qUtf8Printable(buildVersion)
                   << qUtf8Printable(tag);
        return verdict;
    }
    // Only a negative comparison, meaning the build is older than the tag, goes on to pick a
    // package.
    const int comparison = compareVersions(current, latest);
    if (comparison == 0) {
        qDebug() << "Current version matches latest release";
        verdict.outcome = ReleaseVerdict::NoUpdate;
        return verdict;
    }
    if (comparison > 0) {
        qDebug() << "Current version is newer than latest release";
        verdict.outcome = ReleaseVerdict::NoUpdate;
        return verdict;
    }
    qDebug() << "Update available:" << qUtf8Printable(tag);
    verdict.outcome = ReleaseVerdict::UpdateAvailable;
    verdict.tag = tag;
    verdict.package = choosePackage(release, kind, architecture);
    return verdict;
}
