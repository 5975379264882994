// Reed-Solomon decode throughput of the client's codec, side by side in the
// same run with Intel ISA-L decoding the same blocks with the same matrix
// (ISA-L's decode tables are prepared outside the timed loop; the client's
// decoder solves its matrix inside every call, as it does when streaming).
// Throughput counts the data bytes of the block (data shards x 1,408 bytes).
#include "reedsolomon.h"

#include "cpuarch.h"

#include <benchmark/benchmark.h>
#include <isa-l/erasure_code.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kShardSize = 1408;

struct Scenario {
    int dataShards;
    int lostData;
};

const Scenario kScenarios[] = {{4, 1}, {4, 2}, {20, 2}, {20, 4}, {60, 10}, {200, 10}};

// One FEC block with as many parity shards as lost data shards, the lost
// shards spread over the block.
struct Block {
    ReedSolomonCodec* rs = nullptr;
    std::vector<std::vector<uint8_t>> shards;
    std::vector<uint8_t*> pointers;
    std::vector<uint8_t> marks;
    std::vector<std::vector<uint8_t>> original;

    explicit Block(Scenario s)
    {
        rs = reedSolomonCreate(s.dataShards, s.lostData);
        std::mt19937 rng(static_cast<uint32_t>(s.dataShards * 31 + s.lostData));
        shards.assign(rs->totalShards, std::vector<uint8_t>(kShardSize, 0));
        for (int j = 0; j < s.dataShards; j++) {
            for (auto& b : shards[j])
                b = static_cast<uint8_t>(rng());
        }
        for (int i = 0; i < rs->parityShards; i++) {
            for (int j = 0; j < s.dataShards; j++) {
                gfMultiplyAdd(shards[s.dataShards + i].data(), shards[j].data(), rs->parityMatrix[i * s.dataShards + j],
                              kShardSize);
            }
        }
        original = shards;
        marks.assign(rs->totalShards, 0);
        for (int l = 0; l < s.lostData; l++) {
            marks[l * s.dataShards / s.lostData] = 1;
        }
        for (auto& shard : shards)
            pointers.push_back(shard.data());
    }
    ~Block() { reedSolomonDestroy(rs); }

    bool restored() const
    {
        for (int j = 0; j < rs->dataShards; j++) {
            if (shards[j] != original[j])
                return false;
        }
        return true;
    }
};

void useKernels(Block& block, const GfKernels* kernels)
{
    if (kernels != nullptr) {
        block.rs->multiplyAdd = kernels->multiplyAdd;
        block.rs->multiply = kernels->multiply;
        block.rs->scale = kernels->scale;
        block.rs->dotProduct = kernels->dotProduct;
    }
}

void clientDecode(benchmark::State& state, Scenario s, const GfKernels* kernels)
{
    Block block(s);
    useKernels(block, kernels);
    for (auto _ : state) {
        int result =
            reedSolomonDecode(block.rs, block.pointers.data(), block.marks.data(), block.rs->totalShards, kShardSize);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    if (!block.restored()) {
        state.SkipWithError("client decode did not restore the block");
    }
    state.SetBytesProcessed(state.iterations() * s.dataShards * kShardSize);
}

using IsalEncodeFn = void (*)(int, int, int, unsigned char*, unsigned char**, unsigned char**);

// ISA-L's decode of a block: the decode rows of the inverted survivor matrix
// and their tables, prepared once, outside any timing.
struct IsalDecoder {
    std::vector<uint8_t> tables;
    std::vector<uint8_t*> sources, outputs;
    int dataShards = 0;
    bool singular = false;

    IsalDecoder(Block& block, Scenario s) : dataShards(s.dataShards)
    {
        const int k = s.dataShards, m = s.lostData;

        // Full generator: identity over the data, then the client's parity matrix.
        std::vector<uint8_t> generator((k + m) * k, 0);
        for (int i = 0; i < k; i++)
            generator[i * k + i] = 1;
        std::memcpy(&generator[k * k], block.rs->parityMatrix, m * k);

        // The same survivors the client's decoder uses: the present data shards
        // and the first parity shards.
        std::vector<int> survivors, lost;
        for (int i = 0; i < k; i++)
            (block.marks[i] ? lost : survivors).push_back(i);
        for (int i = k; i < k + m && static_cast<int>(survivors.size()) < k; i++) {
            if (!block.marks[i])
                survivors.push_back(i);
        }
        std::vector<uint8_t> square(k * k), inverse(k * k);
        for (int r = 0; r < k; r++)
            std::memcpy(&square[r * k], &generator[survivors[r] * k], k);
        if (gf_invert_matrix(square.data(), inverse.data(), k) != 0) {
            singular = true;
            return;
        }
        std::vector<uint8_t> decodeRows(lost.size() * k);
        for (size_t j = 0; j < lost.size(); j++)
            std::memcpy(&decodeRows[j * k], &inverse[lost[j] * k], k);
        tables.resize(32 * k * lost.size());
        ec_init_tables(k, static_cast<int>(lost.size()), decodeRows.data(), tables.data());

        for (int idx : survivors)
            sources.push_back(block.shards[idx].data());
        for (int idx : lost)
            outputs.push_back(block.shards[idx].data());
    }

    void decode(IsalEncodeFn encode)
    {
        encode(kShardSize, dataShards, static_cast<int>(outputs.size()), tables.data(), sources.data(), outputs.data());
    }
};

void isalDecode(benchmark::State& state, Scenario s, IsalEncodeFn encode)
{
    Block block(s);
    IsalDecoder isal(block, s);
    if (isal.singular) {
        state.SkipWithError("singular decode matrix");
        return;
    }
    for (auto _ : state) {
        isal.decode(encode);
        benchmark::ClobberMemory();
    }
    if (!block.restored()) {
        state.SkipWithError("ISA-L decode did not restore the block");
    }
    state.SetBytesProcessed(state.iterations() * s.dataShards * kShardSize);
}

// ISA-L's own entry points per instruction set (the AVX-512 one is exported
// but not declared in its header), beside the client's level of the same set.
extern "C" void ec_encode_data_avx512(int len, int k, int rows, unsigned char* gftbls, unsigned char** data,
                                      unsigned char** coding);

struct LevelPair {
    const char* client;
    IsalEncodeFn isal;
    GfKernelLevel level;
    bool available() const { return gfKernelsForLevel(level) != nullptr; }
};

const LevelPair kLevelPairs[] = {
    {"scalar", ec_encode_data_base, GF_KERNELS_SCALAR},
#if CORVANTIS_ARCH_X86_64
    {"ssse3", ec_encode_data_sse, GF_KERNELS_SSSE3},
    {"avx2", ec_encode_data_avx2, GF_KERNELS_AVX2},
    {"avx512bw", ec_encode_data_avx512, GF_KERNELS_AVX512},
#endif
};

// The client and ISA-L at the same level in alternating bursts on blocks of
// their own, each burst timed by itself and the order swapped every time. A
// stretch in which the machine runs slower (shared caches, another tenant)
// then falls on both sides of a pair alike, where two runs taken seconds
// apart can each land in a different one. Reports the median of the pairs'
// ratios, client throughput over ISA-L's, as the counter "ratio".
void pairedDecode(benchmark::State& state, Scenario s, const LevelPair* pair)
{
    Block clientBlock(s), isalBlock(s);
    useKernels(clientBlock, gfKernelsForLevel(pair->level));
    IsalDecoder isal(isalBlock, s);
    if (isal.singular) {
        state.SkipWithError("singular decode matrix");
        return;
    }
    // About 0.1 to 0.5 ms a burst: far above the clock's cost, far below the
    // slow stretches.
    const int burst = std::max(16, 4096 / s.dataShards);
    using Clock = std::chrono::steady_clock;
    auto timeClient = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < burst; i++) {
            int result = reedSolomonDecode(clientBlock.rs, clientBlock.pointers.data(), clientBlock.marks.data(),
                                           clientBlock.rs->totalShards, kShardSize);
            benchmark::DoNotOptimize(result);
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto timeIsal = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < burst; i++) {
            isal.decode(pair->isal);
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> ratios;
    bool clientFirst = true;
    for (auto _ : state) {
        double clientSeconds = 0, isalSeconds = 0;
        if (clientFirst) {
            clientSeconds = timeClient();
            isalSeconds = timeIsal();
        }
        else {
            isalSeconds = timeIsal();
            clientSeconds = timeClient();
        }
        clientFirst = !clientFirst;
        ratios.push_back(isalSeconds / clientSeconds);
        state.SetIterationTime(clientSeconds + isalSeconds);
    }
    if (!clientBlock.restored() || !isalBlock.restored()) {
        state.SkipWithError("a decode did not restore its block");
        return;
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}

std::string label(Scenario s)
{
    return std::to_string(s.dataShards) + "/" + std::to_string(s.lostData);
}

// Keeps each case's throughput so that the ratios can be printed at the end:
// with repetitions the median of them (one slow or fast run then moves no
// ratio), without the single run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> bytesPerSecond;
    std::map<std::string, double> pairedRatio;
    int64_t medianOf = 0;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end() && !run.error_occurred &&
                (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1)) {
                pairedRatio[run.run_name.function_name] = ratio->second.value;
                if (run.run_type == Run::RT_Aggregate)
                    medianOf = run.repetitions;
            }
            auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end() || run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    bytesPerSecond[run.run_name.function_name] = it->second.value;
                    medianOf = run.repetitions;
                }
            }
            else if (run.repetitions <= 1) {
                bytesPerSecond[run.run_name.function_name] = it->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::string basis() const
    {
        return medianOf > 1 ? "medians of " + std::to_string(medianOf) + " repetitions, ratio of the medians"
                            : "one run each";
    }
};

} // namespace

int main(int argc, char** argv)
{
    // "client" runs the kernels the codec picks; "client-<level>" forces each
    // instruction-set level this processor has, for machines without the best.
    std::vector<const GfKernels*> levels;
    for (int level = 0; level < GF_KERNELS_LEVEL_COUNT; level++) {
        if (const GfKernels* k = gfKernelsForLevel(static_cast<GfKernelLevel>(level)))
            levels.push_back(k);
    }
    for (Scenario s : kScenarios) {
        benchmark::RegisterBenchmark(("client/" + label(s)).c_str(), clientDecode, s, nullptr);
        benchmark::RegisterBenchmark(("isal/" + label(s)).c_str(), isalDecode, s, ec_encode_data);
        for (const LevelPair& pair : kLevelPairs) {
            if (pair.available()) {
                benchmark::RegisterBenchmark(("isal-" + std::string(pair.client) + "/" + label(s)).c_str(), isalDecode,
                                             s, pair.isal);
            }
        }
        for (const GfKernels* k : levels) {
            benchmark::RegisterBenchmark((std::string("client-") + k->name + "/" + label(s)).c_str(), clientDecode, s,
                                         k);
        }
        for (const LevelPair& pair : kLevelPairs) {
            if (pair.available()) {
                benchmark::RegisterBenchmark(("pair-" + std::string(pair.client) + "/" + label(s)).c_str(),
                                             pairedDecode, s, &pair)
                    ->UseManualTime();
            }
        }
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRS decode, shard size %d bytes, MB/s of block data (%s); the codec picks \"%s\"\n", kShardSize,
                reporter.basis().c_str(), gfBestKernels()->name);
    std::printf("%-10s %-14s %12s %12s %8s\n", "data/lost", "kernels", "client", "ISA-L", "ratio");
    for (Scenario s : kScenarios) {
        auto isal = reporter.bytesPerSecond.find("isal/" + label(s));
        if (isal == reporter.bytesPerSecond.end())
            continue;
        for (const GfKernels* k : levels) {
            auto client = reporter.bytesPerSecond.find(std::string("client-") + k->name + "/" + label(s));
            if (client == reporter.bytesPerSecond.end())
                continue;
            std::printf("%-10s %-14s %12.0f %12.0f %8.2f\n", label(s).c_str(), k->name, client->second / 1e6,
                        isal->second / 1e6, client->second / isal->second);
        }
    }
    std::printf("\nEach level against ISA-L held to the same instruction set (%s)\n", reporter.basis().c_str());
    std::printf("%-10s %-14s %12s %12s %8s\n", "data/lost", "level", "client", "ISA-L", "ratio");
    for (const LevelPair& pair : kLevelPairs) {
        for (Scenario s : kScenarios) {
            auto client = reporter.bytesPerSecond.find(std::string("client-") + pair.client + "/" + label(s));
            auto isal = reporter.bytesPerSecond.find(std::string("isal-") + pair.client + "/" + label(s));
            if (client == reporter.bytesPerSecond.end() || isal == reporter.bytesPerSecond.end())
                continue;
            std::printf("%-10s %-14s %12.0f %12.0f %8.2f\n", label(s).c_str(), pair.client, client->second / 1e6,
                        isal->second / 1e6, client->second / isal->second);
        }
    }
    const std::string pairedBasis =
        reporter.medianOf > 1 ? "; median of " + std::to_string(reporter.medianOf) + " repetitions" : "";
    std::printf("\nEach level against ISA-L at the same level in alternating bursts (the median pair's ratio%s)\n",
                pairedBasis.c_str());
    std::printf("%-10s %-14s %8s\n", "data/lost", "level", "ratio");
    for (const LevelPair& pair : kLevelPairs) {
        for (Scenario s : kScenarios) {
            auto ratio = reporter.pairedRatio.find("pair-" + std::string(pair.client) + "/" + label(s));
            if (ratio != reporter.pairedRatio.end())
                std::printf("%-10s %-14s %8.2f\n", label(s).c_str(), pair.client, ratio->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
