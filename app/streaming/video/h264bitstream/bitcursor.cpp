// The bit cursor and the Exp-Golomb codes.

#include "h264bitstream.h"

namespace {

// Bit length of each byte value; 0 counts as one bit.
struct BitLengthTable
{
    uint8_t length[256];
    constexpr BitLengthTable() : length()
    {
        length[0] = 1;
        for (int i = 1; i < 256; i++) {
            int bits = 0;
            for (int v = i; v != 0; v >>= 1) {
                bits++;
            }
            length[i] = static_cast<uint8_t>(bits);
        }
    }
};

constexpr BitLengthTable kBitLength;

}  // namespace

H264Bitstream::H264Bitstream(uint8_t* buffer, size_t size)
    : start(buffer), current(buffer), end(buffer + size), bitsLeft(8)
{
}

unsigned H264Bitstream::readU1()
{
    unsigned bit = 0;
    bitsLeft--;
    if (current < end) {
        bit = (*current >> bitsLeft) & 1u;
    }
    if (bitsLeft == 0) {
        current++;
        bitsLeft = 8;
    }
    return bit;
}

unsigned H264Bitstream::readBits(int n)
{
    unsigned value = 0;
    for (int i = 0; i < n; i++) {
        value = (value << 1) | readU1();
    }
    return value;
}

unsigned H264Bitstream::readU8()
{
    if (bitsLeft == 8 && current < end) {
        return *current++;
    }
    return readBits(8);
}

unsigned H264Bitstream::readUe()
{
    int leadingZeros = 0;
    while (!atEnd() && readU1() == 0) {
        // Codes this long cannot carry a 32-bit value: give 0, keep what was read consumed.
        if (++leadingZeros >= 32) {
            return 0;
        }
    }
    return readBits(leadingZeros) + ((1u << leadingZeros) - 1);
}

int H264Bitstream::readSe()
{
    unsigned k = readUe();
    if (k & 1) {
        return static_cast<int>((k + 1) / 2);
    }
    return -static_cast<int>(k / 2);
}

void H264Bitstream::writeU1(unsigned value)
{
    bitsLeft--;
    if (current < end) {
        // Clear before set, so the buffer need not be zeroed first.
        *current &= static_cast<uint8_t>(~(1u << bitsLeft));
        *current |= static_cast<uint8_t>((value & 1u) << bitsLeft);
    }
    if (bitsLeft == 0) {
        current++;
        bitsLeft = 8;
    }
}

void H264Bitstream::writeBits(int n, uint64_t value)
{
    for (int i = n - 1; i >= 0; i--) {
        writeU1(i < 32 ? static_cast<unsigned>((value >> i) & 1u) : 0);
    }
}

void H264Bitstream::writeU8(unsigned value)
{
    if (bitsLeft == 8 && current < end) {
        *current++ = static_cast<uint8_t>(value);
        return;
    }
    writeBits(8, value);
}

void H264Bitstream::writeUe(uint32_t value)
{
    if (value == 0) {
        writeU1(1);
        return;
    }
    // 64 bits so that value + 1 cannot wrap; its 33-bit code for 0xFFFFFFFF
    // starts with 32 zeros, which a reader takes as 0.
    uint64_t v = static_cast<uint64_t>(value) + 1;
    int length;
    if (v >= (1ull << 32)) {
        length = 33;
    }
    else if (v >= (1u << 24)) {
        length = 24 + kBitLength.length[v >> 24];
    }
    else if (v >= (1u << 16)) {
        length = 16 + kBitLength.length[v >> 16];
    }
    else if (v >= (1u << 8)) {
        length = 8 + kBitLength.length[v >> 8];
    }
    else {
        length = kBitLength.length[v];
    }
    writeBits(2 * length - 1, v);
}

void H264Bitstream::writeSe(int32_t value)
{
    int64_t wide = value;
    writeUe(static_cast<uint32_t>(wide <= 0 ? -2 * wide : 2 * wide - 1));
}

void H264Bitstream::writeTrailingBits()
{
    writeU1(1);
    while (bitsLeft != 8) {
        writeU1(0);
    }
}
