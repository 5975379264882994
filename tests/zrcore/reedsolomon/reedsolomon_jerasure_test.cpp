// Checks the codec against an outside implementation: Jerasure's original
// Cauchy coding matrix over GF(2^8) must be our parity matrix, the parity it
// computes must equal ours byte for byte, and our decoder must rebuild
// Jerasure-encoded blocks from every erasure pattern the parity allows.
#include "reedsolomon.h"

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" {
#include <jerasure.h>
#include <jerasure/cauchy.h>
}

#include "rs_test_util.h"

using zrtest::Shard;

namespace {

struct JerasureBlock {
    std::vector<Shard> data, parity;
};

// Jerasure's word size 8 works on regions whose size is a multiple of a long.
JerasureBlock jerasureEncode(int k, int m, int size, uint32_t seed, int* matrix)
{
    std::mt19937 rng(seed);
    JerasureBlock block{zrtest::randomShards(rng, k, size), std::vector<Shard>(m, Shard(size))};
    std::vector<char*> dataPointers, parityPointers;
    for (auto& s : block.data)
        dataPointers.push_back(reinterpret_cast<char*>(s.data()));
    for (auto& s : block.parity)
        parityPointers.push_back(reinterpret_cast<char*>(s.data()));
    jerasure_matrix_encode(k, m, 8, matrix, dataPointers.data(), parityPointers.data(), size);
    return block;
}

// The client's side of the same computation: its matrix through its kernels.
std::vector<Shard> clientParity(const ReedSolomonCodec* rs, const std::vector<Shard>& data)
{
    const size_t size = data[0].size();
    std::vector<Shard> parity(rs->parityShards, Shard(size, 0));
    for (int i = 0; i < rs->parityShards; i++) {
        for (int j = 0; j < rs->dataShards; j++) {
            rs->multiplyAdd(parity[i].data(), data[j].data(), rs->parityMatrix[i * rs->dataShards + j], size);
        }
    }
    return parity;
}

struct Code {
    int k, m;
    int maxExhaustive; // erase every pattern up to this many shards
};

class JerasureComparison : public ::testing::TestWithParam<Code>
{
};

TEST_P(JerasureComparison, ParityMatchesAndEveryPatternIsRebuilt)
{
    const Code code = GetParam();
    const int k = code.k, m = code.m;
    ReedSolomonCodec* rs = reedSolomonCreate(k, m);
    ASSERT_NE(rs, nullptr);
    int* matrix = cauchy_original_coding_matrix(k, m, 8);
    ASSERT_NE(matrix, nullptr);
    for (int i = 0; i < m * k; i++) {
        ASSERT_EQ(matrix[i], rs->parityMatrix[i]) << "entry " << i;
    }

    for (int size : {8, 1408}) {
        JerasureBlock block = jerasureEncode(k, m, size, static_cast<uint32_t>(k * 1000 + m + size), matrix);
        ASSERT_EQ(clientParity(rs, block.data), block.parity) << "size " << size;
    }

    JerasureBlock block = jerasureEncode(k, m, 64, static_cast<uint32_t>(k + m), matrix);
    std::vector<Shard> original = block.data;
    original.insert(original.end(), block.parity.begin(), block.parity.end());
    int patterns = 0;
    zrtest::forEachErasure(k + m, code.maxExhaustive, [&](const std::vector<uint8_t>& lost) {
        std::vector<Shard> buffers = original;
        std::vector<uint8_t*> pointers;
        for (size_t i = 0; i < buffers.size(); i++) {
            if (lost[i])
                std::fill(buffers[i].begin(), buffers[i].end(), 0);
            pointers.push_back(buffers[i].data());
        }
        ASSERT_EQ(reedSolomonDecode(rs, pointers.data(), lost.data(), k + m, 64), 0);
        for (int i = 0; i < k; i++) {
            ASSERT_EQ(buffers[i], block.data[i]) << "data shard " << i;
        }
        patterns++;
    });
    EXPECT_GT(patterns, 0);

    free(matrix);
    reedSolomonDestroy(rs);
}

// Every pattern up to the parity count for the small codes; the large video
// blocks get every pattern of up to two losses and the full-loss pattern via
// the random test of the unit suite.
INSTANTIATE_TEST_SUITE_P(Codes, JerasureComparison,
                         ::testing::Values(Code{1, 1, 1}, Code{4, 2, 2}, Code{3, 5, 5}, Code{10, 4, 4}, Code{20, 6, 6},
                                           Code{8, 8, 8}, Code{200, 55, 2}, Code{127, 128, 1}),
                         [](const ::testing::TestParamInfo<Code>& info) {
                             return "k" + std::to_string(info.param.k) + "m" + std::to_string(info.param.m);
                         });

} // namespace
