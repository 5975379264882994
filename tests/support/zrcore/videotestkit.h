// Test kit of the video receive path: sets up the connection state the
// video modules read, records what they report, and builds host datagrams
// (headers, FEC blocks with Cauchy parity) the way a host does.
#pragma once

#include "connectionrecord.h"
#include "rs_test_util.h"
#include "videodepacketizer.h"
#include "videostream.h"
#include "zrinternal.h"

#include <arpa/inet.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace zrtest {

using Bytes = std::vector<uint8_t>;

// Flattened copy of one submitted decode unit: the buffer list is concatenated into bytes, so the
// record stays usable after the video path reuses or frees its buffers.
struct SubmittedUnit {
    int frameNumber;
    int frameType;
    Bytes bytes;
    std::vector<int> bufferTypes;
    // True only if every buffer's allocation pointer is the buffer itself; copyUnit starts it at
    // true, so a unit with an empty buffer list also reports true.
    bool ownAllocationPerBuffer;
    uint16_t hostLatency;
    uint8_t colorspace;
    uint64_t presentationTimeUs;
    uint32_t rtpTimestamp;
    int fullLength;
};

// Everything the video path reported, in order.
struct Recorder {
    // One entry per recordLog call, each cut to at most 1023 characters by the fixed line buffer.
    std::vector<std::string> logs;
    std::vector<uint32_t> framesSeen;
    std::vector<uint32_t> framesCompleted;
    std::vector<uint32_t> invalidations;
    std::vector<uint32_t> ltrAcks;
    // Each entry holds exactly VIDEO_FEC_STATUS_SIZE bytes copied from the report.
    std::vector<Bytes> fecReports;
    // Four values per call, stored in the order the report callback passes them.
    std::vector<std::vector<uint32_t>> fecCounts;
    int idrRequests = 0;
    std::vector<SubmittedUnit> units;
    // Returned by recordSubmit for every unit, so a test can make submission fail by setting it
    // before feeding datagrams.
    int submitStatus = DECODE_STATUS_OK;

    // Matches a substring within a single line, never across two lines; false when nothing was
    // logged.
    bool logged(const std::string& text) const
    {
        for (const auto& line : logs) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// Target of every recording callback. initVideo sets it and cleanupVideo clears it. Only recordLog
// checks it for null, so submissions and reports must arrive between those two calls.
inline Recorder* recorder;

inline void recordLog(const char* format, ...)
{
    // vsnprintf truncates longer messages to fit this buffer and always terminates it.
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (recorder != nullptr) {
        recorder->logs.emplace_back(line);
    }
}

// Bytes are appended in list order and buffer types are kept one per buffer, so a test can check
// both the payload and how it was split.
inline SubmittedUnit copyUnit(PDECODE_UNIT unit)
{
    SubmittedUnit out{unit->frameNumber,
                      unit->frameType,
                      {},
                      {},
                      true,
                      unit->frameHostProcessingLatency,
                      unit->colorspace,
                      unit->presentationTimeUs,
                      unit->rtpTimestamp,
                      unit->fullLength};
    for (PDECODE_BUFFER b = unit->bufferList; b != nullptr; b = b->next) {
        out.bytes.insert(out.bytes.end(), b->data, b->data + b->length);
        out.bufferTypes.push_back(b->bufferType);
        // ANDs one more buffer into the flag: a single buffer that points elsewhere makes it false
        // for the whole unit.
        out.ownAllocationPerBuffer = out.ownAllocationPerBuffer && b->allocation == b;
    }
    return out;
}

inline int recordSubmit(PDECODE_UNIT unit)
{
    recorder->units.push_back(copyUnit(unit));
    // Returns the status the test set, so the video path sees OK or a failure as the test chose.
    return recorder->submitStatus;
}

// Positional aggregate: the lambdas must stay in the same order as the fields of
// VIDEO_CONTROL_REPORTS, or each report lands in the wrong vector.
inline const VIDEO_CONTROL_REPORTS recordingReports = {
    [](uint32_t f) { recorder->framesSeen.push_back(f); },
    [](uint32_t f) { recorder->framesCompleted.push_back(f); },
    [](uint32_t f, uint8_t b, uint16_t d, uint16_t r) {
        recorder->fecCounts.push_back({f, b, d, r});
    },
    [](const uint8_t* report) {
        recorder->fecReports.emplace_back(report, report + VIDEO_FEC_STATUS_SIZE);
        // Tells the video path the FEC report was accepted.
        return true;
    },
    [](uint32_t f) { recorder->invalidations.push_back(f); },
    [](uint32_t f) { recorder->ltrAcks.push_back(f); },
    []() { recorder->idrRequests++; },
};

// With the default version "7.1.431.-1", a HostPacketizer built from it uses multiple blocks and
// the 8-byte type-one frame header.
struct StreamSetup {
    int format = VIDEO_FORMAT_H264;
    const char* version = "7.1.431.-1";
    int packetSize = 1024;
    int capabilities = CAPABILITY_DIRECT_SUBMIT;
    bool hostRfi = false;
    // Bitmask; receive checks it for STREAM_ENCRYPTION_VIDEO to pick which buffer it hands to
    // processVideoDatagram.
    uint32_t encryption = 0;
};

// The description the video stream is handed by initVideo.
inline ZR_CONNECTION videoConnection;

// Fills in the video stream's description and runs its initialisation.
inline void initVideo(Recorder& rec, const StreamSetup& setup)
{
    // Set first so anything logged or reported while the stream initialises is already captured.
    recorder = &rec;
    // Resets the whole record from the version, then the lines below override the fields the tests
    // vary.
    zrTestInitConnectionRecord(&videoConnection, setup.version);
    videoConnection.chosenVideoFormat = setup.format;
    videoConnection.hostRfiSupported = setup.hostRfi;
    videoConnection.streamEncryption = setup.encryption;
    videoConnection.streamConfig.packetSize = setup.packetSize;
    videoConnection.streamConfig.colorSpace = COLORSPACE_REC_709;
    // Fixed key bytes, so runs are repeatable.
    for (int i = 0; i < 16; i++) {
        videoConnection.streamConfig.remoteInputAesKey[i] = static_cast<uint8_t>(0xA0 + i);
    }
    // The listener is zeroed before the defaults are filled in. The logMessage override comes
    // last, because filling the defaults afterwards would replace it.
    memset(zrListenerForSetup(), 0, sizeof(*zrListenerForSetup()));
    fillListenerDefaults(zrListenerForSetup());
    zrListenerForSetup()->logMessage = recordLog;
    // Defaults first, then the submit hook and capabilities override them.
    fillDecoderDefaults(&videoConnection.decoderCallbacks);
    videoConnection.decoderCallbacks.submitDecodeUnit = recordSubmit;
    videoConnection.decoderCallbacks.capabilities = setup.capabilities;
    // Installed before videoStreamInit so reports made during initialisation reach the recorder.
    setVideoControlReports(&recordingReports);
    videoStreamInit(&videoConnection);
}

inline void cleanupVideo()
{
    // Cleanup runs while the reports and recorder are still in place, so callbacks fired during
    // teardown are still recorded.
    videoStreamCleanup();
    setVideoControlReports(nullptr);
    recorder = nullptr;
}

// ---- host side ----------------------------------------------------------

struct PacketOptions {
    uint8_t frameType = 1;
    // Parity per block is ceil(data × percentage / 100); 0 produces no parity packets. The value
    // is also written into each packet's FEC word.
    int fecPercentage = 20;
    // Ignored unless the host version supports multiple blocks; in that case every frame uses one
    // block.
    int blocks = 1;
    bool ltrWanted = false;
    // Selects a 16-byte RTP header, which includes the 4-byte extension, instead of a 12-byte one.
    // This changes the payload bytes per packet.
    bool extension = true;
    // Written little-endian into bytes 1–2 of the frame header, and only when that header is at
    // least 8 bytes long.
    uint16_t latency = 0;
};

// Builds datagrams as a host of the configured version does: one frame
// header, payload cut into shards of packetSize + 16 bytes, parity after
// the data of each block.
class HostPacketizer
{
public:
    HostPacketizer(int packetSize, const char* version) : packetSize_(packetSize)
    {
        int v[4];
        parseHostVersion(version, v);
        // Version thresholds: 7.1.431 or later splits frames into blocks, and 7.1.415 or later
        // uses the type-one header. For example, 7.1.420 gives a type-one header with a single
        // block.
        multiBlock_ = v[0] > 7 || (v[0] == 7 && (v[1] > 1 || (v[1] == 1 && v[2] >= 431)));
        headerTypeOne_ = v[0] > 7 || (v[0] == 7 && (v[1] > 1 || (v[1] == 1 && v[2] >= 415)));
        headerLength_ = frameHeaderLengthOf(v, headerTypeOne_);
    }

    // Next RTP sequence number. It carries over between frames, and each block advances it by its
    // data plus parity packets.
    uint16_t sequence = 0;
    // A 24-bit counter that only data packets advance; parity packets leave it unchanged.
    uint32_t streamPacketIndex = 0;
    uint32_t ssrc = 0x1234;

    int headerLength() const { return headerLength_; }

    // Data packets then parity, per block (plain packets, network order).
    std::vector<Bytes> frame(uint32_t frameIndex, const Bytes& bitstream, const PacketOptions& options = {})
    {
        // Every shard, and so every padded packet, is packetSize + 16 bytes. For a packetSize of
        // 1024, that is 1040.
        const int shardSize = packetSize_ + 16;
        const int rtpLength = options.extension ? 16 : 12;
        // Payload bytes per data packet: the shard minus the RTP header minus the 16-byte video
        // header that follows. With 1024 and the extension, that is 1040 − 16 − 16 = 1008.
        const int step = shardSize - rtpLength - 16;
        // The frame header is reserved as zeros at the front of the body. Its first fields are
        // filled in below only for the 8-byte layout.
        Bytes body(headerLength_, 0);
        body.insert(body.end(), bitstream.begin(), bitstream.end());
        std::vector<Bytes> pieces;
        // Cuts the body into step-sized pieces, and always at least one (an empty body gives one
        // empty piece). Example: 8 header bytes plus 2000 bytes of bitstream make 2008 bytes,
        // which split into pieces of 1008 and 1000.
        for (size_t i = 0; i < std::max<size_t>(body.size(), 1); i += step) {
            pieces.emplace_back(body.begin() + i, body.begin() + std::min(body.size(), i + step));
        }
        // The 8-byte header carries the type-one flag, latency (little-endian), frame type and, in
        // bytes 4–5, the length of the last piece, such as 1000 in the example above. Bytes 6–7
        // stay zero.
        if (headerLength_ >= 8) {
            Bytes& first = pieces[0];
            first[0] = headerTypeOne_ ? 1 : 0;
            first[1] = static_cast<uint8_t>(options.latency);
            first[2] = static_cast<uint8_t>(options.latency >> 8);
            first[3] = options.frameType;
            uint16_t last = static_cast<uint16_t>(pieces.back().size());
            first[4] = static_cast<uint8_t>(last);
            first[5] = static_cast<uint8_t>(last >> 8);
        }

        int blocks = multiBlock_ ? options.blocks : 1;
        std::vector<Bytes> out;
        size_t position = 0;
        // The RTP timestamp advances 1500 per frame index.
        uint32_t timestamp = frameIndex * 1500;
        for (int block = 0; block < blocks; block++) {
            // Spreads the pieces over the blocks, with earlier blocks taking the remainder. For
            // example, 5 pieces in 2 blocks gives 3 then 2. If there are more blocks than pieces,
            // the last blocks get 0 pieces and emit no packets.
            size_t count = pieces.size() / blocks + (static_cast<size_t>(block) < pieces.size() % blocks ? 1 : 0);
            int data = static_cast<int>(count);
            // Rounds up: 3 data at 20% gives (60 + 99) / 100 = 1; 6 data gives 219 / 100 = 2.
            int parity = (data * options.fecPercentage + 99) / 100;
            // The block index goes in bits 4–5 and the block count minus one in bits 6–7. For
            // example, block 1 of 3 gives (1 | 2 << 2) << 4 = 0x90. Single-block hosts get 0.
            uint8_t blockBits = multiBlock_ ? static_cast<uint8_t>((block | (blocks - 1) << 2) << 4) : 0;
            // Data packets take sequence numbers lowest through lowest + data − 1, and the block's
            // parity packets take the numbers right after.
            uint16_t lowest = sequence;
            std::vector<Bytes> dataPackets;
            for (int shard = 0; shard < data; shard++) {
                uint8_t flags = VIDEO_PACKET_PICDATA;
                // Start and end flags mark the first and last shard of each block, not of the
                // whole frame.
                if (shard == 0)
                    flags |= VIDEO_PACKET_SOF;
                if (shard == data - 1)
                    flags |= VIDEO_PACKET_EOF;
                Bytes packet = rtpHeader(options.extension, static_cast<uint16_t>(lowest + shard), timestamp);
                // The 24-bit stream packet index sits in the upper three bytes of this
                // little-endian word.
                appendLe32(packet, (streamPacketIndex & 0xFFFFFF) << 8);
                appendLe32(packet, frameIndex);
                packet.push_back(flags);
                packet.push_back(options.ltrWanted ? 1 : 0);
                packet.push_back(0x10);
                packet.push_back(blockBits);
                appendLe32(packet, fecInfo(data, shard, options.fecPercentage));
                const Bytes& piece = pieces[position++];
                packet.insert(packet.end(), piece.begin(), piece.end());
                // Wraps at 24 bits to match the field above.
                streamPacketIndex = (streamPacketIndex + 1) & 0xFFFFFF;
                dataPackets.push_back(packet);
            }
            out.insert(out.end(), dataPackets.begin(), dataPackets.end());
            // Parity is computed over the whole data packets, RTP and video headers included, each
            // zero-padded to the shard size.
            if (parity > 0) {
                std::vector<zrtest::Shard> shards;
                for (const Bytes& p : dataPackets) {
                    zrtest::Shard s(p);
                    // Zero-pads the shorter packets, such as the last one, so that all shards have
                    // equal length before encoding.
                    s.resize(shardSize, 0);
                    shards.push_back(s);
                }
                // Cauchy matrix: entry (i, j) is the field inverse of i XOR (parity + j). Because
                // i < parity ≤ parity + j, the XOR is never zero while parity + data stays within
                // 256.
                std::vector<uint8_t> matrix(parity * data);
                for (int i = 0; i < parity; i++) {
                    for (int j = 0; j < data; j++) {
                        matrix[i * data + j] = zrtest::fieldInverse(static_cast<uint8_t>(i ^ (parity + j)));
                    }
                }
                std::vector<zrtest::Shard> parityShards = encodeParity(shards, matrix, parity);
                for (int i = 0; i < parity; i++) {
                    // Each parity packet starts as its coded shard. The RTP header, frame index,
                    // the byte after the flag bytes, the block bits and the FEC word are then
                    // written over it. All other bytes keep their parity values.
                    Bytes packet = parityShards[i];
                    Bytes header = rtpHeader(options.extension, static_cast<uint16_t>(lowest + data + i), timestamp);
                    std::copy(header.begin(), header.end(), packet.begin());
                    putLe32(packet.data() + rtpLength + 4, frameIndex);
                    packet[rtpLength + 10] = 0x10;
                    packet[rtpLength + 11] = blockBits;
                    putLe32(packet.data() + rtpLength + 12, fecInfo(data, data + i, options.fecPercentage));
                    out.push_back(packet);
                }
            }
            // Sequence numbers continue after this block's parity, so the next block or frame
            // follows on without a gap.
            sequence = static_cast<uint16_t>(lowest + data + parity);
        }
        return out;
    }

private:
    // The reference field through a product table: the same bytes as
    // zrtest::referenceParity, fast enough to make benchmark streams.
    static std::vector<zrtest::Shard> encodeParity(const std::vector<zrtest::Shard>& data,
                                                   const std::vector<uint8_t>& matrix, int parity)
    {
        // The 64 KiB product table is built once, on the first call; initialisation of a
        // function-local static is thread-safe in C++.
        static const std::vector<uint8_t> products = [] {
            std::vector<uint8_t> table(256 * 256);
            for (int a = 0; a < 256; a++)
                for (int b = 0; b < 256; b++)
                    table[a * 256 + b] = zrtest::fieldMultiply(static_cast<uint8_t>(a), static_cast<uint8_t>(b));
            return table;
        }();
        // All shards have the same length because they were padded to shardSize; the first shard's
        // size stands for all of them.
        const size_t size = data[0].size();
        std::vector<zrtest::Shard> out(parity, zrtest::Shard(size, 0));
        for (int i = 0; i < parity; i++) {
            for (size_t j = 0; j < data.size(); j++) {
                // The table row for one matrix coefficient maps each byte x to coefficient × x.
                // XORing those products accumulates the field sum for each parity byte.
                const uint8_t* row = &products[matrix[i * data.size() + j] * 256];
                for (size_t k = 0; k < size; k++)
                    out[i][k] ^= row[data[j][k]];
            }
        }
        return out;
    }

    // Checks the newest versions first. Examples: any major version below 5 gives 0; 7.1.431 with
    // a type-one header gives 8; 7.1.360 gives 8; 7.1.330 gives 12; 6.0.0 gives 8.
    static int frameHeaderLengthOf(const int v[4], bool typeOne)
    {
        // Compares major, minor and patch in order, so the first part that differs decides the
        // result.
        auto atLeast = [&](int a, int b, int c) { return v[0] != a ? v[0] > a : v[1] != b ? v[1] > b : v[2] >= c; };
        if (v[0] < 5)
            return 0;
        if (atLeast(7, 1, 415) && typeOne)
            return 8;
        if (atLeast(7, 1, 450))
            return 44;
        if (atLeast(7, 1, 446))
            return 41;
        if (atLeast(7, 1, 415))
            return 24;
        if (atLeast(7, 1, 350))
            return 8;
        if (atLeast(7, 1, 320))
            return 12;
        return 8;
    }
    static uint32_t fecInfo(int data, int shard, int percentage)
    {
        // Bit layout: the data count from bit 22, the shard index from bit 12 and the low byte of
        // the percentage from bit 4. For example, (3, 1, 20) gives 0xC00000 | 0x1000 | 0x140 =
        // 0x00C01140.
        return static_cast<uint32_t>(data) << 22 | static_cast<uint32_t>(shard) << 12 |
               static_cast<uint32_t>(percentage & 0xFF) << 4;
    }
    Bytes rtpHeader(bool extension, uint16_t seq, uint32_t timestamp) const
    {
        // RTP version 2, with the extension bit set when asked, and payload type 96. The sequence
        // number, timestamp and SSRC follow big-endian, making 12 bytes, or 16 with the extension.
        Bytes h = {static_cast<uint8_t>(extension ? 0x90 : 0x80), 0x60};
        h.push_back(static_cast<uint8_t>(seq >> 8));
        h.push_back(static_cast<uint8_t>(seq));
        for (uint32_t v : {timestamp, ssrc}) {
            for (int s = 24; s >= 0; s -= 8)
                h.push_back(static_cast<uint8_t>(v >> s));
        }
        if (extension)
            h.insert(h.end(), 4, 0);
        return h;
    }
    static void appendLe32(Bytes& b, uint32_t v)
    {
        // Little-endian, unlike the big-endian RTP fields.
        for (int s = 0; s < 32; s += 8)
            b.push_back(static_cast<uint8_t>(v >> s));
    }

    int packetSize_;
    bool multiBlock_ = false;
    bool headerTypeOne_ = false;
    int headerLength_ = 0;
};

// Feeds one datagram through the receive path as the receive thread does.
inline void receive(const Bytes& datagram)
{
    // A block sized for this packet size, plus a malloc'd buffer of the same size that is passed
    // to the receive path.
    std::vector<uint8_t> block(videoPacketBlockSize(videoConnection.streamConfig.packetSize));
    uint8_t* heap = static_cast<uint8_t*>(malloc(block.size()));
    std::vector<uint8_t> encrypted(datagram);
    int length = static_cast<int>(datagram.size());
    uint8_t* source = heap;
    // With video encryption, the datagram copy is the source and the heap block is passed without
    // being filled. Without encryption, the heap block holds the datagram, copied up to the block
    // size.
    if (videoConnection.streamEncryption & STREAM_ENCRYPTION_VIDEO) {
        source = encrypted.data();
    }
    else {
        memcpy(heap, datagram.data(), std::min(datagram.size(), block.size()));
    }
    // A false result means the receive path did not keep the block, so it is freed here. A true
    // result leaves the block allocated.
    if (!processVideoDatagram(source, length, heap)) {
        free(heap);
    }
}

inline void receiveAll(const std::vector<Bytes>& datagrams)
{
    // Feeds the datagrams in the order given; the host order is data then parity for each block.
    for (const auto& d : datagrams)
        receive(d);
}

// Annex-B helpers.
inline Bytes nal(uint8_t header, size_t bodyLength, uint8_t fill = 0x5A, bool fourByteStartCode = true)
{
    // Start code of 4 or 3 bytes, then the header byte and bodyLength copies of fill. For example,
    // nal(h, 3) gives 0 0 0 1 h followed by three fill bytes, 8 bytes in all.
    Bytes b = fourByteStartCode ? Bytes{0, 0, 0, 1} : Bytes{0, 0, 1};
    b.push_back(header);
    b.insert(b.end(), bodyLength, fill);
    return b;
}
inline Bytes concat(std::initializer_list<Bytes> parts)
{
    // Joins the parts in the order listed.
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace zrtest
