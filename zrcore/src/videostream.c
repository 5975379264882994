/* Video stream: receive, decrypt and check the host's video datagrams, and
   run the decode and ping threads. */
#include "videostream.h"

#include "streamcipher.h"
#include "videodepacketizer.h"

#include <stdlib.h>
#include <string.h>

/* Port of the TCP connection hosts of version 3 expect during the start. */
#define VIDEO_TCP_PORT 47996
#define VIDEO_TCP_CONNECT_TIMEOUT_S 10
#define VIDEO_PING_INTERVAL_MS 500
/* The host has this long to send its first datagram, and then its first
   complete key frame. */
#define FIRST_PACKET_TIMEOUT_MS 10000
#define FIRST_FRAME_TIMEOUT_MS 9999
#define RECEIVE_BUFFER_PACKETS_LOCAL 4096
#define RECEIVE_BUFFER_PACKETS_REMOTE 8192
/* An encrypted datagram: the 12-byte nonce, 4 bytes the host keeps for
   itself, the tag, then the cipher text. */
#define VIDEO_NONCE_LENGTH 12
#define VIDEO_TAG_OFFSET 16

/* ---- stream state ------------------------------------------------------- */

/* The queue of the current connection (receive thread only, except the
   counters, which any thread may read). */
/* The connection's description, handed over by videoStreamInit. */
static const ZR_CONNECTION* connection;
static VIDEO_RTP_QUEUE rtpVideoQueue;
/* The queue hands finished frames and losses to the depacketizer. */
static const VIDEO_PAYLOAD_SINK depacketizerSink = {
    .deliverPayload = processVideoPayload,
    .frameLost = notifyFrameLoss,
};

static SOCKET videoSocket = INVALID_SOCKET;
static SOCKET videoTcpSocket = INVALID_SOCKET;
static PLT_THREAD receiveThread;
static PLT_THREAD decodeThread;
static PLT_THREAD pingThread;
/* Set only once videoStreamStart has finished every step, so videoStreamStop does nothing after a
   failed or missing start. */
static bool videoStarted;

/* Written by the receive thread; videoStreamStop reads it only to log that no datagram ever
   arrived. */
static bool receivedFirstPacket;
static uint64_t firstPacketTimeMs;
static uint64_t videoBytesReceived;

/* Recreated by each videoStreamInit and destroyed in videoStreamCleanup; only decryptVideoDatagram
   uses it. */
static AES_GCM_CONTEXT decryptionContext;
static bool videoEncrypted;

static bool isPyroWaveStream(void)
{
    return connection->chosenVideoFormat == VIDEO_FORMAT_PYROWAVE;
}

/* PyroWave frames always pass the queue unless the renderer pulls them;
   other formats unless the renderer takes them directly or pulls them. */
static bool needsDecodeThread(void)
{
    /* The decoder callbacks' capabilities decide whether decode units wait in the depacketizer's
       queue for videoDecodeThread. */
    int capabilities = connection->decoderCallbacks.capabilities;
    if (isPyroWaveStream()) {
        return !(capabilities & CAPABILITY_PULL_RENDERER);
    }
    return !(capabilities & (CAPABILITY_DIRECT_SUBMIT | CAPABILITY_PULL_RENDERER));
}

/* ---- datagrams ------------------------------------------------------------ */

static bool decryptVideoDatagram(const uint8_t* datagram, int length, uint8_t* plaintext, int* plaintextLength)
{
    /* The cipher text follows the 32-byte encrypted header, so a 1440-byte datagram yields 1408
       bytes of plaintext, written straight into the packet block. */
    int cipherLength = length - ENCRYPTED_VIDEO_HEADER_SIZE;
    /* The 12-byte nonce starts the datagram and the tag sits at offset 16; a failed tag check
       returns false without setting *plaintextLength. */
    if (!aesGcmDecrypt(&decryptionContext, connection->streamConfig.remoteInputAesKey, datagram, VIDEO_NONCE_LENGTH,
                       datagram + ENCRYPTED_VIDEO_HEADER_SIZE, cipherLength, datagram + VIDEO_TAG_OFFSET, plaintext)) {
        return false;
    }
    *plaintextLength = cipherLength;
    return true;
}

/* Turns the RTP header's fields to host order in place. */
static void convertRtpHeader(uint8_t* packet)
{
    uint16_t sequence;
    uint32_t timestamp;
    uint32_t ssrc;
    /* memcpy reads and writes the fields byte by byte, so the header needs no alignment inside the
       packet block. */
    memcpy(&sequence, packet + 2, sizeof(sequence));
    memcpy(&timestamp, packet + 4, sizeof(timestamp));
    memcpy(&ssrc, packet + 8, sizeof(ssrc));
    sequence = ntohs(sequence);
    timestamp = ntohl(timestamp);
    ssrc = ntohl(ssrc);
    memcpy(packet + 2, &sequence, sizeof(sequence));
    memcpy(packet + 4, &timestamp, sizeof(timestamp));
    memcpy(packet + 8, &ssrc, sizeof(ssrc));
}

static bool passPyroWavePacket(uint8_t* packet, int length, int rtpLength, PVIDEO_QUEUE_ENTRY entry)
{
    const uint8_t* header = packet + rtpLength;
    /* Header fields are read after the RTP header, whose length depends on the extension flag. */
    uint32_t frame = getLe32(header + VPH_FRAME_INDEX);
    int block = (header[VPH_MULTI_FEC_BLOCKS] >> 4) & 0x3;
    /* The frame is reported as seen on its start-of-frame packet in block 0, or whenever it
       differs from the queue's current frame. */
    if (((header[VPH_FLAGS] & VIDEO_PACKET_SOF) && block == 0) || frame != rtpVideoQueueCurrentFrame(&rtpVideoQueue)) {
        videoControlReports()->noteFrameSeen(frame);
    }
    /* PyroWave packets skip the queue's reassembly; the queue only records that this frame index
       went past. */
    rtpVideoQueuePassFrame(&rtpVideoQueue, frame);

    /* convertRtpHeader has already turned the timestamp at offset 4 to host order. */
    memcpy(&entry->rtpTimestamp, packet + 4, sizeof(entry->rtpTimestamp));
    entry->packet = packet;
    entry->receiveTimeUs = (uint64_t)ZrGetMicroseconds();
    /* The timestamp is taken as 90 kHz ticks: 900 ticks give 900 * 1000 / 90 = 10000 µs. */
    entry->presentationTimeUs = (uint64_t)entry->rtpTimestamp * 1000 / 90;
    entry->length = length;
    entry->isParity = false;
    /* A local copy of the entry pointer serves as *entryRef, so the caller's entry stays valid
       whatever the depacketizer does with the reference. */
    PVIDEO_QUEUE_ENTRY reference = entry;
    processVideoPayload(packet + rtpLength, length - rtpLength, entry->receiveTimeUs, entry->presentationTimeUs,
                        entry->rtpTimestamp, &reference);
    /* A cleared reference means the depacketizer kept the packet and its block, so the caller must
       not reuse that block. */
    return reference == NULL;
}

/* Returns true only when the packet's block was taken over (by the RTP queue or the depacketizer);
   on false the caller keeps and reuses packetBlock. */
bool processVideoDatagram(uint8_t* datagram, int length, uint8_t* packetBlock)
{
    uint8_t* packet = packetBlock;
    if (videoEncrypted) {
        /* The datagram must hold the encrypted header plus at least a plain RTP header. */
        if (length < ENCRYPTED_VIDEO_HEADER_SIZE + VIDEO_RTP_HEADER_SIZE) {
            return false;
        }
        /* A datagram of a finished frame is not worth decrypting. */
        uint32_t frameNumber = getLe32(datagram + 12);
        if (frameNumber != 0 && frameNumber < rtpVideoQueueCurrentFrame(&rtpVideoQueue)) {
            return false;
        }
        int plaintextLength = 0;
        /* Checking the plaintext size against the shard size first keeps decryption inside the
           packet area, ahead of the entry slot. */
        if (length - ENCRYPTED_VIDEO_HEADER_SIZE > videoShardSize(rtpVideoQueuePacketSize(&rtpVideoQueue)) ||
            !decryptVideoDatagram(datagram, length, packet, &plaintextLength)) {
            Zr_Log("Failed to decrypt video packet!\n");
            rtpVideoQueueCountUndecryptable(&rtpVideoQueue);
            return false;
        }
        length = plaintextLength;
    }
    else if (length < VIDEO_RTP_HEADER_SIZE || length > videoShardSize(rtpVideoQueuePacketSize(&rtpVideoQueue))) {
        return false;
    }
    else if (datagram != packet) {
        /* Unencrypted datagrams are received straight into the block, so normally no copy happens. */
        memcpy(packet, datagram, (size_t)length);
    }

    convertRtpHeader(packet);
    /* The sequence check runs only after the header has been turned to host order; PyroWave
       streams skip it. */
    if (!isPyroWaveStream() && !rtpVideoQueueWantsSequence(&rtpVideoQueue, videoPacketSequence(packet))) {
        return false;
    }

    int rtpLength = videoRtpHeaderLength(packet);
    /* Each packet needs the full 16-byte video packet header after its RTP header. */
    if (length < rtpLength + VIDEO_PACKET_HEADER_SIZE) {
        return false;
    }
    uint8_t* header = packet + rtpLength;
    /* For hosts older than 7.1.431 both multi-FEC bytes are overwritten with fixed values before
       anything below reads them. */
    if (!hostVersionAtLeast(connection, 7, 1, 431)) {
        header[VPH_MULTI_FEC_FLAGS] = 0x10;
        header[VPH_MULTI_FEC_BLOCKS] = 0;
    }
    uint32_t frame = getLe32(header + VPH_FRAME_INDEX);
    /* Only the low 16 bits are compared, so wrap-around is handled: with current frame 0xFFFF and
       packet frame 0x10000, (0 - 0xFFFF) as uint16 is 1, so the packet is not dropped. */
    if (isBefore16((uint16_t)frame, (uint16_t)rtpVideoQueueCurrentFrame(&rtpVideoQueue))) {
        return false;
    }

    /* The entry goes right behind the shard of the same block, so queueing the packet allocates
       nothing. */
    PVIDEO_QUEUE_ENTRY entry = videoPacketEntry(packetBlock, rtpVideoQueuePacketSize(&rtpVideoQueue));
    if (isPyroWaveStream()) {
        return passPyroWavePacket(packet, length, rtpLength, entry);
    }
    /* Any outcome other than RTPQ_PACKET_KEPT leaves the block with the caller. */
    return rtpVideoQueueAddPacket(&rtpVideoQueue, packet, length, entry) == RTPQ_PACKET_KEPT;
}

/* ---- threads ----------------------------------------------------------------- */

static uint64_t nowMs(void)
{
    return (uint64_t)ZrGetMicroseconds() / 1000;
}

static void videoReceiveThread(void* context)
{
    (void)context;
    int packetSize = connection->streamConfig.packetSize;
    /* One block holds the shard plus the entry slot, so it can later become a decode buffer. */
    size_t blockSize = videoPacketBlockSize(packetSize);
    /* Encrypted reads need room for the 32-byte header on top of the largest plaintext. */
    int readSize = videoShardSize(packetSize) + (videoEncrypted ? ENCRYPTED_VIDEO_HEADER_SIZE : 0);
    uint8_t* encryptedBuffer = NULL;
    uint8_t* block = NULL;
    int waitedMs = 0;

    /* A non-zero result from setRecvTimeout makes every recvUdpSocket call wait with select
       instead. */
    bool useSelect = setRecvTimeout(videoSocket, UDP_RECV_POLL_TIMEOUT_MS) != 0;
    if (videoEncrypted) {
        /* Decryption writes the plaintext into block, so the cipher text needs a buffer of its
           own, kept for the whole thread. */
        encryptedBuffer = malloc((size_t)readSize);
        if (encryptedBuffer == NULL) {
            Zr_Log("Video Receive: malloc() failed\n");
            zrListener()->connectionTerminated(-1);
            return;
        }
    }

    while (!isThreadInterrupted(&receiveThread)) {
        /* A new block is allocated only after the previous one was handed over; otherwise the same
           block is reused. */
        if (block == NULL) {
            block = malloc(blockSize);
            if (block == NULL) {
                Zr_Log("Video Receive: malloc() failed\n");
                zrListener()->connectionTerminated(-1);
                break;
            }
        }

        uint8_t* target = videoEncrypted ? encryptedBuffer : block;
        int length = recvUdpSocket(videoSocket, (char*)target, readSize, useSelect);
        if (length < 0) {
            int error = LastSocketError();
            Zr_Log("Video Receive: recvUdpSocket() failed: %d\n", error);
            zrListener()->connectionTerminated(error != 0 ? error : -1);
            break;
        }
        /* Zero means the poll timed out without data. */
        if (length == 0) {
            if (!receivedFirstPacket) {
                /* Before the first datagram, each empty poll adds UDP_RECV_POLL_TIMEOUT_MS, so the
                   limit counts polls, not measured time. */
                waitedMs += UDP_RECV_POLL_TIMEOUT_MS;
                if (waitedMs >= FIRST_PACKET_TIMEOUT_MS) {
                    Zr_Log("Terminating connection due to lack of video traffic\n");
                    zrListener()->connectionTerminated(CONN_ERROR_NO_VIDEO_TRAFFIC);
                    break;
                }
            }
            continue;
        }

        /* Relaxed atomics suffice because other threads only read the running total through
           ZrGetVideoBytesReceived. */
        __atomic_fetch_add(&videoBytesReceived, (uint64_t)length, __ATOMIC_RELAXED);
        if (!receivedFirstPacket) {
            Zr_Log("Received first video packet after %d ms\n", waitedMs);
            firstPacketTimeMs = nowMs();
            receivedFirstPacket = true;
        }
        /* The first-frame deadline is checked only when a datagram arrives, measured from the
           first datagram. */
        if (!depacketizerReceivedFirstFrame() && nowMs() - firstPacketTimeMs > FIRST_FRAME_TIMEOUT_MS) {
            Zr_Log("Terminating connection due to lack of a successful video frame\n");
            zrListener()->connectionTerminated(CONN_ERROR_NO_VIDEO_FRAME);
            break;
        }

        if (processVideoDatagram(target, length, block)) {
            /* Ownership of the block passed on, so the next iteration allocates a fresh one. */
            block = NULL;
        }
    }

    /* Frees the unused block left on exit; blocks already handed over are not freed here. */
    free(block);
    free(encryptedBuffer);
}

static void videoDecodeThread(void* context)
{
    (void)context;
    while (!isThreadInterrupted(&decodeThread)) {
        PDECODE_UNIT unit;
        /* False when the queue was shut down, which is how videoStreamStop and abortVideoStart end
           this thread. */
        if (!depacketizerWaitForUnit(&unit)) {
            break;
        }
        ZrScanDecodeUnitSei(unit);
        /* The decoder's return value becomes the unit's completion status. */
        ZrCompleteDecodeUnit(unit, connection->decoderCallbacks.submitDecodeUnit(unit));
    }
}

static void videoPingThread(void* context)
{
    (void)context;
    struct sockaddr_storage destination = connection->remoteAddress;
    setAddressPort(&destination, connection->hostVideoPort);

    uint8_t tokenPing[sizeof(connection->videoPingToken.token) + 4];
    /* A token whose first byte is zero sends the plain "PING" text instead of the token message. */
    bool useToken = connection->videoPingToken.token[0] != 0;
    memcpy(tokenPing, connection->videoPingToken.token, sizeof(connection->videoPingToken.token));
    uint32_t sequence = 0;

    while (!isThreadInterrupted(&pingThread)) {
        if (useToken) {
            /* Token pings carry the token, then a big-endian sequence number that starts at 1 and
               rises by one per ping. */
            sequence++;
            uint32_t wire = htonl(sequence);
            memcpy(tokenPing + sizeof(connection->videoPingToken.token), &wire, sizeof(wire));
            (void)sendSocketTo(videoSocket, tokenPing, (int)sizeof(tokenPing), (struct sockaddr*)&destination,
                               connection->remoteAddressLength);
        }
        else {
            (void)sendSocketTo(videoSocket, "PING", 4, (struct sockaddr*)&destination, connection->remoteAddressLength);
        }
        /* The interruptible sleep lets videoStreamStop end the thread without waiting out the full
           500 ms. */
        sleepMsInterruptible(&pingThread, VIDEO_PING_INTERVAL_MS);
    }
}

/* ---- stages ------------------------------------------------------------------ */

int videoStreamInit(const ZR_CONNECTION* description)
{
    connection = description;
    /* The version check tells the queue whether the host sends multi-FEC headers; the payload sink
       routes the queue's output to the depacketizer. */
    rtpVideoQueueInit(&rtpVideoQueue, connection, hostVersionAtLeast(connection, 7, 1, 431),
                      connection->streamConfig.packetSize, &depacketizerSink);
    /* The depacketizer is reset before any thread can deliver payloads to it. */
    depacketizerInit(connection);
    videoSocket = INVALID_SOCKET;
    videoTcpSocket = INVALID_SOCKET;
    videoStarted = false;
    receivedFirstPacket = false;
    firstPacketTimeMs = 0;
    __atomic_store_n(&videoBytesReceived, 0, __ATOMIC_RELAXED);
    videoEncrypted = (connection->streamEncryption & STREAM_ENCRYPTION_VIDEO) != 0;
    /* Without a context an encrypted stream drops every datagram as
       undecryptable and ends with the no-frame time-out. */
    destroyAesGcmContext(&decryptionContext);
    (void)createAesGcmContext(&decryptionContext);
    return 0;
}

void videoStreamCleanup(void)
{
    destroyAesGcmContext(&decryptionContext);
    depacketizerCleanup();
    rtpVideoQueueCleanup(&rtpVideoQueue);
}

static void closeVideoSockets(void)
{
    if (videoTcpSocket != INVALID_SOCKET) {
        closeSocket(videoTcpSocket);
        videoTcpSocket = INVALID_SOCKET;
    }
    if (videoSocket != INVALID_SOCKET) {
        closeSocket(videoSocket);
        videoSocket = INVALID_SOCKET;
    }
}

/* Undoes a start that failed after the renderer was started. */
static void abortVideoStart(void)
{
    /* The queue is shut down before the threads are joined, so a decode thread blocked in
       depacketizerWaitForUnit can return. */
    connection->decoderCallbacks.stop();
    depacketizerShutdownQueue();
    interruptThread(&receiveThread);
    interruptThread(&decodeThread);
    joinThread(&receiveThread);
    joinThread(&decodeThread);
    closeVideoSockets();
    connection->decoderCallbacks.cleanup();
}

int videoStreamStart(void)
{
    videoTcpSocket = INVALID_SOCKET;
    int result = connection->decoderCallbacks.setup(connection->chosenVideoFormat, connection->streamConfig.width,
                                                    connection->streamConfig.height, connection->streamConfig.fps,
                                                    connection->decoderRenderContext, connection->decoderRenderFlags);
    if (result != 0) {
        return result;
    }

    /* With a 1392-byte packet size, a remote stream asks for 8192 * 1408 = 11,534,336 bytes of
       socket buffer and a local one for 5,767,168. */
    int bufferPackets = connection->streamConfig.streamingRemotely == STREAM_REMOTE ? RECEIVE_BUFFER_PACKETS_REMOTE
                                                                                    : RECEIVE_BUFFER_PACKETS_LOCAL;
    videoSocket =
        bindUdpSocket(connection->remoteAddress.ss_family, &connection->localAddress, connection->localAddressLength,
                      bufferPackets * videoShardSize(connection->streamConfig.packetSize), SOCK_QOS_TYPE_VIDEO);
    if (videoSocket == INVALID_SOCKET) {
        int error = LastSocketError();
        /* The renderer was set up but not yet started, so only cleanup is called. */
        connection->decoderCallbacks.cleanup();
        return error != 0 ? error : -1;
    }

    connection->decoderCallbacks.start();

    if (createThread("VideoRecv", videoReceiveThread, NULL, &receiveThread) != 0) {
        abortVideoStart();
        return -1;
    }
    /* The decode thread is created only when units go through the depacketizer's queue; otherwise
       decodeThread stays unstarted. */
    if (needsDecodeThread() && createThread("VideoDec", videoDecodeThread, NULL, &decodeThread) != 0) {
        abortVideoStart();
        return -1;
    }

    if (connection->hostVersion[0] == 3) {
        /* These hosts only start sending once this connection exists. */
        videoTcpSocket = connectTcpSocket(&connection->remoteAddress, connection->remoteAddressLength, VIDEO_TCP_PORT,
                                          VIDEO_TCP_CONNECT_TIMEOUT_S);
        if (videoTcpSocket == INVALID_SOCKET) {
            int error = LastSocketError();
            abortVideoStart();
            return error != 0 ? error : -1;
        }
    }

    if (createThread("VideoPing", videoPingThread, NULL, &pingThread) != 0) {
        abortVideoStart();
        return -1;
    }

    /* Once the threads are running, the TCP connection is no longer needed and is closed. */
    if (videoTcpSocket != INVALID_SOCKET) {
        closeSocket(videoTcpSocket);
        videoTcpSocket = INVALID_SOCKET;
    }
    videoStarted = true;
    return 0;
}

void videoStreamStop(void)
{
    if (!videoStarted) {
        return;
    }
    videoStarted = false;

    if (!receivedFirstPacket) {
        Zr_Log("No video traffic was ever received from the host!\n");
    }
    connection->decoderCallbacks.stop();
    /* Shutting the queue down first lets a waiting decode thread return before it is joined. */
    depacketizerShutdownQueue();

    /* Every thread is interrupted before any is joined, so they all wind down at the same time. */
    interruptThread(&receiveThread);
    interruptThread(&pingThread);
    interruptThread(&decodeThread);
    if (videoTcpSocket != INVALID_SOCKET) {
        shutdownTcpSocket(videoTcpSocket);
    }

    joinThread(&pingThread);
    joinThread(&receiveThread);
    joinThread(&decodeThread);

    /* Sockets are closed only after the joins, so no thread is still reading or sending on them. */
    closeVideoSockets();
    connection->decoderCallbacks.cleanup();
}

uint64_t ZrGetVideoBytesReceived(void)
{
    return __atomic_load_n(&videoBytesReceived, __ATOMIC_RELAXED);
}

void ZrGetVideoPacketCounters(uint32_t counters[VIDEO_PACKET_COUNTER_COUNT])
{
    /* The counters live in the RTP queue, which any thread may read. */
    rtpVideoQueueGetCounters(&rtpVideoQueue, counters);
}
