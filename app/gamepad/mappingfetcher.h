// The once-per-run refresh of the controller database: one HTTPS request
// whose body replaces the copy in the cache folder. Mappings applied before
// the reply arrives use the previous copy; the new one counts from the next
// bring-up of the game-controller subsystem.
#pragma once

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class MappingFetcher : public QObject
{
    Q_OBJECT

public:
    explicit MappingFetcher(QObject* parent = nullptr);

    // The upstream project's copy of the community database.
    static QUrl defaultUrl();

    // Where the process downloads from; empty (the default until start-up
    // sets it) means no request at all. CORVANTIS_LOCAL_ONLY set to a
    // non-zero number also keeps the request from being made.
    static void setDownloadUrl(const QUrl& url);
    static QUrl downloadUrl();

    // The process's one fetcher, created on first use with its request
    // sent; never deleted.
    static MappingFetcher* startOnce();

    // Sends the one request of this fetcher; false when none went out
    // (already answered, no location, local-only mode, or not HTTPS: anyone
    // on the path could otherwise choose the database).
    bool start(const QUrl& url);

    // Null once the reply has been handled.
    QNetworkAccessManager* networkManager() const { return m_NetworkManager; }

public slots:
    void handleMappingListFetched(QNetworkReply* reply);

private:
    QNetworkAccessManager* m_NetworkManager;
};
