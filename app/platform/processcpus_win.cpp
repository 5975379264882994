// CPUs of the process's affinity mask, capped by the CPU rate of the job
// object the process runs in, where one caps it.
#include "platform/processcpus.h"

#include <windows.h>

#include <bit>

namespace Platform {

int usableCpuCount()
{
    const int systemCpus = int(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
    int cpus = systemCpus;
    DWORD_PTR processMask = 0;
    DWORD_PTR systemMask = 0;
    // A process that spans several processor groups gets a zero mask.
    if (GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) &&
        processMask != 0) {
        cpus = std::popcount(static_cast<unsigned long long>(processMask));
    }

    // A null handle asks about the job the process belongs to; outside a job
    // the call fails and nothing caps the process.
    JOBOBJECT_CPU_RATE_CONTROL_INFORMATION rate = {};
    std::optional<int> quota;
    if (QueryInformationJobObject(nullptr, JobObjectCpuRateControlInformation, &rate, sizeof(rate),
                                  nullptr)) {
        quota = cpusOfJobCpuRate(rate.ControlFlags, rate.CpuRate, systemCpus);
    }
    return combineCpuLimits(cpus, quota);
}

}  // namespace Platform
