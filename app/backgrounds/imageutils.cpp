/*
 * Backs the QML background picture: it validates local files, fetches a random picture, keeps it
 * as a JPEG preview in the cache and exports the picture behind it. Service hosts go to
 * PipwBackgroundDownloader; other addresses get up to three plain GET attempts with a size cap and
 * a deadline. Both paths end in decodeBackground, which encodes on a worker thread and reports
 * back to onDecodeFinished on this object's thread. Every cancel bumps m_Generation, and each
 * delayed callback compares it so that stale work drops out. Service pictures are recorded in
 * m_ReviewedPreviews with their MD5s and rechecked against the deployment's index before being
 * shown or exported.
 */
#include "backgrounds/imageutils.h"

#include "backgrounds/backgroundimage.h"
#include "backgrounds/pipwreviewindex.h"
#include "backgrounds/safefiles.h"
#include "logging/outsidetext.h"
#include "paths/localtraffic.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <mutex>

namespace {

// The cap on source pictures read from disk, declared by a server or received in a plain fetch: 20
// × 1024 × 1024 = 20,971,520 bytes.
constexpr qint64 kMaxSourceBytes = 20 * 1024 * 1024;
// The idle limit for each plain attempt; the overall limit is m_PlainFetchDeadlineMs.
constexpr int kPlainTransferTimeoutMs = 15000;
constexpr int kMaxPlainAttempts = 3;
// A plain reply below 1 KiB counts as an empty response and is retried.
constexpr int kMinPlainBodyBytes = 1024;

// The suffixes accepted for a user-chosen local background, compared lower-cased by
// validateExtension.
const QStringList kLocalBackgroundExtensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                                QStringLiteral("png"), QStringLiteral("webp"),
                                                QStringLiteral("bmp")};
// The order in which a cached source picture is looked for.
const QStringList kServiceFormats = {
    QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"),
    QStringLiteral("avif"), QStringLiteral("gif"),  QStringLiteral("bmp")};

// A function-local static, so setDefaultDeployment can replace the values before later instances
// copy them in their constructors.
PipwDeployment& defaultDeployment()
{
    static PipwDeployment deployment = PipwDeployment::product();
    return deployment;
}

// True only for a literal phone=true query item; any other value, or none, means the pc variant.
bool phoneQuery(const QUrl& url)
{
    return QUrlQuery(url).queryItemValue(QStringLiteral("phone")) == QLatin1String("true");
}

// The MD5 of a file of at most 20 MiB; empty when it cannot be read whole.
QByteArray md5OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSourceBytes) {
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    // addData reads the file to its end and returns false on a read error, which yields an empty
    // hash.
    if (!hash.addData(&file)) {
        return QByteArray();
    }
    return hash.result();
}

// Reads a source picture of at most 20 MiB whole; empty on any failure.
QByteArray readSourcePicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSourceBytes) {
        return QByteArray();
    }
    // Reading one byte past the cap catches a file that grew after the size check.
    const QByteArray bytes = file.read(kMaxSourceBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxSourceBytes) {
        return QByteArray();
    }
    return bytes;
}

// The file's complete base name with another suffix, in the same folder.
QString withSuffix(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

// The chosen path with the suffix, or empty when that names a file the user
// never chose (it is never replaced on the way).
QString unusedTargetWithSuffix(const QString& chosen, const QString& suffix)
{
    const QString swapped = withSuffix(chosen, suffix);
    return QFileInfo::exists(swapped) ? QString() : swapped;
}

// The usual suffix of the picture format of the bytes, empty when unknown.
QString pictureSuffixOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is detected from the content, not from a name. Qt reports JPEG as "jpeg", which
    // is mapped to "jpg" to match sniffImageFormat and the suffix checks.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    return format == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(format);
}

// Whether a file suffix names the format whose usual suffix is given.
bool pictureSuffixNamesFormat(const QString& suffix, const QString& formatSuffix)
{
    const QString lower = suffix.toLower();
    // For example, a "JPEG" suffix names the "jpg" format, while "png" must match exactly after
    // lower-casing.
    if (formatSuffix == QLatin1String("jpg")) {
        return lower == QLatin1String("jpg") || lower == QLatin1String("jpeg");
    }
    return lower == formatSuffix;
}

}  // namespace

// What one decode hands back. Files not committed go with the last holder.
struct ImageUtils::Result
{
    QString previewPath;
    QString sourcePath;
    QByteArray previewMd5;
    bool committed = false;

    ~Result()
    {
        // Empty paths are skipped, so a decode that failed before writing anything removes
        // nothing.
        if (!committed) {
            if (!previewPath.isEmpty()) {
                QFile::remove(previewPath);
            }
            if (!sourcePath.isEmpty()) {
                QFile::remove(sourcePath);
            }
        }
    }
};

// Copies the current default deployment, so a later setDefaultDeployment does not reach this
// instance.
ImageUtils::ImageUtils(QObject* parent) : ImageUtils(defaultDeployment(), PipwBudgets(), parent) {}

ImageUtils::ImageUtils(PipwDeployment deployment, PipwBudgets budgets, QObject* parent)
    : QObject(parent), m_Deployment(std::move(deployment)), m_Budgets(budgets),
      m_NetworkManager(new QNetworkAccessManager(this))
{
}

ImageUtils::~ImageUtils()
{
    // Aborts a downloader or plain reply that is still running before the object goes away.
    cancelBackgroundFetch();
}

void ImageUtils::setDefaultDeployment(const PipwDeployment& deployment)
{
    defaultDeployment() = deployment;
}

QString ImageUtils::localPathFromUrl(const QString& text)
{
    // TolerantMode accepts file URLs as QML hands them over. A plain absolute path passes as it
    // is; relative paths and other schemes give an empty string.
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isLocalFile()) {
        return url.toLocalFile();
    }
    const QFileInfo info(text);
    return info.isAbsolute() ? info.absoluteFilePath() : QString();
}

bool ImageUtils::validateExtension(const QString& filePath)
{
    const QString path = localPathFromUrl(filePath);
    return !path.isEmpty() &&
           kLocalBackgroundExtensions.contains(QFileInfo(path).suffix().toLower());
}

bool ImageUtils::fileExists(const QString& path)
{
    const QString local = localPathFromUrl(path);
    return !local.isEmpty() && QFileInfo::exists(local);
}

bool ImageUtils::isValidCache(const QString& cachePath)
{
    const QString path = localPathFromUrl(cachePath);
    const QFileInfo info(path);
    // Valid means modified less than 86400 seconds (24 hours) ago, larger than 1024 bytes and
    // named .jpg. For example, a 900-byte preview written an hour ago fails.
    return !path.isEmpty() && info.exists() &&
           info.lastModified().secsTo(QDateTime::currentDateTime()) < 86400 && info.size() > 1024 &&
           info.suffix().toLower() == QLatin1String("jpg");
}

QString ImageUtils::photographyServiceUrl() const
{
    return m_Deployment.photographyServiceUrl;
}

QString ImageUtils::pipwApiUrl() const
{
    return QStringLiteral("https://") + m_Deployment.apiHost;
}

QString ImageUtils::localFileUrl(const QString& path) const
{
    return QUrl::fromLocalFile(path).toString();
}

bool ImageUtils::isPipwSource(const QString& url) const
{
    return isAllowedPipwApiHost(QUrl(url, QUrl::TolerantMode), m_Deployment);
}

QString ImageUtils::validateLocalBackgroundImage(const QString& fileUrl)
{
    const QString path = localPathFromUrl(fileUrl);
    if (path.isEmpty()) {
        return tr("Only local image files can be used as backgrounds");
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isReadable()) {
        return tr("The selected image file is unavailable");
    }
    if (!validateExtension(path)) {
        return tr("Unsupported image format");
    }
    // An empty format makes the reader detect the format from the content, so a non-picture
    // renamed with an allowed suffix still fails here.
    QImageReader reader(path, QByteArray());
    if (!reader.canRead()) {
        return tr("Unable to decode the selected image");
    }
    return QString();
}

bool ImageUtils::canFetchBackground(const QString& apiUrl) const
{
    // Outside local-only mode any address passes; in it, only an address on this machine does, and
    // the notice is logged once per process.
    if (!localTrafficOnly() || isAddressOnThisMachine(QUrl(apiUrl, QUrl::TolerantMode))) {
        return true;
    }
    static std::once_flag told;
    std::call_once(told, [] {
        qInfo() << "Network backgrounds off: CORVANTIS_LOCAL_ONLY keeps requests on this machine";
    });
    return false;
}

bool ImageUtils::fetchAndSaveRandomBackground(const QString& apiUrl)
{
    // A second request while one is running gets backgroundBusy and leaves the running fetch
    // alone.
    if (m_Busy) {
        emit backgroundBusy();
        return false;
    }
    // Bumps the generation before the new fetch, so leftovers from an earlier one are ignored.
    cancelBackgroundFetch();
    m_FetchUrl = QUrl(apiUrl, QUrl::TolerantMode);
    const bool webAddress = m_FetchUrl.isValid() && (m_FetchUrl.scheme() == QLatin1String("http") ||
                                                     m_FetchUrl.scheme() == QLatin1String("https"));
    const bool pipw = webAddress && isAllowedPipwApiHost(m_FetchUrl, m_Deployment);
    // Local-only runs never ask a plain address elsewhere (the picture
    // service's client keeps to the same rule itself).
    const bool allowedHere = pipw || !localTrafficOnly() || isAddressOnThisMachine(m_FetchUrl);
    if (!webAddress || !allowedHere) {
        const quint64 generation = m_Generation;
        // The error is emitted on a later event-loop turn, after this call has returned false; a
        // cancel in between bumps the generation and silences it.
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_Generation) {
                emit backgroundError(tr("Invalid background image URL"));
            }
        });
        return false;
    }
    m_Attempt = 0;
    // m_Busy stays true until a ready, error or cancel path clears it.
    m_Busy = true;
    if (pipw) {
        auto* downloader = new PipwBackgroundDownloader(this, m_Deployment, m_Budgets);
        m_Downloader = downloader;
        connect(downloader, &PipwBackgroundDownloader::ready, this,
                [this](const QByteArray& bytes) { decodeBackground(bytes, true); });
        connect(downloader, &PipwBackgroundDownloader::failed, this,
                [this](const QString& message) {
                    m_Busy = false;
                    emit backgroundError(lineSafeText(message));
                });
        downloader->fetch(m_FetchUrl);
    }
    else {
        startBackgroundFetchAttempt();
    }
    return true;
}

void ImageUtils::startBackgroundFetchAttempt()
{
    // m_Attempt counts from 1, so the third failure seen by onBackgroundFetchAttemptFailed is the
    // last.
    m_Attempt++;
    QNetworkRequest request(m_FetchUrl);
    request.setRawHeader("User-Agent",
                         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                         "like Gecko) Chrome/125.0.0.0 Safari/537.36");
    request.setRawHeader("Accept",
                         "image/avif,image/webp,image/apng,image/svg+xml,image/*,*/*;q=0.8");
    request.setRawHeader("Accept-Language", "zh-CN,zh;q=0.9,en;q=0.8");
    request.setRawHeader("Referer", m_FetchUrl.toEncoded(QUrl::FullyEncoded));
    // Redirects are followed except those from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kPlainTransferTimeoutMs);

    // Fresh state for each attempt. The lambdas below check their reply against m_FetchReply, so a
    // reply from an earlier attempt cannot append here.
    m_FetchBody.clear();
    m_FetchOverLimit = false;
    QNetworkReply* reply = m_NetworkManager->get(request);
    m_FetchReply = reply;
    // The network reads no further ahead than this while the interface
    // thread is busy, and the body is taken in pieces, so a server cannot
    // make the client hold much more than the picture limit.
    reply->setReadBufferSize(kPlainFetchReadBufferBytes);
    // Drops what was gathered and aborts. The abort still ends in finished, where m_FetchOverLimit
    // turns the outcome into the size error rather than a network error.
    const auto overLimit = [this, reply] {
        m_FetchBody.clear();
        m_FetchOverLimit = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, overLimit] {
        bool known = false;
        const qint64 length =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // A declared Content-Length over 20 MiB is refused before any body arrives. A missing or
        // unparsable header leaves the body checks in charge.
        if (reply == m_FetchReply && known && length > kMaxSourceBytes) {
            overLimit();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, overLimit] {
        if (reply != m_FetchReply) {
            return;
        }
        // Reads at most one byte past the cap. For example, with 20 MiB − 10 bytes already held it
        // asks for 11, so an oversize body is seen as soon as it crosses the cap.
        m_FetchBody.append(reply->read(kMaxSourceBytes + 1 - m_FetchBody.size()));
        if (m_FetchBody.size() > kMaxSourceBytes) {
            overLimit();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &ImageUtils::onFetchReplyFinished);
    // The whole attempt has a deadline; the timer dies with the reply.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        qWarning() << "fetchAndSaveRandomBackground: the picture took too long";
        reply->abort();
    });
    deadline->start(m_PlainFetchDeadlineMs);
}

void ImageUtils::onFetchReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // Replies from a cancelled or earlier attempt are only deleted.
    if (reply == nullptr || reply != m_FetchReply) {
        if (reply != nullptr) {
            reply->deleteLater();
        }
        return;
    }
    reply->deleteLater();
    if (m_FetchOverLimit) {
        m_FetchReply.clear();
        onBackgroundFetchAttemptFailed(tr("The background image is larger than 20 MiB"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        m_FetchReply.clear();
        onBackgroundFetchAttemptFailed(reply->errorString());
        return;
    }
    // Bytes still buffered after the last readyRead are added here, which is why the size is
    // checked again below.
    QByteArray body = m_FetchBody + reply->readAll();
    m_FetchBody.clear();
    m_FetchReply.clear();
    if (body.size() > kMaxSourceBytes) {
        onBackgroundFetchAttemptFailed(tr("The background image is larger than 20 MiB"));
        return;
    }
    if (body.size() < kMinPlainBodyBytes) {
        onBackgroundFetchAttemptFailed(tr("Background server returned an empty response"));
        return;
    }
    // Plain bodies decode with fromPipw false; a decode failure comes back as another attempt
    // through onBackgroundFetchAttemptFailed.
    decodeBackground(body, false);
}

void ImageUtils::onBackgroundFetchAttemptFailed(const QString& reason)
{
    // A reply's error text names the address, which may be megabytes long:
    // the log and the interface (which logs what it shows) take it cut.
    const QString message = lineSafeText(reason);
    qWarning().noquote() << "fetchAndSaveRandomBackground: attempt" << m_Attempt
                         << QStringLiteral("failed: \"%1\"").arg(message);
    // After the third failure the error is reported and m_Busy is cleared. Earlier failures retry
    // after m_Attempt × 500 ms: 500 ms after the first, 1000 ms after the second.
    if (m_Attempt >= kMaxPlainAttempts) {
        m_Busy = false;
        emit backgroundError(message);
        return;
    }
    // A cancel or new fetch during the pause bumps the generation, so the retry never starts.
    const quint64 generation = m_Generation;
    QTimer::singleShot(m_Attempt * 500, this, [this, generation] {
        if (generation == m_Generation) {
            startBackgroundFetchAttempt();
        }
    });
}

void ImageUtils::decodeBackground(const QByteArray& bytes, bool fromPipw)
{
    // The generation and the phone flag are taken now, on this thread, because both the fetch URL
    // and the generation may change before the worker ends.
    const quint64 generation = m_Generation;
    const bool phone = phoneQuery(m_FetchUrl);
    auto result = std::make_shared<Result>();
    // The worker gets copies of the bytes and the shared result and touches no member of this
    // object.
    QThread* thread = QThread::create([result, bytes, fromPipw] {
        result->previewPath = encodeBackgroundJpeg(bytes, fromPipw);
        // Plain fetches keep only the preview. Service fetches also keep the original bytes under
        // their sniffed suffix, in the preview's folder.
        if (!fromPipw || result->previewPath.isEmpty()) {
            return;
        }
        const QString format = sniffImageFormat(bytes);
        if (format.isEmpty()) {
            return;
        }
        QTemporaryFile original(QFileInfo(result->previewPath).absolutePath() +
                                QStringLiteral("/pipw-original-XXXXXX.") + format);
        if (!original.open() || original.write(bytes) != bytes.size() || !original.flush()) {
            return;
        }
        original.setAutoRemove(false);
        result->sourcePath = QFileInfo(original.fileName()).absoluteFilePath();
        // The preview's MD5 is taken once its file is complete; later checks compare against it to
        // see whether the shown preview changed.
        result->previewMd5 = md5OfFile(result->previewPath);
    });
    // The connection has this object as context, so the handler runs on this object's thread.
    connect(thread, &QThread::finished, this, [this, generation, result, bytes, fromPipw, phone] {
        onDecodeFinished(generation, result, bytes, fromPipw, phone);
    });
    // The thread object deletes itself once finished; the result outlives it through the shared
    // pointer.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void ImageUtils::failPipwDecode()
{
    const QString message = tr("Unable to load the background image. Please try another image.");
    // While a downloader exists, it decides what follows a decode failure; otherwise the fetch
    // ends with an error.
    if (m_Downloader) {
        m_Downloader->failWithFallback(message);
        return;
    }
    m_Busy = false;
    emit backgroundError(message);
}

void ImageUtils::onDecodeFinished(quint64 generation, const std::shared_ptr<Result>& result,
                                  const QByteArray& bytes, bool fromPipw, bool phone)
{
    if (generation != m_Generation) {
        result->committed = false;  // the files go with the result
        return;
    }
    // For service pictures, a missing original or preview MD5 is a failure too, since later
    // reviews need both.
    const bool failed =
        result->previewPath.isEmpty() ||
        (fromPipw && (result->sourcePath.isEmpty() || result->previewMd5.isEmpty()));
    if (failed) {
        result->committed = false;
        if (fromPipw) {
            failPipwDecode();
        }
        else {
            onBackgroundFetchAttemptFailed(tr("Unable to decode background image"));
        }
        return;
    }

    QString shownPath = result->previewPath;
    if (fromPipw) {
        // The final names come from the MD5 of the received bytes, for example "pipw-preview-pc-"
        // + 32 hex digits + ".jpg". This is the form that restoreReviewedPreview parses back.
        const QByteArray md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
        const QString name = (phone ? QStringLiteral("phone-") : QStringLiteral("pc-")) +
                             QString::fromLatin1(md5.toHex());
        const QDir folder = QFileInfo(result->previewPath).absoluteDir();
        const QString finalPreview = folder.absoluteFilePath(QStringLiteral("pipw-preview-") +
                                                             name + QStringLiteral(".jpg"));
        const QString finalSource =
            folder.absoluteFilePath(QStringLiteral("pipw-original-") + name + QLatin1Char('.') +
                                    QFileInfo(result->sourcePath).suffix());
        // The picture is kept only when the index lists its MD5 for this variant and both copies
        // to the content names succeed. Otherwise the fetch ends with an error, and the temporary
        // files go with the result.
        const bool committed = m_Deployment.index != nullptr &&
                               m_Deployment.index->contains(md5, phone) &&
                               copyFileSafely(result->sourcePath, finalSource) &&
                               copyFileSafely(result->previewPath, finalPreview);
        if (!committed) {
            m_Busy = false;
            emit backgroundError(
                tr("Unable to load the background image. Please try another image."));
            return;
        }
        // Only the newest reviewed preview is remembered.
        m_ReviewedPreviews.clear();
        m_ReviewedPreviews.insert(finalPreview, {finalSource, md5, result->previewMd5, phone});
        shownPath = finalPreview;
        // The randomly named temporaries are not needed once copied, so they are removed along
        // with the result.
        result->committed = false;
    }
    else {
        m_ReviewedPreviews.clear();
        // The plain preview itself is what is shown, so its file is kept.
        result->committed = true;
    }

    // Earlier plain previews named background_* are removed, sparing the current files; service
    // files use other prefixes and are not touched.
    const QFileInfoList stale =
        QFileInfo(result->previewPath)
            .absoluteDir()
            .entryInfoList({QStringLiteral("background_*.*")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : stale) {
        const QString path = file.absoluteFilePath();
        if (path != result->previewPath && path != result->sourcePath) {
            QFile::remove(path);
        }
    }
    m_Busy = false;
    emit backgroundReady(shownPath);
}

void ImageUtils::cancelBackgroundFetch()
{
    // Bumping the generation makes any queued retry, delayed error or unfinished decode drop its
    // outcome.
    m_Generation++;
    if (PipwBackgroundDownloader* downloader = m_Downloader.data()) {
        // Disconnecting first keeps the abort from calling back into this object with a failure.
        downloader->disconnect(this);
        downloader->abort();
        downloader->deleteLater();
        m_Downloader.clear();
    }
    if (QNetworkReply* reply = m_FetchReply.data()) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        m_FetchReply.clear();
    }
    m_FetchBody.clear();
    m_Busy = false;
}

bool ImageUtils::isReviewedBackground(const QString& path, const QString& apiUrl)
{
    const bool phone = phoneQuery(QUrl(apiUrl, QUrl::TolerantMode));
    const auto entry = m_ReviewedPreviews.constFind(path);
    // An unknown path may still be a service preview from an earlier run, which
    // restoreReviewedPreview checks from its name.
    if (entry == m_ReviewedPreviews.constEnd()) {
        return restoreReviewedPreview(path, phone);
    }
    // A preview of the other variant is not reviewed for this address.
    if (entry->phone != phone) {
        return false;
    }
    // The original must still hash to the recorded value and stay listed in the index; any change
    // rejects it.
    const QByteArray sourceMd5 = md5OfFile(entry->sourcePath);
    if (sourceMd5.isEmpty() || sourceMd5 != entry->sourceMd5 || m_Deployment.index == nullptr ||
        !m_Deployment.index->contains(sourceMd5, entry->phone)) {
        return false;
    }
    // A preview whose hash changed on disk is rebuilt from the original.
    if (md5OfFile(path) == entry->previewMd5) {
        return true;
    }
    return restoreReviewedPreview(path, phone);
}

bool ImageUtils::restoreReviewedPreview(const QString& path, bool phone)
{
    // Matches, for example, "pipw-preview-phone-" followed by 32 lowercase hex digits and ".jpg".
    static const QRegularExpression previewName(
        QStringLiteral("^pipw-preview-(pc|phone)-([0-9a-f]{32})\\.jpg$"));
    const QFileInfo info(path);
    const QRegularExpressionMatch match = previewName.match(info.fileName());
    const QString cacheFolder = QFileInfo(backgroundCacheFolder()).canonicalFilePath();
    // The folder as named must be the cache folder too: a path through a
    // link elsewhere that happens to lead into the cache is not a preview
    // this program handed out.
    const bool namedAsCache =
        QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(backgroundCacheFolder());
    // The name must parse and the path must be absolute and not a link. Its folder must resolve to
    // the cache folder both canonically and as written, and the variant in the name must match
    // phone.
    if (!match.hasMatch() || !info.isAbsolute() || info.isSymLink() || cacheFolder.isEmpty() ||
        cacheFolder != QFileInfo(info.absolutePath()).canonicalFilePath() || !namedAsCache ||
        (match.captured(1) == QLatin1String("phone")) != phone) {
        return false;
    }
    // The 32 hex digits give the 16-byte MD5 that the index must list.
    const QByteArray listedMd5 = QByteArray::fromHex(match.captured(2).toLatin1());
    if (m_Deployment.index == nullptr || !m_Deployment.index->contains(listedMd5, phone)) {
        return false;
    }
    QString candidatePath;
    QByteArray candidateBytes;
    // The first format, in kServiceFormats order, whose file hashes to the listed MD5 and sniffs
    // as that same format wins.
    for (const QString& format : kServiceFormats) {
        const QString candidate =
            QDir(cacheFolder)
                .absoluteFilePath(QStringLiteral("pipw-original-") + match.captured(1) +
                                  QLatin1Char('-') + match.captured(2) + QLatin1Char('.') + format);
        const QFileInfo candidateInfo(candidate);
        if (!candidateInfo.isFile() || candidateInfo.isSymLink()) {
            continue;
        }
        const QByteArray bytes = readSourcePicture(candidate);
        if (!bytes.isEmpty() &&
            QCryptographicHash::hash(bytes, QCryptographicHash::Md5) == listedMd5 &&
            sniffImageFormat(bytes) == format) {
            candidatePath = candidate;
            candidateBytes = bytes;
            break;
        }
    }
    if (candidatePath.isEmpty()) {
        return false;
    }
    // A fresh preview is encoded from the original into a temporary file and copied over the
    // requested path. The temporary is removed whether or not the copy worked.
    const QString preview = encodeBackgroundJpeg(candidateBytes, true);
    if (preview.isEmpty()) {
        return false;
    }
    const QByteArray previewMd5 = md5OfFile(preview);
    const bool copied = !previewMd5.isEmpty() && copyFileSafely(preview, path);
    QFile::remove(preview);
    if (!copied) {
        return false;
    }
    // Recorded so that later checks take the direct path in isReviewedBackground.
    m_ReviewedPreviews.insert(path, {candidatePath, listedMd5, previewMd5, phone});
    return true;
}

bool ImageUtils::prepareBackgroundExport(const QString& imageUrl)
{
    // Any earlier prepared export is dropped first, so a failure below leaves nothing prepared.
    cancelBackgroundExport();
    const QString path = localPathFromUrl(imageUrl);
    const QString fileName = QFileInfo(path).fileName();
    const bool servicePreview = fileName.startsWith(QLatin1String("pipw-preview-"));
    if (!m_ReviewedPreviews.contains(path) && servicePreview) {
        // A service preview unknown to this run is first rebuilt from its cached original, using
        // the variant in its name.
        restoreReviewedPreview(path, fileName.startsWith(QLatin1String("pipw-preview-phone-")));
    }
    const QString unavailable =
        tr("The background image is no longer available. Please refresh it and try again.");
    const auto entry = m_ReviewedPreviews.constFind(path);
    if (entry == m_ReviewedPreviews.constEnd()) {
        if (servicePreview) {
            emit saveCompleted(false, unavailable);
            return false;
        }
        // Pictures that are not service previews need no preparation; any non-empty URL is
        // accepted.
        return !imageUrl.isEmpty();
    }
    // The original is read, checked and held in memory now, so saveImageToFile writes exactly
    // these bytes.
    const QByteArray bytes = readSourcePicture(entry->sourcePath);
    const QByteArray md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    if (bytes.isEmpty() || md5 != entry->sourceMd5 || m_Deployment.index == nullptr ||
        !m_Deployment.index->contains(md5, entry->phone)) {
        emit saveCompleted(false, unavailable);
        return false;
    }
    m_ExportImageUrl = imageUrl;
    m_ExportFileUrl = QUrl::fromLocalFile(entry->sourcePath).toString();
    m_ExportSuffix = QFileInfo(entry->sourcePath).suffix();
    m_ExportBytes = bytes;
    m_ExportMd5 = md5;
    return true;
}

QString ImageUtils::backgroundExportUrl(const QString& imageUrl) const
{
    // A prepared export answers first, then a recorded service preview maps to its original, and
    // anything else maps to itself.
    if (!m_ExportBytes.isEmpty() && m_ExportImageUrl == imageUrl) {
        return m_ExportFileUrl;
    }
    const auto entry = m_ReviewedPreviews.constFind(localPathFromUrl(imageUrl));
    if (entry != m_ReviewedPreviews.constEnd()) {
        return QUrl::fromLocalFile(entry->sourcePath).toString();
    }
    return imageUrl;
}

QUrl ImageUtils::backgroundExportDirectory()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                           QStringLiteral("/rquin");
    // A failure to create the folder is reported through saveCompleted as well as by the empty
    // URL.
    if (!QDir().mkpath(folder)) {
        emit saveCompleted(false, tr("Unable to create the background export directory"));
        return QUrl();
    }
    return QUrl::fromLocalFile(folder);
}

void ImageUtils::cancelBackgroundExport()
{
    m_ExportImageUrl.clear();
    m_ExportFileUrl.clear();
    m_ExportSuffix.clear();
    m_ExportBytes.clear();
    m_ExportMd5.clear();
}

void ImageUtils::saveImageToFile(const QString& imageUrl, const QUrl& localPath)
{
    const QString unwritable = tr("Unable to write file");
    const QString chosen = localPath.toLocalFile();
    // The picture keeps its own format: a name the user chose with another
    // suffix is written with the picture's. A file the user never chose is
    // never replaced on the way.
    const auto targetFor = [&chosen](const QString& suffix) {
        if (chosen.isEmpty() ||
            QFileInfo(chosen).suffix().compare(suffix, Qt::CaseInsensitive) == 0) {
            return chosen;
        }
        return unusedTargetWithSuffix(chosen, suffix);
    };

    if (!m_ExportBytes.isEmpty() && m_ExportImageUrl == imageUrl) {
        const QString target = targetFor(m_ExportSuffix);
        // The prepared bytes are rehashed before writing, and the prepared state is cleared
        // whether or not the write works.
        const bool written =
            QCryptographicHash::hash(m_ExportBytes, QCryptographicHash::Md5) == m_ExportMd5 &&
            !target.isEmpty() && writeFileWhole(target, m_ExportBytes);
        cancelBackgroundExport();
        emit saveCompleted(written, written ? target : unwritable);
        return;
    }

    cancelBackgroundExport();
    const QString unavailable =
        tr("The background image is no longer available. Please refresh it and try again.");
    const QString source = backgroundExportUrl(imageUrl);
    if (source.isEmpty()) {
        emit saveCompleted(false, unavailable);
        return;
    }
    // An original that differs from the image URL is used only after the preview is reviewed again
    // for the current fetch address's variant.
    if (source != imageUrl &&
        !isReviewedBackground(localPathFromUrl(imageUrl), m_FetchUrl.toString())) {
        emit saveCompleted(false, unavailable);
        return;
    }
    // Each save gets its own manager, which is deleted along with the reply in
    // onSaveReplyFinished; the GET serves file URLs and web addresses alike.
    auto* manager = new QNetworkAccessManager(this);
    QNetworkReply* reply = manager->get(QNetworkRequest(QUrl(source, QUrl::TolerantMode)));
    const auto entry = m_ReviewedPreviews.constFind(localPathFromUrl(imageUrl));
    QByteArray expected;
    QString target = chosen;
    // For a service original, the expected MD5 and the suffix are known up front; otherwise the
    // body is written to the chosen path without a hash check.
    if (entry != m_ReviewedPreviews.constEnd()) {
        expected = entry->sourceMd5;
        target = targetFor(QFileInfo(entry->sourcePath).suffix());
    }
    connect(reply, &QNetworkReply::finished, this, [this, manager, reply, target, expected] {
        onSaveReplyFinished(manager, reply, target, expected);
    });
}

void ImageUtils::onSaveReplyFinished(QNetworkAccessManager* manager, QNetworkReply* reply,
                                     const QString& target, const QByteArray& expected)
{
    reply->deleteLater();
    manager->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit saveCompleted(false, reply->errorString());
        return;
    }
    const QByteArray body = reply->readAll();
    // An empty expected hash, as for non-service pictures, skips the check.
    if (!expected.isEmpty() &&
        QCryptographicHash::hash(body, QCryptographicHash::Md5) != expected) {
        emit saveCompleted(
            false,
            tr("The background image is no longer available. Please refresh it and try again."));
        return;
    }
    // A name whose suffix says another format than the bytes (a PNG chosen
    // as "x.jpg") gets the picture's own suffix: viewers trust the suffix.
    QString written = target;
    const QString ownSuffix = pictureSuffixOf(body);
    if (!written.isEmpty() && !ownSuffix.isEmpty() &&
        !pictureSuffixNamesFormat(QFileInfo(written).suffix(), ownSuffix)) {
        written = unusedTargetWithSuffix(written, ownSuffix);
    }
    // An empty target, meaning an unchosen file already had that name, counts as a write failure.
    const bool ok = !written.isEmpty() && writeFileWhole(written, body);
    emit saveCompleted(ok, ok ? written : tr("Unable to write file"));
}
