// NAL units: start codes, emulation prevention, and the unit header around
// the SPS reader and writer.

#include "h264bitstream.h"

#include <cstring>
#include <memory>

size_t findNalUnit(const uint8_t* buffer, size_t size, size_t* nalStart, size_t* nalEnd)
{
    *nalStart = size;
    *nalEnd = size;

    size_t i = 0;
    while (i + 3 <= size) {
        if (buffer[i] == 0 && buffer[i + 1] == 0 && buffer[i + 2] == 1) {
            break;
        }
        i++;
    }
    if (i + 3 > size) {
        return 0;
    }
    // Covers the 4-byte form too: its leading zero byte is simply skipped over.
    size_t start = i + 3;

    size_t end = start;
    while (end + 3 <= size) {
        if (buffer[end] == 0 && buffer[end + 1] == 0 && buffer[end + 2] <= 1) {
            break;
        }
        end++;
    }
    if (end + 3 > size) {
        end = size;
    }

    *nalStart = start;
    *nalEnd = end;
    return end - start;
}

int nalToRbsp(const uint8_t* nal, size_t nalSize, uint8_t* rbsp, size_t rbspSize)
{
    size_t out = 0;
    int zeros = 0;
    for (size_t i = 0; i < nalSize; i++) {
        if (zeros == 2) {
            if (nal[i] < 3) {
                return -1;
            }
            if (nal[i] == 3) {
                if (i + 1 == nalSize) {
                    break;  // a final emulation-prevention byte is dropped
                }
                if (nal[i + 1] > 3) {
                    return -1;
                }
                zeros = 0;
                continue;
            }
        }
        if (out >= rbspSize) {
            return -1;
        }
        rbsp[out++] = nal[i];
        zeros = nal[i] == 0 ? zeros + 1 : 0;
    }
    return static_cast<int>(out);
}

size_t readNalUnit(const uint8_t* rbsp, size_t rbspSize, H264NalHeader* nal,
                   H264SeqParameterSet* sps)
{
    // The cursor only reads, so handing it the caller's const buffer is safe.
    H264Bitstream bs(const_cast<uint8_t*>(rbsp), rbspSize);
    bs.readU1();  // forbidden_zero_bit
    nal->nal_ref_idc = static_cast<int32_t>(bs.readBits(2));
    nal->nal_unit_type = static_cast<int32_t>(bs.readBits(5));

    if (nal->nal_unit_type == H264_NAL_UNIT_TYPE_SPS) {
        std::memset(sps, 0, sizeof(*sps));
        sps->chroma_format_idc = 1;
        bs.readSeqParameterSet(*sps);
        // The trailing bits are consumed and ignored; reading the stop bit
        // also makes a unit cut off right after its last field show as overrun.
        bs.readU1();
        while (bs.bitsLeft != 8) {
            bs.readU1();
        }
    }
    return bs.bytesUsed();
}

int H264Bitstream::writeNalUnit(const H264Stream& stream, uint8_t* destination, int size)
{
    if (size < 0) {
        return -1;
    }
    // Zero-filled; size 0 still gives a valid (empty) buffer to point at.
    std::unique_ptr<uint8_t[]> rbsp(new uint8_t[static_cast<size_t>(size) + 1]());
    H264Bitstream bs(rbsp.get(), static_cast<size_t>(size));

    bs.writeU1(0);  // forbidden_zero_bit
    bs.writeBits(2, static_cast<uint32_t>(stream.nal->nal_ref_idc));
    bs.writeBits(5, static_cast<uint32_t>(stream.nal->nal_unit_type));

    if (stream.nal->nal_unit_type != H264_NAL_UNIT_TYPE_SPS) {
        return -1;
    }
    bs.writeSeqParameterSet(*stream.sps);
    bs.writeTrailingBits();

    if (bs.overran()) {
        return -1;
    }
    // Not reached with size 0: the header alone overran the empty buffer.
    size_t rbspSize = bs.bytesUsed();

    destination[0] = 0x00;
    int out = 1;
    int zeros = 0;
    for (size_t i = 0; i < rbspSize; i++) {
        if (zeros == 2 && rbsp[i] <= 3) {
            if (out >= size) {
                return -1;
            }
            destination[out++] = 0x03;
            zeros = 0;
        }
        if (out >= size) {
            return -1;
        }
        destination[out++] = rbsp[i];
        zeros = rbsp[i] == 0 ? zeros + 1 : 0;
    }
    return out;
}
