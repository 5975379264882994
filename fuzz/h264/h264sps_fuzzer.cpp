// Arbitrary bytes as one NAL unit: unescaped, read, and when it is an SPS
// written back into fixed buffers of two sizes; what the writer produces must
// read back whole and write again the same.

#include "h264bitstream.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

int writeUnit(H264NalHeader nal, H264SeqParameterSet* sps, uint8_t* out, int size)
{
    H264Stream stream{&nal, sps};
    return H264Bitstream::writeNalUnit(stream, out, size);
}

// Reads a unit the writer made (leading 0x00 included) and writes it again.
int rewrite(const uint8_t* written, int writtenSize, uint8_t* out, int outSize)
{
    std::vector<uint8_t> rbsp(static_cast<size_t>(writtenSize));
    int rbspSize = nalToRbsp(written + 1, static_cast<size_t>(writtenSize - 1), rbsp.data(), rbsp.size());
    if (rbspSize <= 0) {
        abort(); // the writer's escaping produced something the unescaper refuses
    }
    H264NalHeader nal{};
    auto sps = std::make_unique<H264SeqParameterSet>();
    size_t consumed = readNalUnit(rbsp.data(), static_cast<size_t>(rbspSize), &nal, sps.get());
    if (consumed > static_cast<size_t>(rbspSize)) {
        abort(); // the writer's own unit is short of what it announces
    }
    int size = writeUnit(nal, sps.get(), out, outSize);
    if (size <= 1) {
        abort();
    }
    return size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> rbsp(size);
    int rbspSize = nalToRbsp(data, size, rbsp.data(), rbsp.size());
    if (rbspSize <= 0) {
        return 0;
    }

    H264NalHeader nal{};
    auto sps = std::make_unique<H264SeqParameterSet>();
    readNalUnit(rbsp.data(), static_cast<size_t>(rbspSize), &nal, sps.get());
    if (nal.nal_unit_type != H264_NAL_UNIT_TYPE_SPS) {
        return 0;
    }

    // Small enough that long units fail to fit, which must fail cleanly.
    uint8_t small[48];
    writeUnit(nal, sps.get(), small, sizeof(small));

    // One pass may still change the unit: a scaling delta outside -128..127
    // reads as a negative entry, written back in the -128..127 form. From
    // then on writing must be stable under reading.
    static uint8_t first[8192];
    int firstSize = writeUnit(nal, sps.get(), first, sizeof(first));
    if (firstSize <= 1) {
        return 0;
    }
    static uint8_t second[8192];
    int secondSize = rewrite(first, firstSize, second, sizeof(second));
    static uint8_t third[8192];
    int thirdSize = rewrite(second, secondSize, third, sizeof(third));
    if (secondSize != thirdSize || std::memcmp(second, third, static_cast<size_t>(secondSize)) != 0) {
        abort(); // writing is not stable under a read
    }
    return 0;
}
