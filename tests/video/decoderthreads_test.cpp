// The software decoder's thread count: the CPUs the process may use (its
// affinity, cgroup and job-object quotas) and the codecs and sizes where
// more threads pay.
#include "platform/processcpus.h"
#include "streaming/video/decoderthreads.h"

#include <zrcore.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The thread count the software decoder gets comes from two pieces. One is how many CPUs the
// process may really use: its affinity mask, capped by a cgroup or job-object quota. The other is
// a per-codec rule about sizes. These tests drive the parsing helpers with literal file contents,
// so no real cgroup is needed.
TEST(ProcessCpus, CgroupQuotaFiles)
{
    // Each row is the text of a cgroup v2 cpu.max file and the CPU count it should yield, or none
    // when there is no limit or the text can't be parsed.
    struct Case {
        const char* cpuMax;
        // The count is the quota divided by the period, rounded up. For example, 150000/100000 =
        // 1.5 becomes 2. A "max" quota, a negative quota, a zero period, a missing or extra field,
        // an exponent and a quota too large to parse all give no limit.
        std::optional<int> cpus;
    } cases[] = {
        {"max 100000\n", std::nullopt},
        {"100000 100000\n", 1},
        {"50000 100000\n", 1},  // half a CPU still needs one thread
        {"150000 100000\n", 2}, // rounded up
        {"300000 100000\n", 3},
        {"  400000 100000  \n", 4},
        {"-1 100000\n", std::nullopt},
        {"100000 0\n", std::nullopt},
        {"100000\n", std::nullopt},
        {"", std::nullopt},
        {"max", std::nullopt},
        {"1e5 100000", std::nullopt},
        {"100000 100000 5", std::nullopt},
        {"99999999999999999999 100000", std::nullopt},
    };
    for (const Case& c : cases) {
        // The raw file text names the failing row.
        SCOPED_TRACE(c.cpuMax);
        EXPECT_EQ(Platform::cpusOfCgroupCpuMax(c.cpuMax), c.cpus);
    }

    // The cgroup v1 form keeps the quota and the period in two files. A quota of -1 means
    // unlimited. The same ceiling applies: 250000/100000 = 2.5 becomes 3. An empty period or a
    // non-numeric quota yields no limit.
    struct CfsCase {
        const char* quota;
        const char* period;
        std::optional<int> cpus;
    } cfsCases[] = {
        {"-1\n", "100000\n", std::nullopt}, {"250000\n", "100000\n", 3},          {"200000\n", "100000\n", 2},
        {"200000\n", "\n", std::nullopt},   {"lots\n", "100000\n", std::nullopt},
    };
    for (const CfsCase& c : cfsCases) {
        SCOPED_TRACE(std::string(c.quota) + "/" + c.period);
        EXPECT_EQ(Platform::cpusOfCfsQuota(c.quota, c.period), c.cpus);
    }
}

TEST(ProcessCpus, JobObjectCpuRate)
{
    // The rate is in hundredths of a percent of the whole machine. For a hard cap, 3000 on 8 CPUs
    // is 0.30 × 8 = 2.4, which rounds up to 3. Even a rate of 1 yields one CPU.
    constexpr unsigned kEnable = 0x1, kWeightBased = 0x2, kHardCap = 0x4, kMinMax = 0x10;
    struct Case {
        const char* name;
        unsigned flags;
        unsigned rate;
        int systemCpus;
        // For the min/max kind, the maximum rate sits in the high 16 bits and the low bits are
        // ignored here. In the 7500 row, 75% of 4 CPUs gives 3. Weight-based rates and flags
        // without the enable bit or without a kind impose no cap.
        std::optional<int> cpus;
    } cases[] = {
        {"hard cap of half of 8 CPUs", kEnable | kHardCap, 5000, 8, 4},
        {"hard cap of 37.5% of 8 CPUs", kEnable | kHardCap, 3750, 8, 3},
        {"hard cap of 30% of 8 CPUs, rounded up", kEnable | kHardCap, 3000, 8, 3},
        {"the whole machine", kEnable | kHardCap, 10000, 6, 6},
        {"a hundredth of a percent", kEnable | kHardCap, 1, 8, 1},
        {"maximum rate of 75% of 4 CPUs", kEnable | kMinMax, (7500u << 16) | 1000u, 4, 3},
        {"weights cap nothing", kEnable | kWeightBased, 5, 8, std::nullopt},
        {"not enabled", kHardCap, 5000, 8, std::nullopt},
        {"enabled without a kind", kEnable, 5000, 8, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Platform::cpusOfJobCpuRate(c.flags, c.rate, c.systemCpus), c.cpus);
    }
}

TEST(ProcessCpus, LowestLimitWins)
{
    // The smaller of the affinity count and the quota wins, and a missing quota leaves the
    // affinity count. The result never drops below one, so a zero count becomes 1.
    EXPECT_EQ(Platform::combineCpuLimits(8, std::nullopt), 8);
    EXPECT_EQ(Platform::combineCpuLimits(8, 3), 3);
    EXPECT_EQ(Platform::combineCpuLimits(2, 5), 2);
    EXPECT_EQ(Platform::combineCpuLimits(0, std::nullopt), 1);
}

// A child pinned to some of this process's CPUs counts only those (as
// `taskset -c 0-2` does to a whole program).
TEST(ProcessCpus, AffinityOfThisProcess)
{
    cpu_set_t own;
    ASSERT_EQ(sched_getaffinity(0, sizeof(own), &own), 0);
    const int ownCpus = CPU_COUNT(&own);
    ASSERT_GE(Platform::usableCpuCount(), 1);
    // The usable count can only be lower than the affinity's CPU count, because a quota on the
    // test machine may cut it further.
    ASSERT_LE(Platform::usableCpuCount(), ownCpus);
    // Without a quota here, the count is the affinity's.
    const bool quotaHere = Platform::usableCpuCount() < ownCpus;

    // Pins a child to 1, 2 and 3 CPUs, skipping any count this process can't supply.
    for (int wanted : {1, 2, 3}) {
        if (wanted > ownCpus) {
            continue;
        }
        SCOPED_TRACE(wanted);
        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        // Takes the first `wanted` CPUs that this process is allowed, so the child's mask is a
        // subset of the parent's and setting it can succeed.
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < wanted; cpu++) {
            if (CPU_ISSET(cpu, &own)) {
                CPU_SET(cpu, &pinned);
                taken++;
            }
        }
        // A child process is used so that narrowing the affinity never affects the test runner
        // itself.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Exit code 100 marks a failed affinity call. It can't equal a wanted count of at most
            // 3, so the check below fails. _exit keeps the forked copy from running the test
            // framework's exit handlers.
            if (sched_setaffinity(0, sizeof(pinned), &pinned) != 0) {
                _exit(100);
            }
            // The count travels back as the exit status. That works because it fits in the 0-255
            // range an exit status carries.
            _exit(Platform::usableCpuCount());
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const int counted = WEXITSTATUS(status);
        // With a quota present, the child's count may be lower than its pinned CPUs, so only the
        // range is checked.
        if (quotaHere) {
            EXPECT_GE(counted, 1);
            EXPECT_LE(counted, wanted);
        }
        else {
            EXPECT_EQ(counted, wanted);
        }
    }
}

TEST(DecoderThreads, ByCodecSizeAndCpus)
{
    struct Case {
        const char* name;
        int usableCpus;
        int videoFormat;
        int width;
        int height;
        // The expected threads come from the codec, the frame size and the usable CPU count.
        int threads;
    } cases[] = {
        {"H.264 1080p, 8 CPUs", 8, VIDEO_FORMAT_H264, 1920, 1080, 1},
        {"H.264 4K, 8 CPUs", 8, VIDEO_FORMAT_H264, 3840, 2160, 1},
        {"H.264 High 4:4:4 4K", 8, VIDEO_FORMAT_H264_HIGH8_444, 3840, 2160, 1},
        {"HEVC 720p, 8 CPUs", 8, VIDEO_FORMAT_H265, 1280, 720, 1},
        {"HEVC 1080p, 8 CPUs", 8, VIDEO_FORMAT_H265, 1920, 1080, 1},
        {"HEVC just above 1080p", 8, VIDEO_FORMAT_H265, 1920, 1200, 4},
        {"HEVC 4K, 8 CPUs", 8, VIDEO_FORMAT_H265, 3840, 2160, 4},
        {"HEVC 4K, 3 CPUs", 3, VIDEO_FORMAT_H265, 3840, 2160, 3},
        {"HEVC Main 10 4K, 2 CPUs", 2, VIDEO_FORMAT_H265_MAIN10, 3840, 2160, 2},
        {"AV1 1080p, 8 CPUs", 8, VIDEO_FORMAT_AV1_MAIN8, 1920, 1080, 1},
        {"AV1 4K, 8 CPUs", 8, VIDEO_FORMAT_AV1_MAIN8, 3840, 2160, 4},
        {"AV1 4K, 2 CPUs", 2, VIDEO_FORMAT_AV1_MAIN8, 3840, 2160, 2},
        {"no CPU counted", 0, VIDEO_FORMAT_H265, 3840, 2160, 1},
        {"a codec without rules", 8, VIDEO_FORMAT_PYROWAVE, 1920, 1080, 4},
        {"a codec without rules, 3 CPUs", 3, VIDEO_FORMAT_PYROWAVE, 1920, 1080, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(softwareDecoderThreads(c.usableCpus, c.videoFormat, c.width, c.height), c.threads);
    }
}

} // namespace
