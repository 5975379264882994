// Helpers shared by the Reed-Solomon tests: a reference field built straight
// from the definition (independent of the client's tables), random blocks,
// and a reference encoder.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace zrtest {

// Shift-and-add multiplication over 0x11D: no tables, so it checks them.
inline uint8_t fieldMultiply(uint8_t a, uint8_t b)
{
    unsigned product = 0;
    unsigned x = a;
    for (int bit = 0; bit < 8; bit++) {
        if (b & (1u << bit)) {
            product ^= x;
        }
        x <<= 1;
        if (x & 0x100) {
            x ^= 0x11D;
        }
    }
    return static_cast<uint8_t>(product);
}

inline uint8_t fieldInverse(uint8_t a)
{
    for (unsigned b = 1; b < 256; b++) {
        if (fieldMultiply(a, static_cast<uint8_t>(b)) == 1) {
            return static_cast<uint8_t>(b);
        }
    }
    return 0;
}

using Shard = std::vector<uint8_t>;

inline std::vector<Shard> randomShards(std::mt19937& rng, int count, int size)
{
    std::vector<Shard> shards(count, Shard(size));
    for (auto& shard : shards) {
        for (auto& byte : shard) {
            byte = static_cast<uint8_t>(rng());
        }
    }
    return shards;
}

// parity[i][k] = sum_j matrix[i][j] x data[j][k], byte by byte.
inline std::vector<Shard> referenceParity(const std::vector<Shard>& data, const uint8_t* matrix, int parityShards)
{
    const size_t size = data.empty() ? 0 : data[0].size();
    std::vector<Shard> parity(parityShards, Shard(size, 0));
    for (int i = 0; i < parityShards; i++) {
        for (size_t j = 0; j < data.size(); j++) {
            uint8_t c = matrix[i * data.size() + j];
            for (size_t k = 0; k < size; k++) {
                parity[i][k] ^= fieldMultiply(c, data[j][k]);
            }
        }
    }
    return parity;
}

// Calls visit(marks) for every set of at most maxErased erased shards out of total.
template <typename Visit>
void forEachErasure(int total, int maxErased, Visit visit)
{
    std::vector<uint8_t> marks(total, 0);
    auto recurse = [&](auto& self, int from, int left) -> void {
        visit(marks);
        if (left == 0) {
            return;
        }
        for (int i = from; i < total; i++) {
            marks[i] = 1;
            self(self, i + 1, left - 1);
            marks[i] = 0;
        }
    };
    recurse(recurse, 0, maxErased);
}

} // namespace zrtest
