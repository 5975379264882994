/*
 * Polls hosts on background threads. A PcMonitorThread polls one record: each cycle it tries the
 * record's addresses until one answers with the expected uuid and merges the fresh data. When none
 * answers it marks the host offline. It refreshes the app list on a schedule or on request and
 * emits computerStateChanged when anything changed. ComputerPollingEntry holds a host's active
 * thread and the interrupted ones still ending. HostPoller keys entries by uuid, keeps at most one
 * active thread per host, and connects each thread's signal to its owner's callback.
 */
#include "hostmgmt/hostpolling.h"

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QReadLocker>
#include <QWriteLocker>

#include <exception>
#include <memory>

PcMonitorThread::PcMonitorThread(NvComputer* computer, int pollIntervalMs)
    : m_Computer(computer), m_PollIntervalMs(pollIntervalMs)
{
    QReadLocker locker(&computer->lock);
    setObjectName(QStringLiteral("Polling thread for ") + computer->name);
}

bool PcMonitorThread::pollOnce(QNetworkAccessManager* manager, const NvEndpoint& address,
                               bool* changed)
{
    QString uuid;
    QString name;
    bool nvidiaSoftware;
    QSslCertificate serverCert;
    {
        QReadLocker locker(&m_Computer->lock);
        uuid = m_Computer->uuid;
        name = m_Computer->name;
        nvidiaSoftware = m_Computer->nvidiaSoftware;
        serverCert = m_Computer->serverCert;
    }

    try {
        NvHTTP http(address, 0, serverCert, !nvidiaSoftware, manager, uuid);
        // Without a pin the host is asked over HTTP only.
        NvHTTP unpinned(address, 0, QSslCertificate(), !nvidiaSoftware, manager, uuid);
        NvHTTP* answered = &http;
        QString serverInfo;
        try {
            serverInfo = http.fetchServerInfo(NvHTTP::None, true);
        }
        catch (const PinnedCertificateMismatchException&) {
            // The host answers with another identity: no retry can mend
            // that, so it is online, as a host to pair with again.
            answered = &unpinned;
            // The retry drops the pin, so the host can answer even though it now presents another
            // certificate.
            serverInfo = unpinned.fetchServerInfo(NvHTTP::None, true);
        }
        NvComputer fresh(*answered, serverInfo);
        // A host reached only without the pin is merged as unpaired with a changed identity, so
        // the user sees it as a host to pair again.
        if (answered == &unpinned) {
            fresh.identityChanged = true;
            fresh.pairState = NvComputer::PairStatus::NotPaired;
        }

        // Another machine answered at this address: the address counts as failed, and the caller
        // tries the next one.
        if (fresh.uuid != uuid) {
            qInfo() << "Found unexpected PC" << fresh.name << "looking for" << name;
            return false;
        }

        if (!address.host.isEmpty()) {
            QWriteLocker locker(&m_Computer->lock);
            // Each answering address is recorded once; an endpoint with an empty host is never
            // recorded.
            if (!m_Computer->testedAddresses.contains(address)) {
                m_Computer->testedAddresses.append(address);
            }
        }

        *changed = m_Computer->mergeFrom(fresh);
        return true;
    }
    catch (const std::exception&) {
        return false;
    }
}

bool PcMonitorThread::refreshAppList(QNetworkAccessManager* manager, bool* changed)
{
    try {
        std::unique_ptr<NvHTTP> http;
        {
            QReadLocker locker(&m_Computer->lock);
            // The NvHTTP is built from the record itself, so it is constructed under the record's
            // read lock; the fetch then runs without the lock.
            http = std::make_unique<NvHTTP>(m_Computer, manager);
        }
        const QList<NvApp> apps = http->fetchAppList();
        // An empty list counts as a failure: the cached list stays and the cycle counter is not
        // reset, so the next cycle tries again.
        if (apps.isEmpty()) {
            return false;
        }
        QWriteLocker locker(&m_Computer->lock);
        *changed = m_Computer->replaceAppList(apps);
        return true;
    }
    catch (const std::exception&) {
        return false;
    }
}

void PcMonitorThread::requestAppList()
{
    m_AppListRequested.store(true);
}

void PcMonitorThread::run()
{
    // Polling is background work: it yields to everything the user waits for.
    setPriority(QThread::LowPriority);
    // Made inside run(), so the manager belongs to the polling thread; it serves every request of
    // this thread.
    QNetworkAccessManager manager;

    if (isInterruptionRequested()) {
        return;
    }
    // Starting at the limit makes the first count 11, which is at least 10, so a paired online
    // host fetches its apps on the first cycle.
    int cyclesSinceAppList = kAppListRefreshCycles;

    while (!isInterruptionRequested()) {
        bool changed = false;
        bool online = false;

        NvComputer::HostState previousState;
        {
            QReadLocker locker(&m_Computer->lock);
            previousState = m_Computer->state;
        }
        // A request for the app list of a host known online is answered
        // with that request alone: the page waiting for it already shows
        // the cached list, and the poll can wait for its next cycle.
        const bool appListNow = m_AppListRequested.exchange(false);
        // Example: a request while the host is Online gives 0 passes and online stays true, so no
        // address is polled this cycle.
        const bool appListOnly = appListNow && previousState == NvComputer::HostState::Online;
        if (appListOnly) {
            online = true;
        }
        // A host that was online gets a second chance before it counts as gone.
        const int passes =
            appListOnly ? 0 : (previousState == NvComputer::HostState::Online ? 2 : 1);

        // Both loops stop at the first answering address. The address list is re-read on each
        // pass, so the second pass sees addresses added in the meantime.
        for (int pass = 0; pass < passes && !online; pass++) {
            const QList<NvEndpoint> addresses = m_Computer->distinctAddresses();
            for (const NvEndpoint& address : addresses) {
                if (isInterruptionRequested()) {
                    // A stop in mid-cycle leaves at once, without marking the host offline or
                    // emitting anything.
                    return;
                }
                if (pollOnce(&manager, address, &changed)) {
                    online = true;
                    if (previousState != NvComputer::HostState::Online) {
                        QReadLocker locker(&m_Computer->lock);
                        qInfo().noquote() << m_Computer->name << "is now online at"
                                          << m_Computer->activeAddress.toString();
                    }
                    break;
                }
            }
        }

        if (!online) {
            QWriteLocker locker(&m_Computer->lock);
            // The state is checked under the write lock so that only a real transition logs a
            // message and counts as a change.
            if (m_Computer->state != NvComputer::HostState::Offline) {
                qInfo().noquote() << m_Computer->name << "is now offline";
                m_Computer->state = NvComputer::HostState::Offline;
                changed = true;
            }
        }

        if (!appListOnly) {
            // Cycles that only served an app-list request do not advance the schedule.
            cyclesSinceAppList++;
        }
        bool wantsAppList;
        {
            QReadLocker locker(&m_Computer->lock);
            // Only an online, paired host fetches. It fetches when asked, when it has no list yet,
            // or after 10 counted cycles.
            wantsAppList = m_Computer->state == NvComputer::HostState::Online &&
                           m_Computer->pairState == NvComputer::PairStatus::Paired &&
                           (appListNow || m_Computer->appList.isEmpty() ||
                            cyclesSinceAppList >= kAppListRefreshCycles);
        }
        if (wantsAppList) {
            // The state change goes out before the app-list request may take seconds.
            if (changed) {
                emit computerStateChanged(m_Computer);
                changed = false;
            }
            if (refreshAppList(&manager, &changed)) {
                // A failed refresh leaves the counter at or above the limit, so the next cycle
                // retries.
                cyclesSinceAppList = 0;
            }
        }

        if (changed) {
            emit computerStateChanged(m_Computer);
        }

        // Short naps, so that a stop or app-list request is seen within 100 ms.
        for (int slept = 0;
             slept < m_PollIntervalMs && !isInterruptionRequested() && !m_AppListRequested.load();
             slept += 100) {
            // The last nap is trimmed: 3000 ms gives 30 naps of 100 ms, and 250 ms gives 100, 100
            // and 50 ms.
            QThread::msleep(static_cast<unsigned long>(qMin(100, m_PollIntervalMs - slept)));
        }
    }
}

// May block: it waits for every stopping thread, including the one just interrupted, before
// deleting it.
ComputerPollingEntry::~ComputerPollingEntry()
{
    interrupt();
    for (PcMonitorThread* thread : std::as_const(m_InterruptedThreads)) {
        thread->wait();
        delete thread;
    }
}

// The previous active thread is not interrupted here; start() calls this only when there is none.
void ComputerPollingEntry::setActiveThread(PcMonitorThread* thread)
{
    cleanupInterruptedThreads();
    m_ActiveThread = thread;
}

void ComputerPollingEntry::cleanupInterruptedThreads()
{
    for (auto it = m_InterruptedThreads.begin(); it != m_InterruptedThreads.end();) {
        // Only finished threads are deleted; threads still running stay listed until a later
        // cleanup or the destructor.
        if ((*it)->isFinished()) {
            delete *it;
            it = m_InterruptedThreads.erase(it);
        }
        else {
            ++it;
        }
    }
}

void ComputerPollingEntry::interrupt()
{
    cleanupInterruptedThreads();
    // The thread object stays alive in the stopping list, because deleting a running QThread is
    // not allowed.
    if (m_ActiveThread != nullptr) {
        m_ActiveThread->requestInterruption();
        m_InterruptedThreads.append(m_ActiveThread);
        m_ActiveThread = nullptr;
    }
}

HostPoller::HostPoller(int pollIntervalMs, QObject* context,
                       std::function<void(NvComputer*)> onChanged)
    : m_PollIntervalMs(pollIntervalMs), m_Context(context), m_OnChanged(std::move(onChanged))
{
}

HostPoller::~HostPoller()
{
    // Clearing the map destroys each entry, and each destructor waits for its threads.
    interruptAll();
    // Each entry waits for its threads.
    m_PollEntries.clear();
}

void HostPoller::start(NvComputer* computer)
{
    QString uuid;
    {
        QReadLocker recordLocker(&computer->lock);
        uuid = computer->uuid;
    }
    // operator[] creates an empty slot the first time a uuid is seen.
    std::unique_ptr<ComputerPollingEntry>& entry = m_PollEntries[uuid];
    if (entry == nullptr) {
        entry = std::make_unique<ComputerPollingEntry>();
    }
    entry->cleanupInterruptedThreads();
    // A host that already has a polling thread gets no second one.
    if (entry->activeThread() != nullptr) {
        return;
    }
    auto* thread = new PcMonitorThread(computer, m_PollIntervalMs);
    // Signals from the polling thread reach m_OnChanged on the context's thread.
    QObject::connect(thread, &PcMonitorThread::computerStateChanged, m_Context, m_OnChanged);
    entry->setActiveThread(thread);
    thread->start();
}

void HostPoller::requestAppList(const QString& uuid)
{
    const auto it = m_PollEntries.find(uuid);
    // Without an entry or an active thread, the request is dropped.
    if (it != m_PollEntries.end() && it->second->activeThread() != nullptr) {
        it->second->activeThread()->requestAppList();
    }
}

void HostPoller::interruptAll()
{
    // Entries stay in the map, so a later start() reuses them.
    for (const auto& [uuid, entry] : m_PollEntries) {
        entry->interrupt();
    }
}

std::unique_ptr<ComputerPollingEntry> HostPoller::take(const QString& uuid)
{
    const auto it = m_PollEntries.find(uuid);
    if (it == m_PollEntries.end()) {
        return nullptr;
    }
    std::unique_ptr<ComputerPollingEntry> entry = std::move(it->second);
    // After removal, a start() for the same uuid creates a fresh entry.
    m_PollEntries.erase(it);
    return entry;
}
