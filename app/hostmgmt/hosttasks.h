// The background work on hosts: add, pair, quit, wake and delete. Each runs
// once on the global thread pool; results come back to the manager through
// queued signals.
#pragma once

#include "hostcomm/nvaddress.h"
#include "hostcomm/nvcomputer.h"
#include "hostmgmt/hostrecordlease.h"
#include "hostmgmt/hosttasktracker.h"

#include <QObject>
#include <QRunnable>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>

class ComputerManager;
class NvHTTP;

class PendingAddTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PendingAddTask(ComputerManager* manager, NvEndpoint address, NvEndpoint ipv6Address,
                   QString mdnsHostname, bool fromMdns);

    void run() override;
    // Makes the task skip its next request and end without a signal.
    void abort() { m_Aborted->store(true); }
    std::shared_ptr<std::atomic<bool>> abortFlag() const { return m_Aborted; }

signals:
    // failure: which address failed and why, for the user; empty on success.
    void computerAddCompleted(QVariant success, QVariant detectedPortBlocking, QString failure);
    void computerStateChanged(NvComputer* computer);
    // After computerAddCompleted(false) of a user's add that every address
    // refused (nothing listens there) or whose name does not resolve: the
    // address asked for, the reason, and whether the name did not resolve
    // (local discovery may still find a host of that name).
    void computerAddRefused(QString address, QString reason, bool nameUnresolved);

private:
    // The server information; empty on failure, which is reported unless
    // identityChanged is given and the host showed another certificate than
    // the pinned one (then set instead).
    QString fetchServerInfo(NvHTTP& http, bool* identityChanged = nullptr);
    void reportAddFailure(const NvEndpoint& address, const QString& reason);

    int m_FailedFetches = 0;
    int m_RefusedFetches = 0;
    int m_UnresolvedFetches = 0;
    QString m_RefusedReason;

    HostTaskTracker::Token m_Token;
    ComputerManager* m_Manager;
    QString m_MdnsHostname;
    NvEndpoint m_Address;
    NvEndpoint m_Ipv6Address;
    bool m_FromMdns;
    std::shared_ptr<std::atomic<bool>> m_Aborted;
};

class PendingPairingTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PendingPairingTask(ComputerManager* manager, HostRecordLease lease, QString pin);

    void run() override;

signals:
    void pairingCompleted(NvComputer* computer, QString error);

private:
    HostTaskTracker::Token m_Token;
    ComputerManager* m_Manager;
    NvComputer* m_Computer;
    QString m_Pin;
    HostRecordLease m_Lease;
};

class PendingQuitTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PendingQuitTask(ComputerManager* manager, HostRecordLease lease);

    void run() override;

signals:
    void quitAppFailed(QString error);

private:
    void fail(const QString& error);

    HostTaskTracker::Token m_Token;
    NvComputer* m_Computer;
    HostRecordLease m_Lease;
};

class DeferredWakeHostTask : public QRunnable
{
public:
    DeferredWakeHostTask(ComputerManager* manager, HostRecordLease lease);

    void run() override;

private:
    HostTaskTracker::Token m_Token;
    ComputerManager* m_Manager;
    NvComputer* m_Computer;
    HostRecordLease m_Lease;
};

// Tests which streaming ports the local network lets through. It needs no
// host: the test is about this machine's network.
class DeferredTestConnectionTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    explicit DeferredTestConnectionTask(ComputerManager* manager);

    void run() override;

signals:
    // result: -1 when the test could not run, else the blocked port bits;
    // blockedPorts: one "TCP 47989" line per blocked port.
    void connectionTestCompleted(int result, QString blockedPorts);

private:
    HostTaskTracker::Token m_Token;
    ComputerManager* m_Manager;
};

// The blocked ports of a connection-test result, one per line; empty for
// 0 or -1.
QString blockedPortsText(int result);

class DeferredHostDeletionTask : public QRunnable
{
public:
    // uuid is the record's, read by the caller while the record was known.
    DeferredHostDeletionTask(ComputerManager* manager, NvComputer* computer, QString uuid);

    void run() override;

private:
    HostTaskTracker::Token m_Token;
    NvComputer* m_Computer;
    ComputerManager* m_Manager;
    QString m_Uuid;
};

// Asks STUN for this machine's public IPv4 address and gives it to the host
// as its remote address; a failure only logs.
void assignWanAddressByStun(ComputerManager* manager, NvComputer* computer);

// 10.0.0.0/8, 172.16.0.0/12 or 192.168.0.0/16.
bool isPrivateIpv4Address(const QString& host);
