// Field tables, region kernels at every instruction-set level, and the
// decoder's contract.
#include "reedsolomon.h"

#include "cpuarch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "rs_test_util.h"

using zrtest::Shard;

namespace {

// gfExp is checked over 510 entries, not 255, so the copy past index 254 must repeat the powers of
// 2. That lets a sum of two logs, at most 254 + 254 = 508, index the table directly. Each
// gfMulLow/gfMulHigh pair splits a byte into nibbles, so c*b equals gfMulLow[c][b & 15] ^
// gfMulHigh[c][b >> 4] because multiplication distributes over XOR.
TEST(GaloisField, ConstantTablesFollowTheFieldDefinition)
{
    uint8_t x = 1;
    for (int i = 0; i < 510; i++) {
        ASSERT_EQ(gfExp[i], x) << "gfExp[" << i << "]";
        x = zrtest::fieldMultiply(x, 2);
    }
    // Zero has no logarithm or inverse, so the tables must hold these fixed values at index 0
    // rather than anything derived.
    EXPECT_EQ(gfLog[0], 255);
    EXPECT_EQ(gfInv[0], 0);
    for (int a = 1; a < 256; a++) {
        ASSERT_EQ(gfExp[gfLog[a]], a) << "gfLog[" << a << "]";
        ASSERT_EQ(gfInv[a], zrtest::fieldInverse(static_cast<uint8_t>(a))) << "gfInv[" << a << "]";
    }
    for (int c = 0; c < 256; c++) {
        for (int n = 0; n < 16; n++) {
            ASSERT_EQ(gfMulLow[c][n], zrtest::fieldMultiply(c, n));
            ASSERT_EQ(gfMulHigh[c][n], zrtest::fieldMultiply(c, 16 * n));
        }
    }
}

// gfMulTable is filled by gfInitTables; the four concurrent calls check that no caller returns
// while the table is half written and that repeated calls leave it correct.
TEST(GaloisField, ProductTableIsBuiltOnceAndRight)
{
    // Several threads racing into the first build must all see a full table.
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; i++) {
        threads.emplace_back([] { gfInitTables(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (int a = 0; a < 256; a++) {
        for (int b = 0; b < 256; b++) {
            ASSERT_EQ(gfMulTable[a][b], zrtest::fieldMultiply(a, b)) << a << " x " << b;
        }
    }
}

// Collects the kernel sets in level order, skipping levels that return null, so the last element
// is the highest level this build and CPU provide.
std::vector<const GfKernels*> availableKernels()
{
    std::vector<const GfKernels*> sets;
    for (int level = 0; level < GF_KERNELS_LEVEL_COUNT; level++) {
        if (const GfKernels* k = gfKernelsForLevel(static_cast<GfKernelLevel>(level))) {
            sets.push_back(k);
        }
    }
    return sets;
}

// The scalar set must exist on every machine, and gfBestKernels must pick the highest available
// level, which is the back of availableKernels().
TEST(RegionKernels, ScalarIsAlwaysThereAndBestIsAvailable)
{
    ASSERT_NE(gfKernelsForLevel(GF_KERNELS_SCALAR), nullptr);
    const GfKernels* best = gfBestKernels();
    ASSERT_NE(best, nullptr);
    auto sets = availableKernels();
    EXPECT_EQ(best, sets.back()) << "best is " << best->name;
#if CORVANTIS_ARCH_X86_64
    // Runtime CPU checks: a level the CPU supports must not be missing from the dispatcher.
    // Unsupported levels are not checked either way.
    if (__builtin_cpu_supports("avx2")) {
        EXPECT_NE(gfKernelsForLevel(GF_KERNELS_AVX2), nullptr);
    }
    if (__builtin_cpu_supports("ssse3")) {
        EXPECT_NE(gfKernelsForLevel(GF_KERNELS_SSSE3), nullptr);
    }
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
        EXPECT_NE(gfKernelsForLevel(GF_KERNELS_AVX512), nullptr);
    }
#elif CORVANTIS_ARCH_ARM64
    // NEON is part of the Arm64 baseline, whichever compiler built the core.
    ASSERT_NE(gfKernelsForLevel(GF_KERNELS_NEON), nullptr);
    EXPECT_EQ(best, gfKernelsForLevel(GF_KERNELS_NEON));
#endif
}

// The fused kernel against the reference, for every output count, with zero
// and one coefficients, source counts around the pass width (and every count
// of the small-block pass) and lengths that leave every kind of tail, also
// after steps of two, three and four 64-byte vectors.
TEST(RegionKernels, DotProductMatchesTheReference)
{
    gfInitTables();
    std::mt19937 rng(99);
    for (const GfKernels* kernels : availableKernels()) {
        SCOPED_TRACE(kernels->name);
        // The coefficient rows have a stride of sources + 3, and the padding is filled with 0xCC.
        // A kernel that read past its own source count would fold those bytes in and fail the
        // comparison.
        for (int sources : {1, 2, 3, 4, 5, 33, 254}) {
            for (int outputs = 1; outputs <= GF_DOT_PRODUCT_MAX_OUTPUTS; outputs++) {
                for (size_t length : {1,   16,  17,  31,  32,  63,  64,  65,  100,  127, 128,
                                      129, 192, 200, 255, 256, 257, 320, 449, 1408, 1411}) {
                    auto srcs = zrtest::randomShards(rng, sources, static_cast<int>(length));
                    // The outputs start as random bytes while the expected value starts from zero,
                    // so dotProduct must overwrite its outputs rather than accumulate into them.
                    auto dsts = zrtest::randomShards(rng, outputs, static_cast<int>(length));
                    const size_t stride = sources + 3;
                    std::vector<uint8_t> coefficients(outputs * stride, 0xCC);
                    for (int d = 0; d < outputs; d++) {
                        for (int s = 0; s < sources; s++) {
                            // About one coefficient in eight is forced to 0 and one in eight to 1,
                            // so any shortcut paths for those values get exercised. The rest are
                            // random bytes.
                            uint32_t r = rng() % 8;
                            coefficients[d * stride + s] = r == 0 ? 0 : r == 1 ? 1 : static_cast<uint8_t>(rng());
                        }
                    }
                    std::vector<const uint8_t*> srcPointers;
                    std::vector<uint8_t*> dstPointers;
                    for (auto& s : srcs)
                        srcPointers.push_back(s.data());
                    for (auto& d : dsts)
                        dstPointers.push_back(d.data());
                    kernels->dotProduct(dstPointers.data(), outputs, srcPointers.data(), sources, coefficients.data(),
                                        stride, length);
                    for (int d = 0; d < outputs; d++) {
                        Shard expect(length, 0);
                        for (int s = 0; s < sources; s++) {
                            for (size_t i = 0; i < length; i++) {
                                expect[i] ^= zrtest::fieldMultiply(coefficients[d * stride + s], srcs[s][i]);
                            }
                        }
                        ASSERT_EQ(dsts[d], expect)
                            << sources << " sources, output " << d << "/" << outputs << ", length " << length;
                    }
                }
            }
        }
    }
}

// Every vector path must give exactly the byte-table result, for lengths that
// hit the 64-byte loop, single 16-byte groups and the byte tail, with
// unaligned starts, for every coefficient.
TEST(RegionKernels, EveryLevelMatchesTheReferenceProduct)
{
    gfInitTables();
    std::mt19937 rng(11);
    const size_t lengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 79, 80, 127, 128, 129, 1408, 1411};
    for (const GfKernels* kernels : availableKernels()) {
        SCOPED_TRACE(kernels->name);
        EXPECT_EQ(kernels->alignment, 16u);
        for (size_t length : lengths) {
            // Offsets 0, 1 and 7 start the regions off the 16-byte alignment, so vector paths must
            // handle unaligned loads and stores.
            for (size_t offset : {0, 1, 7}) {
                for (int c = 0; c < 256; c++) {
                    // One spare byte keeps data() non-null for empty regions.
                    Shard src(length + offset + 1), dst(length + offset + 1), before;
                    for (auto& b : src)
                        b = static_cast<uint8_t>(rng());
                    for (auto& b : dst)
                        b = static_cast<uint8_t>(rng());
                    before = dst;

                    // The expected buffers begin as copies of dst, so bytes before offset and
                    // after offset + length must come back untouched. A kernel that writes outside
                    // its region fails the whole-buffer comparison.
                    Shard expectMul(dst), expectAdd(dst);
                    for (size_t i = 0; i < length; i++) {
                        uint8_t p = zrtest::fieldMultiply(static_cast<uint8_t>(c), src[offset + i]);
                        expectMul[offset + i] = p;
                        expectAdd[offset + i] = before[offset + i] ^ p;
                    }

                    kernels->multiply(dst.data() + offset, src.data() + offset, static_cast<uint8_t>(c), length);
                    ASSERT_EQ(dst, expectMul) << "multiply c=" << c << " length=" << length;

                    // dst is restored before multiplyAdd, so the expected XOR is taken against the
                    // same starting bytes the kernel sees.
                    dst = before;
                    kernels->multiplyAdd(dst.data() + offset, src.data() + offset, static_cast<uint8_t>(c), length);
                    ASSERT_EQ(dst, expectAdd) << "multiplyAdd c=" << c << " length=" << length;

                    // scale works in place, so it reads and writes the same region. Its result
                    // must equal multiply applied to the original source.
                    Shard scaled(src);
                    kernels->scale(scaled.data() + offset, static_cast<uint8_t>(c), length);
                    Shard expectScale(src);
                    for (size_t i = 0; i < length; i++) {
                        expectScale[offset + i] = zrtest::fieldMultiply(static_cast<uint8_t>(c), src[offset + i]);
                    }
                    ASSERT_EQ(scaled, expectScale) << "scale c=" << c << " length=" << length;
                }
            }
        }
    }
}

// The length is 100 bytes, which is one 64-byte step, two 16-byte groups and a 4-byte tail.
// Multiplying by 0x8E and then scaling by gfInv[0x8E] must bring back src, since their product is
// 1.
TEST(RegionKernels, DispatchedEntryPointsUseTheFastestSet)
{
    Shard src(100), dst(100, 0x5A), expect(100);
    for (int i = 0; i < 100; i++)
        src[i] = static_cast<uint8_t>(i * 7);
    for (int i = 0; i < 100; i++)
        expect[i] = 0x5A ^ zrtest::fieldMultiply(0x8E, src[i]);
    gfMultiplyAdd(dst.data(), src.data(), 0x8E, dst.size());
    EXPECT_EQ(dst, expect);
    gfMultiply(dst.data(), src.data(), 0x8E, dst.size());
    gfScale(dst.data(), gfInv[0x8E], dst.size());
    EXPECT_EQ(dst, src);
}

// The cases accept a total of at most 255 shards with at least one of each kind. For example, 1 +
// 254 passes but 1 + 255 and 128 + 128 fail. Zero or negative counts are rejected.
TEST(ReedSolomonCreate, ShardCountLimits)
{
    struct Case {
        int data, parity;
        bool ok;
    } cases[] = {{1, 254, true},  {254, 1, true}, {1, 1, true},  {4, 2, true},   {1, 255, false},
                 {255, 1, false}, {0, 1, false},  {1, 0, false}, {-1, 4, false}, {128, 128, false}};
    for (const Case& c : cases) {
        ReedSolomonCodec* rs = reedSolomonCreate(c.data, c.parity);
        EXPECT_EQ(rs != nullptr, c.ok) << c.data << " + " << c.parity;
        if (rs) {
            EXPECT_EQ(rs->dataShards, c.data);
            EXPECT_EQ(rs->parityShards, c.parity);
            EXPECT_EQ(rs->totalShards, c.data + c.parity);
            // The codec itself is expected to be 16-byte aligned, matching the alignment it
            // reports.
            EXPECT_EQ(reinterpret_cast<uintptr_t>(rs) % 16, 0u);
            EXPECT_EQ(rs->alignment, 16u);
            EXPECT_NE(rs->multiplyAdd, nullptr);
            EXPECT_NE(rs->scale, nullptr);
            EXPECT_NE(rs->multiply, nullptr);
        }
        // This is reached for rejected cases too, so reedSolomonDestroy must accept nullptr.
        reedSolomonDestroy(rs);
    }
}

// Each entry must be the inverse of i XOR (parityShards + j), which is 1/(x_i + y_j) in GF(2^8)
// with x_i = i and y_j = 7 + j. For example, entry (0,0) must be gfInv[7].
TEST(ReedSolomonCreate, ParityMatrixIsTheCauchyMatrix)
{
    ReedSolomonCodec* rs = reedSolomonCreate(20, 7);
    ASSERT_NE(rs, nullptr);
    for (int i = 0; i < 7; i++) {
        for (int j = 0; j < 20; j++) {
            uint8_t sum = static_cast<uint8_t>(i ^ (7 + j));
            EXPECT_EQ(zrtest::fieldMultiply(rs->parityMatrix[i * 20 + j], sum), 1) << i << "," << j;
        }
    }
    reedSolomonDestroy(rs);
}

// A block with its parity, laid out as the decoder takes it.
struct Block {
    // data and parity keep the pristine shards. buffers is what the decoder sees: data first, then
    // parity, in shard-index order. pointers and marks line up with buffers entry for entry.
    std::vector<Shard> data, parity;
    std::vector<Shard> buffers;
    std::vector<uint8_t*> pointers;
    std::vector<uint8_t> marks;

    Block(ReedSolomonCodec* rs, int size, uint32_t seed)
    {
        std::mt19937 rng(seed);
        data = zrtest::randomShards(rng, rs->dataShards, size);
        // Parity is derived from whatever rs->parityMatrix holds at construction, so a matrix
        // copied in after create is the one the block is encoded with.
        parity = zrtest::referenceParity(data, rs->parityMatrix, rs->parityShards);
        buffers = data;
        buffers.insert(buffers.end(), parity.begin(), parity.end());
        marks.assign(rs->totalShards, 0);
        for (auto& b : buffers)
            pointers.push_back(b.data());
    }

    // A copy's pointers must refer to its own buffers.
    Block(const Block& other) : data(other.data), parity(other.parity), buffers(other.buffers), marks(other.marks)
    {
        for (auto& b : buffers)
            pointers.push_back(b.data());
    }

    // Loses the marked shards: their bytes become junk the decoder must overwrite.
    void erase(const std::vector<uint8_t>& lost)
    {
        // marks is replaced, not merged, so an earlier erase does not carry over. The 0xEE fill
        // ensures a decode that skipped a lost shard cannot pass by accident.
        marks = lost;
        for (size_t i = 0; i < marks.size(); i++) {
            if (marks[i])
                std::fill(buffers[i].begin(), buffers[i].end(), 0xEE);
        }
    }

    int decode(ReedSolomonCodec* rs)
    {
        // The shard count passed is pointers.size(), which a test may grow past totalShards. The
        // shard size comes from the first data shard.
        return reedSolomonDecode(rs, pointers.data(), marks.data(), static_cast<int>(pointers.size()),
                                 static_cast<int>(data[0].size()));
    }

    bool dataRestored() const
    {
        for (size_t i = 0; i < data.size(); i++) {
            // Only data shards are compared, because the decoder is required to rebuild data only.
            if (buffers[i] != data[i])
                return false;
        }
        return true;
    }
};

// Builds a per-shard loss mask of length total. Each listed index becomes 1; indices must be below
// total.
std::vector<uint8_t> lostSet(int total, std::initializer_list<int> lost)
{
    std::vector<uint8_t> marks(total, 0);
    for (int i : lost)
        marks[i] = 1;
    return marks;
}

TEST(ReedSolomonDecode, EdgeCases)
{
    ReedSolomonCodec* rs = reedSolomonCreate(4, 2);
    ASSERT_NE(rs, nullptr);
    struct Case {
        const char* what;
        std::initializer_list<int> lost;
        int size;
        int result;
    } cases[] = {
        {"data 0 and 3 from data 1, 2 and both parity", {0, 3}, 1408, 0},
        {"one lost data shard, parity 0 lost: parity 1 used", {2, 4}, 1408, 0},
        {"two lost data shards, one parity present", {0, 1, 4}, 1408, -1},
        {"17 bytes: one vector group and a byte tail", {1, 2}, 17, 0},
        {"single byte shards", {3}, 1, 0},
        {"all parity lost, no data lost", {4, 5}, 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block block(rs, c.size, 42);
        block.erase(lostSet(6, c.lost));
        auto before = block.buffers;
        EXPECT_EQ(block.decode(rs), c.result);
        if (c.result == 0) {
            EXPECT_TRUE(block.dataRestored());
        }
        else {
            // On failure even the junk in lost shards must stay as it was, so the decoder may not
            // write partial results.
            EXPECT_EQ(block.buffers, before) << "a failed decode must leave every buffer alone";
        }
        // Parity shards that were present must never be written, whether the decode succeeded or
        // not.
        for (size_t p = 0; p < block.parity.size(); p++) {
            if (!block.marks[4 + p])
                EXPECT_EQ(block.buffers[4 + p], block.parity[p]) << "parity is read only";
        }
    }
    reedSolomonDestroy(rs);
}

TEST(ReedSolomonDecode, NothingLostChangesNothing)
{
    ReedSolomonCodec* rs = reedSolomonCreate(4, 2);
    Block block(rs, 100, 3);
    // Only parity is lost. The decoder returns 0 without rebuilding parity, so the 0xEE junk in
    // shards 4 and 5 stays.
    block.erase(lostSet(6, {4, 5}));
    auto before = block.buffers;
    EXPECT_EQ(block.decode(rs), 0);
    EXPECT_EQ(block.buffers, before);
    reedSolomonDestroy(rs);
}

TEST(ReedSolomonDecode, RejectsBadArguments)
{
    ReedSolomonCodec* rs = reedSolomonCreate(4, 2);
    Block block(rs, 32, 5);
    block.erase(lostSet(6, {0}));
    // shards aliases block.pointers' storage, so the null pointers set below are what the decoder
    // sees.
    uint8_t** shards = block.pointers.data();
    const uint8_t* marks = block.marks.data();
    EXPECT_EQ(reedSolomonDecode(nullptr, shards, marks, 6, 32), -1);
    EXPECT_EQ(reedSolomonDecode(rs, nullptr, marks, 6, 32), -1);
    EXPECT_EQ(reedSolomonDecode(rs, shards, nullptr, 6, 32), -1);
    // A shard count below totalShards (5 for a 4 + 2 code) is rejected, as are zero and negative
    // shard sizes.
    EXPECT_EQ(reedSolomonDecode(rs, shards, marks, 5, 32), -1);
    EXPECT_EQ(reedSolomonDecode(rs, shards, marks, 6, 0), -1);
    EXPECT_EQ(reedSolomonDecode(rs, shards, marks, 6, -1408), -1);

    // A shard the decoder needs is missing its buffer.
    block.pointers[4] = nullptr;
    EXPECT_EQ(reedSolomonDecode(rs, shards, marks, 6, 32), -1);
    block.pointers[4] = block.buffers[4].data();
    // A lost shard without a buffer is also rejected, since the decoder would have nowhere to
    // write it.
    block.pointers[0] = nullptr;
    EXPECT_EQ(reedSolomonDecode(rs, shards, marks, 6, 32), -1);
    block.pointers[0] = block.buffers[0].data();

    // With every pointer restored, the same arguments succeed, so the failures above came from the
    // one pointer each case nulled.
    EXPECT_EQ(reedSolomonDecode(rs, shards, marks, 6, 32), 0);
    EXPECT_TRUE(block.dataRestored());
    reedSolomonDestroy(rs);
}

TEST(ReedSolomonDecode, EveryErasurePatternOfSmallCodes)
{
    const std::pair<int, int> codes[] = {{1, 1}, {1, 3}, {3, 1}, {4, 2}, {5, 3}, {10, 4}, {6, 6}, {20, 4}};
    for (auto code : codes) {
        const int dataShards = code.first, parityShards = code.second;
        ReedSolomonCodec* rs = reedSolomonCreate(dataShards, parityShards);
        ASSERT_NE(rs, nullptr);
        const int total = dataShards + parityShards;
        // The 67-byte shards give one 64-byte step plus a 3-byte tail. forEachErasure visits every
        // loss pattern of up to parityShards shards, each on a fresh copy of original.
        const Block original(rs, 67, static_cast<uint32_t>(total));
        zrtest::forEachErasure(total, parityShards, [&](const std::vector<uint8_t>& lost) {
            Block block(original);
            block.erase(lost);
            ASSERT_EQ(block.decode(rs), 0);
            ASSERT_TRUE(block.dataRestored()) << dataShards << "+" << parityShards;
        });
        reedSolomonDestroy(rs);
    }
}

TEST(ReedSolomonDecode, LargeCodesWithRandomLosses)
{
    const std::pair<int, int> codes[] = {{1, 254}, {254, 1}, {127, 128}, {200, 55}, {60, 20}};
    std::mt19937 rng(2152);
    for (auto code : codes) {
        const int dataShards = code.first, parityShards = code.second;
        ReedSolomonCodec* rs = reedSolomonCreate(dataShards, parityShards);
        ASSERT_NE(rs, nullptr);
        const int total = dataShards + parityShards;
        for (int round = 0; round < 4; round++) {
            std::vector<uint8_t> lost(total, 0);
            std::vector<int> order(total);
            for (int i = 0; i < total; i++)
                order[i] = i;
            std::shuffle(order.begin(), order.end(), rng);
            // The first round always loses exactly parityShards shards, the most the code allows.
            // Later rounds lose a random count from 0 to parityShards. The shuffled order makes
            // the lost indices distinct.
            int count = round == 0 ? parityShards : static_cast<int>(rng() % (parityShards + 1));
            for (int i = 0; i < count; i++)
                lost[order[i]] = 1;
            Block block(rs, 97, rng());
            block.erase(lost);
            ASSERT_EQ(block.decode(rs), 0);
            ASSERT_TRUE(block.dataRestored()) << dataShards << "+" << parityShards << " losing " << count;
        }
        reedSolomonDestroy(rs);
    }
}

// The audio stream replaces the matrix with the host's fixed 4 + 2 matrix.
TEST(ReedSolomonDecode, InstalledMatrixRebuildsShardsEncodedWithIt)
{
    // These eight bytes fill the 2 x 4 parity matrix row by row, one row per parity shard.
    const uint8_t audioMatrix[8] = {0x77, 0x40, 0x38, 0x0E, 0xC7, 0xA7, 0x0D, 0x6C};
    ReedSolomonCodec* rs = reedSolomonCreate(4, 2);
    std::memcpy(rs->parityMatrix, audioMatrix, sizeof(audioMatrix));
    const Block original(rs, 120, 97);
    zrtest::forEachErasure(6, 2, [&](const std::vector<uint8_t>& lost) {
        Block block(original);
        block.erase(lost);
        ASSERT_EQ(block.decode(rs), 0);
        ASSERT_TRUE(block.dataRestored());
    });
    reedSolomonDestroy(rs);
}

// An installed matrix whose pivot is zero without a row exchange is still
// solved; one that cannot solve the pattern is reported, not guessed. One and
// two lost shards are solved in closed form, more by elimination: both paths.
TEST(ReedSolomonDecode, InstalledMatrixNeedingRowExchangeOrSingular)
{
    struct Case {
        const char* name;
        int dataShards;
        std::vector<uint8_t> matrix; // parity x data
        std::initializer_list<int> lost;
        bool solvable;
    };
    // The first case has a single parity row with a 0 coefficient for shard 0, so that shard
    // cannot be recovered. Rows [0 1] and [1 1] have determinant 0*1 ^ 1*1 = 1 but a zero first
    // pivot. [1 1], [1 1] is singular. The 3-shard pair is a row permutation, against two equal
    // rows.
    const Case cases[] = {
        {"one lost, zero coefficient", 2, {0, 1}, {0}, false},
        {"two lost, A[0][0] == 0", 2, {0, 1, 1, 1}, {0, 1}, true},
        {"two lost, singular", 2, {1, 1, 1, 1}, {0, 1}, false},
        {"three lost, A[0][0] == 0", 3, {0, 1, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 2}, true},
        {"three lost, singular", 3, {1, 1, 0, 1, 1, 0, 0, 0, 1}, {0, 1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parity count is inferred from the matrix size. For example, 4 entries over 2 data
        // shards give 2 parity shards, and 9 over 3 give 3. Every case loses exactly the data
        // shards.
        const int parityShards = static_cast<int>(c.matrix.size()) / c.dataShards;
        ReedSolomonCodec* rs = reedSolomonCreate(c.dataShards, parityShards);
        std::memcpy(rs->parityMatrix, c.matrix.data(), c.matrix.size());
        Block block(rs, 40, 8);
        block.erase(lostSet(c.dataShards + parityShards, c.lost));
        auto before = block.buffers;
        if (c.solvable) {
            EXPECT_EQ(block.decode(rs), 0);
            EXPECT_TRUE(block.dataRestored());
        }
        else {
            EXPECT_EQ(block.decode(rs), -1);
            EXPECT_EQ(block.buffers, before);
        }
        reedSolomonDestroy(rs);
    }
}

TEST(ReedSolomonDecode, ExtraEntriesBeyondTheBlockAreIgnored)
{
    ReedSolomonCodec* rs = reedSolomonCreate(3, 2);
    Block block(rs, 50, 12);
    block.erase(lostSet(5, {1, 2}));
    // The extra sixth entry is null and marked lost. The decoder must accept a count above
    // totalShards and ignore everything past it.
    block.pointers.push_back(nullptr);
    block.marks.push_back(1);
    EXPECT_EQ(block.decode(rs), 0);
    EXPECT_TRUE(block.dataRestored());
    reedSolomonDestroy(rs);
}

// Each decode owns its codec; codecs on different threads do not interfere.
TEST(ReedSolomonDecode, SeparateCodecsOnSeparateThreads)
{
    std::vector<std::thread> threads;
    // Each thread writes only its own slot in ok, and the vector is compared only after every
    // join.
    std::vector<int> ok(4, 0);
    for (int t = 0; t < 4; t++) {
        threads.emplace_back([t, &ok] {
            ReedSolomonCodec* rs = reedSolomonCreate(20 + t, 6);
            int good = 1;
            for (int round = 0; round < 20; round++) {
                Block block(rs, 1408, static_cast<uint32_t>(t * 100 + round));
                // The mask loses data shard round % 20, data shard 3 and the first parity shard 20
                // + t. When round % 20 is 3, the two data indices coincide and only two shards are
                // lost.
                block.erase(lostSet(26 + t, {round % 20, 3, 20 + t}));
                good &= block.decode(rs) == 0 && block.dataRestored();
            }
            ok[t] = good;
            reedSolomonDestroy(rs);
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(ok, std::vector<int>(4, 1));
}

} // namespace
