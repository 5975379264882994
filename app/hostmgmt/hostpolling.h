// One polling thread per known host while polling runs: it asks the host
// for its server information about every three seconds, marks it online or
// offline, refreshes the app list of a paired host, and tells the manager
// when the record changed.
#pragma once

#include "hostcomm/nvaddress.h"
#include "hostcomm/nvcomputer.h"

#include <QList>
#include <QThread>

class QNetworkAccessManager;

class PcMonitorThread : public QThread
{
    Q_OBJECT

public:
    PcMonitorThread(NvComputer* computer, int pollIntervalMs);

    // Cycles between app-list fetches (the first cycle always fetches).
    static constexpr int kAppListRefreshCycles = 10;

signals:
    void computerStateChanged(NvComputer* computer);

protected:
    void run() override;

private:
    bool pollOnce(QNetworkAccessManager* manager, const NvEndpoint& address, bool* changed);
    bool refreshAppList(QNetworkAccessManager* manager, bool* changed);

    NvComputer* m_Computer;
    int m_PollIntervalMs;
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
