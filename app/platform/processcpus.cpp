/*
 * Turns CPU limits read elsewhere into a whole number of CPUs: a cgroup v2 cpu.max line, cgroup v1
 * quota and period, or a Windows job CPU rate. Each parser checks its text or flags, then reduces
 * to a quota and a period for cpusOfQuota. combineCpuLimits then takes the smaller of the affinity
 * count and that quota.
 */
#include "platform/processcpus.h"

#include <algorithm>
#include <charconv>

namespace Platform {

namespace {

std::string_view trimmed(std::string_view text)
{
    // Only space, tab, newline and carriage return count as blank.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<long long> wholeNumber(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, trailing characters ("100ms") and values outside long long all give nullopt. A
    // sign is accepted, so "-1" parses and cpusOfQuota then rejects it.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> cpusOfQuota(long long quota, long long period)
{
    if (quota <= 0 || period <= 0) {
        return std::nullopt;
    }
    // Rounded up: 1.5 CPUs of quota keep two threads busy part of the time.
    const long long cpus = quota / period + (quota % period != 0 ? 1 : 0);
    // Capped at 1048576 so the cast to int cannot overflow. Example: 150000 quota over 100000
    // period gives 1 + 1 = 2.
    return int(std::min<long long>(cpus, 1 << 20));
}

std::optional<int> cpusOfCgroupCpuMax(std::string_view text)
{
    text = trimmed(text);
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view quotaText = text.substr(0, space);
    const std::optional<long long> period = wholeNumber(trimmed(text.substr(space + 1)));
    // "max 100000" means no quota and gives nullopt. "200000 100000" gives 2.
    if (quotaText == "max" || !period) {
        return std::nullopt;
    }
    const std::optional<long long> quota = wholeNumber(quotaText);
    if (!quota) {
        return std::nullopt;
    }
    return cpusOfQuota(*quota, *period);
}

std::optional<int> cpusOfCfsQuota(std::string_view quotaText, std::string_view periodText)
{
    const std::optional<long long> quota = wholeNumber(trimmed(quotaText));
    const std::optional<long long> period = wholeNumber(trimmed(periodText));
    if (!quota || !period) {
        return std::nullopt;
    }
    return cpusOfQuota(*quota, *period);
}

std::optional<int> cpusOfJobCpuRate(unsigned controlFlags, unsigned rateField, int systemCpus)
{
    constexpr unsigned kEnable = 0x1;
    constexpr unsigned kWeightBased = 0x2;
    constexpr unsigned kHardCap = 0x4;
    constexpr unsigned kMinMaxRate = 0x10;
    constexpr long long kWholeMachine = 10000;  // 100% in hundredths of a percent
    // Weight-based rates limit nothing absolute, so they give no count.
    if (!(controlFlags & kEnable) || (controlFlags & kWeightBased)) {
        return std::nullopt;
    }
    long long rate = 0;
    if (controlFlags & kMinMaxRate) {
        rate = rateField >> 16;  // the maximum, after the minimum's 16 bits
    }
    else if (controlFlags & kHardCap) {
        rate = rateField;
    }
    // If neither rate flag is set, rate stays 0 and cpusOfQuota answers nullopt. Example: a hard
    // cap of 5000 on 8 CPUs gives 40000 / 10000 = 4.
    return cpusOfQuota(rate * std::max(systemCpus, 1), kWholeMachine);
}

int combineCpuLimits(int affinityCpus, std::optional<int> quotaCpus)
{
    int cpus = std::max(affinityCpus, 1);
    if (quotaCpus) {
        cpus = std::min(cpus, *quotaCpus);
    }
    // Never below one. Affinity 0 with no quota gives 1; affinity 16 with quota 2 gives 2.
    return std::max(cpus, 1);
}

}  // namespace Platform
