/* x86 region kernels. SSSE3 and AVX2 split each byte into nibbles, and two
 * 16-entry table lookups (PSHUFB) against rows gfMulLow[c] and gfMulHigh[c]
 * give the products of 16 (or 32) bytes at once; AVX-512BW does the same on
 * 64 bytes, and AVX-512 with GFNI does 64 bytes with one affine transform. Built with per-function
 * target attributes so the rest of the core keeps the baseline instruction
 * set; chosen at run time from what the processor reports. */
#include "reedsolomon_kernels.h"

#include <stdbool.h>
#include <string.h>

#include "cpuarch.h"

/* The Microsoft compiler has neither per-function targets nor
 * __builtin_cpu_supports: its x86 builds use the scalar kernels. */
#if CORVANTIS_ARCH_X86 && !CORVANTIS_COMPILER_MSVC

#include <immintrin.h>

/* Calls pass with the output count as a literal in each branch, so that the
 * inlined pass keeps all of its accumulators in registers. */
#define DOT_PASS_BY_OUTPUT_COUNT(pass)                                                                                 \
    do {                                                                                                               \
        switch (dstCount) {                                                                                            \
        case 1: pass(dsts, 1, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 2: pass(dsts, 2, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 3: pass(dsts, 3, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 4: pass(dsts, 4, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 5: pass(dsts, 5, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 6: pass(dsts, 6, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        default: break;                                                                                                \
        }                                                                                                              \
    } while (0)

/* The same for passes whose accumulators fill the vector registers at four
 * outputs (the 16 of SSSE3 and AVX2, and the 32 of AVX-512BW at three
 * vectors a step): more outputs take a second pass over the sources. */
#define DOT_PASS_BY_UP_TO_FOUR_OUTPUTS(pass)                                                                           \
    do {                                                                                                               \
        switch (dstCount) {                                                                                            \
        case 1: pass(dsts, 1, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 2: pass(dsts, 2, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 3: pass(dsts, 3, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 4: pass(dsts, 4, srcs, srcCount, coefficients, coefficientStride, length); break;                         \
        case 5:                                                                                                        \
            pass(dsts, 3, srcs, srcCount, coefficients, coefficientStride, length);                                    \
            pass(dsts + 3, 2, srcs, srcCount, coefficients + 3 * coefficientStride, coefficientStride, length);        \
            break;                                                                                                     \
        case 6:                                                                                                        \
            pass(dsts, 3, srcs, srcCount, coefficients, coefficientStride, length);                                    \
            pass(dsts + 3, 3, srcs, srcCount, coefficients + 3 * coefficientStride, coefficientStride, length);        \
            break;                                                                                                     \
        default: break;                                                                                                \
        }                                                                                                              \
    } while (0)

/* Calls with at most SMALL_DOT_MAX_SOURCES sources and
 * SMALL_DOT_MAX_OUTPUTS outputs take a small pass, with both counts as
 * literals; the others the general one. */
#define SMALL_DOT_MAX_SOURCES 4
#define SMALL_DOT_MAX_OUTPUTS 2
#define SMALL_DOT_BY_SOURCES(pass, outputs)                                                                            \
    do {                                                                                                               \
        switch (srcCount) {                                                                                            \
        case 1: pass(dsts, outputs, srcs, 1, coefficients, coefficientStride, length); break;                          \
        case 2: pass(dsts, outputs, srcs, 2, coefficients, coefficientStride, length); break;                          \
        case 3: pass(dsts, outputs, srcs, 3, coefficients, coefficientStride, length); break;                          \
        default: pass(dsts, outputs, srcs, 4, coefficients, coefficientStride, length); break;                         \
        }                                                                                                              \
    } while (0)
#define SMALL_DOT_OR(pass, general)                                                                                    \
    do {                                                                                                               \
        if (srcCount >= 1 && srcCount <= SMALL_DOT_MAX_SOURCES && dstCount == 1) {                                     \
            SMALL_DOT_BY_SOURCES(pass, 1);                                                                             \
        }                                                                                                              \
        else if (srcCount >= 1 && srcCount <= SMALL_DOT_MAX_SOURCES && dstCount == 2) {                                \
            SMALL_DOT_BY_SOURCES(pass, 2);                                                                             \
        }                                                                                                              \
        else {                                                                                                         \
            general;                                                                                                   \
        }                                                                                                              \
    } while (0)

#define SSSE3_FN __attribute__((target("ssse3"), always_inline)) static inline
#define AVX2_FN __attribute__((target("avx2"), always_inline)) static inline

SSSE3_FN __m128i mul16(__m128i x, __m128i low, __m128i high, __m128i mask)
{
    __m128i lowNibbles = _mm_and_si128(x, mask);
    __m128i highNibbles = _mm_and_si128(_mm_srli_epi64(x, 4), mask);
    return _mm_xor_si128(_mm_shuffle_epi8(low, lowNibbles), _mm_shuffle_epi8(high, highNibbles));
}

SSSE3_FN void put16(uint8_t* dst, __m128i product, bool accumulate)
{
    if (accumulate) {
        product = _mm_xor_si128(product, _mm_loadu_si128((const __m128i*)dst));
    }
    _mm_storeu_si128((__m128i*)dst, product);
}

SSSE3_FN void regionSsse3(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length, bool accumulate)
{
    const __m128i low = _mm_load_si128((const __m128i*)gfMulLow[c]);
    const __m128i high = _mm_load_si128((const __m128i*)gfMulHigh[c]);
    const __m128i mask = _mm_set1_epi8(0x0F);
    size_t i = 0;
    for (; i + 64 <= length; i += 64) {
        __m128i p0 = mul16(_mm_loadu_si128((const __m128i*)(src + i)), low, high, mask);
        __m128i p1 = mul16(_mm_loadu_si128((const __m128i*)(src + i + 16)), low, high, mask);
        __m128i p2 = mul16(_mm_loadu_si128((const __m128i*)(src + i + 32)), low, high, mask);
        __m128i p3 = mul16(_mm_loadu_si128((const __m128i*)(src + i + 48)), low, high, mask);
        put16(dst + i, p0, accumulate);
        put16(dst + i + 16, p1, accumulate);
        put16(dst + i + 32, p2, accumulate);
        put16(dst + i + 48, p3, accumulate);
    }
    for (; i + 16 <= length; i += 16) {
        put16(dst + i, mul16(_mm_loadu_si128((const __m128i*)(src + i)), low, high, mask), accumulate);
    }
    if (accumulate) {
        gfMultiplyAddBytes(dst + i, src + i, c, length - i);
    }
    else {
        gfMultiplyBytes(dst + i, src + i, c, length - i);
    }
}

SSSE3_FN void xorSsse3(uint8_t* dst, const uint8_t* src, size_t length)
{
    size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        put16(dst + i, _mm_loadu_si128((const __m128i*)(src + i)), true);
    }
    for (; i < length; i++) {
        dst[i] ^= src[i];
    }
}

__attribute__((target("ssse3"))) static void multiplyAddSsse3(uint8_t* dst, const uint8_t* src, uint8_t c,
                                                              size_t length)
{
    if (c == 1) {
        xorSsse3(dst, src, length);
    }
    else {
        regionSsse3(dst, src, c, length, true);
    }
}

__attribute__((target("ssse3"))) static void multiplySsse3(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    regionSsse3(dst, src, c, length, false);
}

__attribute__((target("ssse3"))) static void scaleSsse3(uint8_t* buf, uint8_t c, size_t length)
{
    regionSsse3(buf, buf, c, length, false);
}

AVX2_FN __m256i mul32(__m256i x, __m256i low, __m256i high, __m256i mask)
{
    __m256i lowNibbles = _mm256_and_si256(x, mask);
    __m256i highNibbles = _mm256_and_si256(_mm256_srli_epi64(x, 4), mask);
    return _mm256_xor_si256(_mm256_shuffle_epi8(low, lowNibbles), _mm256_shuffle_epi8(high, highNibbles));
}

AVX2_FN void put32(uint8_t* dst, __m256i product, bool accumulate)
{
    if (accumulate) {
        product = _mm256_xor_si256(product, _mm256_loadu_si256((const __m256i*)dst));
    }
    _mm256_storeu_si256((__m256i*)dst, product);
}

AVX2_FN void regionAvx2(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length, bool accumulate)
{
    const __m128i low128 = _mm_load_si128((const __m128i*)gfMulLow[c]);
    const __m128i high128 = _mm_load_si128((const __m128i*)gfMulHigh[c]);
    const __m256i low = _mm256_broadcastsi128_si256(low128);
    const __m256i high = _mm256_broadcastsi128_si256(high128);
    const __m256i mask = _mm256_set1_epi8(0x0F);
    size_t i = 0;
    for (; i + 64 <= length; i += 64) {
        __m256i p0 = mul32(_mm256_loadu_si256((const __m256i*)(src + i)), low, high, mask);
        __m256i p1 = mul32(_mm256_loadu_si256((const __m256i*)(src + i + 32)), low, high, mask);
        put32(dst + i, p0, accumulate);
        put32(dst + i + 32, p1, accumulate);
    }
    const __m128i mask128 = _mm_set1_epi8(0x0F);
    for (; i + 16 <= length; i += 16) {
        put16(dst + i, mul16(_mm_loadu_si128((const __m128i*)(src + i)), low128, high128, mask128), accumulate);
    }
    if (accumulate) {
        gfMultiplyAddBytes(dst + i, src + i, c, length - i);
    }
    else {
        gfMultiplyBytes(dst + i, src + i, c, length - i);
    }
}

AVX2_FN void xorAvx2(uint8_t* dst, const uint8_t* src, size_t length)
{
    size_t i = 0;
    for (; i + 32 <= length; i += 32) {
        put32(dst + i, _mm256_loadu_si256((const __m256i*)(src + i)), true);
    }
    for (; i + 16 <= length; i += 16) {
        put16(dst + i, _mm_loadu_si128((const __m128i*)(src + i)), true);
    }
    for (; i < length; i++) {
        dst[i] ^= src[i];
    }
}

__attribute__((target("avx2"))) static void multiplyAddAvx2(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    if (c == 1) {
        xorAvx2(dst, src, length);
    }
    else {
        regionAvx2(dst, src, c, length, true);
    }
}

__attribute__((target("avx2"))) static void multiplyAvx2(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    regionAvx2(dst, src, c, length, false);
}

__attribute__((target("avx2"))) static void scaleAvx2(uint8_t* buf, uint8_t c, size_t length)
{
    regionAvx2(buf, buf, c, length, false);
}

/* The bytes from offset to length, fewer than DOT_TAIL_BLOCK, that a wide
 * dot pass leaves: copied into blocks of that size, run through the level's
 * own dot product and copied back. One pass over a few bytes of every source,
 * rather than a single-region call per source and output, which made short
 * rows (a solve's coefficient products of up to 63 bytes) slower than the
 * elimination they replaced. Out of line, so that its 16 KiB of staging
 * stays out of the stack frame of every pass. */
#define DOT_TAIL_BLOCK 64
__attribute__((noinline)) static void dotProductTail(const GfKernels* kernels, uint8_t* const* dsts, int outputs,
                                                     const uint8_t* const* srcs, int srcCount,
                                                     const uint8_t* coefficients, size_t coefficientStride,
                                                     size_t offset, size_t length)
{
    const size_t bytes = length - offset;
    uint8_t staged[255][DOT_TAIL_BLOCK];
    uint8_t results[GF_DOT_PRODUCT_MAX_OUTPUTS][DOT_TAIL_BLOCK];
    const uint8_t* stagedSources[255];
    uint8_t* stagedOutputs[GF_DOT_PRODUCT_MAX_OUTPUTS];
    for (int s = 0; s < srcCount; s++) {
        memcpy(staged[s], srcs[s] + offset, bytes);
        memset(staged[s] + bytes, 0, DOT_TAIL_BLOCK - bytes);
        stagedSources[s] = staged[s];
    }
    for (int d = 0; d < outputs; d++) {
        stagedOutputs[d] = results[d];
    }
    kernels->dotProduct(stagedOutputs, outputs, stagedSources, srcCount, coefficients, coefficientStride,
                        DOT_TAIL_BLOCK);
    for (int d = 0; d < outputs; d++) {
        memcpy(dsts[d] + offset, results[d], bytes);
    }
}

/* The AVX2 pass below at half the width: up to four outputs per pass over
 * the sources, 32 bytes at a time in two 16-byte halves, so that each source
 * chunk is loaded and split into nibbles once for every output. */
SSSE3_FN void dotPassSsse3(uint8_t* const* dsts, const int outputs, const uint8_t* const* srcs, int srcCount,
                           const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    const __m128i mask = _mm_set1_epi8(0x0F);
    size_t i = 0;
    for (; i + 32 <= length; i += 32) {
        __m128i acc0[GF_DOT_PRODUCT_MAX_OUTPUTS];
        __m128i acc1[GF_DOT_PRODUCT_MAX_OUTPUTS];
        for (int d = 0; d < outputs; d++) {
            acc0[d] = _mm_setzero_si128();
            acc1[d] = _mm_setzero_si128();
        }
        for (int s = 0; s < srcCount; s++) {
            __m128i x0 = _mm_loadu_si128((const __m128i*)(srcs[s] + i));
            __m128i x1 = _mm_loadu_si128((const __m128i*)(srcs[s] + i + 16));
            __m128i low0 = _mm_and_si128(x0, mask);
            __m128i high0 = _mm_and_si128(_mm_srli_epi64(x0, 4), mask);
            __m128i low1 = _mm_and_si128(x1, mask);
            __m128i high1 = _mm_and_si128(_mm_srli_epi64(x1, 4), mask);
            for (int d = 0; d < outputs; d++) {
                uint8_t c = coefficients[(size_t)d * coefficientStride + s];
                __m128i lowTable = _mm_load_si128((const __m128i*)gfMulLow[c]);
                __m128i highTable = _mm_load_si128((const __m128i*)gfMulHigh[c]);
                acc0[d] = _mm_xor_si128(
                    acc0[d], _mm_xor_si128(_mm_shuffle_epi8(lowTable, low0), _mm_shuffle_epi8(highTable, high0)));
                acc1[d] = _mm_xor_si128(
                    acc1[d], _mm_xor_si128(_mm_shuffle_epi8(lowTable, low1), _mm_shuffle_epi8(highTable, high1)));
            }
        }
        for (int d = 0; d < outputs; d++) {
            _mm_storeu_si128((__m128i*)(dsts[d] + i), acc0[d]);
            _mm_storeu_si128((__m128i*)(dsts[d] + i + 16), acc1[d]);
        }
    }
    if (i < length) {
        /* The last length mod 32 bytes, as one staged block. */
        dotProductTail(gfKernelsSsse3(), dsts, outputs, srcs, srcCount, coefficients, coefficientStride, i, length);
    }
}

__attribute__((target("ssse3"))) static void dotProductSsse3(uint8_t* const* dsts, int dstCount,
                                                             const uint8_t* const* srcs, int srcCount,
                                                             const uint8_t* coefficients, size_t coefficientStride,
                                                             size_t length)
{
    /* One output gains nothing from the shared nibble split, and the
     * region kernels' four independent 16-byte chains run faster. */
    if (dstCount == 1) {
        gfDotProductWith(gfKernelsSsse3(), dsts, dstCount, srcs, srcCount, coefficients, coefficientStride, length);
        return;
    }
    DOT_PASS_BY_UP_TO_FOUR_OUTPUTS(dotPassSsse3);
}

/* Up to four outputs per pass over the sources, 64 bytes at a time: each
 * source chunk is loaded and split into nibbles once and then looked up in
 * every output's tables, and each table pair serves two 32-byte halves.
 * outputs is a constant at each call site so the compiler keeps the
 * accumulators in registers. */
AVX2_FN void dotPassAvx2(uint8_t* const* dsts, const int outputs, const uint8_t* const* srcs, int srcCount,
                         const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    const __m256i mask = _mm256_set1_epi8(0x0F);
    size_t i = 0;
    for (; i + 64 <= length; i += 64) {
        __m256i acc0[GF_DOT_PRODUCT_MAX_OUTPUTS];
        __m256i acc1[GF_DOT_PRODUCT_MAX_OUTPUTS];
        for (int d = 0; d < outputs; d++) {
            acc0[d] = _mm256_setzero_si256();
            acc1[d] = _mm256_setzero_si256();
        }
        for (int s = 0; s < srcCount; s++) {
            __m256i x0 = _mm256_loadu_si256((const __m256i*)(srcs[s] + i));
            __m256i x1 = _mm256_loadu_si256((const __m256i*)(srcs[s] + i + 32));
            __m256i low0 = _mm256_and_si256(x0, mask);
            __m256i high0 = _mm256_and_si256(_mm256_srli_epi64(x0, 4), mask);
            __m256i low1 = _mm256_and_si256(x1, mask);
            __m256i high1 = _mm256_and_si256(_mm256_srli_epi64(x1, 4), mask);
            for (int d = 0; d < outputs; d++) {
                uint8_t c = coefficients[(size_t)d * coefficientStride + s];
                __m256i lowTable = _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i*)gfMulLow[c]));
                __m256i highTable = _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i*)gfMulHigh[c]));
                acc0[d] = _mm256_xor_si256(acc0[d], _mm256_xor_si256(_mm256_shuffle_epi8(lowTable, low0),
                                                                     _mm256_shuffle_epi8(highTable, high0)));
                acc1[d] = _mm256_xor_si256(acc1[d], _mm256_xor_si256(_mm256_shuffle_epi8(lowTable, low1),
                                                                     _mm256_shuffle_epi8(highTable, high1)));
            }
        }
        for (int d = 0; d < outputs; d++) {
            _mm256_storeu_si256((__m256i*)(dsts[d] + i), acc0[d]);
            _mm256_storeu_si256((__m256i*)(dsts[d] + i + 32), acc1[d]);
        }
    }
    if (i < length) {
        /* The last length mod 64 bytes, as one staged block. */
        dotProductTail(gfKernelsAvx2(), dsts, outputs, srcs, srcCount, coefficients, coefficientStride, i, length);
    }
}

__attribute__((target("avx2"))) static void dotProductAvx2(uint8_t* const* dsts, int dstCount,
                                                           const uint8_t* const* srcs, int srcCount,
                                                           const uint8_t* coefficients, size_t coefficientStride,
                                                           size_t length)
{
    DOT_PASS_BY_UP_TO_FOUR_OUTPUTS(dotPassAvx2);
}

static const GfKernels ssse3Kernels = {
    .name = "ssse3",
    .multiplyAdd = multiplyAddSsse3,
    .scale = scaleSsse3,
    .multiply = multiplySsse3,
    .dotProduct = dotProductSsse3,
    .alignment = 16,
};

static const GfKernels avx2Kernels = {
    .name = "avx2",
    .multiplyAdd = multiplyAddAvx2,
    .scale = scaleAvx2,
    .multiply = multiplyAvx2,
    .dotProduct = dotProductAvx2,
    .alignment = 16,
};

/* AVX-512BW without GFNI (many x64 processors): the nibble split of the
 * AVX2 kernels, 64 bytes per lookup pair. Each 16-byte table is broadcast to
 * the four lanes once per coefficient; tails use masked loads and stores. */
#define AVX512BW_TARGET "avx512f,avx512bw"
#define AVX512BW_FN __attribute__((target(AVX512BW_TARGET), always_inline)) static inline

AVX512BW_FN __mmask64 tailMask512(size_t bytes)
{
    return bytes >= 64 ? ~(__mmask64)0 : (((__mmask64)1 << bytes) - 1);
}

AVX512BW_FN __m512i broadcastTable512(const uint8_t table[16])
{
    return _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)table));
}

AVX512BW_FN __m512i mul64(__m512i x, __m512i low, __m512i high, __m512i mask)
{
    __m512i lowNibbles = _mm512_and_si512(x, mask);
    __m512i highNibbles = _mm512_and_si512(_mm512_srli_epi64(x, 4), mask);
    return _mm512_xor_si512(_mm512_shuffle_epi8(low, lowNibbles), _mm512_shuffle_epi8(high, highNibbles));
}

AVX512BW_FN void regionAvx512(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length, bool accumulate)
{
    const __m512i low = broadcastTable512(gfMulLow[c]);
    const __m512i high = broadcastTable512(gfMulHigh[c]);
    const __m512i mask = _mm512_set1_epi8(0x0F);
    size_t i = 0;
    for (; i + 128 <= length; i += 128) {
        __m512i p0 = mul64(_mm512_loadu_si512(src + i), low, high, mask);
        __m512i p1 = mul64(_mm512_loadu_si512(src + i + 64), low, high, mask);
        if (accumulate) {
            p0 = _mm512_xor_si512(p0, _mm512_loadu_si512(dst + i));
            p1 = _mm512_xor_si512(p1, _mm512_loadu_si512(dst + i + 64));
        }
        _mm512_storeu_si512(dst + i, p0);
        _mm512_storeu_si512(dst + i + 64, p1);
    }
    for (; i < length; i += 64) {
        __mmask64 tail = tailMask512(length - i);
        __m512i product = mul64(_mm512_maskz_loadu_epi8(tail, src + i), low, high, mask);
        if (accumulate) {
            product = _mm512_xor_si512(product, _mm512_maskz_loadu_epi8(tail, dst + i));
        }
        _mm512_mask_storeu_epi8(dst + i, tail, product);
    }
}

AVX512BW_FN void xorAvx512(uint8_t* dst, const uint8_t* src, size_t length)
{
    for (size_t i = 0; i < length; i += 64) {
        __mmask64 tail = tailMask512(length - i);
        __m512i sum = _mm512_xor_si512(_mm512_maskz_loadu_epi8(tail, src + i), _mm512_maskz_loadu_epi8(tail, dst + i));
        _mm512_mask_storeu_epi8(dst + i, tail, sum);
    }
}

__attribute__((target(AVX512BW_TARGET))) static void multiplyAddAvx512(uint8_t* dst, const uint8_t* src, uint8_t c,
                                                                       size_t length)
{
    if (c == 1) {
        xorAvx512(dst, src, length);
    }
    else {
        regionAvx512(dst, src, c, length, true);
    }
}

__attribute__((target(AVX512BW_TARGET))) static void multiplyAvx512(uint8_t* dst, const uint8_t* src, uint8_t c,
                                                                    size_t length)
{
    regionAvx512(dst, src, c, length, false);
}

__attribute__((target(AVX512BW_TARGET))) static void scaleAvx512(uint8_t* buf, uint8_t c, size_t length)
{
    regionAvx512(buf, buf, c, length, false);
}

/* One step of the dot product over `vectors` 64-byte vectors from offset,
 * the last of them under lastMask (all ones but at the end of the region).
 * Each source vector is split into nibbles once for every output, and each
 * output's table pair, looked up and broadcast once per source, serves all
 * the vectors of the step. */
#define DOT_STEP_MAX_VECTORS 4
AVX512BW_FN void dotStepAvx512(uint8_t* const* dsts, const int outputs, const uint8_t* const* srcs, int srcCount,
                               const uint8_t* coefficients, size_t coefficientStride, size_t offset, const int vectors,
                               __mmask64 lastMask)
{
    const __m512i mask = _mm512_set1_epi8(0x0F);
    __m512i acc[GF_DOT_PRODUCT_MAX_OUTPUTS][DOT_STEP_MAX_VECTORS];
    for (int d = 0; d < outputs; d++) {
        for (int v = 0; v < vectors; v++) {
            acc[d][v] = _mm512_setzero_si512();
        }
    }
    for (int s = 0; s < srcCount; s++) {
        __m512i low[DOT_STEP_MAX_VECTORS], high[DOT_STEP_MAX_VECTORS];
        for (int v = 0; v < vectors; v++) {
            __m512i x = _mm512_maskz_loadu_epi8(v == vectors - 1 ? lastMask : ~(__mmask64)0, srcs[s] + offset + 64 * v);
            low[v] = _mm512_and_si512(x, mask);
            high[v] = _mm512_and_si512(_mm512_srli_epi64(x, 4), mask);
        }
        for (int d = 0; d < outputs; d++) {
            uint8_t c = coefficients[(size_t)d * coefficientStride + s];
            __m512i lowTable = broadcastTable512(gfMulLow[c]);
            __m512i highTable = broadcastTable512(gfMulHigh[c]);
            for (int v = 0; v < vectors; v++) {
                acc[d][v] = _mm512_ternarylogic_epi64(acc[d][v], _mm512_shuffle_epi8(lowTable, low[v]),
                                                      _mm512_shuffle_epi8(highTable, high[v]), 0x96);
            }
        }
    }
    for (int d = 0; d < outputs; d++) {
        for (int v = 0; v < vectors; v++) {
            _mm512_mask_storeu_epi8(dsts[d] + offset + 64 * v, v == vectors - 1 ? lastMask : ~(__mmask64)0, acc[d][v]);
        }
    }
}

/* A step covers as many 64-byte vectors as the 32 registers of AVX-512
 * hold beside the accumulators (four for up to three outputs, three for
 * four), so that each table pair, looked up and broadcast once per source
 * and step, serves more bytes: 20 sources into 2 outputs, the kernel alone
 * took 0.69 of ISA-L's time with two vectors a step and 0.62 with four;
 * four outputs, 0.73 with two and 0.66 with three (with four the registers
 * run out). Five and six outputs are passed as three and two or three and
 * three: two passes over the sources, and still 7 % less time at 60 and 200
 * sources into six outputs than one pass at two vectors a step. What the
 * steps leave runs two vectors and then one at a time, the last one
 * masked. */
AVX512BW_FN void dotPassAvx512(uint8_t* const* dsts, const int outputs, const uint8_t* const* srcs, int srcCount,
                               const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    const int vectors = outputs <= 3 ? 4 : 3;
    size_t i = 0;
    for (; i + 64 * (size_t)vectors <= length; i += 64 * (size_t)vectors) {
        dotStepAvx512(dsts, outputs, srcs, srcCount, coefficients, coefficientStride, i, vectors, ~(__mmask64)0);
    }
    if (vectors > 2) {
        for (; i + 128 <= length; i += 128) {
            dotStepAvx512(dsts, outputs, srcs, srcCount, coefficients, coefficientStride, i, 2, ~(__mmask64)0);
        }
    }
    for (; i < length; i += 64) {
        dotStepAvx512(dsts, outputs, srcs, srcCount, coefficients, coefficientStride, i, 1, tailMask512(length - i));
    }
}

/* Few sources and outputs (a small block's one or two lost shards out of
 * up to four): every table pair stays in registers for the whole call
 * instead of being looked up and broadcast again for every 128 bytes, which
 * is a good share of such a block's work. sources and outputs are constants
 * at each call site. */
AVX512BW_FN void dotPassSmallAvx512(uint8_t* const* dsts, const int outputs, const uint8_t* const* srcs,
                                    const int sources, const uint8_t* coefficients, size_t coefficientStride,
                                    size_t length)
{
    const __m512i mask = _mm512_set1_epi8(0x0F);
    __m512i lowTables[SMALL_DOT_MAX_OUTPUTS][SMALL_DOT_MAX_SOURCES];
    __m512i highTables[SMALL_DOT_MAX_OUTPUTS][SMALL_DOT_MAX_SOURCES];
    for (int d = 0; d < outputs; d++) {
        for (int s = 0; s < sources; s++) {
            uint8_t c = coefficients[(size_t)d * coefficientStride + s];
            lowTables[d][s] = broadcastTable512(gfMulLow[c]);
            highTables[d][s] = broadcastTable512(gfMulHigh[c]);
        }
    }
    size_t i = 0;
    for (; i + 128 <= length; i += 128) {
        __m512i acc0[SMALL_DOT_MAX_OUTPUTS], acc1[SMALL_DOT_MAX_OUTPUTS];
        for (int d = 0; d < outputs; d++) {
            acc0[d] = _mm512_setzero_si512();
            acc1[d] = _mm512_setzero_si512();
        }
        for (int s = 0; s < sources; s++) {
            __m512i x0 = _mm512_loadu_si512(srcs[s] + i);
            __m512i x1 = _mm512_loadu_si512(srcs[s] + i + 64);
            __m512i low0 = _mm512_and_si512(x0, mask);
            __m512i high0 = _mm512_and_si512(_mm512_srli_epi64(x0, 4), mask);
            __m512i low1 = _mm512_and_si512(x1, mask);
            __m512i high1 = _mm512_and_si512(_mm512_srli_epi64(x1, 4), mask);
            for (int d = 0; d < outputs; d++) {
                acc0[d] = _mm512_ternarylogic_epi64(acc0[d], _mm512_shuffle_epi8(lowTables[d][s], low0),
                                                    _mm512_shuffle_epi8(highTables[d][s], high0), 0x96);
                acc1[d] = _mm512_ternarylogic_epi64(acc1[d], _mm512_shuffle_epi8(lowTables[d][s], low1),
                                                    _mm512_shuffle_epi8(highTables[d][s], high1), 0x96);
            }
        }
        for (int d = 0; d < outputs; d++) {
            _mm512_storeu_si512(dsts[d] + i, acc0[d]);
            _mm512_storeu_si512(dsts[d] + i + 64, acc1[d]);
        }
    }
    for (; i < length; i += 64) {
        __mmask64 tail = tailMask512(length - i);
        __m512i acc[SMALL_DOT_MAX_OUTPUTS];
        for (int d = 0; d < outputs; d++) {
            acc[d] = _mm512_setzero_si512();
        }
        for (int s = 0; s < sources; s++) {
            __m512i x = _mm512_maskz_loadu_epi8(tail, srcs[s] + i);
            __m512i low = _mm512_and_si512(x, mask);
            __m512i high = _mm512_and_si512(_mm512_srli_epi64(x, 4), mask);
            for (int d = 0; d < outputs; d++) {
                acc[d] = _mm512_ternarylogic_epi64(acc[d], _mm512_shuffle_epi8(lowTables[d][s], low),
                                                   _mm512_shuffle_epi8(highTables[d][s], high), 0x96);
            }
        }
        for (int d = 0; d < outputs; d++) {
            _mm512_mask_storeu_epi8(dsts[d] + i, tail, acc[d]);
        }
    }
}

__attribute__((target(AVX512BW_TARGET))) static void dotProductAvx512(uint8_t* const* dsts, int dstCount,
                                                                      const uint8_t* const* srcs, int srcCount,
                                                                      const uint8_t* coefficients,
                                                                      size_t coefficientStride, size_t length)
{
    SMALL_DOT_OR(dotPassSmallAvx512, DOT_PASS_BY_UP_TO_FOUR_OUTPUTS(dotPassAvx512));
}

static const GfKernels avx512Kernels = {
    .name = "avx512bw",
    .multiplyAdd = multiplyAddAvx512,
    .scale = scaleAvx512,
    .multiply = multiplyAvx512,
    .dotProduct = dotProductAvx512,
    .alignment = 16,
};

/* AVX-512 with GFNI: multiplication by a constant is linear over GF(2), so
 * one GF2P8AFFINEQB with the constant's bit matrix multiplies 64 bytes. Tails
 * use masked loads and stores, which never touch bytes past the region. */
#define GFNI_TARGET "avx512f,avx512bw,gfni"
#define GFNI_FN __attribute__((target(GFNI_TARGET), always_inline)) static inline

GFNI_FN __mmask64 tailMask(size_t bytes)
{
    return bytes >= 64 ? ~(__mmask64)0 : (((__mmask64)1 << bytes) - 1);
}

GFNI_FN void regionGfni(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length, bool accumulate)
{
    const __m512i matrix = _mm512_set1_epi64((long long)gfAffine[c]);
    for (size_t i = 0; i < length; i += 64) {
        __mmask64 mask = tailMask(length - i);
        __m512i product = _mm512_gf2p8affine_epi64_epi8(_mm512_maskz_loadu_epi8(mask, src + i), matrix, 0);
        if (accumulate) {
            product = _mm512_xor_si512(product, _mm512_maskz_loadu_epi8(mask, dst + i));
        }
        _mm512_mask_storeu_epi8(dst + i, mask, product);
    }
}

__attribute__((target(GFNI_TARGET))) static void multiplyAddGfni(uint8_t* dst, const uint8_t* src, uint8_t c,
                                                                 size_t length)
{
    regionGfni(dst, src, c, length, true);
}

__attribute__((target(GFNI_TARGET))) static void multiplyGfni(uint8_t* dst, const uint8_t* src, uint8_t c,
                                                              size_t length)
{
    regionGfni(dst, src, c, length, false);
}

__attribute__((target(GFNI_TARGET))) static void scaleGfni(uint8_t* buf, uint8_t c, size_t length)
{
    regionGfni(buf, buf, c, length, false);
}

GFNI_FN void dotPassGfni(uint8_t* const* dsts, const int outputs, const uint8_t* const* srcs, int srcCount,
                         const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    for (size_t i = 0; i < length; i += 64) {
        __mmask64 mask = tailMask(length - i);
        __m512i acc[GF_DOT_PRODUCT_MAX_OUTPUTS];
        for (int d = 0; d < outputs; d++) {
            acc[d] = _mm512_setzero_si512();
        }
        for (int s = 0; s < srcCount; s++) {
            __m512i x = _mm512_maskz_loadu_epi8(mask, srcs[s] + i);
            for (int d = 0; d < outputs; d++) {
                __m512i matrix =
                    _mm512_set1_epi64((long long)gfAffine[coefficients[(size_t)d * coefficientStride + s]]);
                acc[d] = _mm512_xor_si512(acc[d], _mm512_gf2p8affine_epi64_epi8(x, matrix, 0));
            }
        }
        for (int d = 0; d < outputs; d++) {
            _mm512_mask_storeu_epi8(dsts[d] + i, mask, acc[d]);
        }
    }
}

/* As the AVX-512BW small pass: the few bit matrices stay in registers. */
GFNI_FN void dotPassSmallGfni(uint8_t* const* dsts, const int outputs, const uint8_t* const* srcs, const int sources,
                              const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    __m512i matrices[SMALL_DOT_MAX_OUTPUTS][SMALL_DOT_MAX_SOURCES];
    for (int d = 0; d < outputs; d++) {
        for (int s = 0; s < sources; s++) {
            matrices[d][s] = _mm512_set1_epi64((long long)gfAffine[coefficients[(size_t)d * coefficientStride + s]]);
        }
    }
    for (size_t i = 0; i < length; i += 64) {
        __mmask64 mask = tailMask(length - i);
        __m512i acc[SMALL_DOT_MAX_OUTPUTS];
        for (int d = 0; d < outputs; d++) {
            acc[d] = _mm512_setzero_si512();
        }
        for (int s = 0; s < sources; s++) {
            __m512i x = _mm512_maskz_loadu_epi8(mask, srcs[s] + i);
            for (int d = 0; d < outputs; d++) {
                acc[d] = _mm512_xor_si512(acc[d], _mm512_gf2p8affine_epi64_epi8(x, matrices[d][s], 0));
            }
        }
        for (int d = 0; d < outputs; d++) {
            _mm512_mask_storeu_epi8(dsts[d] + i, mask, acc[d]);
        }
    }
}

__attribute__((target(GFNI_TARGET))) static void dotProductGfni(uint8_t* const* dsts, int dstCount,
                                                                const uint8_t* const* srcs, int srcCount,
                                                                const uint8_t* coefficients, size_t coefficientStride,
                                                                size_t length)
{
    SMALL_DOT_OR(dotPassSmallGfni, DOT_PASS_BY_OUTPUT_COUNT(dotPassGfni));
}

static const GfKernels gfniKernels = {
    .name = "avx512-gfni",
    .multiplyAdd = multiplyAddGfni,
    .scale = scaleGfni,
    .multiply = multiplyGfni,
    .dotProduct = dotProductGfni,
    .alignment = 16,
};

const GfKernels* gfKernelsAvx512Gfni(void)
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("gfni")
               ? &gfniKernels
               : NULL;
}

const GfKernels* gfKernelsAvx512(void)
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") ? &avx512Kernels : NULL;
}

const GfKernels* gfKernelsSsse3(void)
{
    return __builtin_cpu_supports("ssse3") ? &ssse3Kernels : NULL;
}

const GfKernels* gfKernelsAvx2(void)
{
    return __builtin_cpu_supports("avx2") ? &avx2Kernels : NULL;
}

#else

const GfKernels* gfKernelsAvx512Gfni(void)
{
    return NULL;
}

const GfKernels* gfKernelsAvx512(void)
{
    return NULL;
}

const GfKernels* gfKernelsSsse3(void)
{
    return NULL;
}

const GfKernels* gfKernelsAvx2(void)
{
    return NULL;
}

#endif
