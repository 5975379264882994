// The single owner of the hosts the client knows: loads and saves them,
// polls them while someone holds a polling reference, and runs the add,
// pair, quit, wake and delete work in the background, reporting through
// its four signals on the main thread.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "hostmgmt/compatfetcher.h"
#include "hostmgmt/hostenvironment.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <optional>

class ComputerManager;
class ComputerPollingEntry;
class HostDiscovery;
class QSettings;
class StreamingPreferences;

// Writes the host list whenever a save was asked for.
class DelayedFlushThread : public QThread
{
    Q_OBJECT

public:
    explicit DelayedFlushThread(ComputerManager* manager) : m_Manager(manager) {}

protected:
    void run() override;

private:
    ComputerManager* m_Manager;
};

class ComputerManager : public QObject
{
    Q_OBJECT

    friend class DelayedFlushThread;
    friend class PendingAddTask;
    friend class DeferredHostDeletionTask;
    friend class HostTaskToken;

public:
    explicit ComputerManager(StreamingPreferences* prefs,
                             HostManagerEnvironment environment = HostManagerEnvironment::standard());
    ~ComputerManager() override;

    Q_INVOKABLE void startPolling();
    Q_INVOKABLE void stopPollingAsync();
    Q_INVOKABLE void addNewHostManually(QString address);

    // Every known host, sorted by lower-cased name, then by uuid.
    QList<NvComputer*> computerList();

    // The endpoint a typed address names: a URL host with its port (47989
    // when none), or a bare IPv6 literal; nothing for any other text.
    static std::optional<NvEndpoint> parseManualAddress(const QString& address);

    // How many times the host list has been written by this manager.
    int savesWritten() const { return m_SavesWritten.load(); }

    // The known record with this uuid, or null.
    NvComputer* findComputer(const QString& uuid);
    // Whether computer is one of the known records (it may come from outside).
    bool isKnownComputer(const NvComputer* computer);

    void startAddHost(NvEndpoint address, bool fromMdns, QString mdnsHostname,
                      NvEndpoint ipv6Address);
    void startPairing(NvComputer* computer, QString pin);
    void requestQuit(NvComputer* computer);
    // Starts the background deletion of a host (polling, box art, pair name, record).
    void deleteHost(NvComputer* computer);
    // Sends Wake-on-LAN packets in the background; the result is only logged.
    void wakeHost(NvComputer* computer);

    // Called with m_Lock held for writing.
    void startPollingComputer(NvComputer* computer);

    void saveIfChanged(NvComputer* computer);
    void scheduleSave();

    // A host the local-network discovery resolved (main thread).
    void handleDiscoveredHost(const QString& hostname, quint16 port,
                              const QList<QHostAddress>& addresses);

    const HostManagerEnvironment& environment() const { return m_Environment; }
    CompatFetcher* compatFetcher() { return &m_CompatFetcher; }

signals:
    void computerStateChanged(NvComputer* computer);
    void pairingCompleted(NvComputer* computer, QString error);
    void computerAddCompleted(QVariant success, QVariant detectedPortBlocking);
    void quitAppCompleted(QVariant error);

public slots:
    void handleAboutToQuit();
    void handleComputerStateChanged(NvComputer* computer);

private:
    void startDiscovery();
    void stopDiscovery();
    // Writes every known host, in uuid order, as one settings array.
    void writeHostArray(QSettings& settings, const char* array, bool withApps);

    StreamingPreferences* m_Prefs;
    HostManagerEnvironment m_Environment;
    int m_PollingRefCount = 0;
    QReadWriteLock m_Lock;
    QMap<QString, NvComputer*> m_KnownHosts;
    QMap<QString, ComputerPollingEntry*> m_PollEntries;
    QHash<QString, NvComputer> m_SavedHosts;
    // Records whose deletion task has been started and not finished.
    QSet<const NvComputer*> m_PendingDeletions;
    std::unique_ptr<HostDiscovery> m_Discovery;
    CompatFetcher m_CompatFetcher;
    DelayedFlushThread* m_FlushThread = nullptr;
    QMutex m_FlushMutex;
    QWaitCondition m_FlushCondition;
    bool m_FlushPending = false;
    std::atomic<int> m_SavesWritten{0};
    // Background tasks of this manager not yet finished; the destructor waits for them.
    QMutex m_TaskMutex;
    QWaitCondition m_TasksDone;
    int m_RunningTasks = 0;
};
