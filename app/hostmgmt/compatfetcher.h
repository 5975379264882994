// Downloads, once, the newest host server version this client supports and
// keeps it in the settings, where host records compare against it.
#pragma once

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class CompatFetcher : public QObject
{
    Q_OBJECT

public:
    explicit CompatFetcher(QObject* parent = nullptr);

    // The program's own compatibility resource.
    static QUrl defaultUrl();

    // The answer is one version text; a larger one is refused unread, as the
    // host's replies are.
    static constexpr qint64 kMaxReplyBytes = 64 * 1024;

    // Sends the one request; false when this fetcher has already answered
    // (or the URL is not HTTPS, which would let anyone on the path choose
    // the value).
    bool start(const QUrl& url);

    // Null once the reply has been handled.
    QNetworkAccessManager* networkManager() const { return m_NetworkManager; }

signals:
    // After the reply was handled, successful or not (for waiting callers).
    void finished();

private slots:
    void handleCompatInfoFetched(QNetworkReply* reply);

private:
    QNetworkAccessManager* m_NetworkManager;
    bool m_ReplyTooLarge = false;
};
