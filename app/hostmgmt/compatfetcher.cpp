/*
 * Sends one HTTPS GET for the compatibility text, with a cap on its size. When the reply finishes,
 * the handler drops the network manager, so start() refuses any later request. A reply that is too
 * large or failed leaves the stored setting untouched. Otherwise the trimmed text is written under
 * the settings key. finished() is emitted once in every case.
 */
#include "hostmgmt/compatfetcher.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

namespace {

// The settings key the version text is written to; whoever reads the value must use this same
// text.
const char kLatestSupportedVersionKey[] = "latestsupportedversion-v1";

}  // namespace

CompatFetcher::CompatFetcher(QObject* parent)
    : QObject(parent), m_NetworkManager(new QNetworkAccessManager(this))
{
    m_NetworkManager->setStrictTransportSecurityEnabled(true);
    // With this policy a redirect from HTTPS down to plain HTTP is not followed, so the HTTPS
    // check in start() also covers the final source.
    m_NetworkManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(m_NetworkManager, &QNetworkAccessManager::finished, this,
            &CompatFetcher::handleCompatInfoFetched);
}

QUrl CompatFetcher::defaultUrl()
{
    return QUrl(QStringLiteral("https://corvantis.github.io/compatibility/v1"));
}

bool CompatFetcher::start(const QUrl& url)
{
    // The manager is nulled when the first reply is handled, so a second start() after the answer
    // returns false.
    if (m_NetworkManager == nullptr) {
        return false;
    }
    if (url.scheme() != QLatin1String("https")) {
        qWarning() << "Refusing compatibility data from a URL that is not HTTPS:" << url.toString();
        return false;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    QNetworkReply* reply = m_NetworkManager->get(request);
    // A buffer one byte over the cap lets bytesAvailable() exceed the cap. With 64 * 1024 = 65536,
    // the buffer holds 65537 bytes, enough to trip the check below.
    reply->setReadBufferSize(kMaxReplyBytes + 1);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply->bytesAvailable() > kMaxReplyBytes) {
            // The flag is set before abort() so the handler reports the size rather than the
            // abort's network error.
            m_ReplyTooLarge = true;
            reply->abort();
        }
    });
    return true;
}

void CompatFetcher::handleCompatInfoFetched(QNetworkReply* reply)
{
    // deleteLater is needed because this runs inside the manager's own finished signal.
    m_NetworkManager->deleteLater();
    m_NetworkManager = nullptr;

    // Either the flag set during reading or an oversize remainder means refusal. The value stored
    // earlier stays.
    if (m_ReplyTooLarge || reply->bytesAvailable() > kMaxReplyBytes) {
        qWarning().noquote() << "Compatibility data larger than" << kMaxReplyBytes
                             << "bytes; keeping the stored value";
        reply->deleteLater();
        emit finished();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "Failed to download latest compatibility data:"
                             << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(
                                    reply->error());
        reply->deleteLater();
        emit finished();
        return;
    }

    reply->deleteLater();
    // readAll still works because deleteLater only frees the reply later; trimming drops
    // surrounding whitespace, and an empty body stores empty text.
    const QString latestVersion = QString::fromUtf8(reply->readAll()).trimmed();
    QSettings().setValue(kLatestSupportedVersionKey, latestVersion);
    qInfo().noquote() << "Latest supported GFE server:" << latestVersion;
    emit finished();
}
