/* Reed-Solomon erasure decoding.
 *
 * Each lost data shard is rebuilt as one linear combination of the sources
 * used: the first present parity shards (as many as data shards are lost)
 * and the present data shards. The coefficients come from a closed form for
 * one or two lost shards and, for more, from a small Gauss-Jordan elimination
 * in the codec's scratch area and a dot product, so the bulk work is
 * exactly one region multiply(-add) per lost shard and source, and no buffer
 * is touched before the block is known to be solvable. */
#include "reedsolomon.h"

#include "cpuarch.h"
#include "platform.h"

#include <string.h>

#define RS_MAX_SHARDS 255
#define RS_ALIGNMENT 16

static size_t roundUp(size_t value, size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

static int minInt(int a, int b)
{
    return a < b ? a : b;
}

/* At most min(data, parity) lost shards can be rebuilt. The scratch area
 * holds the decoding matrix (a row of coefficients per lost shard, one per
 * source), then [A | I] while A is inverted, then the present data columns
 * of the chosen parity rows. */
static size_t scratchSize(int dataShards, int parityShards)
{
    size_t rows = (size_t)minInt(dataShards, parityShards);
    return rows * (size_t)dataShards + rows * 2 * rows + rows * (size_t)dataShards;
}

ReedSolomonCodec* reedSolomonCreate(int dataShards, int parityShards)
{
    if (dataShards < 1 || parityShards < 1 || dataShards + parityShards > RS_MAX_SHARDS) {
        return NULL;
    }

    gfInitTables();
    const GfKernels* kernels = gfBestKernels();

    size_t header = roundUp(sizeof(ReedSolomonCodec), RS_ALIGNMENT);
    size_t matrixSize = (size_t)parityShards * (size_t)dataShards;
    size_t total = roundUp(header + matrixSize + scratchSize(dataShards, parityShards), RS_ALIGNMENT);

    ReedSolomonCodec* codec = alignedAlloc(RS_ALIGNMENT, total);
    if (codec == NULL) {
        return NULL;
    }
    memset(codec, 0, total);

    codec->dataShards = dataShards;
    codec->parityShards = parityShards;
    codec->totalShards = dataShards + parityShards;
    codec->multiplyAdd = kernels->multiplyAdd;
    codec->scale = kernels->scale;
    codec->multiply = kernels->multiply;
    codec->dotProduct = kernels->dotProduct;
    codec->alignment = kernels->alignment;
    codec->parityMatrix = (uint8_t*)codec + header;
    codec->scratch = codec->parityMatrix + matrixSize;

    /* x_i = i and y_j = parityShards + j are distinct while the total stays
     * within the field, so every square sub-matrix is invertible. */
    for (int i = 0; i < parityShards; i++) {
        for (int j = 0; j < dataShards; j++) {
            codec->parityMatrix[i * dataShards + j] = gfInv[i ^ (parityShards + j)];
        }
    }
    return codec;
}

void reedSolomonDestroy(ReedSolomonCodec* codec)
{
    alignedFree(codec);
}

static void swapRows(uint8_t* a, uint8_t* b, int width)
{
    for (int i = 0; i < width; i++) {
        uint8_t t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
}

/* Reduces the left rows x rows block of the rows x width matrix to the
 * identity. Row exchanges keep a caller-installed matrix whose leading minors
 * vanish solvable; a singular block gives -1. The row operations are region
 * operations, and long rows run through the codec's vector kernels. */
static int gaussJordan(const ReedSolomonCodec* codec, uint8_t* matrix, int rows, int width)
{
    for (int i = 0; i < rows; i++) {
        uint8_t* pivotRow = matrix + (size_t)i * width;
        if (pivotRow[i] == 0) {
            int k = i + 1;
            while (k < rows && matrix[(size_t)k * width + i] == 0) {
                k++;
            }
            if (k == rows) {
                return -1;
            }
            swapRows(pivotRow, matrix + (size_t)k * width, width);
        }
        /* Rows of fewer than 32 bytes stay with the byte tables: a call into
         * a vector kernel costs more than it saves there, and the next
         * pivot's reads of the rows it wrote wait for its wide stores
         * ([A | I] of 60 data and 10 lost, rows of 20 bytes: the solve 1,067
         * to 899 ns with the byte tables). Longer rows, from 16 lost shards
         * on, go through the kernels. */
        const size_t length = (size_t)(width - i);
        const int vector = length >= 32;
        if (pivotRow[i] != 1) {
            if (vector) {
                codec->scale(pivotRow + i, gfInv[pivotRow[i]], length);
            }
            else {
                gfMultiplyBytes(pivotRow + i, pivotRow + i, gfInv[pivotRow[i]], length);
            }
        }
        for (int k = 0; k < rows; k++) {
            uint8_t* row = matrix + (size_t)k * width;
            uint8_t factor = row[i];
            if (k == i || factor == 0) {
                continue;
            }
            if (vector) {
                codec->multiplyAdd(row + i, pivotRow + i, factor, length);
            }
            else {
                gfMultiplyAddBytes(row + i, pivotRow + i, factor, length);
            }
        }
    }
    return 0;
}

/* The path of three or more lost shards stays out of line: inlined into
 * the decode call, its arrays and registers weighed on every small block's
 * call too (4 data, 1 lost: about 3 of 73 ns). */
#if CORVANTIS_COMPILER_MSVC
#define RS_OUT_OF_LINE __declspec(noinline)
#else
#define RS_OUT_OF_LINE __attribute__((noinline))
#endif

/* Row j states parity(r_j) = sum_k A[j][k] lost(m_k) + sum_d P[r_j][d] data(d),
 * with A[j][k] = P[r_j][m_k], so lost = A^-1 P_known data + A^-1 parity: lost
 * shard j's coefficient on present data shard d is the sum over s of
 * A^-1[j][s] P[r_s][d], on parity(r_s) A^-1[j][s]. Row j of the decoding
 * matrix, matrix + j * dataShards, holds them in the order of the sources:
 * the present data shards, then the chosen parity shards. */

/* Three or more lost shards. Only [A | I] is reduced, and A^-1 P_known is a
 * dot product of A^-1 with the rows of P_known through the codec's kernel:
 * reducing all of [A | I | P_known] took row operations on the full width,
 * each reading the row the one before had just written (20 data, 4 lost:
 * 210 to 145 ns). */
RS_OUT_OF_LINE static int solveByInverse(const ReedSolomonCodec* codec, const uint8_t* parityRows,
                                         const uint8_t* missing, const uint8_t* present, int lost, uint8_t* matrix)
{
    const int dataShards = codec->dataShards;
    const int presentCount = dataShards - lost;
    const int rows = minInt(dataShards, codec->parityShards);
    uint8_t* reduced = codec->scratch + (size_t)rows * (size_t)dataShards;
    uint8_t* known = reduced + (size_t)rows * 2 * (size_t)rows;
    const uint8_t* knownRows[RS_MAX_SHARDS];
    for (int j = 0; j < lost; j++) {
        const uint8_t* parityRow = codec->parityMatrix + (size_t)parityRows[j] * dataShards;
        uint8_t* row = reduced + (size_t)j * 2 * lost;
        uint8_t* knownRow = known + (size_t)j * presentCount;
        for (int k = 0; k < lost; k++) {
            row[k] = parityRow[missing[k]];
            row[lost + k] = (k == j);
        }
        for (int d = 0; d < presentCount; d++) {
            knownRow[d] = parityRow[present[d]];
        }
        knownRows[j] = knownRow;
    }
    if (gaussJordan(codec, reduced, lost, 2 * lost) != 0) {
        return -1;
    }
    uint8_t* products[RS_MAX_SHARDS];
    for (int j = 0; j < lost; j++) {
        products[j] = matrix + (size_t)j * dataShards;
        memcpy(products[j] + presentCount, reduced + (size_t)j * 2 * lost + lost, (size_t)lost);
    }
    if (presentCount > 0) {
        for (int j = 0; j < lost; j += GF_DOT_PRODUCT_MAX_OUTPUTS) {
            codec->dotProduct(products + j, minInt(GF_DOT_PRODUCT_MAX_OUTPUTS, lost - j), knownRows, lost,
                              products[j] + presentCount, (size_t)dataShards, (size_t)presentCount);
        }
    }
    return 0;
}

/* One or two lost shards, the usual case on a stream: A^-1 in closed form
 * (for two, the adjugate over the determinant) and A^-1 P_known multiplied
 * out through the byte tables, without building and reducing a matrix, which
 * was the larger part of a small block's decode. */
static int solveOneOrTwo(const ReedSolomonCodec* codec, const uint8_t* parityRows, const uint8_t* missing,
                         const uint8_t* present, int lost, uint8_t* matrix)
{
    const int dataShards = codec->dataShards;
    const int presentCount = dataShards - lost;
    const uint8_t* p0 = codec->parityMatrix + (size_t)parityRows[0] * dataShards;
    if (lost == 1) {
        const uint8_t a = p0[missing[0]];
        if (a == 0) {
            return -1;
        }
        const uint8_t inverse = gfInv[a];
        const uint8_t* times = gfMulTable[inverse];
        for (int d = 0; d < presentCount; d++) {
            matrix[d] = times[p0[present[d]]];
        }
        matrix[presentCount] = inverse;
        return 0;
    }
    const uint8_t* p1 = codec->parityMatrix + (size_t)parityRows[1] * dataShards;
    const uint8_t a = p0[missing[0]], b = p0[missing[1]];
    const uint8_t c = p1[missing[0]], d = p1[missing[1]];
    const uint8_t determinant = gfMulTable[a][d] ^ gfMulTable[b][c];
    if (determinant == 0) {
        return -1;
    }
    const uint8_t* times = gfMulTable[gfInv[determinant]];
    const uint8_t inverse[2][2] = {{times[d], times[b]}, {times[c], times[a]}};
    for (int j = 0; j < 2; j++) {
        const uint8_t* times0 = gfMulTable[inverse[j][0]];
        const uint8_t* times1 = gfMulTable[inverse[j][1]];
        uint8_t* row = matrix + (size_t)j * dataShards;
        for (int k = 0; k < presentCount; k++) {
            row[k] = times0[p0[present[k]]] ^ times1[p1[present[k]]];
        }
        row[presentCount] = inverse[j][0];
        row[presentCount + 1] = inverse[j][1];
    }
    return 0;
}

int reedSolomonDecode(ReedSolomonCodec* codec, uint8_t** shards, const uint8_t* marks, int shardCount, int shardSize)
{
    if (codec == NULL || shards == NULL || marks == NULL || shardCount < codec->totalShards || shardSize <= 0) {
        return -1;
    }

    /* Sources in the order of the decoding matrix's columns: the present
     * data shards, then the first present parity shards, as many as data
     * shards are lost; missingCount + presentCount == dataShards. One scan
     * fills both, and a missing buffer is only an error when something is
     * to be rebuilt. */
    const int dataShards = codec->dataShards;
    uint8_t missing[RS_MAX_SHARDS];
    uint8_t present[RS_MAX_SHARDS];
    uint8_t parityRows[RS_MAX_SHARDS];
    const uint8_t* sources[RS_MAX_SHARDS];
    uint8_t* outputs[RS_MAX_SHARDS];
    int missingCount = 0;
    int presentCount = 0;
    int noBuffer = 0;
    for (int i = 0; i < dataShards; i++) {
        noBuffer |= shards[i] == NULL;
        if (marks[i]) {
            outputs[missingCount] = shards[i];
            missing[missingCount++] = (uint8_t)i;
        }
        else {
            sources[presentCount] = shards[i];
            present[presentCount++] = (uint8_t)i;
        }
    }
    if (missingCount == 0) {
        return 0;
    }

    int parityCount = 0;
    for (int i = dataShards; i < codec->totalShards && parityCount < missingCount; i++) {
        if (!marks[i]) {
            noBuffer |= shards[i] == NULL;
            sources[presentCount + parityCount] = shards[i];
            parityRows[parityCount++] = (uint8_t)(i - dataShards);
        }
    }
    if (parityCount < missingCount || noBuffer) {
        return -1;
    }

    const int g = missingCount;
    uint8_t* matrix = codec->scratch;
    const int solved = g <= 2 ? solveOneOrTwo(codec, parityRows, missing, present, g, matrix)
                              : solveByInverse(codec, parityRows, missing, present, g, matrix);
    if (solved != 0) {
        return -1;
    }
    for (int j = 0; j < g; j += GF_DOT_PRODUCT_MAX_OUTPUTS) {
        int count = minInt(GF_DOT_PRODUCT_MAX_OUTPUTS, g - j);
        codec->dotProduct(outputs + j, count, sources, dataShards, matrix + (size_t)j * dataShards, (size_t)dataShards,
                          (size_t)shardSize);
    }
    return 0;
}
