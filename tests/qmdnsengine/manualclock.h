// A cache clock that moves only when the test says so; the wake-up fires
// when time reaches it.
#pragma once

#include <qmdnsengine/cacheclock.h>

#include <QList>

class ManualClock : public QMdnsEngine::CacheClock
{
public:
    qint64 now() const override { return current; }
    void start(int delay) override
    {
        deadline = current + delay;
        active = true;
        delays.append(delay);
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }

    // Time runs to target with the timer firing at each of its deadlines.
    void runUntil(qint64 target)
    {
        while (active && deadline <= target) {
            current = deadline;
            active = false;
            emit timeout();
        }
        current = target;
    }
    // Time jumps to target and a late timer fires once (a blocked event loop).
    void jumpTo(qint64 target)
    {
        current = target;
        if (active && deadline <= current) {
            active = false;
            emit timeout();
        }
    }

    qint64 current = 5'000'000;
    qint64 deadline = 0;
    bool active = false;
    QList<int> delays;
};
