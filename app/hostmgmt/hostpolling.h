// One polling thread per known host while polling runs: it asks the host
// for its server information about every three seconds, marks it online or
// offline, refreshes the app list of a paired host, and tells the manager
// when the record changed.
#pragma once

#include "hostcomm/nvaddress.h"
#include "hostcomm/nvcomputer.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QNetworkAccessManager;

class PcMonitorThread : public QThread
{
    Q_OBJECT

public:
    PcMonitorThread(NvComputer* computer, int pollIntervalMs);

    // Cycles between app-list fetches (the first cycle always fetches).
    static constexpr int kAppListRefreshCycles = 10;

    // Any thread: the app list is fetched at once (within the 100 ms a nap
    // takes to notice) instead of at the next scheduled cycle.
    void requestAppList();

signals:
    void computerStateChanged(NvComputer* computer);

protected:
    void run() override;

private:
    bool pollOnce(QNetworkAccessManager* manager, const NvEndpoint& address, bool* changed);
    bool refreshAppList(QNetworkAccessManager* manager, bool* changed);

    NvComputer* m_Computer;
    int m_PollIntervalMs;
    std::atomic<bool> m_AppListRequested{false};
};

// The threads of one host: the one polling now and those still stopping.
class ComputerPollingEntry
{
public:
    ComputerPollingEntry() = default;
    virtual ~ComputerPollingEntry();

    ComputerPollingEntry(const ComputerPollingEntry&) = delete;
    ComputerPollingEntry& operator=(const ComputerPollingEntry&) = delete;

    PcMonitorThread* activeThread() const { return m_ActiveThread; }
    void setActiveThread(PcMonitorThread* thread);
    void cleanupInterruptedThreads();
    // Asks the active thread to stop; never waits.
    void interrupt();

private:
    PcMonitorThread* m_ActiveThread = nullptr;
    QList<PcMonitorThread*> m_InterruptedThreads;
};

// The polling threads of every host, by uuid. It has no lock of its own: its
// owner calls it only while holding the lock that guards its host list.
class HostPoller
{
public:
    // onChanged receives every host a thread reports, run by context's
    // thread (queued when that is not the polling thread).
    HostPoller(int pollIntervalMs, QObject* context, std::function<void(NvComputer*)> onChanged);
    // Stops every thread and waits for each to end.
    ~HostPoller();

    HostPoller(const HostPoller&) = delete;
    HostPoller& operator=(const HostPoller&) = delete;

    // Starts a thread for computer unless one polls it already; a thread
    // of an earlier stop that is still ending is left to end.
    void start(NvComputer* computer);
    // Asks every thread to stop; never waits.
    void interruptAll();
    // Asks the polling thread of one host for its app list now.
    void requestAppList(const QString& uuid);
    // Hands over the threads of one host (null when it has none), so that
    // the caller can wait for them outside its lock.
    std::unique_ptr<ComputerPollingEntry> take(const QString& uuid);

private:
    int m_PollIntervalMs;
    QObject* m_Context;
    std::function<void(NvComputer*)> m_OnChanged;
    std::map<QString, std::unique_ptr<ComputerPollingEntry>> m_PollEntries;
};
