// How many CPUs this process may really use: the CPUs its affinity allows,
// fewer when a CPU quota caps the process (a cgroup's cpu.max or CFS quota on
// Linux, a job object's CPU rate on Windows). The machine's online CPU count
// is no answer: a process pinned to three of eight CPUs gets three.
#pragma once

#include <optional>
#include <string_view>

namespace Platform {

// At least 1.
int usableCpuCount();

// The pieces, portable so that they are tested everywhere.

// CPUs a quota of `quota` microseconds in every `period` gives, rounded up;
// nullopt when there is no quota (either value not positive).
std::optional<int> cpusOfQuota(long long quota, long long period);

// A cgroup v2 cpu.max file ("max 100000" or "150000 100000"): the CPUs its
// quota gives, nullopt for no quota or text that is not a cpu.max line.
std::optional<int> cpusOfCgroupCpuMax(std::string_view text);

// cgroup v1's cpu.cfs_quota_us and cpu.cfs_period_us ("-1" is no quota).
std::optional<int> cpusOfCfsQuota(std::string_view quotaText, std::string_view periodText);

// A Windows job object's CPU rate (JOBOBJECT_CPU_RATE_CONTROL_INFORMATION's
// flags and rate field; rates in hundredths of a percent of all `systemCpus`):
// a hard cap, or the maximum of a minimum/maximum rate, in CPUs rounded up;
// nullopt when the rate does not cap (off, or weight-based).
std::optional<int> cpusOfJobCpuRate(unsigned controlFlags, unsigned rateField, int systemCpus);

// The lowest of the affinity's CPUs and the quotas found (each nullopt when
// absent), at least 1.
int combineCpuLimits(int affinityCpus, std::optional<int> quotaCpus);

}  // namespace Platform
