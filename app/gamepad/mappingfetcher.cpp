/*
 * Downloads the controller database at most once per process into the cache directory, sending the
 * cached copy's modification time so that an unchanged file is not sent again. startOnce makes the
 * single fetcher with the URL most recently given to setDownloadUrl. That URL is empty unless set,
 * and an empty URL means no request. The network manager's finished signal runs
 * handleMappingListFetched, which drops the manager so that the fetcher cannot make a second
 * request.
 */
#include "gamepad/mappingfetcher.h"

#include "paths/apppaths.h"
#include "paths/localtraffic.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

const QString kDatabaseFileName = QStringLiteral("gamecontrollerdb.txt");

QUrl& configuredDownloadUrl()
{
    // A default-constructed QUrl, empty until setDownloadUrl is called. setDownloadUrl therefore
    // has to come before startOnce for a download to happen.
    static QUrl url;
    return url;
}

}  // namespace

MappingFetcher::MappingFetcher(QObject* parent)
    : QObject(parent), m_NetworkManager(new QNetworkAccessManager(this))
{
    m_NetworkManager->setStrictTransportSecurityEnabled(true);
    m_NetworkManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(m_NetworkManager, &QNetworkAccessManager::finished, this,
            &MappingFetcher::handleMappingListFetched);
}

QUrl MappingFetcher::defaultUrl()
{
    return QUrl(QStringLiteral("https://raw.githubusercontent.com/mdqinc/SDL_GameControllerDB/"
                               "master/gamecontrollerdb.txt"));
}

void MappingFetcher::setDownloadUrl(const QUrl& url)
{
    configuredDownloadUrl() = url;
}

QUrl MappingFetcher::downloadUrl()
{
    return configuredDownloadUrl();
}

MappingFetcher* MappingFetcher::startOnce()
{
    // Created without a parent and kept for the process. Later calls return the same object even
    // when its start returned false, so no retry happens.
    static MappingFetcher* fetcher = nullptr;
    if (fetcher == nullptr) {
        fetcher = new MappingFetcher();
        fetcher->start(downloadUrl());
    }
    return fetcher;
}

bool MappingFetcher::start(const QUrl& url)
{
    // A null manager means this fetcher has already had its one reply.
    if (m_NetworkManager == nullptr || url.isEmpty() || localTrafficOnly()) {
        return false;
    }
    if (url.scheme() != QLatin1String("https")) {
        qWarning() << "Refusing gamepad mappings from a URL that is not HTTPS:" << url.toString();
        return false;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);

    // Ask only for a newer database than the cached one. A copy that is
    // empty or dated in the future cannot be trusted as a reference.
    const QFileInfo cached(QDir(AppPaths::cacheDirectory()).filePath(kDatabaseFileName));
    if (cached.exists()) {
        const QDateTime modified = cached.lastModified().toUTC();
        // An empty file, or one dated after now (for example after the clock moved back), is
        // deleted. The request then goes out with no date and fetches the whole file.
        if (cached.size() > 0 && modified <= QDateTime::currentDateTimeUtc()) {
            request.setHeader(QNetworkRequest::IfModifiedSinceHeader, modified);
        }
        else {
            AppPaths::deleteCacheFile(kDatabaseFileName);
        }
    }

    m_NetworkManager->get(request);
    return true;
}

void MappingFetcher::handleMappingListFetched(QNetworkReply* reply)
{
    // One download per fetcher.
    m_NetworkManager->deleteLater();
    // With the manager nulled, any later start on this fetcher returns false at its first check.
    m_NetworkManager = nullptr;
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "Failed to download updated gamepad mappings:"
                             << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(
                                    reply->error());
        return;
    }

    // A 304 answers the If-Modified-Since header and leaves the cached copy as it is.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 304) {
        qInfo() << "Gamepad mappings are up to date";
        return;
    }

    const QByteArray body = reply->readAll();
    // An empty body writes nothing and keeps any cached copy.
    if (!body.isEmpty()) {
        QDir().mkpath(AppPaths::cacheDirectory());
        // Written beside the old copy and renamed over it, so that a failed
        // write never leaves half a database behind.
        QSaveFile file(QDir(AppPaths::cacheDirectory()).filePath(kDatabaseFileName));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(body);
            // commit replaces the old file only if the whole write succeeded; otherwise the
            // previous copy stays.
            file.commit();
        }
    }
    qInfo() << "Downloaded updated gamepad mappings";
}
