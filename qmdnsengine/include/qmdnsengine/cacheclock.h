// Time as a record cache sees it: a monotonic clock in milliseconds, so that
// a change of the system clock moves no schedule, and one single-shot wake-up.
// Caches use the steady clock unless a test hands them a clock it moves by hand.
#pragma once

#include <QObject>
#include <QTimer>

namespace QMdnsEngine {

class CacheClock : public QObject
{
    Q_OBJECT

public:
    explicit CacheClock(QObject* parent = nullptr);

    virtual qint64 now() const = 0;
    // Emits timeout once, delay ms from now; replaces an earlier request.
    virtual void start(int delay) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

// The steady clock and a QTimer.
class SteadyCacheClock : public CacheClock
{
    Q_OBJECT

public:
    explicit SteadyCacheClock(QObject* parent = nullptr);

    qint64 now() const override;
    void start(int delay) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer timer;
};

} // namespace QMdnsEngine
