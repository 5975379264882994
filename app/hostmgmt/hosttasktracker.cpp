/*
 * Counts live tasks under one mutex: each token adds one when built and takes one away when
 * destroyed, waking every waiter at zero, and waitForTasks blocks until the count is zero.
 */
#include "hostmgmt/hosttasktracker.h"

#include <QMutexLocker>

HostTaskTracker::Token::Token(HostTaskTracker* tracker) : m_Tracker(tracker)
{
    QMutexLocker locker(&tracker->m_Mutex);
    tracker->m_Running++;
}

HostTaskTracker::Token::~Token()
{
    QMutexLocker locker(&m_Tracker->m_Mutex);
    if (--m_Tracker->m_Running == 0) {
        m_Tracker->m_TasksDone.wakeAll();
    }
}

void HostTaskTracker::waitForTasks()
{
    QMutexLocker locker(&m_Mutex);
    while (m_Running > 0) {
        m_TasksDone.wait(&m_Mutex);
    }
}
