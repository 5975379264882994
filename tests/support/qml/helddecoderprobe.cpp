/*
 * Holds decoder probes at one process-wide Gate: hold() closes it with a time limit, and the next
 * probe the factory runs waits under its mutex until release() opens it or the limit passes. That
 * probe reopens the gate as it leaves, so at most one probe waits per hold; every probe answers no
 * decoder.
 */
#include "helddecoderprobe.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool closed = false;
    bool waiting = false;
    std::chrono::milliseconds limit{0};
};

Gate& gate()
{
    static Gate instance;
    return instance;
}

} // namespace

namespace HeldDecoderProbe {

DecoderProbe::Factory factory()
{
    return [](int, int, std::unique_ptr<IVideoDecoder>&) {
        Gate& held = gate();
        std::unique_lock lock(held.mutex);
        if (held.closed) {
            held.waiting = true;
            // The limit keeps a page that never waits from hanging the run.
            held.opened.wait_for(lock, held.limit, [&held] { return !held.closed; });
            held.closed = false;
            held.waiting = false;
        }
        return false;
    };
}

void hold(int limitMs)
{
    std::lock_guard lock(gate().mutex);
    gate().closed = true;
    gate().limit = std::chrono::milliseconds(limitMs);
}

bool waiting()
{
    std::lock_guard lock(gate().mutex);
    return gate().waiting;
}

void release()
{
    {
        std::lock_guard lock(gate().mutex);
        gate().closed = false;
    }
    gate().opened.notify_all();
}

} // namespace HeldDecoderProbe
