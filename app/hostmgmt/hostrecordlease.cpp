/*
 * One process-wide registry, guarded by a mutex, counts the leases held on each record address and
 * marks retired records. Leases add and remove holders. retireAndWait blocks on a wait condition
 * until the count reaches zero, and forget drops the entry.
 */
#include "hostmgmt/hostrecordlease.h"

#include <QHash>
#include <QMutex>
#include <QWaitCondition>

namespace {

struct LeaseState
{
    int holders = 0;
    bool retired = false;
};

struct LeaseRegistry
{
    QMutex mutex;
    QWaitCondition released;
    QHash<const NvComputer*, LeaseState> records;
};

LeaseRegistry& registry()
{
    static LeaseRegistry instance;
    return instance;
}

}  // namespace

HostRecordLease::HostRecordLease(NvComputer* computer) : m_Computer(nullptr)
{
    if (computer == nullptr) {
        return;
    }
    LeaseRegistry& r = registry();
    QMutexLocker locker(&r.mutex);
    // operator[] inserts a zero state for a record's first lease.
    LeaseState& state = r.records[computer];
    if (state.retired) {
        return;
    }
    state.holders++;
    m_Computer = computer;
}

HostRecordLease::HostRecordLease(HostRecordLease&& other) noexcept : m_Computer(other.m_Computer)
{
    other.m_Computer = nullptr;
}

HostRecordLease::~HostRecordLease()
{
    if (m_Computer == nullptr) {
        return;
    }
    LeaseRegistry& r = registry();
    QMutexLocker locker(&r.mutex);
    auto it = r.records.find(m_Computer);
    if (it != r.records.end()) {
        it->holders--;
        // A retired entry is kept at zero holders, so new leases keep being refused until
        // forget().
        if (it->holders == 0 && !it->retired) {
            r.records.erase(it);
        }
    }
    // All waiters wake; each rechecks its own record's count.
    r.released.wakeAll();
}

void HostRecordLease::retireAndWait(NvComputer* computer)
{
    LeaseRegistry& r = registry();
    QMutexLocker locker(&r.mutex);
    r.records[computer].retired = true;
    while (r.records[computer].holders > 0) {
        // wait() releases the mutex while blocked, so leases can be returned.
        r.released.wait(&r.mutex);
    }
}

void HostRecordLease::forget(NvComputer* computer)
{
    LeaseRegistry& r = registry();
    QMutexLocker locker(&r.mutex);
    r.records.remove(computer);
}
