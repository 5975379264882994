/*
 * Owns every known host record, keyed by uuid in m_KnownHosts, under m_Lock. The store loads the
 * records in the constructor and later saves them through a visitor that reads the map. A
 * reference count on polling starts and stops discovery and the per-host pollers. Add, pair, quit,
 * wake and delete run as pool tasks. All but the add first take a lease that checks the record is
 * still known and not pending deletion. Status changes leave the lock before any handler runs,
 * through queued notifications.
 */
#include "hostmgmt/computermanager.h"

#include "hostmgmt/hostdiscovery.h"
#include "hostmgmt/hostpolling.h"
#include "hostmgmt/hoststore.h"
#include "hostmgmt/hosttasks.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QReadLocker>
#include <QThreadPool>
#include <QUrl>
#include <QWriteLocker>

#include <algorithm>

namespace {

constexpr quint16 kDefaultHttpPort = 47989;

}  // namespace

ComputerManager::ComputerManager(StreamingPreferences* prefs, HostManagerEnvironment environment)
    : m_Prefs(prefs), m_Environment(std::move(environment))
{
    // Polling threads and tasks report through queued signals.
    qRegisterMetaType<NvComputer*>();

    // The poller comes first because adoptOrMergeHost and startPolling call into it; its state
    // callback routes through the same known-record check as queued task notifications.
    m_Poller = std::make_unique<HostPoller>(
        m_Environment.pollIntervalMs, this,
        [this](NvComputer* computer) { handleComputerStateChanged(computer); });

    // A factory that is missing or returns null falls back to the default HostStore.
    m_Store = m_Environment.createStore ? m_Environment.createStore() : nullptr;
    if (m_Store == nullptr) {
        m_Store = std::make_unique<HostStore>();
    }
    for (std::unique_ptr<NvComputer>& computer : m_Store->load()) {
        // The uuid is copied before release() so the key never depends on the order in which
        // insert()'s arguments are evaluated.
        const QString uuid = computer->uuid;
        m_KnownHosts.insert(uuid, computer.release());
    }

    // An empty URL skips the compatibility fetch entirely.
    if (!m_Environment.compatibilityUrl.isEmpty()) {
        m_CompatFetcher.start(m_Environment.compatibilityUrl);
    }

    // The store uses this visitor to read every record while it saves; the visitor takes m_Lock
    // only for reading, after the store's own lock.
    m_Store->startFlushing([this](const std::function<void(NvComputer&)>& visit) {
        QReadLocker locker(&m_Lock);
        for (NvComputer* computer : std::as_const(m_KnownHosts)) {
            visit(*computer);
        }
    });

    // Without an application object there is no aboutToQuit hook, and pollers are then only
    // stopped by the destructor.
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &ComputerManager::handleAboutToQuit);
    }
}

ComputerManager::~ComputerManager()
{
    // Tasks use the manager's maps and locks until they end.
    m_Tasks.waitForTasks();

    // A save still pending is written first.
    m_Store->stopFlushing();

    // The write lock keeps readers such as computerList() and isKnownComputer() from seeing
    // records as they are freed.
    QWriteLocker locker(&m_Lock);
    m_Discovery.reset();
    // Stops every polling thread and waits for each.
    m_Poller.reset();
    for (NvComputer* computer : std::as_const(m_KnownHosts)) {
        // Pool work may still hold the record (a pairing, a quit, box art).
        HostRecordLease::retireAndWait(computer);
        delete computer;
        HostRecordLease::forget(computer);
    }
    m_KnownHosts.clear();
}

bool ComputerManager::saveHostList()
{
    return m_Store->saveNow();
}

bool ComputerManager::hostListWritable() const
{
    return m_Store->isWritable();
}

QString ComputerManager::hostListLocation() const
{
    return m_Store->location();
}

int ComputerManager::savesWritten() const
{
    return m_Store->savesWritten();
}

void ComputerManager::saveIfChanged(NvComputer* computer)
{
    m_Store->saveIfChanged(computer);
}

void ComputerManager::scheduleSave()
{
    m_Store->scheduleSave();
}

bool ComputerManager::isKnownComputer(const NvComputer* computer)
{
    if (computer == nullptr) {
        return false;
    }
    QReadLocker locker(&m_Lock);
    // A record whose deletion has started already counts as unknown, though it is still in the map
    // until the task detaches it.
    if (m_PendingDeletions.contains(computer)) {
        return false;
    }
    // Identity is by pointer, not uuid, so a stale pointer to a replaced record for the same uuid
    // is rejected.
    for (const NvComputer* known : std::as_const(m_KnownHosts)) {
        if (known == computer) {
            return true;
        }
    }
    return false;
}

HostRecordLease ComputerManager::leaseKnownComputer(NvComputer* computer)
{
    // Checked before the lease is taken, so that a record already freed is
    // never leased; a deletion that starts afterwards waits for the lease.
    return HostRecordLease(isKnownComputer(computer) ? computer : nullptr);
}

NvComputer* ComputerManager::findComputer(const QString& uuid)
{
    QReadLocker locker(&m_Lock);
    return m_KnownHosts.value(uuid);
}

std::optional<QSslCertificate> ComputerManager::pinnedCertificateOf(const QString& uuid)
{
    QReadLocker locker(&m_Lock);
    NvComputer* known = m_KnownHosts.value(uuid);
    if (known == nullptr) {
        return std::nullopt;
    }
    QReadLocker recordLocker(&known->lock);
    return known->serverCert;
}

HostAdoptionResult ComputerManager::adoptOrMergeHost(std::unique_ptr<NvComputer> offered)
{
    // Every record is found again by its uuid, in this run and the next: one
    // without would be stored as a record nothing can match.
    if (offered == nullptr || offered->uuid.isEmpty()) {
        return HostAdoptionResult{};
    }

    QWriteLocker locker(&m_Lock);
    if (NvComputer* existing = m_KnownHosts.value(offered->uuid)) {
        // The offered record is merged and then discarded. Its name and address are read under the
        // record lock while m_Lock is still held for writing, so no deletion can come between.
        const bool changed = existing->mergeFrom(*offered);
        offered.reset();
        QReadLocker recordLocker(&existing->lock);
        return HostAdoptionResult{
            changed ? HostAdoption::MergedChanged : HostAdoption::MergedUnchanged, existing,
            HostRecordLease(nullptr), existing->name, existing->activeAddress};
    }

    // The manager owns the record from here on.
    NvComputer* added = offered.release();
    m_KnownHosts.insert(added->uuid, added);
    startPollingComputer(added);
    // The lease is built inside the return statement, before the locker is destroyed, so a
    // deletion of the new host cannot slip in before the caller holds it.
    return HostAdoptionResult{HostAdoption::Added, added, HostRecordLease(added), QString(),
                              NvEndpoint()};
}

bool ComputerManager::detachHostForDeletion(const NvComputer* computer, const QString& uuid,
                                            std::unique_ptr<ComputerPollingEntry>& pollingEntry)
{
    QWriteLocker locker(&m_Lock);
    // The record is touched only if it is still the known one for this uuid.
    auto it = m_KnownHosts.find(uuid);
    // When uuid is missing or maps to another record, only the pending-deletion mark is dropped.
    // The false result tells the task the record was not detached.
    if (it == m_KnownHosts.end() || it.value() != computer) {
        m_PendingDeletions.remove(computer);
        return false;
    }
    m_KnownHosts.erase(it);
    // Taken under m_Lock so no poll can start for the host between leaving the map and losing its
    // polling entry.
    pollingEntry = m_Poller->take(uuid);
    return true;
}

void ComputerManager::finishHostDeletion(const NvComputer* computer)
{
    QWriteLocker locker(&m_Lock);
    m_PendingDeletions.remove(computer);
}

void ComputerManager::handleComputerStateChanged(NvComputer* computer)
{
    // A notification queued before the host was deleted must not touch it.
    if (!isKnownComputer(computer)) {
        return;
    }

    emit computerStateChanged(computer);

    bool quitCompleted = false;
    {
        QWriteLocker locker(&computer->lock);
        // A quit is complete when one was requested and the host now reports no running game (id
        // 0). The flag is cleared under the record's write lock so it is reported once.
        if (computer->quitPending && computer->currentGameId == 0) {
            computer->quitPending = false;
            quitCompleted = true;
        }
    }
    if (quitCompleted) {
        // An empty QVariant means the quit succeeded; it is emitted after the record lock is
        // released.
        emit quitAppCompleted(QVariant());
    }

    saveIfChanged(computer);
}

QList<NvComputer*> ComputerManager::computerList()
{
    QReadLocker locker(&m_Lock);
    QList<QPair<QString, NvComputer*>> named;
    for (NvComputer* computer : std::as_const(m_KnownHosts)) {
        if (m_PendingDeletions.contains(computer)) {
            continue;
        }
        QReadLocker recordLocker(&computer->lock);
        // Names are lower-cased for the sort. Iteration follows the QMap's uuid order, and
        // stable_sort keeps it for ties: "Den" and "den" stay in uuid order.
        named.append({computer->name.toLower(), computer});
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<NvComputer*> computers;
    for (const auto& entry : std::as_const(named)) {
        computers.append(entry.second);
    }
    return computers;
}

void ComputerManager::startPolling()
{
    QWriteLocker locker(&m_Lock);
    // Only the first reference starts anything. A second startPolling() from another page just
    // raises the count from 1 to 2.
    if (++m_PollingRefCount > 1) {
        return;
    }
    setPollingActive(true);
    startDiscovery();
    for (NvComputer* computer : std::as_const(m_KnownHosts)) {
        startPollingComputer(computer);
    }
}

int ComputerManager::pollingReferences()
{
    QReadLocker locker(&m_Lock);
    return m_PollingRefCount;
}

void ComputerManager::refreshAppList(NvComputer* computer)
{
    QString uuid;
    {
        // The uuid is read and the record lock released before m_Lock is taken, so the two locks
        // are not nested here.
        QReadLocker recordLocker(&computer->lock);
        uuid = computer->uuid;
    }
    QReadLocker locker(&m_Lock);
    m_Poller->requestAppList(uuid);
}

void ComputerManager::stopPollingAsync()
{
    QWriteLocker locker(&m_Lock);
    // A stop with no reference is logged and ignored so the count never goes below zero.
    if (m_PollingRefCount == 0) {
        qWarning() << "Polling stopped more often than it was started";
        return;
    }
    // Only the last reference stops discovery and the pollers; interruptAll() does not wait for
    // the polling threads.
    if (--m_PollingRefCount > 0) {
        return;
    }
    stopDiscovery();
    m_Poller->interruptAll();
    setPollingActive(false);
}

void ComputerManager::startDiscovery()
{
    // Null preferences count as allowed. A user's refusal leaves discoveryAvailable as it was,
    // since nothing failed.
    const bool enabled = m_Prefs == nullptr || m_Prefs->enableMdns;
    if (!enabled) {
        qWarning() << "mDNS is disabled by user preference";
        return;
    }
    if (!m_Environment.createDiscovery) {
        qInfo() << "mDNS discovery is not available in this build";
        setDiscoveryAvailable(false);
        return;
    }
    m_Discovery = m_Environment.createDiscovery(this);
    // A factory that returns null marks discovery both inactive and unavailable.
    setDiscoveryActive(m_Discovery != nullptr);
    setDiscoveryAvailable(m_Discovery != nullptr);
}

void ComputerManager::stopDiscovery()
{
    m_Discovery.reset();
    setDiscoveryActive(false);
}

// Called with m_Lock held: the notification is queued so that no handler
// runs under it.
void ComputerManager::setDiscoveryActive(bool active)
{
    // Only a real change is stored and announced.
    if (m_DiscoveryActive == active) {
        return;
    }
    m_DiscoveryActive = active;
    QMetaObject::invokeMethod(this, &ComputerManager::discoveryActiveChanged, Qt::QueuedConnection);
}

// Called with m_Lock held, as setDiscoveryActive().
void ComputerManager::setDiscoveryAvailable(bool available)
{
    if (m_DiscoveryAvailable == available) {
        return;
    }
    m_DiscoveryAvailable = available;
    QMetaObject::invokeMethod(this, &ComputerManager::discoveryAvailableChanged,
                              Qt::QueuedConnection);
}

// Called with m_Lock held, as setDiscoveryActive().
void ComputerManager::setPollingActive(bool active)
{
    if (m_PollingActive == active) {
        return;
    }
    m_PollingActive = active;
    QMetaObject::invokeMethod(this, &ComputerManager::pollingActiveChanged, Qt::QueuedConnection);
}

void ComputerManager::startPollingComputer(NvComputer* computer)
{
    // No polling reference means no poller; startPolling() later starts every known host.
    if (m_PollingRefCount == 0) {
        return;
    }
    m_Poller->start(computer);
}

void ComputerManager::handleAboutToQuit()
{
    // Interrupting at quit lets polling threads end before the destructor waits for them; a read
    // lock is enough because m_Poller is not replaced here.
    QReadLocker locker(&m_Lock);
    m_Poller->interruptAll();
}

std::optional<NvEndpoint> ComputerManager::parseManualAddress(const QString& address)
{
    // The scheme is prefixed so fromUserInput reads "host:port" text as host and port.
    // "myhost:48010" gives myhost and 48010, and "myhost" gives myhost and 47989. The scheme check
    // rejects text that fromUserInput turned into another scheme.
    const QUrl url = QUrl::fromUserInput(QStringLiteral("corvantis://") + address);
    if (url.isValid() && !url.host(QUrl::FullyDecoded).isEmpty() &&
        url.scheme() == QLatin1String("corvantis")) {
        return NvEndpoint(url.host(QUrl::FullyDecoded),
                          static_cast<quint16>(url.port(kDefaultHttpPort)));
    }
    QHostAddress ipv6;
    // A bare IPv6 literal is tried on its own because its colons do not parse as a URL host. The
    // text is kept as typed, with the default port.
    if (ipv6.setAddress(address) && ipv6.protocol() == QAbstractSocket::IPv6Protocol) {
        return NvEndpoint(address, kDefaultHttpPort);
    }
    return std::nullopt;
}

void ComputerManager::addNewHostManually(QString address)
{
    const std::optional<NvEndpoint> endpoint = parseManualAddress(address);
    if (!endpoint) {
        emit computerAddCompleted(false, false,
                                  tr("\"%1\" is not a host address.").arg(address.trimmed()));
        return;
    }
    startAddHost(*endpoint, false, QString(), NvEndpoint());
}

void ComputerManager::startAddHost(NvEndpoint address, bool fromMdns, QString mdnsHostname,
                                   NvEndpoint ipv6Address)
{
    // Every signal is connected before the pool starts the task, so no report can be missed.
    auto* task = new PendingAddTask(this, address, ipv6Address, mdnsHostname, fromMdns);
    connect(task, &PendingAddTask::computerAddCompleted, this,
            &ComputerManager::computerAddCompleted);
    connect(task, &PendingAddTask::computerAddRefused, this, &ComputerManager::computerAddRefused);
    connect(task, &PendingAddTask::computerStateChanged, this,
            &ComputerManager::handleComputerStateChanged);
    if (QCoreApplication::instance() != nullptr) {
        // The flag outlives the task, so the connection never reaches a deleted one.
        const QMetaObject::Connection abortOnQuit =
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                    [flag = task->abortFlag()] { flag->store(true); });
        connect(task, &QObject::destroyed, this,
                [abortOnQuit] { QObject::disconnect(abortOnQuit); });
    }
    QThreadPool::globalInstance()->start(task);
}

void ComputerManager::startPairing(NvComputer* computer, QString pin)
{
    HostRecordLease lease = leaseKnownComputer(computer);
    if (!lease.isValid()) {
        qWarning() << "Pairing requested for a host that is not known";
        // An unknown host is reported at once through the same signal a finished pairing uses.
        emit pairingCompleted(computer, tr("Pairing failed. Please try again."));
        return;
    }
    auto* task = new PendingPairingTask(this, std::move(lease), pin);
    connect(task, &PendingPairingTask::pairingCompleted, this, &ComputerManager::pairingCompleted);
    QThreadPool::globalInstance()->start(task);
}

void ComputerManager::requestQuit(NvComputer* computer)
{
    HostRecordLease lease = leaseKnownComputer(computer);
    if (!lease.isValid()) {
        qWarning() << "Quit requested for a host that is not known";
        emit quitAppCompleted(QVariant(tr("The host is no longer known.")));
        return;
    }
    {
        QWriteLocker locker(&computer->lock);
        // quitPending is set before the task runs, so handleComputerStateChanged can report
        // completion once the host shows no game.
        computer->quitPending = true;
    }
    auto* task = new PendingQuitTask(this, std::move(lease));
    connect(task, &PendingQuitTask::quitAppFailed, this,
            [this](const QString& error) { emit quitAppCompleted(QVariant(error)); });
    QThreadPool::globalInstance()->start(task);
}

void ComputerManager::wakeHost(NvComputer* computer)
{
    HostRecordLease lease = leaseKnownComputer(computer);
    if (!lease.isValid()) {
        qWarning() << "Wake requested for a host that is not known";
        return;
    }
    QThreadPool::globalInstance()->start(new DeferredWakeHostTask(this, std::move(lease)));
}

void ComputerManager::deleteHost(NvComputer* computer)
{
    if (!isKnownComputer(computer)) {
        qWarning() << "Deletion requested for a host that is not known";
        return;
    }
    QString uuid;
    {
        QReadLocker recordLocker(&computer->lock);
        uuid = computer->uuid;
    }
    {
        QWriteLocker locker(&m_Lock);
        // The mark hides the record from computerList() and refuses new leases at once; the task
        // later detaches and frees it.
        m_PendingDeletions.insert(computer);
    }
    QThreadPool::globalInstance()->start(new DeferredHostDeletionTask(this, computer, uuid));
}

void ComputerManager::handleDiscoveredHost(const QString& hostname, quint16 port,
                                           const QList<QHostAddress>& addresses)
{
    const DiscoveredHostAddresses chosen = chooseDiscoveredHostAddresses(addresses);
    for (const QString& line : chosen.ignoredLines) {
        qInfo().noquote() << line;
    }
    // Without a local address the host is not added, even when a global IPv6 address was found.
    if (chosen.local.isNull()) {
        return;
    }
    startAddHost(NvEndpoint(chosen.local, port), true, hostname,
                 chosen.globalIpv6.isNull() ? NvEndpoint() : NvEndpoint(chosen.globalIpv6, port));
}
