// One fetch from the picture service: the API request, the redirects to the
// picture (followed here, each checked by the address rules), the picture's
// bytes under a size cap with their MD5 checked against the review index,
// and one substitute picture from the same folder when the served one fails.
// Everything runs on the owner's thread; exactly one of `ready` and `failed`
// ends a fetch.
#pragma once

#include "backgrounds/pipwaddress.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Time budgets of one fetch, in milliseconds.
struct PipwBudgets
{
    int apiRequestMs = 7000;   // the API request
    int imagePhaseMs = 15000;  // the picture and its redirects, again for the substitute
    int wholeFetchMs = 30000;  // everything, the substitute included
};

class PipwBackgroundDownloader : public QObject
{
    Q_OBJECT

public:
    explicit PipwBackgroundDownloader(QObject* parent = nullptr,
                                      PipwDeployment deployment = PipwDeployment::product(),
                                      PipwBudgets budgets = {});

    // Begins a fetch from the API address, ending any fetch in progress.
    void fetch(const QUrl& apiUrl);

    // Ends the fetch in progress without a signal.
    void abort();

    // The served picture failed (to arrive, or to decode for the caller):
    // tries the one substitute of this fetch, or reports `failed`.
    void failWithFallback(const QString& message);

signals:
    void ready(const QByteArray& bytes);
    void failed(const QString& message);

private:
    void start(const QUrl& url, bool isApiRequest);
    void onReadyRead();
    void onFinished(QNetworkReply* finished, const QUrl& url, bool isApiRequest);
    void onTimeout();
    void fail(const QString& message);
    void failLater(const QString& message);

    const PipwDeployment m_Deployment;
    const PipwBudgets m_Budgets;
    QNetworkAccessManager* m_NetworkManager;  // child of this object
    QPointer<QNetworkReply> m_Reply;
    QTimer m_TimeoutTimer;
    QElapsedTimer m_TotalTimer;
    QElapsedTimer m_ImageTimer;
    QByteArray m_Buffer;
    QCryptographicHash m_Hash{QCryptographicHash::Md5};
    QUrl m_LastImageUrl;
    QStringList m_RedirectChain;
    QString m_PendingError;
    quint64 m_Generation = 0;
    bool m_Phone = false;
    bool m_FallbackUsed = false;
};
