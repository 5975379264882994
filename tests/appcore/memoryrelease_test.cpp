// Memory handed back to the system: what a thread frees below a block that
// is still in use stays resident until the allocator is asked for it, and the
// pages of a mapped file until the process says it can do without them.
#include "platform/memoryrelease.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mman.h>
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

// A file's read-only mapping whose pages have all been read, as a library's
// code is once it has run.
struct ReadMapping {
    void* address = MAP_FAILED;
    size_t bytes = 0;
};

ReadMapping mapAndRead(const QString& path, size_t bytes, bool writable)
{
    const QByteArray name = path.toLocal8Bit();
    const int file = open(name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(file, 0);
    std::vector<char> chunk(1 << 20, 7);
    for (size_t written = 0; written < bytes; written += chunk.size()) {
        EXPECT_EQ(write(file, chunk.data(), chunk.size()), ssize_t(chunk.size()));
    }
    // Clean pages, as a library's are: nothing has to be written back.
    fsync(file);
    ReadMapping mapping;
    mapping.bytes = bytes;
    mapping.address = mmap(nullptr, bytes, PROT_READ | (writable ? PROT_WRITE : 0), MAP_PRIVATE, file, 0);
    close(file);
    EXPECT_NE(mapping.address, MAP_FAILED);
    if (mapping.address == MAP_FAILED) {
        return mapping;
    }
    const long page = sysconf(_SC_PAGESIZE);
    auto* bytesRead = static_cast<volatile char*>(mapping.address);
    long sum = 0;
    for (size_t offset = 0; offset < bytes; offset += size_t(page)) {
        if (writable) {
            bytesRead[offset] = 1;
        }
        sum += bytesRead[offset];
    }
    EXPECT_GT(sum, 0);
    return mapping;
}

struct MappedFileCase {
    const char* name;
    bool underPrefix;
    bool writable;
    bool released;
};

class MappedFilePages : public ::testing::TestWithParam<MappedFileCase>
{
};

TEST_P(MappedFilePages, OnlyReadOnlyPagesOfTheNamedFilesLeave)
{
    const MappedFileCase& c = GetParam();
    // In the build folder: a file system whose pages the kernel can drop
    // (a tmpfs file's could only go to swap).
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/memoryrelease-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    constexpr size_t kBytes = 32u << 20;
    const ReadMapping mapping = mapAndRead(folder.filePath(QStringLiteral("library.so")), kBytes, c.writable);
    ASSERT_NE(mapping.address, MAP_FAILED);

    const QString prefix = c.underPrefix ? folder.path() + QLatin1Char('/') : folder.path() + QStringLiteral("/other");
    const long before = residentKiB();
    Platform::releaseMappedFilePages({prefix});
    const long after = residentKiB();
    if (c.released) {
        EXPECT_GE(before - after, 24 * 1024) << "resident KiB " << before << " -> " << after;
    }
    else {
        EXPECT_LT(before - after, 4 * 1024) << "resident KiB " << before << " -> " << after;
    }
    munmap(mapping.address, mapping.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, MappedFilePages,
                         ::testing::Values(MappedFileCase{"ReadOnlyUnderThePrefix", true, false, true},
                                           MappedFileCase{"ReadOnlyElsewhere", false, false, false},
                                           // The process's own copies of the pages: only swap
                                           // could take them.
                                           MappedFileCase{"WritableUnderThePrefix", true, true, false}),
                         [](const ::testing::TestParamInfo<MappedFileCase>& info) { return info.param.name; });

} // namespace
