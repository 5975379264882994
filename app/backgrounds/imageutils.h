// The native side of the window's background picture, created by the QML
// pages: validates local pictures, fetches a random picture from a plain
// address or from the picture service, re-encodes it as a JPEG preview in the
// cache folder on a worker thread, reviews cached service pictures again
// before they are shown, and exports the picture behind the background.
// Everything but the decoding runs on the owner's thread.
#pragma once

#include "backgrounds/pipwaddress.h"
#include "backgrounds/pipwbackgrounddownloader.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

class ImageUtils : public QObject
{
    Q_OBJECT

public:
    explicit ImageUtils(QObject* parent = nullptr);
    // Tests hand the picture service's loopback values and budgets.
    ImageUtils(PipwDeployment deployment, PipwBudgets budgets, QObject* parent = nullptr);
    ~ImageUtils() override;

    // The service values every new instance uses; the QML test runner
    // points them at its local service. Not reachable from QML.
    static void setDefaultDeployment(const PipwDeployment& deployment);

    // What one attempt of the plain fetch may take in all, however slowly
    // its bytes come (the transfer time-out restarts with each of them).
    static constexpr int kDefaultPlainFetchDeadlineMs = 60000;
    // What a plain fetch's reply may hold before this object takes it.
    static constexpr qint64 kPlainFetchReadBufferBytes = 1048576;
    // Tests shorten the deadline. Not reachable from QML.
    void setPlainFetchDeadline(int milliseconds) { m_PlainFetchDeadlineMs = milliseconds; }

signals:
    void saveCompleted(bool success, const QString& message);
    void backgroundReady(const QString& filePath);
    void backgroundError(const QString& errorMessage);
    void backgroundBusy();

public:
    Q_INVOKABLE void saveImageToFile(const QString& imageUrl, const QUrl& localPath);
    Q_INVOKABLE QString backgroundExportUrl(const QString& imageUrl) const;
    Q_INVOKABLE bool prepareBackgroundExport(const QString& imageUrl);
    Q_INVOKABLE void cancelBackgroundExport();
    Q_INVOKABLE QUrl backgroundExportDirectory();
    Q_INVOKABLE bool isPipwSource(const QString& url) const;
    Q_INVOKABLE bool isReviewedBackground(const QString& path, const QString& apiUrl);
    Q_INVOKABLE void cancelBackgroundFetch();
    // False when local-only runs keep the address's service off by design:
    // the page then shows its default picture and asks nothing.
    Q_INVOKABLE bool canFetchBackground(const QString& apiUrl) const;
    Q_INVOKABLE bool fetchAndSaveRandomBackground(const QString& apiUrl);
    Q_INVOKABLE bool fileExists(const QString& path);
    Q_INVOKABLE bool isValidCache(const QString& cachePath);
    Q_INVOKABLE bool validateExtension(const QString& filePath);
    Q_INVOKABLE QString validateLocalBackgroundImage(const QString& fileUrl);
    // The service roots the host page builds its request addresses from.
    Q_INVOKABLE QString photographyServiceUrl() const;
    Q_INVOKABLE QString pipwApiUrl() const;
    // The file URL of a local path, every character that means something in
    // an address escaped (a cache folder may hold "#", "%" or "?").
    Q_INVOKABLE QString localFileUrl(const QString& path) const;

private:
    struct ReviewedPreview
    {
        QString sourcePath;
        QByteArray sourceMd5;
        QByteArray previewMd5;
        bool phone = false;
    };
    struct Result;

    static QString localPathFromUrl(const QString& text);
    bool restoreReviewedPreview(const QString& path, bool phone);
    void startBackgroundFetchAttempt();
    void onFetchReplyFinished();
    void onBackgroundFetchAttemptFailed(const QString& reason);
    void decodeBackground(const QByteArray& bytes, bool fromPipw);
    void onDecodeFinished(quint64 generation, const std::shared_ptr<Result>& result,
                          const QByteArray& bytes, bool fromPipw, bool phone);
    void failPipwDecode();
    void onSaveReplyFinished(QNetworkAccessManager* manager, QNetworkReply* reply,
                             const QString& target, const QByteArray& expected);

    const PipwDeployment m_Deployment;
    const PipwBudgets m_Budgets;
    QNetworkAccessManager* m_NetworkManager;  // child of this object
    QUrl m_FetchUrl;
    int m_Attempt = 0;
    bool m_Busy = false;
    quint64 m_Generation = 0;
    QPointer<QNetworkReply> m_FetchReply;
    QByteArray m_FetchBody;
    bool m_FetchOverLimit = false;
    int m_PlainFetchDeadlineMs = kDefaultPlainFetchDeadlineMs;
    QPointer<PipwBackgroundDownloader> m_Downloader;
    QHash<QString, ReviewedPreview> m_ReviewedPreviews;
    QString m_ExportImageUrl;
    QString m_ExportFileUrl;
    QString m_ExportSuffix;
    QByteArray m_ExportBytes;
    QByteArray m_ExportMd5;
};
