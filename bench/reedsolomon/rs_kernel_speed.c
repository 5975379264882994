/* Speed of each region-kernel level this processor has, beside the scalar
 * one, on the decoder's shapes: a fused dot product of 20 sources into 4
 * outputs and single-region multiply-adds, 1,408-byte shards. Plain C, so the
 * 64-bit Arm build runs it under user-mode emulation too, where only the
 * ratio to the scalar level means anything. Prints one line per level. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "reedsolomon_kernels.h"

enum { kShard = 1408, kSources = 20, kOutputs = 4 };

static double now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static uint8_t sources[kSources][kShard], outputs[kOutputs][kShard];
static uint8_t coefficients[kOutputs * kSources];

/* Megabytes of source data per second through one level's dot product,
 * over at least minSeconds. */
static double dotProductSpeed(const GfKernels* k, double minSeconds)
{
    const uint8_t* srcs[kSources];
    uint8_t* dsts[kOutputs];
    for (int s = 0; s < kSources; s++) {
        srcs[s] = sources[s];
    }
    for (int d = 0; d < kOutputs; d++) {
        dsts[d] = outputs[d];
    }
    long rounds = 0;
    double start = now(), elapsed = 0;
    do {
        for (int i = 0; i < 64; i++) {
            k->dotProduct(dsts, kOutputs, srcs, kSources, coefficients, kSources, kShard);
        }
        rounds += 64;
        elapsed = now() - start;
    } while (elapsed < minSeconds);
    return (double)rounds * kSources * kShard / elapsed / 1e6;
}

static double multiplyAddSpeed(const GfKernels* k, double minSeconds)
{
    long rounds = 0;
    double start = now(), elapsed = 0;
    do {
        for (int i = 0; i < 256; i++) {
            k->multiplyAdd(outputs[i % kOutputs], sources[i % kSources], (uint8_t)(i | 2), kShard);
        }
        rounds += 256;
        elapsed = now() - start;
    } while (elapsed < minSeconds);
    return (double)rounds * kShard / elapsed / 1e6;
}

int main(int argc, char** argv)
{
    double minSeconds = argc > 1 ? atof(argv[1]) : 1.0;
    gfInitTables();
    uint32_t state = 7;
    for (int s = 0; s < kSources; s++) {
        for (int i = 0; i < kShard; i++) {
            state = state * 1664525u + 1013904223u;
            sources[s][i] = (uint8_t)(state >> 24);
        }
    }
    for (int i = 0; i < kOutputs * kSources; i++) {
        coefficients[i] = (uint8_t)(i * 37 + 3);
    }
    const GfKernels* scalar = gfKernelsScalar();
    double scalarDot = dotProductSpeed(scalar, minSeconds);
    double scalarAdd = multiplyAddSpeed(scalar, minSeconds);
    printf("%-12s %14s %8s %14s %8s\n", "level", "dot MB/s", "ratio", "mul-add MB/s", "ratio");
    for (int level = 0; level < GF_KERNELS_LEVEL_COUNT; level++) {
        const GfKernels* k = gfKernelsForLevel((GfKernelLevel)level);
        if (k == NULL) {
            continue;
        }
        double dot = k == scalar ? scalarDot : dotProductSpeed(k, minSeconds);
        double add = k == scalar ? scalarAdd : multiplyAddSpeed(k, minSeconds);
        printf("%-12s %14.0f %8.2f %14.0f %8.2f\n", k->name, dot, dot / scalarDot, add, add / scalarAdd);
    }
    return 0;
}
