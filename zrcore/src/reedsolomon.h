/* Systematic Reed-Solomon erasure code over GF(2^8) with a Cauchy parity
 * matrix, used by the video and audio FEC. The client only decodes: the host
 * computes the parity. */
#ifndef ZRCORE_REEDSOLOMON_H
#define ZRCORE_REEDSOLOMON_H

#include <stdint.h>

#include "reedsolomon_kernels.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ReedSolomonCodec {
    int dataShards;
    int parityShards;
    int totalShards;

    GfMultiplyAddFn multiplyAdd;
    GfScaleFn scale;
    GfMultiplyFn multiply;
    GfDotProductFn dotProduct;
    size_t alignment;

    /* parityShards x dataShards, row by row. Generated as the Cauchy matrix
     * P[i][j] = 1 / (i XOR (parityShards + j)); a caller may overwrite it with
     * another matrix of the same shape (the audio stream's fixed matrix). */
    uint8_t* parityMatrix;

    /* Room for the decoding matrix; makes a codec single-threaded. */
    uint8_t* scratch;
} ReedSolomonCodec;

/* NULL unless 1 <= dataShards, 1 <= parityShards and their sum <= 255, or when
 * the allocation fails. */
ReedSolomonCodec* reedSolomonCreate(int dataShards, int parityShards);

/* Rebuilds the missing data shards in place. shards holds data shards first,
 * then parity shards, each shardSize bytes; marks[i] non-zero means shard i is
 * missing. Every data entry must point to a writable buffer; parity buffers
 * are only read and missing parity is not rebuilt. Returns 0, or -1 for bad
 * arguments, too few parity shards, or a caller-installed matrix that cannot
 * solve this erasure pattern; on -1 no buffer has been changed. */
int reedSolomonDecode(ReedSolomonCodec* codec, uint8_t** shards, const uint8_t* marks, int shardCount, int shardSize);

void reedSolomonDestroy(ReedSolomonCodec* codec);

#ifdef __cplusplus
}
#endif

#endif
