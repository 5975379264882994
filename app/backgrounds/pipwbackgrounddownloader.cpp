/*
 * Runs one fetch as a chain of requests, each started by start and ended in onFinished. onFinished
 * either follows a checked redirect by calling start again, accepts the picture, or ends through
 * fail or failWithFallback. The picture body streams through onReadyRead into m_Buffer and m_Hash.
 * m_TimeoutTimer enforces the smaller of the per-phase budget and the whole-fetch budget.
 * m_Generation lets abort invalidate a failure already queued by failLater. failWithFallback may
 * restart the image phase once per fetch with a sibling picture listed in the review index.
 */
#include "backgrounds/pipwbackgrounddownloader.h"

#include "backgrounds/pipwreviewindex.h"
#include "paths/localtraffic.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator64>
#include <QUrlQuery>

#include <algorithm>

namespace {

// Cap on the picture body, checked both against the declared length and against the bytes actually
// received.
constexpr qint64 kMaxImageBytes = 20 * 1024 * 1024;
// Used both as the reply's read buffer size and as the size of each read, so at most this much
// waits unread inside the reply.
constexpr qint64 kChunkBytes = 64 * 1024;
// Qt's transfer timeout aborts a request after this long without data moving. This is separate
// from the budget timer, which limits total time.
constexpr int kTransferTimeoutMs = 5000;

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The length header as a number, or -1 when absent or not a number.
qint64 declaredLength(const QNetworkReply* reply)
{
    const QVariant header = reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = false;
    const qint64 length = header.isValid() ? header.toLongLong(&ok) : -1;
    return ok ? length : -1;
}

}  // namespace

PipwBackgroundDownloader::PipwBackgroundDownloader(QObject* parent, PipwDeployment deployment,
                                                   PipwBudgets budgets)
    : QObject(parent), m_Deployment(std::move(deployment)), m_Budgets(budgets),
      m_NetworkManager(new QNetworkAccessManager(this))
{
    // Single-shot; start re-arms it for each request with that request's remaining time.
    m_TimeoutTimer.setSingleShot(true);
    connect(&m_TimeoutTimer, &QTimer::timeout, this, &PipwBackgroundDownloader::onTimeout);
}

void PipwBackgroundDownloader::fetch(const QUrl& apiUrl)
{
    abort();
    // Only the exact query value "true" selects phone pictures; any other value or none selects
    // pc.
    m_Phone = QUrlQuery(apiUrl).queryItemValue(QStringLiteral("phone")) == QLatin1String("true");
    m_FallbackUsed = false;
    m_LastImageUrl = QUrl();
    m_RedirectChain.clear();
    m_TotalTimer.start();

    const bool acceptable = isAllowedPipwApiHost(apiUrl, m_Deployment) && apiUrl.isValid() &&
                            apiUrl.scheme() == QLatin1String("https") && apiUrl.port(443) == 443 &&
                            apiUrl.userInfo().isEmpty() && !apiUrl.hasFragment();
    // Without a loaded index no picture could pass the MD5 check, so the fetch is refused up
    // front.
    const bool indexLoaded = m_Deployment.index != nullptr && m_Deployment.index->loaded();
    // When localTrafficOnly() holds, the API address must also pass isAddressOnThisMachine;
    // redirect targets get the same test in onFinished.
    const bool allowedHere = !localTrafficOnly() || isAddressOnThisMachine(apiUrl);
    if (acceptable && indexLoaded && allowedHere) {
        start(apiUrl, true);
        return;
    }
    // Deferred so that `failed` arrives only after fetch has returned.
    failLater(tr("Unable to retrieve a background image. Please try again later."));
}

void PipwBackgroundDownloader::abort()
{
    // Bumping the generation cancels any failure still queued by failLater.
    m_Generation++;
    m_TimeoutTimer.stop();
    if (QNetworkReply* reply = m_Reply.data()) {
        m_Reply.clear();
        // Disconnected before abort so that the finished signal raised by aborting never reaches
        // onFinished.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_Buffer.clear();
}

void PipwBackgroundDownloader::fail(const QString& message)
{
    abort();
    emit failed(message);
}

// A failure reported on the next turn of the event loop, unless something
// else happened to the downloader meanwhile.
void PipwBackgroundDownloader::failLater(const QString& message)
{
    const quint64 generation = m_Generation;
    // If abort, fail or a new fetch runs before the timer fires, the generation differs and the
    // queued failure is dropped.
    QTimer::singleShot(0, this, [this, generation, message] {
        if (generation == m_Generation) {
            fail(message);
        }
    });
}

void PipwBackgroundDownloader::start(const QUrl& url, bool isApiRequest)
{
    // Example: with the default budgets, an image request at 4000 ms into the image phase has
    // 11000 ms left. If the whole fetch is already 25000 ms old, only 5000 ms remain, and the
    // smaller value, 5000, is used.
    const qint64 requestLeft =
        isApiRequest ? m_Budgets.apiRequestMs : m_Budgets.imagePhaseMs - m_ImageTimer.elapsed();
    const qint64 fetchLeft = m_Budgets.wholeFetchMs - m_TotalTimer.elapsed();
    const qint64 timeLeft = std::min(requestLeft, fetchLeft);
    if (timeLeft <= 0) {
        fail(tr("Background download timed out"));
        return;
    }
    if (!isApiRequest) {
        const QString address = url.toString(QUrl::FullyEncoded);
        // Each image-phase address is recorded. A repeat address, or a fourth hop after three
        // recorded ones, ends the chain. Example: A, B and C are accepted, then D is refused
        // because the size is already 3.
        if (m_RedirectChain.contains(address) || m_RedirectChain.size() > 2) {
            failWithFallback(tr("Invalid Pipw redirect chain"));
            return;
        }
        m_RedirectChain.append(address);
    }
    m_PendingError.clear();
    m_Buffer.clear();
    m_Hash.reset();

    QNetworkRequest request(url);
    // Redirects are handled manually so that onFinished can check every hop with the address
    // rules.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Always loads from the network, never from a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Identity encoding keeps the received bytes equal to the file whose MD5 the index lists;
    // onReadyRead refuses any other encoding.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("User-Agent", "Corvantis-Rquin");
    request.setTransferTimeout(kTransferTimeoutMs);

    QNetworkReply* reply = m_NetworkManager->get(request);
    m_Reply = reply;
    reply->setReadBufferSize(kChunkBytes);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, isApiRequest] {
        // Ignores signals from a reply that is no longer current.
        if (reply != m_Reply) {
            return;
        }
        if (isApiRequest || isRedirectStatus(statusOf(reply))) {
            // API and redirect bodies are drained and dropped so the small read buffer does not
            // hold the transfer back.
            reply->readAll();
            return;
        }
        onReadyRead();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, url, isApiRequest] { onFinished(reply, url, isApiRequest); });
    m_TimeoutTimer.start(int(timeLeft));
}

void PipwBackgroundDownloader::onReadyRead()
{
    QNetworkReply* reply = m_Reply.data();
    // After a pending error the reply is already being aborted, so nothing more is read.
    if (reply == nullptr || !m_PendingError.isEmpty()) {
        return;
    }
    const QByteArray encoding = reply->rawHeader("Content-Encoding");
    if (declaredLength(reply) > kMaxImageBytes ||
        (reply->hasRawHeader("Content-Encoding") && encoding.toLower() != "identity")) {
        m_PendingError = tr("Invalid or oversized Pipw image");
        reply->abort();
        return;
    }
    while (reply->bytesAvailable() > 0) {
        const QByteArray chunk = reply->read(kChunkBytes);
        // The cap is checked before appending, so m_Buffer never grows past kMaxImageBytes.
        if (m_Buffer.size() + chunk.size() > kMaxImageBytes) {
            m_PendingError = tr("Pipw image exceeds the 20 MiB limit");
            reply->abort();
            return;
        }
        m_Hash.addData(chunk);
        m_Buffer.append(chunk);
    }
}

void PipwBackgroundDownloader::onTimeout()
{
    if (QNetworkReply* reply = m_Reply.data()) {
        // The pending error replaces the generic abort error when onFinished reports the failure.
        m_PendingError = tr("Background download timed out");
        reply->abort();
    }
}

void PipwBackgroundDownloader::onFinished(QNetworkReply* finished, const QUrl& url,
                                          bool isApiRequest)
{
    // A reply that is no longer current only needs deleting.
    if (finished != m_Reply) {
        finished->deleteLater();
        return;
    }
    m_TimeoutTimer.stop();
    finished->disconnect(this);
    const int status = statusOf(finished);
    if (!isApiRequest && !isRedirectStatus(status)) {
        // Reads any bytes still waiting. This must come before m_Reply.clear(), because
        // onReadyRead reads through m_Reply.
        onReadyRead();
    }
    m_Reply.clear();
    finished->deleteLater();

    if (!m_PendingError.isEmpty() || finished->error() != QNetworkReply::NoError) {
        const QString message =
            !m_PendingError.isEmpty() ? m_PendingError : finished->errorString();
        // API failures never fall back, since no picture address is known yet.
        if (isApiRequest) {
            fail(message);
        }
        else {
            failWithFallback(message);
        }
        return;
    }

    if (isRedirectStatus(status)) {
        const QUrl target =
            url.resolved(finished->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        const bool allowedHere = !localTrafficOnly() || isAddressOnThisMachine(target);
        const bool plainText =
            !hasEncodedSeparator(QString::fromLatin1(finished->rawHeader("Location")));
        if (validatePipwImageUrl(target, m_Phone, m_Deployment) && allowedHere && plainText) {
            m_LastImageUrl = target;
            // The image-phase clock starts at the first redirect out of the API; later hops share
            // the same budget.
            if (isApiRequest) {
                m_ImageTimer.start();
            }
            start(target, false);
        }
        else if (isApiRequest) {
            fail(tr("Invalid Pipw redirect"));
        }
        else {
            failWithFallback(tr("Invalid Pipw redirect"));
        }
        return;
    }

    if (isApiRequest) {
        fail(tr("Pipw API did not return an image redirect"));
        return;
    }
    if (status != 200 || m_Buffer.isEmpty()) {
        failWithFallback(tr("Pipw image is unavailable"));
        return;
    }
    const qint64 length = declaredLength(finished);
    // The MD5 covers every appended chunk and is looked up only among pictures of the fetch's
    // kind.
    const bool listed = m_Deployment.index->contains(m_Hash.result(), m_Phone);
    // A declared length must match the bytes received; a missing length is accepted.
    if (!listed || (length >= 0 && length != m_Buffer.size())) {
        failWithFallback(tr("This background image is unavailable. Please try another image."));
        return;
    }
    // The buffer is copied out and cleared before emitting, so the downloader keeps no picture
    // bytes.
    const QByteArray bytes = m_Buffer;
    m_Buffer.clear();
    emit ready(bytes);
}

void PipwBackgroundDownloader::failWithFallback(const QString& message)
{
    m_Buffer.clear();
    // A substitute is tried only once per fetch, only after some redirect target was accepted, and
    // only while the whole-fetch budget lasts.
    if (!m_FallbackUsed && !m_LastImageUrl.isEmpty() && m_TotalTimer.isValid() &&
        m_TotalTimer.elapsed() < m_Budgets.wholeFetchMs) {
        m_FallbackUsed = true;
        QStringList candidates = m_Deployment.index->ids(m_Phone);
        // ids() comes in no order; sorting makes the random index pick from a fixed list.
        candidates.sort();
        for (const QString& requested : std::as_const(m_RedirectChain)) {
            // Every file name already requested in this chain is removed, so the substitute
            // differs from the failed pictures.
            candidates.removeAll(QUrl(requested).fileName(QUrl::FullyDecoded));
        }
        if (!candidates.isEmpty()) {
            const quint32 pick = QRandomGenerator64::global()->bounded(quint32(candidates.size()));
            const QUrl substitute = pipwSiblingUrl(m_LastImageUrl, candidates.at(int(pick)));
            if (validatePipwImageUrl(substitute, m_Phone, m_Deployment)) {
                // A fresh chain and image clock give the substitute its own image budget; start
                // still caps it by the whole-fetch budget.
                m_RedirectChain.clear();
                m_ImageTimer.start();
                start(substitute, false);
                return;
            }
        }
    }
    fail(message);
}
