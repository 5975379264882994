// Counts the background tasks of one host manager, so that the manager is
// not destroyed under a running task.
#pragma once

#include <QMutex>
#include <QWaitCondition>

class HostTaskTracker
{
public:
    // Held by every task from its creation to its end.
    class Token
    {
    public:
        explicit Token(HostTaskTracker* tracker);
        ~Token();
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;

    private:
        HostTaskTracker* m_Tracker;
    };

    // Waits until no token is held any more.
    void waitForTasks();

private:
    QMutex m_Mutex;
    QWaitCondition m_TasksDone;
    int m_Running = 0;
};
