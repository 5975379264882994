// Builds PyroWave frames the way a host lays them out on the wire: a 64-byte
// big-endian header per packet, the frame stream (metadata, then payload) cut
// into data blocks, and with the XOR scheme one parity block per group of 16.
// Shared by the reassembly tests and the fuzzer's seed writer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zrtest {

using Bytes = std::vector<uint8_t>;

// One header with every field, in host order; toBytes() writes the wire form.
struct Header {
    // Defaults describe a version-2 data packet (packetKind 1) of frame 1; buildFrame overwrites
    // the per-frame and per-packet fields, so these defaults matter only for headers a test builds
    // by hand.
    uint8_t version = 2;
    uint8_t packetKind = 1;
    uint8_t flags = 0;
    uint8_t reserved7 = 0;
    // Matches the 64 bytes toBytes always writes; changing this value alters only the field, not
    // the layout.
    uint16_t headerSize = 64;
    uint16_t metadataFlags = 0;
    uint32_t frameId = 1;
    uint32_t opaque = 0;
    // payloadSize counts only the frame payload, totalSize the metadata plus payload, and
    // payloadLength the bytes carried by one packet.
    uint32_t payloadSize = 0;
    uint32_t totalSize = 0;
    uint16_t metadataSize = 0;
    uint8_t fecScheme = 0;
    uint8_t reserved31 = 0;
    uint16_t dataBlockCount = 0;
    uint16_t parityBlockCount = 0;
    uint16_t blockSize = 0;
    uint16_t reserved38 = 0;
    uint16_t blockIndex = 0;
    uint16_t totalBlockCount = 0;
    uint16_t groupIndex = 0;
    uint8_t groupSize = 0;
    uint8_t parityPerGroup = 0;
    uint8_t indexInGroup = 0;
    uint8_t reserved49 = 0;
    uint16_t payloadLength = 0;
    uint32_t reserved52 = 0;
    uint64_t reserved56 = 0;

    // Writes the "PYRF" tag, then every field at a fixed offset, most significant byte first, so
    // the output is 64 bytes whatever the values; reserved fields are written too, so tests can
    // put non-zero bytes there.
    Bytes toBytes() const
    {
        Bytes out(64, 0);
        std::memcpy(out.data(), "PYRF", 4);
        out[4] = version;
        out[5] = packetKind;
        out[6] = flags;
        out[7] = reserved7;
        put16(out, 8, headerSize);
        put16(out, 10, metadataFlags);
        put32(out, 12, frameId);
        put32(out, 16, opaque);
        put32(out, 20, payloadSize);
        put32(out, 24, totalSize);
        put16(out, 28, metadataSize);
        out[30] = fecScheme;
        out[31] = reserved31;
        put16(out, 32, dataBlockCount);
        put16(out, 34, parityBlockCount);
        put16(out, 36, blockSize);
        put16(out, 38, reserved38);
        put16(out, 40, blockIndex);
        put16(out, 42, totalBlockCount);
        put16(out, 44, groupIndex);
        out[46] = groupSize;
        out[47] = parityPerGroup;
        out[48] = indexInGroup;
        out[49] = reserved49;
        put16(out, 50, payloadLength);
        put32(out, 52, reserved52);
        // The 64-bit field has no helper, so it goes out as two 32-bit halves: the high word at
        // 56, the low word at 60.
        put32(out, 56, static_cast<uint32_t>(reserved56 >> 32));
        put32(out, 60, static_cast<uint32_t>(reserved56));
        return out;
    }

    // Most significant byte first: 0x1234 at offset 8 gives out[8]=0x12 and out[9]=0x34; the
    // vector must already hold at+2 bytes.
    static void put16(Bytes& b, size_t at, uint16_t v)
    {
        b[at] = static_cast<uint8_t>(v >> 8);
        b[at + 1] = static_cast<uint8_t>(v);
    }
    static void put32(Bytes& b, size_t at, uint32_t v)
    {
        // Shifts of 24, 16, 8 and 0 turn 0x01020304 into the bytes 01 02 03 04.
        for (int i = 0; i < 4; i++) {
            b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
        }
    }
};

struct Packet {
    Header header;
    Bytes payload;

    // The 64 header bytes followed directly by the payload; payloadLength is not compared with
    // payload.size().
    Bytes wire() const
    {
        Bytes out = header.toBytes();
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    }
};

struct FrameSpec {
    uint32_t frameId = 1;
    Bytes payload;
    Bytes metadata;
    uint16_t metadataFlags = 0; // defaults to 0x1 when there is metadata
    uint16_t blockSize = 1024;
    // When off, fecScheme is 0 and no parity packets or group fields are produced.
    bool xorParity = true;
    // Adds one leading packet of kind 0 that no block count includes.
    bool marker = false;
};

// Deterministic frame payload bytes.
inline Bytes patternBytes(size_t length, uint32_t seed)
{
    Bytes out(length);
    // The seed is scrambled once, then each byte takes bits 16 to 23 of the updated state; the
    // same length and seed always give the same bytes.
    uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : out) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return out;
}

// A metadata entry: type, entry flags, 4-byte length, value.
inline Bytes metadataEntry(uint16_t type, uint16_t flags, const Bytes& value)
{
    // Eight-byte entry header (type at 0, flags at 2, value length at 4, all big-endian), then the
    // value; an empty value gives just the 8 bytes.
    Bytes out(8, 0);
    Header::put16(out, 0, type);
    Header::put16(out, 2, flags);
    Header::put32(out, 4, static_cast<uint32_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

// The packets of a frame in send order: marker, data blocks, then parity.
inline std::vector<Packet> buildFrame(const FrameSpec& spec)
{
    // Metadata goes first, so block 0 starts with it: 10 metadata bytes plus 2000 payload bytes at
    // blockSize 1024 give totalSize 2010, two data blocks (the second 986 bytes) and, with XOR,
    // one parity block.
    Bytes stream = spec.metadata;
    stream.insert(stream.end(), spec.payload.begin(), spec.payload.end());
    const uint32_t totalSize = static_cast<uint32_t>(stream.size());
    const uint16_t blockSize = spec.blockSize;
    const uint16_t dataBlocks = static_cast<uint16_t>((totalSize + blockSize - 1) / blockSize);
    // One parity block per started group of 16: 16 data blocks give 1 group, 17 give 2. An empty
    // stream gives no data or parity packets, only the marker if asked for.
    const uint16_t groups = spec.xorParity ? static_cast<uint16_t>((dataBlocks + 15) / 16) : 0;

    Header base;
    base.frameId = spec.frameId;
    base.payloadSize = static_cast<uint32_t>(spec.payload.size());
    base.totalSize = totalSize;
    base.metadataSize = static_cast<uint16_t>(spec.metadata.size());
    // Forced to 0 without metadata, even when the spec sets flags.
    base.metadataFlags = spec.metadata.empty() ? 0 : (spec.metadataFlags != 0 ? spec.metadataFlags : 0x1);
    base.flags = spec.metadata.empty() ? 0 : 0x10;
    base.fecScheme = spec.xorParity ? 1 : 0;
    base.dataBlockCount = dataBlocks;
    base.parityBlockCount = groups;
    base.totalBlockCount = static_cast<uint16_t>(dataBlocks + groups);
    base.blockSize = blockSize;

    std::vector<Packet> packets;
    if (spec.marker) {
        // The marker holds blockSize zero bytes and keeps blockIndex 0.
        Packet marker{base, Bytes(blockSize, 0)};
        marker.header.packetKind = 0;
        marker.header.flags |= 0x01;
        marker.header.payloadLength = blockSize;
        packets.push_back(marker);
    }
    // Accumulators start zeroed, so a short last block XORs in only its own bytes, as if padded
    // with zeros.
    std::vector<Bytes> parity(groups, Bytes(blockSize, 0));
    for (uint16_t i = 0; i < dataBlocks; i++) {
        size_t start = static_cast<size_t>(i) * blockSize;
        size_t length = std::min<size_t>(blockSize, stream.size() - start);
        Packet data{base, Bytes(stream.begin() + start, stream.begin() + start + length)};
        data.header.packetKind = 1;
        data.header.blockIndex = i;
        data.header.payloadLength = static_cast<uint16_t>(length);
        // 0x01 goes on the first block and 0x02 on the last; a one-block frame carries both.
        if (i == 0) {
            data.header.flags |= 0x01;
        }
        if (i == dataBlocks - 1) {
            data.header.flags |= 0x02;
        }
        if (spec.xorParity) {
            uint16_t group = i / 16;
            data.header.groupIndex = group;
            // Every group holds 16 blocks except the last: 20 data blocks give groups of 16 and 4.
            data.header.groupSize = static_cast<uint8_t>(std::min(16, dataBlocks - 16 * group));
            data.header.parityPerGroup = 1;
            data.header.indexInGroup = static_cast<uint8_t>(i % 16);
            for (size_t b = 0; b < length; b++) {
                parity[group][b] ^= data.payload[b];
            }
        }
        packets.push_back(data);
    }
    for (uint16_t g = 0; g < groups; g++) {
        Packet p{base, parity[g]};
        p.header.packetKind = 2;
        p.header.flags |= 0x08;
        // Parity indices continue after the data: data blocks 0 to 19, parity blocks 20 and 21.
        p.header.blockIndex = static_cast<uint16_t>(dataBlocks + g);
        p.header.groupIndex = g;
        p.header.groupSize = static_cast<uint8_t>(std::min(16, dataBlocks - 16 * g));
        p.header.parityPerGroup = 1;
        // One past the last data index of its group.
        p.header.indexInGroup = p.header.groupSize;
        // Always a full blockSize, even when the group's last data block is shorter.
        p.header.payloadLength = blockSize;
        packets.push_back(p);
    }
    return packets;
}

} // namespace zrtest
