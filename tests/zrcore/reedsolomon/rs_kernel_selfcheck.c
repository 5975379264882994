/* Self-check of the region kernels and the decoder for builds that cannot run
 * the C++ suite, such as the 64-bit Arm build run under an emulator: every
 * kernel level this processor has against shift-and-add multiplication, and
 * decoding of random erasures. Prints "N passed, N failed". */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cpuarch.h"
#include "reedsolomon.h"

/* Tallies kept by expect and printed by main; main returns 1 whenever any check failed. */
static unsigned passed, failed;

static void expect(int condition, const char* what, const char* level, unsigned detail)
{
    if (condition) {
        passed++;
    }
    else {
        failed++;
        fprintf(stderr, "FAILED: %s [%s] (%u)\n", what, level, detail);
    }
}

/* Multiplies in GF(2^8) by shift and add: each set bit of b XORs in the current multiple of a,
   which then doubles and is reduced by 0x11D once bit 8 is set. For example, a = 0x80 and b = 2:
   bit 0 is clear, x becomes 0x100 and reduces to 0x1D, then bit 1 XORs that in, giving 0x1D. */
static uint8_t referenceMultiply(uint8_t a, uint8_t b)
{
    unsigned product = 0, x = a;
    for (int bit = 0; bit < 8; bit++) {
        if (b & (1u << bit)) {
            product ^= x;
        }
        x <<= 1;
        if (x & 0x100) {
            x ^= 0x11D;
        }
    }
    return (uint8_t)product;
}

/* Fixed seed, so every run draws the same bytes; randomByte takes the top 8 bits of the state,
   which are less regular than the low bits of a linear congruential generator. */
static uint32_t rngState = 2152;
static uint8_t randomByte(void)
{
    rngState = rngState * 1664525u + 1013904223u;
    return (uint8_t)(rngState >> 24);
}

static void checkRegionKernels(const GfKernels* k)
{
    /* Lengths just under, on and just over multiples of 16 and 64, so both block-sized runs and
       leftover bytes in a kernel are exercised. */
    static const size_t lengths[] = {1, 15, 16, 17, 63, 64, 65, 129, 1408};
    uint8_t src[1500], dst[1500], before[1500];
    for (size_t l = 0; l < sizeof(lengths) / sizeof(lengths[0]); l++) {
        size_t length = lengths[l];
        int ok = 1;
        for (int c = 0; c < 256; c++) {
            /* One extra byte is filled because the kernels get pointers one byte in, which leaves
               the regions misaligned and keeps byte 0 as a guard. */
            for (size_t i = 0; i < length + 1; i++) {
                src[i] = randomByte();
                before[i] = randomByte();
            }
            memcpy(dst, before, length + 1);
            k->multiply(dst + 1, src + 1, (uint8_t)c, length);
            for (size_t i = 0; i < length; i++) {
                ok &= dst[1 + i] == referenceMultiply((uint8_t)c, src[1 + i]);
            }
            /* Byte 0 lies just before the region, so a kernel that writes before its start fails
               here; this guard is checked only for multiply. */
            ok &= dst[0] == before[0];
            memcpy(dst, before, length + 1);
            k->multiplyAdd(dst + 1, src + 1, (uint8_t)c, length);
            for (size_t i = 0; i < length; i++) {
                ok &= dst[1 + i] == (uint8_t)(before[1 + i] ^ referenceMultiply((uint8_t)c, src[1 + i]));
            }
            /* scale works in place, so dst starts as a copy of src and each byte must become c
               times its old value. */
            memcpy(dst, src, length + 1);
            k->scale(dst + 1, (uint8_t)c, length);
            for (size_t i = 0; i < length; i++) {
                ok &= dst[1 + i] == referenceMultiply((uint8_t)c, src[1 + i]);
            }
        }
        /* One result per length, covering all 256 coefficients for all three kernels; the detail
           number is the length. */
        expect(ok, "multiply, multiply-add and scale", k->name, (unsigned)length);
    }
}

static void checkDotProduct(const GfKernels* k)
{
    /* Odd source and byte counts; the buffers are static to keep about 15 KB per output row off
       the stack. */
    enum { SOURCES = 37, LENGTH = 1411 };
    static uint8_t sources[SOURCES][LENGTH], outputs[GF_DOT_PRODUCT_MAX_OUTPUTS][LENGTH];
    uint8_t coefficients[GF_DOT_PRODUCT_MAX_OUTPUTS * SOURCES];
    const uint8_t* srcs[SOURCES];
    uint8_t* dsts[GF_DOT_PRODUCT_MAX_OUTPUTS];
    for (int s = 0; s < SOURCES; s++) {
        for (int i = 0; i < LENGTH; i++) {
            sources[s][i] = randomByte();
        }
        srcs[s] = sources[s];
    }
    for (int d = 0; d < GF_DOT_PRODUCT_MAX_OUTPUTS; d++) {
        dsts[d] = outputs[d];
    }
    for (int n = 1; n <= GF_DOT_PRODUCT_MAX_OUTPUTS; n++) {
        for (int i = 0; i < n * SOURCES; i++) {
            /* Forces coefficient 0 at every index divisible by 5 and coefficient 1 at other
               multiples of 7, so any special cases for them are hit; index 35 gets 0, 14 gets 1
               and 3 is random. */
            coefficients[i] = (i % 5 == 0) ? 0 : (i % 7 == 0) ? 1 : randomByte();
        }
        /* Coefficients are row-major, one row of SOURCES per output, read as coefficients[d *
           SOURCES + s], which the reference sum below repeats. */
        k->dotProduct(dsts, n, srcs, SOURCES, coefficients, SOURCES, LENGTH);
        int ok = 1;
        for (int d = 0; d < n; d++) {
            for (int i = 0; i < LENGTH; i++) {
                uint8_t sum = 0;
                for (int s = 0; s < SOURCES; s++) {
                    sum ^= referenceMultiply(coefficients[d * SOURCES + s], sources[s][i]);
                }
                ok &= outputs[d][i] == sum;
            }
        }
        expect(ok, "dot product", k->name, (unsigned)n);
    }
}

static void checkDecode(int dataShards, int parityShards, int size)
{
    ReedSolomonCodec* rs = reedSolomonCreate(dataShards, parityShards);
    int total = dataShards + parityShards;
    uint8_t *block = malloc((size_t)total * size), *original = malloc((size_t)dataShards * size);
    uint8_t *shards[255], marks[255];
    for (int j = 0; j < dataShards * size; j++) {
        original[j] = randomByte();
    }
    memcpy(block, original, (size_t)dataShards * size);
    memset(block + (size_t)dataShards * size, 0, (size_t)parityShards * size);
    for (int i = 0; i < total; i++) {
        shards[i] = block + (size_t)i * size;
    }
    /* Parity comes from the codec's own matrix but is computed with referenceMultiply, so decoding
       is checked against an encoding that does not use the kernels. */
    for (int i = 0; i < parityShards; i++) {
        for (int j = 0; j < dataShards; j++) {
            for (int b = 0; b < size; b++) {
                shards[dataShards + i][b] ^= referenceMultiply(rs->parityMatrix[i * dataShards + j], shards[j][b]);
            }
        }
    }
    /* Each round loses exactly parityShards distinct shards, the most the code can recover. The
       same block carries on to the next round, so each round starts from the data the last decode
       restored. */
    for (int round = 0; round < 8; round++) {
        memset(marks, 0, sizeof(marks));
        for (int lost = 0; lost < parityShards;) {
            int index = randomByte() % total;
            if (!marks[index]) {
                marks[index] = 1;
                lost++;
                /* Only lost data shards are overwritten; lost parity shards keep their bytes, and
                   success is judged on the data region alone. */
                if (index < dataShards) {
                    memset(shards[index], 0xEE, size);
                }
            }
        }
        int ok = reedSolomonDecode(rs, shards, marks, total, size) == 0 &&
                 memcmp(block, original, (size_t)dataShards * size) == 0;
        /* The detail packs the shape, so 20 + 6 reports as 20006. */
        expect(ok, "decode", gfBestKernels()->name, (unsigned)(dataShards * 1000 + parityShards));
    }
    free(block);
    free(original);
    reedSolomonDestroy(rs);
}

int main(void)
{
    /* The tables are set up before any kernel or codec is used. */
    gfInitTables();
    for (int level = 0; level < GF_KERNELS_LEVEL_COUNT; level++) {
        const GfKernels* k = gfKernelsForLevel((GfKernelLevel)level);
        /* Levels this processor lacks give NULL and are skipped. */
        if (k != NULL) {
            printf("kernels: %s\n", k->name);
            checkRegionKernels(k);
            checkDotProduct(k);
        }
    }
#if CORVANTIS_ARCH_ARM64
    /* NEON is the Arm64 baseline: the decoder always runs it there. */
    expect(gfBestKernels() == gfKernelsForLevel(GF_KERNELS_NEON), "NEON kernels chosen", gfBestKernels()->name, 0);
#endif
    checkDecode(4, 2, 1408);
    checkDecode(20, 6, 1411);
    checkDecode(200, 10, 100);
    printf("%u passed, %u failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
