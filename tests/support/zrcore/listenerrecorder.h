// Records the stage failures a connection reports through its listener.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace zrtest {

// Stage callbacks seen by the listener.
struct ListenerRecord {
    std::mutex mutex;
    std::vector<std::pair<int, int>> failures; // stage, error
};
inline ListenerRecord& listenerRecord()
{
    static ListenerRecord record;
    return record;
}
inline void recordStageFailed(int stage, int error)
{
    std::lock_guard<std::mutex> lock(listenerRecord().mutex);
    listenerRecord().failures.emplace_back(stage, error);
}

} // namespace zrtest
