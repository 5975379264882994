// The host page's list of known hosts: one row per host in the manager's
// order, and the page's per-host actions (pair, wake, rename, delete, test
// the network, choose the connection address, resume the running game).
#pragma once

#include "hostcomm/nvcomputer.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

class ComputerManager;
class Session;

class ComputerModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole,
        OnlineRole,
        PairedRole,
        BusyRole,
        WakeableRole,
        StatusUnknownRole,
        ServerSupportedRole,
        DetailsRole,
    };

    explicit ComputerModel(QObject* parent = nullptr);
    ~ComputerModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void initialize(ComputerManager* computerManager);
    Q_INVOKABLE void deleteComputer(int computerIndex);
    Q_INVOKABLE QString generatePinString();
    Q_INVOKABLE void pairComputer(int computerIndex, QString pin);
    Q_INVOKABLE void testConnectionForComputer(int computerIndex);
    Q_INVOKABLE void wakeComputer(int computerIndex);
    Q_INVOKABLE void renameComputer(int computerIndex, QString name);
    Q_INVOKABLE Session* createSessionForCurrentGame(int computerIndex);
    Q_INVOKABLE QVariantList getConnectionAddressesForComputer(int computerIndex);
    Q_INVOKABLE bool hasMultipleConnectionAddresses(int computerIndex);
    Q_INVOKABLE bool setActiveAddressForComputer(int computerIndex, QString address, int port);
    Q_INVOKABLE bool resetToAutomaticAddressForComputer(int computerIndex);

    // A PIN as the pairing dialog shows it: four digits, leading zeros kept.
    static QString formatPin(quint32 number);
    // The details text of a host as the details dialog shows it.
    static QString detailsText(const NvComputer& computer, const QString& pairName);

signals:
    void pairingCompleted(QVariant error);
    void connectionTestCompleted(int result, QString blockedPorts);

public slots:
    void handleComputerStateChanged(NvComputer* computer);
    void handlePairingCompleted(NvComputer* computer, QString error);

private:
    // The host of a row a page handed in, or null after logging a warning
    // naming the method: the row may be stale after a reset.
    NvComputer* computerAt(int computerIndex, const char* method) const;

    QList<NvComputer*> m_Computers;
    ComputerManager* m_ComputerManager = nullptr;
};
