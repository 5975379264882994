// The app page's list of one host's apps: the covers, the running mark, the
// hidden and direct-launch flags, the display choice of a launch, and the
// connection-address choice of the host.
#pragma once

#include "hostcomm/nvaddress.h"
#include "hostmgmt/boxartmanager.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

class ComputerManager;
class NvComputer;
class Session;

class AppModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole,
        RunningRole,
        BoxArtRole,
        HiddenRole,
        AppIdRole,
        DirectLaunchRole,
        AppCollectorGameRole,
    };
    Q_ENUM(Roles)

    explicit AppModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void initialize(ComputerManager* computerManager, int computerIndex,
                                bool showHiddenGames);
    Q_INVOKABLE Session* createSessionForApp(int appIndex, QString displayId);
    Q_INVOKABLE Session* createSessionForApp(int appIndex);
    Q_INVOKABLE QVariantList getDisplayList();
    Q_INVOKABLE int getDirectLaunchAppIndex();
    Q_INVOKABLE int getRunningAppId();
    Q_INVOKABLE QString getRunningAppName();
    Q_INVOKABLE void quitRunningApp();
    Q_INVOKABLE void setAppHidden(int appIndex, bool hidden);
    Q_INVOKABLE void setAppDirectLaunch(int appIndex, bool directLaunch);
    Q_INVOKABLE QVariantList getConnectionAddresses();
    Q_INVOKABLE bool hasMultipleConnectionAddresses();
    Q_INVOKABLE bool setActiveAddress(QString address, int port);
    Q_INVOKABLE bool resetToAutomaticAddress();
    Q_INVOKABLE QVariantMap getActiveAddressInfo();
    Q_INVOKABLE void forceSyncCurrentGame();

signals:
    void computerLost();

public slots:
    void handleComputerStateChanged(NvComputer* computer);
    void handleBoxArtLoaded(NvComputer* computer, NvApp app, QUrl image);

private:
    void updateAppList(const QList<NvApp>& list);
    // Marks the new running app's row, then unmarks the old one's.
    void updateRunningMarks(int newGameId);
    // The app id of a row a page handed in, or nothing after a warning.
    std::optional<int> appIdAt(int appIndex, const char* method) const;
    // Holds the host for the caller; invalid without a host or once the
    // host's deletion has begun.
    HostRecordLease leaseHost() const;
    int rowOfApp(int appId) const;

    NvComputer* m_Computer = nullptr;
    BoxArtManager m_BoxArtManager;
    ComputerManager* m_ComputerManager = nullptr;
    QList<NvApp> m_VisibleApps;
    QList<NvApp> m_AllApps;
    int m_CurrentGameId = 0;
    bool m_ShowHiddenGames = false;
};
