/*
 * Stores the running session in one atomic pointer, published with release ordering and read with
 * acquire ordering.
 */
#include "streaming/seam/activesession.h"

#include <atomic>

namespace {

std::atomic<ActiveSession*> s_Current{nullptr};

}  // namespace

ActiveSession* ActiveSession::current()
{
    return s_Current.load(std::memory_order_acquire);
}

void ActiveSession::setCurrent(ActiveSession* session)
{
    s_Current.store(session, std::memory_order_release);
}
