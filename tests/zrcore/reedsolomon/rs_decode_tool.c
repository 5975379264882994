/* Runs the client's Reed-Solomon decoder over blocks read from standard input,
 * so that tests driven by other codecs' own bindings can check it.
 *
 * Each record: data count (1 byte), parity count (1 byte), shard size
 * (2 bytes, big-endian), a flag (1 byte) that is 1 when a parity matrix of
 * parity x data bytes follows, the missing marks (one byte per shard), then
 * every shard. Each answer: the decoder's status (0 or 255 for -1, 1 byte)
 * followed by the data shards as they stand after decoding. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "reedsolomon.h"

static int readExact(void* buffer, size_t length)
{
    return fread(buffer, 1, length, stdin) == length;
}

int main(void)
{
    unsigned char header[5];
    while (readExact(header, sizeof(header))) {
        int dataShards = header[0];
        int parityShards = header[1];
        int shardSize = (header[2] << 8) | header[3];
        ReedSolomonCodec* codec = reedSolomonCreate(dataShards, parityShards);
        if (codec == NULL) {
            fprintf(stderr, "cannot create a %d + %d codec\n", dataShards, parityShards);
            return 2;
        }
        int total = codec->totalShards;
        if (header[4] == 1 && !readExact(codec->parityMatrix, (size_t)dataShards * parityShards)) {
            return 2;
        }
        unsigned char marks[255];
        unsigned char* blockBytes = malloc((size_t)total * shardSize + 1);
        uint8_t* shards[255];
        if (blockBytes == NULL || !readExact(marks, total) || !readExact(blockBytes, (size_t)total * shardSize)) {
            return 2;
        }
        for (int i = 0; i < total; i++) {
            shards[i] = blockBytes + (size_t)i * shardSize;
        }
        unsigned char status = reedSolomonDecode(codec, shards, marks, total, shardSize) == 0 ? 0 : 255;
        fwrite(&status, 1, 1, stdout);
        fwrite(blockBytes, 1, (size_t)dataShards * shardSize, stdout);
        fflush(stdout);
        free(blockBytes);
        reedSolomonDestroy(codec);
    }
    return 0;
}
