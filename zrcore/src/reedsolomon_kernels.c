/* Product table, scalar kernels and the choice of kernel set at run time. */
#include "reedsolomon_kernels.h"

#include <pthread.h>
#include <string.h>

/* Builds a full GF(2^8) product table and a bit-matrix form of each constant, supplies the
   byte-at-a-time and scalar kernels, and picks a kernel set at run time. gfBestKernels probes the
   levels from the top down and falls back to the scalar set. The byte kernels, and so the scalar
   set and every vector tail, read gfMulTable, so gfInitTables must have run before any of them;
   the three region wrappers at the end call it themselves before dispatching. */
uint8_t gfMulTable[256][256];
uint64_t gfAffine[256];

static pthread_once_t gfTablesOnce = PTHREAD_ONCE_INIT;

static void buildMulTable(void)
{
    /* Both loops start at 1 because 0 has no logarithm: row and column 0 stay zero from static
       initialisation. The sum of two logs indexes the 510-entry gfExp directly, with no reduction
       mod 255. */
    for (int a = 1; a < 256; a++) {
        for (int b = 1; b < 256; b++) {
            gfMulTable[a][b] = gfExp[gfLog[a] + gfLog[b]];
        }
    }
    for (int c = 0; c < 256; c++) {
        uint64_t matrix = 0;
        for (int outBit = 0; outBit < 8; outBit++) {
            uint64_t row = 0;
            for (int inBit = 0; inBit < 8; inBit++) {
                /* Multiplication by c is linear over GF(2), so column inBit of its matrix is the
                   product c x (1 << inBit); bit outBit of that product becomes bit inBit of row
                   outBit. */
                row |= (uint64_t)((gfMulTable[c][1 << inBit] >> outBit) & 1) << inBit;
            }
            /* Row outBit goes into byte 7 - outBit. For c = 1 each product 1 << inBit has only bit
               inBit set, so row outBit is 1 << outBit, the identity matrix. */
            matrix |= row << (8 * (7 - outBit));
        }
        gfAffine[c] = matrix;
    }
}

void gfInitTables(void)
{
    /* A once-guard rather than a plain flag: two codecs created at the same
     * moment on the audio and video threads must not race on the table. */
    pthread_once(&gfTablesOnce, buildMulTable);
}

void gfMultiplyAddBytes(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    const uint8_t* row = gfMulTable[c];
    for (size_t i = 0; i < length; i++) {
        dst[i] ^= row[src[i]];
    }
}

void gfMultiplyBytes(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    const uint8_t* row = gfMulTable[c];
    for (size_t i = 0; i < length; i++) {
        dst[i] = row[src[i]];
    }
}

static void xorRegion(uint8_t* dst, const uint8_t* src, size_t length)
{
    size_t i = 0;
    /* Eight bytes per step through memcpy, which sidesteps alignment; the byte loop then finishes
       the last length mod 8 bytes. */
    for (; i + 8 <= length; i += 8) {
        uint64_t a, b;
        memcpy(&a, dst + i, 8);
        memcpy(&b, src + i, 8);
        a ^= b;
        memcpy(dst + i, &a, 8);
    }
    for (; i < length; i++) {
        dst[i] ^= src[i];
    }
}

static void multiplyAddScalar(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    /* A coefficient of 1 is plain XOR and needs no table lookup. */
    if (c == 1) {
        xorRegion(dst, src, length);
    }
    else {
        gfMultiplyAddBytes(dst, src, c, length);
    }
}

static void scaleScalar(uint8_t* buf, uint8_t c, size_t length)
{
    /* Works in place because each byte is read before it is written, at the same index. */
    gfMultiplyBytes(buf, buf, c, length);
}

void gfDotProductWith(const GfKernels* kernels, uint8_t* const* dsts, int dstCount, const uint8_t* const* srcs,
                      int srcCount, const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    /* The first non-zero coefficient writes the output (a copy for 1, a multiply otherwise), so
       the output need not be cleared first; later ones accumulate. A row that is all zero sets the
       output to zero. For the row {0, 1, 5}: source 0 is skipped, source 1 is copied, then 5 x
       source 2 is added. */
    for (int d = 0; d < dstCount; d++) {
        const uint8_t* row = coefficients + (size_t)d * coefficientStride;
        int written = 0;
        for (int s = 0; s < srcCount; s++) {
            if (row[s] == 0) {
                continue;
            }
            if (written) {
                kernels->multiplyAdd(dsts[d], srcs[s], row[s], length);
            }
            else if (row[s] == 1) {
                memcpy(dsts[d], srcs[s], length);
            }
            else {
                kernels->multiply(dsts[d], srcs[s], row[s], length);
            }
            written = 1;
        }
        if (!written) {
            memset(dsts[d], 0, length);
        }
    }
}

static void dotProductScalar(uint8_t* const* dsts, int dstCount, const uint8_t* const* srcs, int srcCount,
                             const uint8_t* coefficients, size_t coefficientStride, size_t length)
{
    gfDotProductWith(gfKernelsScalar(), dsts, dstCount, srcs, srcCount, coefficients, coefficientStride, length);
}

static const GfKernels scalarKernels = {
    .name = "scalar",
    .multiplyAdd = multiplyAddScalar,
    .scale = scaleScalar,
    .multiply = gfMultiplyBytes,
    .dotProduct = dotProductScalar,
    .alignment = 16,
};

const GfKernels* gfKernelsScalar(void)
{
    return &scalarKernels;
}

const GfKernels* gfKernelsForLevel(GfKernelLevel level)
{
    switch (level) {
    case GF_KERNELS_SCALAR: return gfKernelsScalar();
    case GF_KERNELS_SSSE3: return gfKernelsSsse3();
    case GF_KERNELS_AVX2: return gfKernelsAvx2();
    case GF_KERNELS_AVX512: return gfKernelsAvx512();
    case GF_KERNELS_AVX512_GFNI: return gfKernelsAvx512Gfni();
    case GF_KERNELS_NEON: return gfKernelsNeon();
    default: return NULL;
    }
}

const GfKernels* gfBestKernels(void)
{
    /* NEON, last in the enum, is tried first; that works because each level returns NULL on a
       build or processor without it. The loop stops above the scalar level, which is returned
       last. */
    for (int level = GF_KERNELS_LEVEL_COUNT - 1; level > GF_KERNELS_SCALAR; level--) {
        const GfKernels* kernels = gfKernelsForLevel((GfKernelLevel)level);
        if (kernels != NULL) {
            return kernels;
        }
    }
    return gfKernelsScalar();
}

void gfMultiplyAdd(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    /* Builds the tables first because the scalar kernels and vector tails read gfMulTable. */
    gfInitTables();
    gfBestKernels()->multiplyAdd(dst, src, c, length);
}

void gfScale(uint8_t* buf, uint8_t c, size_t length)
{
    gfInitTables();
    gfBestKernels()->scale(buf, c, length);
}

void gfMultiply(uint8_t* dst, const uint8_t* src, uint8_t c, size_t length)
{
    gfInitTables();
    gfBestKernels()->multiply(dst, src, c, length);
}
