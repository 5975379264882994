// Finds out whether a newer release exists: asks the code-hosting service's
// REST API for the latest release, compares its tag with the build's version,
// remembers the package that fits this installation with its digest, and
// hands it to the portable installer it owns, whose signals it relays. The
// interface's QML singleton.
#pragma once

#include "updates/portableupdateinstaller.h"
#include "updates/releaselocation.h"
#include "version/corvantisversion.h"

#include <QObject>
#include <QString>
#include <QVersionNumber>

class QNetworkAccessManager;
class QNetworkReply;

class AutoUpdateChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 15000;

    struct Options
    {
        ReleaseLocation location = defaultReleaseLocation();
        QString buildVersion = QString::fromLatin1(corvantisVersionString());
        // The request's transfer time-out and the watchdog's.
        int timeoutMs = kDefaultTimeoutMs;
        PortableUpdateInstaller::Options installer;
    };

    explicit AutoUpdateChecker(QObject* parent = nullptr);
    explicit AutoUpdateChecker(const Options& options, QObject* parent = nullptr);

    // The location every checker built without one uses: the product's,
    // unless the QML test runner points it at its local server first. Not
    // reachable from QML.
    static ReleaseLocation defaultReleaseLocation();
    static void setDefaultReleaseLocation(const ReleaseLocation& location);

signals:
    void onUpdateCheckStarted();
    void onUpdateCheckFinished(bool updateAvailable);
    void onUpdateCheckFailed();
    void onUpdateAvailable(QString newVersion, QString url);
    void onPortableUpdateStatusChanged(QString message);
    void onPortableUpdateFailed(QString message);

private slots:
    void handleUpdateCheckRequestFinished(QNetworkReply* reply);

public:
    Q_INVOKABLE void start();
    Q_INVOKABLE bool supportsUpdateCheck() const;
    Q_INVOKABLE bool checkForUpdates();
    Q_INVOKABLE bool supportsInAppUpdate() const;
    Q_INVOKABLE void installUpdate(const QString& url);

private:
    void endWithFailure();

    Options m_Options;
    QVersionNumber m_CurrentVersion;
    QNetworkAccessManager* m_NetworkManager;
    PortableUpdateInstaller* m_PortableInstaller;
    bool m_UpdateCheckInProgress = false;
    QString m_LatestDownloadUrl;
    QString m_LatestDownloadDigest;
};
