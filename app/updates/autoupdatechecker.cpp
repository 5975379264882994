/*
 * Checks for a newer release with one GET per check, turning the reply into a verdict through
 * judgeRelease. m_UpdateCheckInProgress blocks overlapping checks, and every ending clears it:
 * failure, no update, update found, or the watchdog's time-out. The manager's finished signal
 * drives handleUpdateCheckRequestFinished, and a per-reply watchdog timer aborts stalled requests.
 * A found package's address and digest are remembered, so installUpdate passes the digest to the
 * owned installer only for that address.
 */
#include "updates/autoupdatechecker.h"

#include "paths/apppaths.h"
#include "paths/localtraffic.h"
#include "updates/releasedocument.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtDebug>

namespace {

// A function-local static built on first use. setDefaultReleaseLocation writes this same object,
// so it only affects Options constructed after it runs.
ReleaseLocation& sharedDefaultLocation()
{
    static ReleaseLocation location = ReleaseLocation::product();
    return location;
}

// A portable.dat file in the base directory marks a portable installation; the kind is read afresh
// at each check.
InstallationKind installationKind()
{
    return QFileInfo::exists(
               QDir(AppPaths::baseDirectory()).filePath(QStringLiteral("portable.dat")))
               ? InstallationKind::Portable
               : InstallationKind::Installed;
}

}  // namespace

AutoUpdateChecker::AutoUpdateChecker(QObject* parent) : AutoUpdateChecker(Options(), parent) {}

AutoUpdateChecker::AutoUpdateChecker(const Options& options, QObject* parent)
    : QObject(parent), m_Options(options), m_NetworkManager(new QNetworkAccessManager(this)),
      m_PortableInstaller(new PortableUpdateInstaller(options.installer, this))
{
    // Hosts that announce strict transport security are then reached only over HTTPS, and
    // redirects to a less safe scheme are not followed.
    m_NetworkManager->setStrictTransportSecurityEnabled(true);
    m_NetworkManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(m_NetworkManager, &QNetworkAccessManager::finished, this,
            &AutoUpdateChecker::handleUpdateCheckRequestFinished);
    connect(m_PortableInstaller, &PortableUpdateInstaller::onPortableUpdateStatusChanged, this,
            &AutoUpdateChecker::onPortableUpdateStatusChanged);
    connect(m_PortableInstaller, &PortableUpdateInstaller::onPortableUpdateFailed, this,
            &AutoUpdateChecker::onPortableUpdateFailed);
    qDebug() << "Current Corvantis version:" << qUtf8Printable(m_Options.buildVersion);
    // Parsed once here; the raw text is still passed to judgeRelease alongside it.
    m_CurrentVersion = normaliseVersionText(m_Options.buildVersion);
}

ReleaseLocation AutoUpdateChecker::defaultReleaseLocation()
{
    return sharedDefaultLocation();
}

void AutoUpdateChecker::setDefaultReleaseLocation(const ReleaseLocation& location)
{
    sharedDefaultLocation() = location;
}

void AutoUpdateChecker::start()
{
    checkForUpdates();
}

bool AutoUpdateChecker::supportsUpdateCheck() const
{
    return true;
}

bool AutoUpdateChecker::checkForUpdates()
{
    // A call while a check runs returns false and emits nothing. Every other path returns true,
    // even the skipped one, after signalling.
    if (m_UpdateCheckInProgress) {
        return false;
    }
    m_UpdateCheckInProgress = true;
    emit onUpdateCheckStarted();

    const QUrl url = m_Options.location.latestReleaseUrl();
    // With only local traffic allowed and a release address elsewhere, onUpdateCheckFailed follows
    // onUpdateCheckStarted at once, and no request is made.
    if (localTrafficOnly() && !isAddressOnThisMachine(url)) {
        qInfo() << "Update check skipped: CORVANTIS_LOCAL_ONLY keeps requests on this machine";
        endWithFailure();
        return true;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(m_Options.timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Corvantis/%1").arg(m_Options.buildVersion));
    request.setRawHeader("Accept", "application/vnd.github+json");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    QNetworkReply* reply = m_NetworkManager->get(request);

    // The watchdog dies with the reply.
    auto* watchdog = new QTimer(reply);
    watchdog->setSingleShot(true);
    connect(reply, &QNetworkReply::finished, watchdog, &QTimer::stop);
    // If handling the aborted reply has already ended the check, the flag is false and the failure
    // is not signalled twice.
    connect(watchdog, &QTimer::timeout, this, [this, reply] {
        if (!reply->isRunning()) {
            return;
        }
        qWarning() << "Update check timed out";
        reply->abort();
        if (m_UpdateCheckInProgress) {
            endWithFailure();
        }
    });
    watchdog->start(m_Options.timeoutMs);
    return true;
}

bool AutoUpdateChecker::supportsInAppUpdate() const
{
    return PortableUpdateInstaller::isSupported();
}

void AutoUpdateChecker::installUpdate(const QString& url)
{
    // The remembered digest belongs to exactly one address; any other gets
    // none, which the installer refuses.
    m_PortableInstaller->installUpdate(url, url == m_LatestDownloadUrl ? m_LatestDownloadDigest
                                                                       : QString());
}

void AutoUpdateChecker::endWithFailure()
{
    // The flag is cleared before the signal, so a slot may start a new check at once.
    m_UpdateCheckInProgress = false;
    emit onUpdateCheckFailed();
}

void AutoUpdateChecker::handleUpdateCheckRequestFinished(QNetworkReply* reply)
{
    // Failed and aborted replies, including those the watchdog aborts, end here. The reply is
    // deleted later because this slot runs inside the manager's signal about it.
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "Update checking failed:"
                   << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                   << qUtf8Printable(reply->errorString());
        reply->deleteLater();
        endWithFailure();
        return;
    }
    const QByteArray body = reply->readAll();
    reply->deleteLater();

    const ReleaseVerdict verdict = judgeRelease(body, m_CurrentVersion, m_Options.buildVersion,
                                                installationKind(), packageArchitecture());
    switch (verdict.outcome) {
    case ReleaseVerdict::Failed: endWithFailure(); return;
    case ReleaseVerdict::NoUpdate:
        m_UpdateCheckInProgress = false;
        emit onUpdateCheckFinished(false);
        return;
    // The address and digest are stored before onUpdateAvailable, so a slot calling installUpdate
    // from that signal already gets the digest. A later NoUpdate or Failed leaves them unchanged.
    case ReleaseVerdict::UpdateAvailable:
        m_LatestDownloadUrl = verdict.package.url;
        m_LatestDownloadDigest = verdict.package.digest;
        emit onUpdateAvailable(verdict.tag, verdict.package.url);
        m_UpdateCheckInProgress = false;
        emit onUpdateCheckFinished(true);
        return;
    }
}
