#pragma once

#include <QSize>
#include <functional>
#include <memory>

class IVideoDecoder;

// What the decoders of this machine can do, as the interface shows it.
struct DecoderFacts
{
    bool hasHardwareAcceleration = false;
    bool rendererAlwaysFullScreen = false;
    QSize maximumResolution{-1, -1};
    bool supportsHdr = false;
};

namespace DecoderProbe {

// Makes one test-only decoder for a decoder selection and a video format;
// false (and no decoder) when none can be made.
using Factory =
    std::function<bool(int decoderSelection, int videoFormat, std::unique_ptr<IVideoDecoder>& out)>;

// The probes in their order: hardware HEVC Main10 answers everything when it
// works; otherwise HDR comes from the first of hardware AV1 Main10, software
// HEVC Main10 and software AV1 Main10, and the rest from hardware HEVC or
// else automatic H.264. Each decoder is destroyed as soon as it has answered.
DecoderFacts run(const Factory& factory);

}  // namespace DecoderProbe
