/* NEON region kernels for 64-bit Arm: the same nibble-table method as the
 * x86 kernels, with TBL as the 16-entry byte lookup. NEON is part of the
 * AArch64 baseline, so no run-time check is needed there. */
#include "reedsolomon_kernels.h"

#include "cpuarch.h"

#if CORVANTIS_ARCH_ARM64

#include <arm_neon.h>
#include <stdbool.h>

/* The product is the XOR of two 16-entry lookups: the low nibble in row gfMulLow[c], the high
   nibble in row gfMulHigh[c]. vshrq_n_u8 shifts each byte on its own, so the high nibble needs no
   mask. */
static inline uint8x16_t mul16(uint8x16_t x, uint8x16_t low, uint8x16_t high, uint8x16_t mask)
{
    return veorq_u8(vqtbl1q_u8(low, vandq_u8(x, mask)), vqtbl1q_u8(high, vshrq_n_u8(x, 4)));
}

/* With accumulate the old contents of dst are read and XORed in before the store, giving dst XOR
   product. */
static inline void put16(uint8_t* dst, uint8x16_t product, bool accumulate)
{
    if (accumulate) {
        product = veorq_u8(product, vld1q_u8(dst));
    }
    vst1q_u8(dst, product);
}

static inline void regionNeon(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length, bool accumulate)
{
    const uint8x16_t low = vld1q_u8(gfMulLow[c]);
    const uint8x16_t high = vld1q_u8(gfMulHigh[c]);
    const uint8x16_t mask = vdupq_n_u8(0x0F);
    size_t i = 0;
    /* All four 16-byte products are computed before any store, then 16-byte steps follow; the last
       length mod 16 bytes go to the byte kernels, which read gfMulTable, so gfInitTables must have
       run. */
    for (; i + 64 <= length; i += 64) {
        uint8x16_t p0 = mul16(vld1q_u8(src + i), low, high, mask);
        uint8x16_t p1 = mul16(vld1q_u8(src + i + 16), low, high, mask);
        uint8x16_t p2 = mul16(vld1q_u8(src + i + 32), low, high, mask);
        uint8x16_t p3 = mul16(vld1q_u8(src + i + 48), low, high, mask);
        put16(dst + i, p0, accumulate);
        put16(dst + i + 16, p1, accumulate);
        put16(dst + i + 32, p2, accumulate);
        put16(dst + i + 48, p3, accumulate);
    }
    for (; i + 16 <= length; i += 16) {
        put16(dst + i, mul16(vld1q_u8(src + i), low, high, mask), accumulate);
    }
    if (accumulate) {
        gfMultiplyAddBytes(dst + i, src + i, c, length - i);
    }
    else {
        gfMultiplyBytes(dst + i, src + i, c, length - i);
    }
}

static void multiplyAddNeon(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    /* A coefficient of 1 is a plain XOR, with no table lookups. */
    if (c == 1) {
        size_t i = 0;
        for (; i + 16 <= length; i += 16) {
            put16(dst + i, vld1q_u8(src + i), true);
        }
        for (; i < length; i++) {
            dst[i] ^= src[i];
        }
    }
    else {
        regionNeon(dst, src, c, length, true);
    }
}

static void multiplyNeon(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    regionNeon(dst, src, c, length, false);
}

static void scaleNeon(uint8_t* buf, uint8_t c, size_t length)
{
    regionNeon(buf, buf, c, length, false);
}

static void dotProductNeon(uint8_t* const* dsts, int dstCount, const uint8_t* const* srcs, int srcCount,
                           const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    /* There is no fused NEON pass: outputs are built one at a time through this set's multiply and
       multiply-add. */
    gfDotProductWith(gfKernelsNeon(), dsts, dstCount, srcs, srcCount, coefficients, coefficientStride, length);
}

static const GfKernels neonKernels = {
    .name = "neon",
    .multiplyAdd = multiplyAddNeon,
    .scale = scaleNeon,
    .multiply = multiplyNeon,
    .dotProduct = dotProductNeon,
    .alignment = 16,
};

const GfKernels* gfKernelsNeon(void)
{
    return &neonKernels;
}

#else

/* Without 64-bit Arm this level returns NULL, and gfBestKernels moves on to the next level. */
const GfKernels* gfKernelsNeon(void)
{
    return NULL;
}

#endif
