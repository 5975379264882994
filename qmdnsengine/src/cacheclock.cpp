/*
 * Supplies the time source for the cache. SteadyCacheClock reads a monotonic millisecond count and
 * drives a single-shot QTimer, whose expiry it re-emits as the clock's own timeout signal.
 */
#include <qmdnsengine/cacheclock.h>

#include <QTimer>

#include <chrono>

namespace QMdnsEngine {

CacheClock::CacheClock(QObject* parent) : QObject(parent) {}

SteadyCacheClock::SteadyCacheClock(QObject* parent) : CacheClock(parent), timer(this)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &CacheClock::timeout);
}

qint64 SteadyCacheClock::now() const
{
    // The value counts from an unspecified epoch, so only differences between two calls mean
    // anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SteadyCacheClock::start(int delay)
{
    timer.start(delay);
}

void SteadyCacheClock::stop()
{
    timer.stop();
}

bool SteadyCacheClock::isActive() const
{
    return timer.isActive();
}

} // namespace QMdnsEngine
