// Keeps a host record alive for the background work that uses it.
//
// Pool tasks (pairing, quit, wake, box-art downloads) get a record pointer on
// the main thread and use it later on another thread. A lease taken when the
// task is made holds the record; the host deletion retires the record and
// waits until every lease is returned before it frees it. A retired record
// can no longer be leased.
#pragma once

class NvComputer;

class HostRecordLease
{
public:
    // Takes a lease on computer; invalid when computer is null or retired.
    explicit HostRecordLease(NvComputer* computer);
    HostRecordLease(HostRecordLease&& other) noexcept;
    HostRecordLease& operator=(HostRecordLease&&) = delete;
    HostRecordLease(const HostRecordLease&) = delete;
    HostRecordLease& operator=(const HostRecordLease&) = delete;
    ~HostRecordLease();

    bool isValid() const { return m_Computer != nullptr; }
    NvComputer* computer() const { return m_Computer; }

    // Refuses new leases on computer and waits for the held ones to end.
    // The caller then frees the record and calls forget().
    static void retireAndWait(NvComputer* computer);
    // Drops what is known about a freed record, so that a new record at the
    // same address starts afresh.
    static void forget(NvComputer* computer);

private:
    NvComputer* m_Computer;
};
