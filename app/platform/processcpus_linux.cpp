// CPUs of the affinity mask (sched_getaffinity), capped by the CPU quota of
// the process's cgroup and its ancestors: cgroup v2's cpu.max, or v1's CFS
// quota, at the usual mount points.
#include "platform/processcpus.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

namespace Platform {

namespace {

int affinityCpus()
{
    // The mask grows until the kernel takes it: machines may have more CPUs
    // than a cpu_set_t holds.
    for (int cpus = CPU_SETSIZE; cpus <= (1 << 18); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (set == nullptr) {
            break;
        }
        const size_t bytes = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(bytes, set);
        if (sched_getaffinity(0, bytes, set) == 0) {
            const int count = CPU_COUNT_S(bytes, set);
            CPU_FREE(set);
            return count;
        }
        const int error = errno;
        CPU_FREE(set);
        if (error != EINVAL) {
            break;
        }
    }
    return int(std::thread::hardware_concurrency());
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// This process's cgroup paths from /proc/self/cgroup: the unified (v2)
// hierarchy's ("0::/path") and the v1 cpu controller's ("N:cpu,cpuacct:/path").
struct CgroupPaths
{
    std::optional<std::string> unified;
    std::optional<std::string> cpu;
};

CgroupPaths cgroupPaths()
{
    CgroupPaths paths;
    std::istringstream lines(readFile("/proc/self/cgroup").value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find(':');
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            paths.unified = path;
            continue;
        }
        std::istringstream names(controllers);
        std::string name;
        while (std::getline(names, name, ',')) {
            if (name == "cpu") {
                paths.cpu = path;
            }
        }
    }
    return paths;
}

using QuotaOfFolder = std::optional<int> (*)(const std::string& folder);

// The lowest quota of the cgroup at `path` and of its ancestors up to the
// hierarchy's root (a parent's quota limits its children), in the first of
// `mounts` holding `markerFile`. A path that is not under the mount (another
// namespace's view) ends at the mount's root, which is then this process's
// own cgroup.
std::optional<int> lowestQuota(std::initializer_list<const char*> mounts, const char* markerFile,
                               std::string path, QuotaOfFolder quotaOf)
{
    for (const char* mount : mounts) {
        if (!exists(std::string(mount) + "/" + markerFile)) {
            continue;
        }
        std::optional<int> lowest;
        for (;;) {
            if (const std::optional<int> cpus = quotaOf(mount + (path == "/" ? "" : path))) {
                lowest = lowest ? std::min(*lowest, *cpus) : *cpus;
            }
            if (path.empty() || path == "/") {
                return lowest;
            }
            const size_t slash = path.rfind('/');
            path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
        }
    }
    return std::nullopt;
}

std::optional<int> unifiedQuotaOf(const std::string& folder)
{
    const std::optional<std::string> text = readFile(folder + "/cpu.max");
    return text ? cpusOfCgroupCpuMax(*text) : std::nullopt;
}

std::optional<int> cfsQuotaOf(const std::string& folder)
{
    const std::optional<std::string> quota = readFile(folder + "/cpu.cfs_quota_us");
    const std::optional<std::string> period = readFile(folder + "/cpu.cfs_period_us");
    return quota && period ? cpusOfCfsQuota(*quota, *period) : std::nullopt;
}

}  // namespace

int usableCpuCount()
{
    const CgroupPaths paths = cgroupPaths();
    std::optional<int> quota;
    if (paths.unified) {
        quota = lowestQuota({"/sys/fs/cgroup", "/sys/fs/cgroup/unified"}, "cgroup.controllers",
                            *paths.unified, unifiedQuotaOf);
    }
    if (paths.cpu) {
        const std::optional<int> v1 =
            lowestQuota({"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}, "cpu.cfs_period_us",
                        *paths.cpu, cfsQuotaOf);
        if (v1 && (!quota || *v1 < *quota)) {
            quota = v1;
        }
    }
    return combineCpuLimits(affinityCpus(), quota);
}

}  // namespace Platform
