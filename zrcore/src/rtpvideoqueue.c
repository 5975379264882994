/* RTP video queue: FEC blocks, recovery and in-order delivery of frames. */
#include "rtpvideoqueue.h"

#include "reedsolomon.h"
#include "videocontrolreports.h"
#include "zrinternal.h"

#include <stdlib.h>
#include <string.h>

/* Presentation time of a 90 kHz RTP timestamp. */
static uint64_t presentationTimeOf(uint32_t rtpTimestamp)
{
    /* The cast to 64 bits comes before the multiply, so the product cannot wrap at 32 bits; 90
       ticks are one millisecond, so a timestamp of 90000 gives 1000000 microseconds. */
    return (uint64_t)rtpTimestamp * 1000 / 90;
}

static uint32_t packetRtpTimestamp(const uint8_t* packet)
{
    uint32_t timestamp;
    /* The four bytes after the RTP sequence number are read with memcpy, so the packet buffer need
       not be aligned. */
    memcpy(&timestamp, packet + 4, sizeof(timestamp));
    return timestamp;
}

/* Frees only the packet buffers. The next link is read before each free because an entry may sit
   inside its own packet buffer, as videoPacketEntry places the rebuilt ones. */
static void freeEntryList(VIDEO_ENTRY_LIST* list)
{
    PVIDEO_QUEUE_ENTRY entry = list->head;
    while (entry != NULL) {
        PVIDEO_QUEUE_ENTRY next = entry->next;
        free(entry->packet);
        entry = next;
    }
    list->head = list->tail = NULL;
    list->count = 0;
}

/* Tail insert in constant time; count is kept in step so callers can compare it with shard counts
   without walking the list. */
static void appendEntry(VIDEO_ENTRY_LIST* list, PVIDEO_QUEUE_ENTRY entry)
{
    entry->next = NULL;
    entry->previous = list->tail;
    if (list->tail != NULL) {
        list->tail->next = entry;
    }
    else {
        list->head = entry;
    }
    list->tail = entry;
    list->count++;
}

/* The entry must belong to this list; head, tail and count are fixed up whether it is first, last,
   middle or alone. */
static void unlinkEntry(VIDEO_ENTRY_LIST* list, PVIDEO_QUEUE_ENTRY entry)
{
    if (entry->previous != NULL) {
        entry->previous->next = entry->next;
    }
    else {
        list->head = entry->next;
    }
    if (entry->next != NULL) {
        entry->next->previous = entry->previous;
    }
    else {
        list->tail = entry->previous;
    }
    entry->next = entry->previous = NULL;
    list->count--;
}

/* Expected frame starts at 1 and block at 0; the sink is copied by value, so the caller's struct
   need not outlive the queue. */
void rtpVideoQueueInit(VIDEO_RTP_QUEUE* queue, const ZR_CONNECTION* connection, bool multiBlockCapable, int packetSize,
                       const VIDEO_PAYLOAD_SINK* sink)
{
    memset(queue, 0, sizeof(*queue));
    queue->connection = connection;
    queue->currentFrame = 1;
    queue->multiBlockCapable = multiBlockCapable;
    queue->packetSize = packetSize;
    queue->sink = *sink;
}

/* Changes only the expected frame index; pending and completed packets are left untouched. */
void rtpVideoQueuePassFrame(VIDEO_RTP_QUEUE* queue, uint32_t frame)
{
    queue->currentFrame = frame;
}

void rtpVideoQueueCountUndecryptable(VIDEO_RTP_QUEUE* queue)
{
    queue->packetCounters[VIDEO_COUNTER_UNDECRYPTABLE]++;
}

void rtpVideoQueueGetCounters(const VIDEO_RTP_QUEUE* queue, uint32_t counters[VIDEO_PACKET_COUNTER_COUNT])
{
    memcpy(counters, queue->packetCounters, sizeof(queue->packetCounters));
}

void rtpVideoQueueCleanup(VIDEO_RTP_QUEUE* queue)
{
    freeEntryList(&queue->pending);
    freeEntryList(&queue->completed);
}

/* The block's FEC figures for the loss statistics and, for hosts that read
   them, the status report. */
static void reportFecStatus(VIDEO_RTP_QUEUE* queue)
{
    /* The statistics note is made for every block; the 21-byte status report below is built only
       for the hosts the check accepts. */
    videoControlReports()->noteFecBlockCounts(queue->currentFrame, (uint8_t)queue->currentBlock,
                                              (uint16_t)queue->dataShards, (uint16_t)queue->receivedData);
    if (!isDuduveriHost(queue->connection)) {
        return;
    }
    uint8_t report[VIDEO_FEC_STATUS_SIZE];
    /* Multi-byte fields are big-endian; the last byte holds the block count, so lastBlock 2 is
       sent as 3. */
    putBe32(report, queue->currentFrame);
    putBe16(report + 4, queue->highestReceivedSequence);
    putBe16(report + 6, queue->nextContiguousSequence);
    putBe16(report + 8, (uint16_t)queue->missingPackets);
    putBe16(report + 10, (uint16_t)queue->dataShards);
    putBe16(report + 12, (uint16_t)queue->parityShards);
    putBe16(report + 14, (uint16_t)queue->receivedData);
    putBe16(report + 16, (uint16_t)queue->receivedParity);
    report[18] = (uint8_t)queue->fecPercentage;
    report[19] = (uint8_t)queue->currentBlock;
    report[20] = (uint8_t)(queue->lastBlock + 1);
    /* A full report queue loses the report; the next block sends another. */
    (void)videoControlReports()->offerFrameFecStatus(report);
}

/* Counts the data packets a given-up block never got. */
static void countUnrecoveredBlock(VIDEO_RTP_QUEUE* queue)
{
    /* The guard keeps the subtraction from going negative and wrapping into a huge unsigned count. */
    if (queue->dataShards > queue->receivedData) {
        queue->packetCounters[VIDEO_COUNTER_UNRECOVERED] += (uint32_t)(queue->dataShards - queue->receivedData);
    }
}

/* Gives frame up after a lost block and moves on to the frame after it. */
static void giveUpFrame(VIDEO_RTP_QUEUE* queue, uint32_t frame)
{
    /* Both lists are dropped because a frame missing any block cannot be delivered. The loss is
       not reported again when a speculative request already reported it. Giving up frame 7 leaves
       the queue expecting frame 8, block 0. */
    freeEntryList(&queue->pending);
    freeEntryList(&queue->completed);
    if (!queue->speculativeRfiRequested) {
        queue->sink.frameLost(frame, false);
    }
    queue->currentFrame = frame + 1;
    queue->currentBlock = 0;
    queue->speculativeRfiRequested = false;
}

/* Adds the packet to the pending list; false for a duplicate. */
static bool insertPacket(VIDEO_RTP_QUEUE* queue, uint8_t* packet, int length, PVIDEO_QUEUE_ENTRY entry, bool isParity,
                         bool rebuilt)
{
    /* While packets arrive exactly in order, the fast path skips the duplicate scan. After the
       first gap, contiguous stays false for the rest of the block and each insert scans the whole
       pending list. */
    uint16_t sequence = videoPacketSequence(packet);
    bool outOfSequence = false;

    if (queue->contiguous && sequence == queue->nextContiguousSequence) {
        queue->nextContiguousSequence++;
    }
    else {
        for (PVIDEO_QUEUE_ENTRY other = queue->pending.head; other != NULL; other = other->next) {
            uint16_t otherSequence = videoPacketSequence(other->packet);
            if (otherSequence == sequence) {
                return false;
            }
            if (isBefore16(sequence, otherSequence)) {
                /* Set when the new packet precedes any pending one, meaning the network reordered
                   it. */
                outOfSequence = true;
            }
        }
        queue->contiguous = false;
    }

    entry->next = entry->previous = NULL;
    entry->packet = packet;
    entry->length = length;
    entry->isParity = isParity;
    /* Each entry carries its own timestamp, so deliverFrame needs no header parsing beyond the RTP
       length. */
    entry->rtpTimestamp = packetRtpTimestamp(packet);
    entry->presentationTimeUs = presentationTimeOf(entry->rtpTimestamp);

    /* Rebuilt packets are left out of the reordering test, since their insert order says nothing
       about network order. */
    if (!rebuilt) {
        if (outOfSequence) {
            queue->lastOutOfSequencePtsUs = entry->presentationTimeUs;
            if (!queue->speculationDisabled) {
                queue->speculationDisabled = true;
                Zr_Log("Leaving speculative RFI mode after OOS video data at frame %u\n", queue->currentFrame);
            }
        }
        else if (queue->speculationDisabled &&
                 entry->presentationTimeUs > queue->lastOutOfSequencePtsUs + 300000000ULL) {
            /* Only after five minutes of in-order data: reordering paths
               tend to reorder again. */
            queue->speculationDisabled = false;
            Zr_Log("Entering speculative RFI mode after sequenced video data at frame %u\n", queue->currentFrame);
        }
    }

    appendEntry(&queue->pending, entry);
    return true;
}

/* Opens a block with the header of its first packet. */
static void beginBlock(VIDEO_RTP_QUEUE* queue, uint32_t frame, int block, const uint8_t* packetHeader,
                       uint16_t sequence)
{
    /* fecInfo packs the data shard count in its top 10 bits, the shard index in bits 12 to 21 and
       the FEC percentage in bits 4 to 11. */
    uint32_t fecInfo = getLe32(packetHeader + VPH_FEC_INFO);
    uint16_t shardIndex = (uint16_t)((fecInfo >> 12) & 0x3FF);

    queue->currentFrame = frame;
    videoControlReports()->noteFrameSeen(frame);
    queue->firstReceiveTimeUs = (uint64_t)ZrGetMicroseconds();
    /* The block's first sequence is found from any of its packets: sequence 1005 carrying shard
       index 5 gives 1000, with 16-bit wrap. */
    queue->lowestSequence = (uint16_t)(sequence - shardIndex);
    queue->receivedData = 0;
    queue->receivedParity = 0;
    /* rtpVideoQueueAddPacket sets this from the first packet that is inserted, so the zero here is
       never compared. */
    queue->highestReceivedSequence = 0;
    queue->missingPackets = 0;
    queue->contiguous = true;
    queue->speculativeRfiRequested = false;
    queue->dataShards = (int)(fecInfo >> 22);
    queue->fecPercentage = (int)((fecInfo >> 4) & 0xFF);
    /* Rounds up: 10 data shards at 25 percent give (250 + 99) / 100 = 3 parity shards. */
    queue->parityShards = (queue->dataShards * queue->fecPercentage + 99) / 100;
    queue->firstParitySequence = (uint16_t)(queue->lowestSequence + queue->dataShards);
    /* With lowest 1000, 10 data and 3 parity shards, parity starts at 1010 and the block ends at
       1012; packets outside 1000 to 1012 are dropped. */
    queue->lastSequence = (uint16_t)(queue->lowestSequence + queue->dataShards + queue->parityShards - 1);
    queue->currentBlock = block;
    /* Bits 6 and 7 hold the last block index of the frame, while bits 4 and 5 hold this block's
       index. */
    queue->lastBlock = (packetHeader[VPH_MULTI_FEC_BLOCKS] >> 6) & 0x3;
    queue->packetCounters[VIDEO_COUNTER_DATA_ANNOUNCED] += (uint32_t)queue->dataShards;
    queue->packetCounters[VIDEO_COUNTER_PARITY_ANNOUNCED] += (uint32_t)queue->parityShards;
    queue->nextContiguousSequence = queue->lowestSequence;
}

/* A rebuilt data packet whose flags fit its place in the block. */
static bool rebuiltFlagsMakeSense(const VIDEO_RTP_QUEUE* queue, int index, uint8_t flags)
{
    /* Index 0 must carry SOF and the last data shard must carry EOF. Every shard between them must
       carry PICDATA, so a decode that yields garbage is likely caught. With one data shard only
       SOF is checked. */
    if (flags & VIDEO_PACKET_INVALID_FLAGS) {
        return false;
    }
    if (index == 0) {
        return (flags & VIDEO_PACKET_SOF) != 0;
    }
    if (index == queue->dataShards - 1) {
        return (flags & VIDEO_PACKET_EOF) != 0;
    }
    return (flags & VIDEO_PACKET_PICDATA) != 0;
}

/* Rebuilds the missing data packets of the pending block. 0 when every data
   packet is now pending; otherwise the block stays as it was (apart from
   packets rebuilt before a corrupt one). */
static int recoverBlock(VIDEO_RTP_QUEUE* queue)
{
    /* Returns -2 or -4 on allocation failure, -3 when no codec can be made, -5 when nothing is
       pending, -1 for a rebuilt packet with bad flags, and otherwise what the decoder returns. A
       mark of 1 means the shard is missing. */
    int shardSize = videoShardSize(queue->packetSize);
    int totalShards = queue->dataShards + queue->parityShards;
    uint8_t** shards = calloc((size_t)totalShards, sizeof(*shards));
    uint8_t* marks = calloc((size_t)totalShards, 1);
    ReedSolomonCodec* codec = NULL;
    int result = 0;

    if (shards == NULL || marks == NULL) {
        result = -2;
        goto cleanup;
    }
    codec = reedSolomonCreate(queue->dataShards, queue->parityShards);
    if (codec == NULL) {
        result = -3;
        goto cleanup;
    }

    memset(marks, 1, (size_t)totalShards);
    for (PVIDEO_QUEUE_ENTRY entry = queue->pending.head; entry != NULL; entry = entry->next) {
        /* The 16-bit wrapping difference gives the shard index; with lowest 65534, sequence 2 maps
           to 4. The range check in rtpVideoQueueAddPacket keeps this below totalShards. */
        int index = (uint16_t)(videoPacketSequence(entry->packet) - queue->lowestSequence);
        shards[index] = entry->packet;
        marks[index] = 0;
        /* Received packets are zero-padded to the full shard size, because the codec works on
           equal-length shards. The buffers must therefore hold a whole shard. */
        memset(entry->packet + entry->length, 0, (size_t)(shardSize - entry->length));
    }
    for (int i = 0; i < totalShards; i++) {
        if (marks[i]) {
            /* Missing shards get whole packet blocks rather than bare shards, because a rebuilt
               data shard later gets its queue entry from the same buffer. */
            shards[i] = malloc(videoPacketBlockSize(queue->packetSize));
            if (shards[i] == NULL) {
                result = -4;
                goto cleanup;
            }
        }
    }

    result = reedSolomonDecode(codec, shards, marks, totalShards, shardSize);
    /* The report is sent whether or not decoding worked. */
    reportFecStatus(queue);
    if (result == 0 && queue->pending.head == NULL) {
        Zr_Log("FEC recovery skipped: pendingFecBlockList.head is NULL (frame %u)\n", queue->currentFrame);
        result = -5;
    }

    /* Only the shards filled in by the decoder are visited. Rebuilt parity shards and every shard
       after a failed decode are freed. */
    for (int i = 0; i < totalShards; i++) {
        if (!marks[i]) {
            continue;
        }
        uint8_t* packet = shards[i];
        /* Clearing the slot hands the buffer to this loop, so the cleanup loop cannot free it a
           second time. */
        shards[i] = NULL;
        if (result != 0 || i >= queue->dataShards) {
            free(packet);
            continue;
        }

        /* The RTP fields of a rebuilt shard are copied from the first pending packet, since the
           whole block shares them. Only the sequence number is computed. */
        const uint8_t* model = queue->pending.head->packet;
        uint16_t sequence = (uint16_t)(queue->lowestSequence + i);
        /* The first byte is copied before videoRtpHeaderLength runs, because that call reads this
           packet's own header. */
        packet[0] = model[0];
        memcpy(packet + 2, &sequence, sizeof(sequence));
        memcpy(packet + 4, model + 4, 8); /* timestamp and SSRC */
        int rtpLength = videoRtpHeaderLength(packet);
        uint8_t* header = packet + rtpLength;
        putLe32(header + VPH_FRAME_INDEX, queue->currentFrame);
        /* Repacks block index and last block as beginBlock and rtpVideoQueueAddPacket read them:
           block 1 with last block 2 gives (1 | 8) << 4 = 0x90. */
        header[VPH_MULTI_FEC_BLOCKS] = (uint8_t)((queue->currentBlock | queue->lastBlock << 2) << 4);

        if (!rebuiltFlagsMakeSense(queue, i, header[VPH_FLAGS])) {
            Zr_Log("FEC recovery returned corrupt packet %d (frame %d)", sequence, queue->currentFrame);
            queue->packetCounters[VIDEO_COUNTER_CORRUPT_REBUILT]++;
            free(packet);
            /* The loop goes on after a corrupt shard, so later valid shards are still inserted
               while the block reports failure. */
            result = -1;
            continue;
        }
        /* Inserted as rebuilt, so the reordering test in insertPacket leaves the speculation state
           alone. */
        insertPacket(queue, packet, rtpLength + queue->packetSize, videoPacketEntry(packet, queue->packetSize), false,
                     true);
        queue->packetCounters[VIDEO_COUNTER_RECOVERED]++;
    }

cleanup:
    /* Only marked slots were allocated here; the others point at buffers owned by pending entries. */
    if (shards != NULL && marks != NULL) {
        for (int i = 0; i < totalShards; i++) {
            if (marks[i]) {
                free(shards[i]);
            }
        }
    }
    reedSolomonDestroy(codec);
    free(shards);
    free(marks);
    return result;
}

/* Moves the block's data packets to the completed list in sequence order,
   freeing the parity packets. */
static void completeBlock(VIDEO_RTP_QUEUE* queue)
{
    /* Each pass looks for the next wanted sequence and frees the parity packets it passes. When no
       pending data packet has the wanted sequence, it jumps to the smallest one left. Pending
       1002, 1000, 1001 thus moves out as 1000, 1001, 1002. */
    uint16_t wanted = queue->lowestSequence;
    while (queue->pending.head != NULL) {
        PVIDEO_QUEUE_ENTRY match = NULL;
        PVIDEO_QUEUE_ENTRY smallest = NULL;
        PVIDEO_QUEUE_ENTRY entry = queue->pending.head;
        while (entry != NULL) {
            PVIDEO_QUEUE_ENTRY next = entry->next;
            if (entry->isParity) {
                unlinkEntry(&queue->pending, entry);
                free(entry->packet);
            }
            else {
                uint16_t sequence = videoPacketSequence(entry->packet);
                if (sequence == wanted) {
                    match = entry;
                    break;
                }
                if (smallest == NULL || isBefore16(sequence, videoPacketSequence(smallest->packet))) {
                    smallest = entry;
                }
            }
            entry = next;
        }
        if (match == NULL) {
            if (smallest == NULL) {
                break;
            }
            wanted = videoPacketSequence(smallest->packet);
            continue;
        }
        unlinkEntry(&queue->pending, match);
        /* Every packet of the block is stamped with the block's first receive time, not its own
           arrival time. */
        match->receiveTimeUs = queue->firstReceiveTimeUs;
        appendEntry(&queue->completed, match);
        wanted++;
    }
}

/* Hands every completed packet of the frame to the depacketizer. */
static void deliverFrame(VIDEO_RTP_QUEUE* queue)
{
    /* The list is detached before delivery because the sink may overwrite entry fields, which
       would break the list links. */
    PVIDEO_QUEUE_ENTRY entry = queue->completed.head;
    queue->completed.head = queue->completed.tail = NULL;
    queue->completed.count = 0;
    while (entry != NULL) {
        /* The depacketizer may write its buffer over the entry. */
        PVIDEO_QUEUE_ENTRY next = entry->next;
        uint8_t* packet = entry->packet;
        int rtpLength = videoRtpHeaderLength(packet);
        /* If the sink leaves reference non-null, the buffer is freed here; if it clears the
           pointer, the buffer is left to the sink. */
        PVIDEO_QUEUE_ENTRY reference = entry;
        queue->sink.deliverPayload(packet + rtpLength, entry->length - rtpLength, entry->receiveTimeUs,
                                   entry->presentationTimeUs, entry->rtpTimestamp, &reference);
        if (reference != NULL) {
            free(packet);
        }
        entry = next;
    }
    queue->currentFrame++;
    queue->currentBlock = 0;
}

/* RTPQ_PACKET_KEPT is returned only when the packet went onto the pending list, and
   RTPQ_PACKET_DROPPED only when it did not. */
int rtpVideoQueueAddPacket(VIDEO_RTP_QUEUE* queue, uint8_t* packet, int length, PVIDEO_QUEUE_ENTRY entry)
{
    int rtpLength = videoRtpHeaderLength(packet);
    /* A packet must hold its RTP header and video header and fit in one shard, so the zero padding
       in recoverBlock stays inside the buffer. */
    if (length < rtpLength + VIDEO_PACKET_HEADER_SIZE || length > videoShardSize(queue->packetSize)) {
        return RTPQ_PACKET_DROPPED;
    }
    const uint8_t* header = packet + rtpLength;
    uint32_t frame = getLe32(header + VPH_FRAME_INDEX);
    int block = (header[VPH_MULTI_FEC_BLOCKS] >> 4) & 0x3;
    uint16_t sequence = videoPacketSequence(packet);

    /* Late packets of a block already completed in this frame are dropped. */
    if (frame == queue->currentFrame && block < queue->currentBlock) {
        return RTPQ_PACKET_DROPPED;
    }

    bool opensBlock = queue->pending.count == 0;
    /* A block that was finished or rebuilt has an empty pending list. Pending packets at this
       point therefore mean the old block never got enough shards. */
    if (!opensBlock && (frame != queue->currentFrame || block != queue->currentBlock)) {
        reportFecStatus(queue);
        if (queue->lastBlock == 0) {
            Zr_Log("Unrecoverable frame %d: %d+%d=%d received < %d needed\n", queue->currentFrame, queue->receivedData,
                   queue->receivedParity, queue->pending.count, queue->dataShards);
        }
        else {
            Zr_Log("Unrecoverable frame %d (block %d of %d): %d+%d=%d received < %d needed\n", queue->currentFrame,
                   queue->currentBlock + 1, queue->lastBlock + 1, queue->receivedData, queue->receivedParity,
                   queue->pending.count, queue->dataShards);
        }
        countUnrecoveredBlock(queue);
        /* A later block of the same multi-block frame arrived, so the frame cannot be completed
           and is given up at once. */
        if (queue->lastBlock != 0 && frame == queue->currentFrame) {
            giveUpFrame(queue, queue->currentFrame);
            return RTPQ_PACKET_DROPPED;
        }
        opensBlock = true;
    }

    if (opensBlock) {
        /* A new frame must begin with block 0, and the current frame must continue with the
           current block. If frame 9 block 1 arrives while block 0 was expected, frame 9 is given
           up. */
        int expectedBlock = frame == queue->currentFrame ? queue->currentBlock : 0;
        if (block != expectedBlock) {
            reportFecStatus(queue);
            Zr_Log("Unrecoverable frame %d: lost FEC blocks %d to %d\n", frame, expectedBlock + 1, block);
            giveUpFrame(queue, frame);
            return RTPQ_PACKET_DROPPED;
        }
        freeEntryList(&queue->pending);
        if (frame != queue->currentFrame) {
            freeEntryList(&queue->completed);
            /* Jumping to a different frame reports frame - 1 as lost. The report is skipped only
               when this is the very next frame and a speculative request already covered the old
               one. */
            if (!(frame == queue->currentFrame + 1 && queue->speculativeRfiRequested)) {
                queue->sink.frameLost(frame - 1, false);
            }
        }
        beginBlock(queue, frame, block, header, sequence);
    }

    /* A packet outside the block's sequence range cannot belong to it; one
       before its lowest sequence would index past the shard table. */
    if (isBefore16(queue->lastSequence, sequence) || isBefore16(sequence, queue->lowestSequence)) {
        return RTPQ_PACKET_DROPPED;
    }
    /* Sequences from firstParitySequence up to lastSequence are parity. */
    bool isParity = !isBefore16(sequence, queue->firstParitySequence);
    if (!insertPacket(queue, packet, length, entry, isParity, false)) {
        queue->packetCounters[VIDEO_COUNTER_DUPLICATES]++;
        return RTPQ_PACKET_DROPPED;
    }

    /* missingPackets counts the gaps below the highest sequence seen. With lowest 1000, arrivals
       of 1002, 1005 and 1001 give 2, then 4, then 3. */
    if (queue->pending.count == 1) {
        queue->missingPackets += (uint16_t)(sequence - queue->lowestSequence);
        queue->highestReceivedSequence = sequence;
    }
    else if (!isBefore16(queue->highestReceivedSequence, sequence)) {
        /* An older packet fills one gap. Duplicates never reach here, because insertPacket rejects
           them. */
        queue->missingPackets--;
    }
    else {
        queue->missingPackets += (uint16_t)(sequence - queue->highestReceivedSequence) - 1;
        queue->highestReceivedSequence = sequence;
    }
    if (isParity) {
        queue->receivedParity++;
    }
    else {
        queue->receivedData++;
    }

    if (queue->pending.count < queue->dataShards) {
        /* When more packets are missing than parity can rebuild, the loss is reported early, and
           at most once per block. */
        if (isReferenceFrameInvalidationEnabled(queue->connection) && !queue->speculativeRfiRequested &&
            !queue->speculationDisabled && queue->parityShards < queue->missingPackets) {
            queue->sink.frameLost(queue->currentFrame, true);
            queue->speculativeRfiRequested = true;
        }
        return RTPQ_PACKET_KEPT;
    }

    /* The block reached enough shards despite the early report, so the prediction was wrong.
       Speculation is switched off and the five-minute clock in insertPacket restarts from this
       block. */
    if (queue->speculativeRfiRequested && !queue->speculationDisabled) {
        queue->speculationDisabled = true;
        queue->lastOutOfSequencePtsUs = queue->pending.head->presentationTimeUs;
        Zr_Log("Leaving speculative RFI mode due to incorrect loss prediction of frame %u\n", queue->currentFrame);
    }

    /* When all data arrived, no decode is needed, and only the statistics are noted. */
    if (queue->receivedData == queue->dataShards) {
        videoControlReports()->noteFecBlockCounts(queue->currentFrame, (uint8_t)queue->currentBlock,
                                                  (uint16_t)queue->dataShards, (uint16_t)queue->receivedData);
    }
    else if (queue->connection->hostVersion[0] < 5) {
        Zr_Log("FEC recovery not supported on Gen %d servers\n", queue->connection->hostVersion[0]);
        return RTPQ_PACKET_KEPT;
    }
    else if (recoverBlock(queue) != 0) {
        return RTPQ_PACKET_KEPT;
    }

    completeBlock(queue);
    /* Blocks of a frame go into completed one after another, and the frame is delivered only after
       its last block. */
    if (queue->currentBlock < queue->lastBlock) {
        queue->currentBlock++;
    }
    else {
        deliverFrame(queue);
    }
    return RTPQ_PACKET_KEPT;
}
