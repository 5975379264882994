/* GF(2^8) arithmetic and the region kernels behind the Reed-Solomon codec.
 * Field: x^8 + x^4 + x^3 + x^2 + 1 (0x11D), generator 2. */
#ifndef ZRCORE_REEDSOLOMON_KERNELS_H
#define ZRCORE_REEDSOLOMON_KERNELS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern const uint8_t gfExp[510];
extern const uint8_t gfLog[256];
extern const uint8_t gfInv[256];
extern const uint8_t gfMulLow[256][16];
extern const uint8_t gfMulHigh[256][16];

/* Full product table, filled by gfInitTables(); entry [a][b] = a x b. */
extern uint8_t gfMulTable[256][256];

/* Row c: multiplication by c as an 8 x 8 bit matrix in the layout of the
 * GF2P8AFFINEQB instruction (the byte 7 - i selects the input bits that feed
 * output bit i); filled by gfInitTables(). */
extern uint64_t gfAffine[256];

/* Builds gfMulTable and gfAffine once per process; safe to call from several threads. */
void gfInitTables(void);

/* dst = dst XOR c x src */
typedef void (*GfMultiplyAddFn)(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length);
/* buf = c x buf */
typedef void (*GfScaleFn)(uint8_t* buf, uint8_t c, size_t length);
/* dst = c x src */
typedef void (*GfMultiplyFn)(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length);

/* dsts[d] = sum over s of coefficients[d * coefficientStride + s] x srcs[s],
 * for up to GF_DOT_PRODUCT_MAX_OUTPUTS outputs at once; every source is read
 * once per pass, which is what makes decoding of large blocks fast.
 * srcCount is at most 255 (a block's shard count). */
#define GF_DOT_PRODUCT_MAX_OUTPUTS 6
typedef void (*GfDotProductFn)(uint8_t* const* dsts, int dstCount, const uint8_t* const* srcs, int srcCount,
                               const uint8_t* coefficients, size_t coefficientStride, size_t length);

typedef enum GfKernelLevel {
    GF_KERNELS_SCALAR = 0,
    GF_KERNELS_SSSE3,
    GF_KERNELS_AVX2,
    GF_KERNELS_AVX512,
    GF_KERNELS_AVX512_GFNI,
    GF_KERNELS_NEON,
    GF_KERNELS_LEVEL_COUNT
} GfKernelLevel;

typedef struct GfKernels {
    const char* name;
    GfMultiplyAddFn multiplyAdd;
    GfScaleFn scale;
    GfMultiplyFn multiply;
    GfDotProductFn dotProduct;
    size_t alignment;
} GfKernels;

/* The kernel set of one instruction-set level, or NULL when this build or
 * this processor lacks it. The scalar set is always there. */
const GfKernels* gfKernelsForLevel(GfKernelLevel level);

/* The fastest set this processor runs. */
const GfKernels* gfBestKernels(void);

/* Region operations through the fastest kernel set (tables built on demand). */
void gfMultiplyAdd(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length);
void gfScale(uint8_t* buf, uint8_t c, size_t length);
void gfMultiply(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length);

/* Byte-at-a-time forms through gfMulTable: the scalar kernels, and the tail
 * (length mod 16 bytes) of every vector kernel. */
void gfMultiplyAddBytes(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length);
void gfMultiplyBytes(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length);

/* Dot product through a set's own multiply and multiply-add, one output at a
 * time: the form of the sets without a fused kernel. */
void gfDotProductWith(const GfKernels* kernels, uint8_t* const* dsts, int dstCount, const uint8_t* const* srcs,
                      int srcCount, const uint8_t* coefficients, size_t coefficientStride, size_t length);

/* Per-level sets; each returns NULL where the level is not compiled in or
 * the processor lacks it. */
const GfKernels* gfKernelsScalar(void);
const GfKernels* gfKernelsSsse3(void);
const GfKernels* gfKernelsAvx2(void);
const GfKernels* gfKernelsAvx512(void);
const GfKernels* gfKernelsAvx512Gfni(void);
const GfKernels* gfKernelsNeon(void);

#ifdef __cplusplus
}
#endif

#endif
