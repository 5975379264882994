// The single owner of the hosts the client knows: keeps one record per uuid,
// has them saved by its store and polled by its poller while someone holds a
// polling reference, and runs the add, pair, quit, wake and delete work in
// the background, reporting through its signals on the main thread.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "hostmgmt/compatfetcher.h"
#include "hostmgmt/hostenvironment.h"
#include "hostmgmt/hostrecordlease.h"
#include "hostmgmt/hosttasktracker.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QSslCertificate>
#include <QVariant>

#include <memory>
#include <optional>

class ComputerPollingEntry;
class HostDiscovery;
class HostPoller;
class HostStore;
class StreamingPreferences;

// What became of a host record offered to the manager by an add.
enum class HostAdoption {
    Added,            // a new host: the manager owns the record and polls it
    MergedChanged,    // a known host whose record the offer changed
    MergedUnchanged,  // a known host the offer told nothing new
    Refused,          // nothing was offered, or a record without a uuid
};

struct HostAdoptionResult
{
    HostAdoption outcome = HostAdoption::Refused;
    // The known record the offer ended in; null when refused.
    NvComputer* computer = nullptr;
    // Held on an added record from before the manager's lock was released,
    // so that a deletion of the new host waits for the one who added it.
    HostRecordLease lease{nullptr};
    // The known record's name and active address after a merge, read while
    // it could not be deleted.
    QString name;
    NvEndpoint activeAddress;
};

class ComputerManager : public QObject
{
    Q_OBJECT
    // True while the local-network discovery runs (polling with discovery
    // allowed and an engine to run it): what a "searching" indicator shows.
    Q_PROPERTY(bool discoveryActive READ discoveryActive NOTIFY discoveryActiveChanged)
    // True while somebody holds a polling reference: hosts whose state is
    // not known yet are being asked, so their "checking" indicator may turn.
    Q_PROPERTY(bool pollingActive READ pollingActive NOTIFY pollingActiveChanged)
    // False once discovery was allowed but could not run (no engine in this
    // build or environment, or its start failed): hosts must then be added by
    // address, which the host page says instead of "searching".
    Q_PROPERTY(bool discoveryAvailable READ discoveryAvailable NOTIFY discoveryAvailableChanged)

public:
    explicit ComputerManager(StreamingPreferences* prefs, HostManagerEnvironment environment =
                                                              HostManagerEnvironment::standard());
    ~ComputerManager() override;

    Q_INVOKABLE void startPolling();
    Q_INVOKABLE void stopPollingAsync();
    Q_INVOKABLE void addNewHostManually(QString address);
    // How many polling references are held now.
    int pollingReferences();
    // Asks the host's polling thread for its app list now rather than at its
    // next scheduled fetch; nothing while the host is not polled.
    void refreshAppList(NvComputer* computer);
    // Main thread only, as polling is started and stopped there.
    bool discoveryActive() const { return m_DiscoveryActive; }
    // Main thread only, like discoveryActive().
    bool pollingActive() const { return m_PollingActive; }
    bool discoveryAvailable() const { return m_DiscoveryAvailable; }

    // Every known host, sorted by lower-cased name, then by uuid.
    QList<NvComputer*> computerList();

    // The endpoint a typed address names: a URL host with its port (47989
    // when none), or a bare IPv6 literal; nothing for any other text.
    static std::optional<NvEndpoint> parseManualAddress(const QString& address);

    // Writes the host list now, on the calling thread; false (and a log line)
    // when it could not be written.
    bool saveHostList();

    // Whether the host list's store can be written now (checked before a
    // change that must not be lost, such as a pairing).
    bool hostListWritable() const;
    // The file the host list is saved to.
    QString hostListLocation() const;

    // How many times the host list has been written through this manager's store.
    int savesWritten() const;

    // The known record with this uuid, or null.
    NvComputer* findComputer(const QString& uuid);
    // Whether computer is one of the known records (it may come from outside).
    bool isKnownComputer(const NvComputer* computer);
    // A lease on computer while it is a known record not being deleted;
    // an invalid lease otherwise. The record cannot be freed while it is held.
    HostRecordLease leaseKnownComputer(NvComputer* computer);

    void startAddHost(NvEndpoint address, bool fromMdns, QString mdnsHostname,
                      NvEndpoint ipv6Address);
    void startPairing(NvComputer* computer, QString pin);
    void requestQuit(NvComputer* computer);
    // Starts the background deletion of a host (polling, box art, pair name, record).
    void deleteHost(NvComputer* computer);
    // Sends Wake-on-LAN packets in the background; the result is only logged.
    void wakeHost(NvComputer* computer);

    // The certificate pinned for the known host with this uuid; nothing when
    // no such host is known.
    std::optional<QSslCertificate> pinnedCertificateOf(const QString& uuid);
    // Takes a record a host add built: merged into the known record with its
    // uuid, or else adopted as a new host (and polled while polling runs).
    // The offered record is consumed either way.
    HostAdoptionResult adoptOrMergeHost(std::unique_ptr<NvComputer> offered);
    // For the deletion task: takes computer out of the known hosts if it is
    // still the known record for uuid, and hands over its polling threads
    // (null when none run). Returns false, ending the pending deletion, when
    // it is not.
    bool detachHostForDeletion(const NvComputer* computer, const QString& uuid,
                               std::unique_ptr<ComputerPollingEntry>& pollingEntry);
    // The deletion task has freed computer.
    void finishHostDeletion(const NvComputer* computer);

    void saveIfChanged(NvComputer* computer);
    void scheduleSave();

    // A host the local-network discovery resolved (main thread).
    void handleDiscoveredHost(const QString& hostname, quint16 port,
                              const QList<QHostAddress>& addresses);

    const HostManagerEnvironment& environment() const { return m_Environment; }
    // The preferences this manager follows; may be null.
    const StreamingPreferences* preferences() const { return m_Prefs; }
    CompatFetcher* compatFetcher() { return &m_CompatFetcher; }
    // Every background task of this manager holds a token of this tracker.
    HostTaskTracker* taskTracker() { return &m_Tasks; }

signals:
    void computerStateChanged(NvComputer* computer);
    void pairingCompleted(NvComputer* computer, QString error);
    // failure: which address failed and why, for the user; empty on success.
    void computerAddCompleted(QVariant success, QVariant detectedPortBlocking, QString failure);
    // A user's add whose every address refused the connection, or whose
    // name does not resolve.
    void computerAddRefused(QString address, QString reason, bool nameUnresolved);
    void quitAppCompleted(QVariant error);
    void discoveryActiveChanged();
    void pollingActiveChanged();
    void discoveryAvailableChanged();

public slots:
    void handleAboutToQuit();
    void handleComputerStateChanged(NvComputer* computer);

private:
    void startDiscovery();
    void stopDiscovery();
    void setDiscoveryActive(bool active);
    void setPollingActive(bool active);
    void setDiscoveryAvailable(bool available);
    // Called with m_Lock held for writing.
    void startPollingComputer(NvComputer* computer);

    StreamingPreferences* m_Prefs;
    HostManagerEnvironment m_Environment;
    int m_PollingRefCount = 0;
    bool m_PollingActive = false;
    bool m_DiscoveryAvailable = true;
    QReadWriteLock m_Lock;
    QMap<QString, NvComputer*> m_KnownHosts;
    // Guarded by m_Lock.
    std::unique_ptr<HostPoller> m_Poller;
    // Records whose deletion task has been started and not finished.
    QSet<const NvComputer*> m_PendingDeletions;
    std::unique_ptr<HostDiscovery> m_Discovery;
    bool m_DiscoveryActive = false;
    CompatFetcher m_CompatFetcher;
    // Loads the hosts and saves them on its own thread; its lock comes
    // before m_Lock.
    std::unique_ptr<HostStore> m_Store;
    // Background tasks of this manager not yet finished; the destructor waits for them.
    HostTaskTracker m_Tasks;
};
