#include "hostmgmt/boxartmanager.h"

#include "hostmgmt/boxartimage.h"

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmt/hostuuid.h"
#include "paths/apppaths.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>
#include <QReadLocker>
#include <QSaveFile>

#include <exception>
#include <memory>

namespace {

constexpr int kMaxParallelDownloads = 4;
constexpr int kAssetTimeoutMs = 5000;

}  // namespace

BoxArtManager::BoxArtManager(QObject* parent)
    : QObject(parent), m_BoxArtDir(AppPaths::boxArtCacheDirectory()), m_ThreadPool(this)
{
    // Downloads report from pool threads through queued signals.
    qRegisterMetaType<NvComputer*>();
    qRegisterMetaType<NvApp>("NvApp");
    m_ThreadPool.setMaxThreadCount(kMaxParallelDownloads);
    if (!m_BoxArtDir.exists()) {
        m_BoxArtDir.mkpath(QStringLiteral("."));
    }
}

BoxArtManager::~BoxArtManager()
{
    // Nothing waits for these pictures any more: downloads not started are
    // dropped and running ones end at once, so that quitting never waits on a
    // host. Running tasks use this manager until they end.
    m_ThreadPool.clear();
    m_DownloadCanceller.cancel();
    m_ThreadPool.waitForDone();
}

void BoxArtManager::waitForDownloads()
{
    m_ThreadPool.waitForDone();
}

QUrl BoxArtManager::placeholderUrl()
{
    return QUrl(QStringLiteral("qrc:/res/no_app_image.png"));
}

bool BoxArtManager::isPlaceholderSize(QSize size)
{
    return size == QSize(130, 180) || size == QSize(628, 888) || size == QSize(200, 266);
}

QString BoxArtManager::filePathForBoxArt(NvComputer* computer, const NvApp& app)
{
    if (computer == nullptr) {
        return QString();
    }
    QString uuid;
    {
        QReadLocker locker(&computer->lock);
        uuid = computer->uuid;
    }
    const QString hostFolder = boxArtFolderForHost(uuid);
    if (hostFolder.isEmpty()) {
        return QString();
    }
    QDir dir(m_BoxArtDir);
    if (!dir.exists(uuid)) {
        dir.mkdir(uuid);
    }
    const QByteArray nameDigest =
        QCryptographicHash::hash(app.name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(hostFolder)
        .filePath(QStringLiteral("%1-%2.png").arg(app.id).arg(QString::fromLatin1(nameDigest)));
}

void BoxArtManager::setPlaceholderFlag(const QString& path, bool isPlaceholder)
{
    QMutexLocker locker(&m_PlaceholderLock);
    m_PlaceholderFlags.insert(path, isPlaceholder);
}

QUrl BoxArtManager::lookupBoxArt(NvComputer* computer, const NvApp& app)
{
    // A host being deleted gets no folder and no download any more.
    HostRecordLease lease(computer);
    if (!lease.isValid()) {
        return placeholderUrl();
    }
    const QString path = filePathForBoxArt(computer, app);
    if (path.isEmpty()) {
        return placeholderUrl();
    }

    const QFileInfo file(path);
    if (file.exists() && file.size() > 0) {
        bool isPlaceholder;
        bool known;
        {
            QMutexLocker locker(&m_PlaceholderLock);
            known = m_PlaceholderFlags.contains(path);
            isPlaceholder = m_PlaceholderFlags.value(path);
        }
        // Only the header is read: the size decides. A file that is not
        // box art as this cache writes it is a miss and is downloaded again.
        const QSize size = known ? QSize() : BoxArtImage::declaredSize(path);
        if (known || size.isValid()) {
            if (!known) {
                isPlaceholder = isPlaceholderSize(size);
                setPlaceholderFlag(path, isPlaceholder);
            }
            if (app.appCollectorGame) {
                return QUrl::fromLocalFile(path);
            }
            return isPlaceholder ? placeholderUrl() : QUrl::fromLocalFile(path);
        }
    }

    // A cover cached by the id alone cannot tell which app it showed: it is
    // dropped once, when its app's cover is fetched under the new name.
    QFile::remove(file.dir().filePath(QString::number(app.id) + QStringLiteral(".png")));

    auto* task = new NetworkBoxArtLoadTask(this, std::move(lease), app);
    connect(task, &NetworkBoxArtLoadTask::boxArtFetchCompleted, this,
            &BoxArtManager::handleBoxArtLoadComplete);
    m_ThreadPool.start(task);
    return placeholderUrl();
}

QUrl BoxArtManager::fetchBoxArtFromNetwork(NvComputer* computer, const NvApp& app, bool* abandoned)
{
    QImage image;
    const QString path = filePathForBoxArt(computer, app);
    if (path.isEmpty()) {
        return QUrl();
    }

    try {
        std::unique_ptr<NvHTTP> http;
        {
            QReadLocker locker(&computer->lock);
            http = std::make_unique<NvHTTP>(computer, nullptr);
        }
        http->setCanceller(&m_DownloadCanceller);
        const std::unique_ptr<QNetworkReply> reply =
            http->sendRequest(http->httpsBaseUrl(), QStringLiteral("appasset"),
                              QStringLiteral("appid=%1&AssetType=2&AssetIdx=0").arg(app.id),
                              kAssetTimeoutMs, NvHTTP::Verbose, NvHTTP::kMaxBoxArtBytes);
        image = BoxArtImage::read(reply.get());
    }
    catch (const RequestAbandonedException&) {
        if (abandoned != nullptr) {
            *abandoned = true;
        }
    }
    catch (...) {
        // The host client logged the failure; the task retries once.
    }

    if (image.isNull()) {
        return QUrl();
    }

    // Written beside the target and renamed into place, so that a reader or
    // a second download of the same app never sees half a picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        file.cancelWriting();
        QFile::remove(path);
        return QUrl();
    }

    const bool isPlaceholder = isPlaceholderSize(image.size());
    setPlaceholderFlag(path, isPlaceholder);
    if (isPlaceholder && !app.appCollectorGame) {
        return placeholderUrl();
    }
    return QUrl::fromLocalFile(path);
}

void BoxArtManager::handleBoxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image)
{
    if (!image.isEmpty()) {
        emit boxArtLoadComplete(computer, app, image);
    }
}

NetworkBoxArtLoadTask::NetworkBoxArtLoadTask(BoxArtManager* boxArtManager, HostRecordLease lease,
                                             const NvApp& app)
    : m_BoxArtManager(boxArtManager), m_Computer(lease.computer()), m_App(app),
      m_Lease(std::move(lease))
{
}

void NetworkBoxArtLoadTask::run()
{
    bool abandoned = false;
    QUrl image = m_BoxArtManager->fetchBoxArtFromNetwork(m_Computer, m_App, &abandoned);
    // A request given up at shutdown is not a failure worth a second try.
    if (image.isEmpty() && !abandoned) {
        image = m_BoxArtManager->fetchBoxArtFromNetwork(m_Computer, m_App);
    }
    emit boxArtFetchCompleted(m_Computer, m_App, image);
}
