// Freed memory handed back to the system: what a thread frees below a block
// that is still in use stays resident until the allocator is asked for it.
#include "platform/memoryrelease.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace {

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(MemoryRelease, PagesFreedBelowALiveBlockLeaveTheProcess)
{
    // Under the allocator's threshold for blocks of their own, so they come
    // from the thread's heap.
    constexpr size_t kBlockBytes = 64 * 1024;
    constexpr size_t kBlocks = 640; // 40 MiB
    void* keeper = nullptr;
    std::thread worker([&keeper] {
        // Made first, so that no small block it leaves behind can take the
        // keeper's place below the others.
        std::vector<void*> blocks;
        blocks.reserve(kBlocks);
        for (size_t i = 0; i < kBlocks; i++) {
            void* block = std::malloc(kBlockBytes);
            ASSERT_NE(block, nullptr);
            std::memset(block, 1, kBlockBytes);
            // Seen as used: the compiler may not leave out the writes, nor
            // the blocks with them.
            asm volatile("" : : "r"(block) : "memory");
            blocks.push_back(block);
        }
        // Above them all: the heap cannot shrink from its top.
        keeper = std::malloc(64);
        asm volatile("" : : "r"(keeper) : "memory");
        for (void* block : blocks) {
            std::free(block);
        }
    });
    worker.join();

    const long before = residentKiB();
    Platform::releaseFreedMemory();
    const long after = residentKiB();
    EXPECT_GE(before - after, 30 * 1024) << "resident KiB " << before << " -> " << after;
    std::free(keeper);
}

} // namespace
