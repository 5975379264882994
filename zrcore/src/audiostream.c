/* Audio stream: receive, recover, decrypt and play the host's audio. */
#include "audiostream.h"

#include "audioping.h"
#include "byteorder.h"
#include "reedsolomon.h"
#include "streamcipher.h"

#include <stdlib.h>
#include <string.h>

/* Blocks of finished records kept for reuse. */
#define AUDIO_FREE_BLOCK_LIMIT 4

/* One row of four coefficients per parity shard. audioStreamInit copies them into the codec over
   its own matrix, so decoding uses these rows. */
static const uint8_t audioFecParityMatrix[AUDIO_FEC_SHARDS][AUDIO_DATA_SHARDS] = {
    {0x77, 0x40, 0x38, 0x0E},
    {0xC7, 0xA7, 0x0D, 0x6C},
};

/* Row-major: the coefficient of parity row r for data shard c is at index r * AUDIO_DATA_SHARDS +
   c. */
const uint8_t* audioFecParityRows(void)
{
    return &audioFecParityMatrix[0][0];
}

/* One block of four sequence numbers: the packets and parity shards that
   arrived for it, in one allocation. */
typedef struct _AUDIO_FEC_BLOCK {
    struct _AUDIO_FEC_BLOCK* next;
    /* Always a multiple of four: data packets round down with & ~3, and a parity packet with any
       other base disables FEC. */
    uint16_t baseSequenceNumber;
    /* RTP timestamp of the block's first packet; tryRecoverBlock rebuilds the timestamps of
       recovered packets from it. */
    uint32_t baseTimestamp;
    uint32_t ssrc;
    uint8_t payloadType;
    /* Payload bytes per shard, fixed by the first shard that creates the block. A later shard of
       another size disables FEC. */
    uint16_t blockSize;
    /* Creation time, which drainAudioBlocks compares with audioBlockWaitUs before giving up on
       this block. */
    int64_t queueTimeUs;
    uint8_t* dataPackets[AUDIO_DATA_SHARDS]; /* whole packets, blockSize + 12 bytes */
    uint8_t* fecShards[AUDIO_FEC_SHARDS];    /* parity, blockSize bytes */
    /* Indexes 0 to 3 are the data packets and 4 to 5 the parity shards, the same order as the
       shard array handed to reedSolomonDecode. */
    uint8_t marks[AUDIO_TOTAL_SHARDS];       /* 1: missing */
    uint8_t dataShardsReceived;
    uint8_t fecShardsReceived;
    /* The next of the block's four data packets to go to the decoder, from 0 to 4. */
    uint8_t nextDataPacketIndex;
    /* Set once all four data packets are present or rebuilt; later shards of the block are then
       ignored. */
    bool fullyReassembled;
    /* Set when drainAudioBlocks gives up on the block: its remaining packets then go out, the
       missing ones as zero-length markers. */
    bool allowDiscontinuity;
    /* Holds four whole packets followed by two parity shards, laid out by allocateBlock. */
    uint8_t storage[];
} AUDIO_FEC_BLOCK;

/* A packet on its way to the decoder: a 32-byte header, then the packet. */
typedef struct _AUDIO_QUEUED_PACKET {
    /* The link lives inside the item and its data points back at the item, so freeing the data
       frees the link too. */
    BLOCKING_QUEUE_LINK link;
    /* Zero for a lost-packet marker, which has no bytes. */
    int length;
    uint8_t packet[];
} AUDIO_QUEUED_PACKET;

/* Receive state: owned by AudioRecv. */
static AUDIO_FEC_BLOCK* blockList;
/* Holds at most AUDIO_FREE_BLOCK_LIMIT blocks, reused only by a block of the same blockSize. */
static AUDIO_FEC_BLOCK* freeBlocks;
static int freeBlockCount;
/* The sequence number the decoder should get next. Packets go out only in this order. */
static uint16_t nextSequenceNumber;
/* The base of the oldest block still accepted. Shards of earlier blocks are dropped as late. */
static uint16_t oldestBlockBase;
/* The latest data sequence that arrived before oldestBlockBase. */
static uint16_t lastOutOfSequence;
/* True until reception has fixed its first block boundary; cleared when a block is finished. */
static bool synchronizing;
/* When set, drainAudioBlocks waits audioBlockWaitUs before giving up on an incomplete head block.
   When clear, it gives up as soon as a later block exists. */
static bool receivedOutOfSequence;
/* Data packets then go straight to the decoder and parity packets are dropped. */
static bool fecDisabled;
/* Data packets the resync period still drops; read by other threads through
   audioResyncPacketsLeft, so always accessed atomically. */
static int resyncPacketsLeft;
/* Together with firstPacketWaitMs, used for logging: the time until the first packet arrived, and
   whether any arrived at all. */
static bool firstPacketSeen;
static int firstPacketWaitMs;
static ReedSolomonCodec* audioCodec;

/* Decode state: touched by whichever thread decodes. */
static uint16_t lastDeliveredSequence;
/* Used only when legacyAudioEncryption is set. */
static AES_CBC_CONTEXT audioCipher;
/* The first four IV bytes, big-endian. Each packet's IV adds its sequence number to this. */
static uint32_t audioIvBase;

/* The connection's description, handed over by audioStreamInit. */
static const ZR_CONNECTION* connection;

static BLOCKING_QUEUE audioQueue;
static bool audioInitialized;
static bool audioStarted;
static PLT_THREAD audioReceiveThread;
static PLT_THREAD audioDecodeThread;

/* With this capability, packets are decoded on the receive thread, and neither the queue nor
   AudioDec is used. */
static bool directSubmit(void)
{
    return (connection->audioCallbacks.capabilities & CAPABILITY_DIRECT_SUBMIT) != 0;
}

/* 16-bit sequence order across the wrap: a is before b. */
static bool isBefore16(uint16_t a, uint16_t b)
{
    /* Example: a = 0xFFFE and b = 0x0001 give a - b = 0xFFFD, which is -3 as int16. So 0xFFFE
       counts as before 1 across the wrap. */
    return (int16_t)(uint16_t)(a - b) < 0;
}

int64_t audioBlockWaitUs(void)
{
    /* Time for four packets plus 10 ms. Example: audioPacketMs 5 gives 10000 + 20000 = 30000 µs. */
    return 10000 + 4 * (int64_t)connection->audioPacketMs * 1000;
}

/* ---- decode ------------------------------------------------------------------ */

static void decodeAudioPacket(uint8_t* packet, int length)
{
    /* A marker passes a null sample and does not update lastDeliveredSequence, so the packet after
       a marker is logged as a gap. */
    if (length == 0) {
        connection->audioCallbacks.decodeAndPlaySample(NULL, 0);
        return;
    }

    uint16_t sequence = getBe16(packet + 2);
    /* While lastDeliveredSequence is 0, nothing has been delivered yet and the gap check is
       skipped. */
    if (lastDeliveredSequence != 0 && (uint16_t)(lastDeliveredSequence + 1) != sequence) {
        Zr_Log("Network dropped audio data (expected %d, but received %d)\n", (uint16_t)(lastDeliveredSequence + 1),
               sequence);
    }
    lastDeliveredSequence = sequence;

    uint8_t* payload = packet + AUDIO_RTP_HEADER_SIZE;
    int payloadLength = length - AUDIO_RTP_HEADER_SIZE;
    if (connection->legacyAudioEncryption) {
        /* The IV is the 32-bit sum audioIvBase + sequence (it wraps) in big-endian order in the
           first four bytes, followed by twelve zero bytes. */
        uint8_t iv[16] = {0};
        putBe32(iv, audioIvBase + sequence);
        /* One extra AES block of room for the decryption output. */
        uint8_t plain[AUDIO_MAX_DATAGRAM + AES_BLOCK_SIZE];
        int plainLength =
            aesCbcDecrypt(&audioCipher, connection->streamConfig.remoteInputAesKey, iv, payload, payloadLength, plain);
        /* A negative length means decryption failed. The packet is dropped without a marker. */
        if (plainLength < 0) {
            Zr_Log("Failed to decrypt audio packet (sequence number: %u)\n", sequence);
            return;
        }
        connection->audioCallbacks.decodeAndPlaySample((char*)plain, plainLength);
        return;
    }
    connection->audioCallbacks.decodeAndPlaySample((char*)payload, payloadLength);
}

static void freeQueuedPackets(PBLOCKING_QUEUE_LINK link)
{
    /* Each data pointer is the queued packet that holds the link, so one free releases both. */
    while (link != NULL) {
        PBLOCKING_QUEUE_LINK next = link->flink;
        free(link->data);
        link = next;
    }
}

/* Hands one packet (length 0: a lost-packet marker) to the decoder. False
   when the queue was shut down. */
static bool deliverAudioPacket(const uint8_t* packet, int length)
{
    /* decodeAudioPacket takes a writable buffer while the source is const and may be a block's
       stored packet, so it gets a stack copy. */
    if (directSubmit()) {
        uint8_t copy[AUDIO_MAX_DATAGRAM];
        if (length > 0) {
            memcpy(copy, packet, (size_t)length);
        }
        decodeAudioPacket(copy, length);
        return true;
    }

    AUDIO_QUEUED_PACKET* item = malloc(sizeof(AUDIO_QUEUED_PACKET) + (size_t)length);
    if (item == NULL) {
        Zr_Log("Audio Receive: malloc() failed\n");
        /* The packet is lost, but true keeps the receive loop running. */
        return true;
    }
    item->length = length;
    if (length > 0) {
        memcpy(item->packet, packet, (size_t)length);
    }
    int status = offerQueueItem(&audioQueue, item, &item->link);
    if (status == QUEUE_FULL) {
        /* The decoder fell behind: start over with the newest packet rather
           than dropping one packet at a time. */
        Zr_Log("Audio packet queue overflow\n");
        freeQueuedPackets(detachBlockingQueueItems(&audioQueue));
        status = offerQueueItem(&audioQueue, item, &item->link);
    }
    if (status != QUEUE_OK) {
        free(item);
        /* QUEUE_INTERRUPTED means audioStreamStop shut the queue, and false then ends the receive
           loop. On any other failure only this packet is dropped. */
        return status != QUEUE_INTERRUPTED;
    }
    return true;
}

/* ---- FEC blocks -------------------------------------------------------------- */

static AUDIO_FEC_BLOCK* allocateBlock(uint16_t blockSize)
{
    /* First fit among recycled blocks of exactly this blockSize, so the storage layout needs no
       change. */
    AUDIO_FEC_BLOCK** link = &freeBlocks;
    while (*link != NULL) {
        if ((*link)->blockSize == blockSize) {
            AUDIO_FEC_BLOCK* block = *link;
            *link = block->next;
            freeBlockCount--;
            return block;
        }
        link = &(*link)->next;
    }
    /* Example with a 12-byte header and blockSize 100: four packets of 112 bytes, then two shards
       of 100, for 648 bytes of storage. */
    size_t packetSize = (size_t)blockSize + AUDIO_RTP_HEADER_SIZE;
    AUDIO_FEC_BLOCK* block =
        malloc(sizeof(AUDIO_FEC_BLOCK) + AUDIO_DATA_SHARDS * packetSize + AUDIO_FEC_SHARDS * (size_t)blockSize);
    if (block == NULL) {
        return NULL;
    }
    /* The pointers are set only here. A recycled block keeps them, which holds because only blocks
       of equal blockSize are reused. */
    block->blockSize = blockSize;
    for (int i = 0; i < AUDIO_DATA_SHARDS; i++) {
        block->dataPackets[i] = block->storage + i * packetSize;
    }
    for (int i = 0; i < AUDIO_FEC_SHARDS; i++) {
        block->fecShards[i] = block->storage + AUDIO_DATA_SHARDS * packetSize + (size_t)i * blockSize;
    }
    return block;
}

static void recycleBlock(AUDIO_FEC_BLOCK* block)
{
    /* Past the limit a finished block is freed, which bounds the memory kept between blocks. */
    if (freeBlockCount < AUDIO_FREE_BLOCK_LIMIT) {
        block->next = freeBlocks;
        freeBlocks = block;
        freeBlockCount++;
    }
    else {
        free(block);
    }
}

/* Frees every block in the chain regardless of the limit. Used only when the stream is torn down. */
static void freeBlockChain(AUDIO_FEC_BLOCK* block)
{
    while (block != NULL) {
        AUDIO_FEC_BLOCK* next = block->next;
        free(block);
        block = next;
    }
}

/* The block of a base sequence number, created in its place in the order
   when new. Null when it cannot be allocated. */
static AUDIO_FEC_BLOCK* findOrCreateBlock(uint16_t base, uint32_t baseTimestamp, uint32_t ssrc, uint8_t payloadType,
                                          uint16_t blockSize)
{
    AUDIO_FEC_BLOCK** link = &blockList;
    /* The list is kept in wrap-aware order of base, so the walk stops at the first block that is
       not before base. */
    while (*link != NULL && isBefore16((*link)->baseSequenceNumber, base)) {
        link = &(*link)->next;
    }
    if (*link != NULL && (*link)->baseSequenceNumber == base) {
        return *link;
    }

    AUDIO_FEC_BLOCK* block = allocateBlock(blockSize);
    if (block == NULL) {
        return NULL;
    }
    /* A recycled block still holds an old block's state, so every per-block field is reset here. */
    block->baseSequenceNumber = base;
    block->baseTimestamp = baseTimestamp;
    block->ssrc = ssrc;
    block->payloadType = payloadType;
    block->queueTimeUs = ZrGetMicroseconds();
    memset(block->marks, 1, sizeof(block->marks));
    block->dataShardsReceived = 0;
    block->fecShardsReceived = 0;
    block->nextDataPacketIndex = 0;
    block->fullyReassembled = false;
    block->allowDiscontinuity = false;
    /* Inserted before the first later block, which keeps the list in order. */
    block->next = *link;
    *link = block;
    return block;
}

/* Removes the head block once its four packets have gone out. */
static void finishHeadBlock(void)
{
    AUDIO_FEC_BLOCK* block = blockList;
    blockList = block->next;
    /* Everything up to and including this block is now late. Example: base 1000 moves
       oldestBlockBase to 1004. */
    oldestBlockBase = (uint16_t)(block->baseSequenceNumber + AUDIO_DATA_SHARDS);
    synchronizing = false;
    recycleBlock(block);
}

static void disableAudioFec(void)
{
    Zr_Log("Audio FEC has been disabled due to an incompatibility with your host's old software!\n");
    fecDisabled = true;
}

static void tryRecoverBlock(AUDIO_FEC_BLOCK* block)
{
    /* Nothing to rebuild, and the decode step would be wasted work. */
    if (block->dataShardsReceived == AUDIO_DATA_SHARDS) {
        block->fullyReassembled = true;
        return;
    }
    uint8_t* shards[AUDIO_TOTAL_SHARDS];
    for (int i = 0; i < AUDIO_DATA_SHARDS; i++) {
        shards[i] = block->dataPackets[i] + AUDIO_RTP_HEADER_SIZE;
    }
    for (int i = 0; i < AUDIO_FEC_SHARDS; i++) {
        shards[AUDIO_DATA_SHARDS + i] = block->fecShards[i];
    }
    /* A nonzero result leaves the block incomplete. drainAudioBlocks may still give up on it later
       and send markers for the gaps. */
    if (reedSolomonDecode(audioCodec, shards, block->marks, AUDIO_TOTAL_SHARDS, block->blockSize) != 0) {
        return;
    }
    for (int i = 0; i < AUDIO_DATA_SHARDS; i++) {
        if (!block->marks[i]) {
            continue;
        }
        /* Rebuilt RTP header: 0x80 is version 2 with no padding, extension or CSRC. Example
           timestamp: base 1000 and audioPacketMs 5 give index 2 a timestamp of 1010. */
        uint8_t* header = block->dataPackets[i];
        header[0] = 0x80;
        header[1] = block->payloadType;
        putBe16(header + 2, (uint16_t)(block->baseSequenceNumber + i));
        putBe32(header + 4, block->baseTimestamp + (uint32_t)(i * connection->audioPacketMs));
        putBe32(header + 8, block->ssrc);
        block->marks[i] = 0;
    }
    block->fullyReassembled = true;
}

static bool headBlockCanDeliver(const AUDIO_FEC_BLOCK* block)
{
    /* A given-up block delivers every remaining index, the missing ones as markers. */
    if (block->allowDiscontinuity) {
        return true;
    }
    int index = block->nextDataPacketIndex;
    /* Otherwise the next index must match the expected sequence number and its packet must be
       present. */
    return (uint16_t)(block->baseSequenceNumber + index) == nextSequenceNumber && !block->marks[index];
}

/* Delivers what the head blocks can deliver in order, giving up on a head
   block that cannot be completed. */
static bool drainAudioBlocks(void)
{
    for (;;) {
        AUDIO_FEC_BLOCK* head = blockList;
        if (head == NULL) {
            return true;
        }
        if (!headBlockCanDeliver(head)) {
            /* The expected number lies before this block, so the earlier blocks were lost entirely
               and the expected number jumps to this block's base. */
            if (isBefore16(nextSequenceNumber, head->baseSequenceNumber)) {
                /* Everything before this block was lost entirely. */
                nextSequenceNumber = head->baseSequenceNumber;
                oldestBlockBase = head->baseSequenceNumber;
            }
            else if (head->next != NULL &&
                     (!receivedOutOfSequence || ZrGetMicroseconds() - head->queueTimeUs > audioBlockWaitUs())) {
                unsigned sum = (unsigned)head->dataShardsReceived + head->fecShardsReceived;
                Zr_Log("Unable to recover audio data block %u to %u (%u+%u=%u received < %u needed)\n",
                       head->baseSequenceNumber, (uint16_t)(head->baseSequenceNumber + AUDIO_DATA_SHARDS - 1),
                       head->dataShardsReceived, head->fecShardsReceived, sum, AUDIO_DATA_SHARDS);
                head->allowDiscontinuity = true;
            }
        }

        bool delivered = false;
        /* Finishing a head block moves on to the next one within the same pass. The outer loop
           then repeats the give-up checks on whatever block is now at the head. */
        while (head != NULL && headBlockCanDeliver(head)) {
            int index = head->nextDataPacketIndex;
            bool ok;
            if (head->marks[index]) {
                ok = deliverAudioPacket(NULL, 0);
            }
            else {
                ok = deliverAudioPacket(head->dataPackets[index], head->blockSize + AUDIO_RTP_HEADER_SIZE);
            }
            if (!ok) {
                return false;
            }
            delivered = true;
            nextSequenceNumber = (uint16_t)(head->baseSequenceNumber + index + 1);
            head->nextDataPacketIndex++;
            if (head->nextDataPacketIndex == AUDIO_DATA_SHARDS) {
                finishHeadBlock();
                head = blockList;
            }
        }
        /* When nothing could go out, the head still waits for more shards, so the loop stops
           rather than spinning. */
        if (!delivered) {
            return true;
        }
    }
}

bool processAudioDatagram(uint8_t* datagram, int length)
{
    /* Out-of-range datagrams are dropped. True keeps the receive loop running. */
    if (length < AUDIO_RTP_HEADER_SIZE || length > AUDIO_MAX_DATAGRAM) {
        return true;
    }
    if (!firstPacketSeen) {
        firstPacketSeen = true;
        Zr_Log("Received first audio packet after %d ms\n", firstPacketWaitMs);
        Zr_Log("Initial audio resync period: %d milliseconds\n", audioResyncPacketsLeft() * connection->audioPacketMs);
    }

    uint8_t payloadType = datagram[1];
    int resyncLeft = audioResyncPacketsLeft();
    /* During the resync period every datagram is dropped, but only data packets count down the
       period. */
    if (resyncLeft > 0) {
        if (payloadType == AUDIO_PAYLOAD_TYPE_DATA) {
            __atomic_store_n(&resyncPacketsLeft, resyncLeft - 1, __ATOMIC_RELAXED);
        }
        return true;
    }

    uint16_t sequence = getBe16(datagram + 2);
    uint32_t timestamp = getBe32(datagram + 4);
    uint32_t ssrc = getBe32(datagram + 8);

    /* Without FEC there is no reordering: data goes out in arrival order. */
    if (fecDisabled) {
        if (payloadType == AUDIO_PAYLOAD_TYPE_DATA) {
            return deliverAudioPacket(datagram, length);
        }
        return true;
    }

    uint16_t blockBase;
    uint16_t blockSize;
    uint32_t blockTimestamp;
    uint8_t dataPayloadType = payloadType;
    int fecIndex = -1;
    if (payloadType == AUDIO_PAYLOAD_TYPE_DATA) {
        /* Data older than the oldest accepted block shows that the network reorders, so the drain
           switches to waiting before it gives up on a block. */
        if (!synchronizing && isBefore16(sequence, oldestBlockBase)) {
            lastOutOfSequence = sequence;
            if (!receivedOutOfSequence) {
                Zr_Log("Leaving fast audio recovery mode after OOS audio data (%u < %u)\n", sequence, oldestBlockBase);
                receivedOutOfSequence = true;
            }
        }
        else if (receivedOutOfSequence && isBefore16(lastOutOfSequence, oldestBlockBase)) {
            Zr_Log("Entering fast audio recovery mode after sequenced audio data\n");
            receivedOutOfSequence = false;
        }
        /* Example: sequence 1002 gives base 1000, and the block's timestamp is this packet's minus
           2 × audioPacketMs. */
        blockBase = sequence & ~(uint16_t)3;
        blockSize = (uint16_t)(length - AUDIO_RTP_HEADER_SIZE);
        blockTimestamp = timestamp - (uint32_t)(sequence - blockBase) * (uint32_t)connection->audioPacketMs;
    }
    else if (payloadType == AUDIO_PAYLOAD_TYPE_FEC) {
        if (length < AUDIO_RTP_HEADER_SIZE + AUDIO_FEC_HEADER_SIZE) {
            Zr_Log("RTP audio FEC packet too small: %u\n", (unsigned)length);
            return true;
        }
        const uint8_t* fecHeader = datagram + AUDIO_RTP_HEADER_SIZE;
        /* Only parity indexes 0 and 1 exist. */
        if (fecHeader[0] > 1) {
            Zr_Log("Too many audio FEC shards: %u\n", fecHeader[0]);
            return true;
        }
        fecIndex = fecHeader[0];
        dataPayloadType = fecHeader[1];
        blockBase = getBe16(fecHeader + 2);
        blockTimestamp = getBe32(fecHeader + 4);
        ssrc = getBe32(fecHeader + 8);
        /* A misaligned base disables FEC for the rest of the stream. */
        if (blockBase % AUDIO_DATA_SHARDS != 0) {
            Zr_Log("Invalid FEC block base sequence number (got %u, expected %u)\n", blockBase,
                   blockBase & ~(unsigned)3);
            disableAudioFec();
            return true;
        }
        blockSize = (uint16_t)(length - AUDIO_RTP_HEADER_SIZE - AUDIO_FEC_HEADER_SIZE);
    }
    else {
        Zr_Log("Invalid RTP audio payload type: %u\n", payloadType);
        return true;
    }

    /* The first shard's block may already have lost packets, so reception starts at the next
       boundary. Example: blockBase 1000 sets both counters to 1004. */
    if (synchronizing && oldestBlockBase == 0) {
        /* Reception starts at the next block boundary. */
        oldestBlockBase = (uint16_t)(blockBase + AUDIO_DATA_SHARDS);
        nextSequenceNumber = oldestBlockBase;
        return true;
    }
    /* A shard of a block already finished or skipped. */
    if (isBefore16(blockBase, oldestBlockBase)) {
        return true;
    }

    AUDIO_FEC_BLOCK* block = findOrCreateBlock(blockBase, blockTimestamp, ssrc, dataPayloadType, blockSize);
    if (block == NULL) {
        return true;
    }
    /* The block's size was fixed by its first shard, and unequal sizes cannot be decoded together. */
    if (block->blockSize != blockSize) {
        Zr_Log("Audio block size mismatch (got %u, expected %u)\n", blockSize, block->blockSize);
        disableAudioFec();
        return true;
    }
    if (block->fullyReassembled) {
        return true;
    }
    if (fecIndex >= 0) {
        /* A duplicate parity shard is ignored. */
        if (!block->marks[AUDIO_DATA_SHARDS + fecIndex]) {
            return true;
        }
        memcpy(block->fecShards[fecIndex], datagram + AUDIO_RTP_HEADER_SIZE + AUDIO_FEC_HEADER_SIZE, blockSize);
        block->marks[AUDIO_DATA_SHARDS + fecIndex] = 0;
        block->fecShardsReceived++;
    }
    else {
        /* 0 to 3, because blockBase is sequence rounded down to a multiple of four. */
        int index = sequence - blockBase;
        if (!block->marks[index]) {
            return true;
        }
        /* Kept even when it goes out at once: the block's parity needs it to
           rebuild a later loss. */
        memcpy(block->dataPackets[index], datagram, (size_t)length);
        block->marks[index] = 0;
        block->dataShardsReceived++;

        /* Fast path: the expected packet, at the head block's next index, goes out at once without
           waiting for the block. */
        if (sequence == nextSequenceNumber && block == blockList && block->nextDataPacketIndex == index) {
            if (!deliverAudioPacket(datagram, length)) {
                return false;
            }
            nextSequenceNumber++;
            block->nextDataPacketIndex++;
            if (block->nextDataPacketIndex == AUDIO_DATA_SHARDS) {
                finishHeadBlock();
            }
            /* Buffered packets that follow may now be deliverable. */
            return drainAudioBlocks();
        }
    }

    /* Any four of the six shards are enough to attempt recovery. */
    if (block->dataShardsReceived + block->fecShardsReceived >= AUDIO_DATA_SHARDS) {
        tryRecoverBlock(block);
    }
    return drainAudioBlocks();
}

void noteAudioReceiveTimeout(void)
{
    if (!firstPacketSeen) {
        /* Counted only for the first-packet log. */
        firstPacketWaitMs += UDP_RECV_POLL_TIMEOUT_MS;
    }
    else {
        /* A pause in the audio ends the resync period early. */
        __atomic_store_n(&resyncPacketsLeft, 0, __ATOMIC_RELAXED);
    }
}

void startAudioResync(void)
{
    /* The count is the resync time divided by the packet duration. A duration of 0 gives no resync
       and avoids a division by zero. */
    int count = connection->audioPacketMs > 0 ? AUDIO_INITIAL_RESYNC_MS / connection->audioPacketMs : 0;
    __atomic_store_n(&resyncPacketsLeft, count, __ATOMIC_RELAXED);
}

int audioResyncPacketsLeft(void)
{
    return __atomic_load_n(&resyncPacketsLeft, __ATOMIC_RELAXED);
}

/* ---- threads --------------------------------------------------------------------- */

static void audioReceiveThreadProc(void* context)
{
    (void)context;
    /* A nonzero result of setRecvTimeout is passed on to recvUdpSocket as useSelect. */
    bool useSelect = setRecvTimeout(audioSocket(), UDP_RECV_POLL_TIMEOUT_MS) != 0;
    /* Worked out here because audioPacketMs is negotiated only after audioStreamInit. */
    startAudioResync();
    uint8_t* buffer = malloc(AUDIO_MAX_DATAGRAM);
    if (buffer == NULL) {
        Zr_Log("Audio Receive: malloc() failed\n");
        connectionTerminatedAsync(-1);
        return;
    }

    while (!isThreadInterrupted(&audioReceiveThread)) {
        int length = recvUdpSocket(audioSocket(), (char*)buffer, AUDIO_MAX_DATAGRAM, useSelect);
        /* A negative length is either an interrupt during shutdown, which ends quietly, or a
           socket error, which ends the connection. */
        if (length < 0) {
            if (isThreadInterrupted(&audioReceiveThread)) {
                break;
            }
            int error = LastSocketFail();
            Zr_Log("Audio Receive: recvUdpSocket() failed: %d\n", error);
            connectionTerminatedAsync(error);
            break;
        }
        /* Zero marks a poll timeout, not a datagram. */
        if (length == 0) {
            noteAudioReceiveTimeout();
            continue;
        }
        /* False only when the decode queue has been shut down. */
        if (!processAudioDatagram(buffer, length)) {
            break;
        }
    }
    free(buffer);
}

static void audioDecodeThreadProc(void* context)
{
    (void)context;
    while (!isThreadInterrupted(&audioDecodeThread)) {
        void* item;
        /* The queue returns a status other than QUEUE_OK once audioStreamStop shuts it down, which
           ends the thread. */
        if (waitForQueueElement(&audioQueue, &item) != QUEUE_OK) {
            return;
        }
        AUDIO_QUEUED_PACKET* packet = item;
        decodeAudioPacket(packet->packet, packet->length);
        free(packet);
    }
}

int ZrGetPendingAudioDuration(void)
{
    /* Read without the queue lock: a value one packet old is good enough. */
    if (connection == NULL) {
        return 0;
    }
    /* Queued items times the packet duration. Lost-packet markers count as packets too. */
    return __atomic_load_n(&audioQueue.currentSize, __ATOMIC_RELAXED) * connection->audioPacketMs;
}

/* ---- stage bodies ----------------------------------------------------------------- */

static void resetReceiveState(void)
{
    blockList = NULL;
    freeBlocks = NULL;
    freeBlockCount = 0;
    nextSequenceNumber = 0;
    oldestBlockBase = 0;
    lastOutOfSequence = 0;
    synchronizing = true;
    receivedOutOfSequence = false;
    firstPacketSeen = false;
    firstPacketWaitMs = 0;
    /* The resync count waits for the receive loop: the packet duration it
       is worked out from is only negotiated after this initialisation. */
    __atomic_store_n(&resyncPacketsLeft, 0, __ATOMIC_RELAXED);
    lastDeliveredSequence = 0;
}

static void releaseAudioResources(void)
{
    destroyAesCbcContext(&audioCipher);
    /* The queue hands back the items still in it, and they are freed here. */
    freeQueuedPackets(destroyBlockingQueue(&audioQueue));
    freeBlockChain(blockList);
    freeBlockChain(freeBlocks);
    blockList = NULL;
    freeBlocks = NULL;
    freeBlockCount = 0;
    if (audioCodec != NULL) {
        reedSolomonDestroy(audioCodec);
        audioCodec = NULL;
    }
}

int audioStreamInit(const ZR_CONNECTION* description)
{
    connection = description;
    if (initializeBlockingQueue(&audioQueue, AUDIO_QUEUE_BOUND) != 0) {
        return -1;
    }
    fecDisabled = false;
    /* Hosts older than 7.1.415 get no FEC: data goes straight to the decoder. */
    if (!hostVersionAtLeast(connection, 7, 1, 415)) {
        Zr_Log("Audio FEC has been disabled due to an incompatibility with your host's old software.\n");
        Zr_Log("Audio quality may suffer on unreliable network connections due to lack of FEC!\n");
        fecDisabled = true;
    }

    audioCodec = reedSolomonCreate(AUDIO_DATA_SHARDS, AUDIO_FEC_SHARDS);
    bool cipherCreated = createAesCbcContext(&audioCipher);
    if (audioCodec == NULL || !cipherCreated) {
        /* Without them no packet could be repaired or decrypted. */
        releaseAudioResources();
        return -1;
    }
    /* Replaces the codec's own parity matrix with the rows the host uses. */
    memcpy(audioCodec->parityMatrix, audioFecParityMatrix, sizeof(audioFecParityMatrix));

    resetReceiveState();
    audioIvBase = getBe32(connection->streamConfig.remoteInputAesIv);
    audioInitialized = true;
    return 0;
}

void audioStreamCleanup(void)
{
    /* Runs even when init failed, because the RTSP handshake opens the socket separately from this
       stream. */
    closeAudioSocketAndPing();
    if (!audioInitialized) {
        return;
    }
    /* Cleared first, so a second call does nothing. */
    audioInitialized = false;
    releaseAudioResources();
}

int audioStreamStart(void)
{
    OPUS_MULTISTREAM_CONFIGURATION config =
        connection->highQualityAudioChosen ? connection->opusConfigHigh : connection->opusConfigNormal;
    /* 48 samples per millisecond, the 48 kHz rate. Example: 5 ms packets give 240 samples per
       frame. */
    config.samplesPerFrame = 48 * connection->audioPacketMs;
    int error = connection->audioCallbacks.init(connection->streamConfig.audioConfiguration, &config,
                                                connection->audioRenderContext, connection->audioRenderFlags);
    if (error != 0) {
        return error;
    }
    connection->audioCallbacks.start();

    if (createThread("AudioRecv", audioReceiveThreadProc, NULL, &audioReceiveThread) != 0) {
        /* Undoes the steps in reverse, including the socket the handshake opened. */
        connection->audioCallbacks.stop();
        closeAudioSocketAndPing();
        connection->audioCallbacks.cleanup();
        return -1;
    }
    if (!directSubmit() && createThread("AudioDec", audioDecodeThreadProc, NULL, &audioDecodeThread) != 0) {
        connection->audioCallbacks.stop();
        /* The receive thread is stopped before its socket is closed. */
        interruptThread(&audioReceiveThread);
        joinThread(&audioReceiveThread);
        closeAudioSocketAndPing();
        connection->audioCallbacks.cleanup();
        return -1;
    }
    audioStarted = true;
    return 0;
}

void audioStreamStop(void)
{
    if (!audioStarted) {
        return;
    }
    audioStarted = false;
    /* Interrupting the receive thread and shutting down the queue comes before either join, so a
       decoder blocked in waitForQueueElement wakes up. */
    connection->audioCallbacks.stop();
    interruptThread(&audioReceiveThread);
    if (!directSubmit()) {
        shutdownBlockingQueue(&audioQueue);
        interruptThread(&audioDecodeThread);
    }
    joinThread(&audioReceiveThread);
    if (!directSubmit()) {
        joinThread(&audioDecodeThread);
    }
    /* Only a log line. Cleanup runs in any case. */
    if (!firstPacketSeen) {
        Zr_Log("No audio traffic was ever received from the host!\n");
    }
    connection->audioCallbacks.cleanup();
}
