/*
 * Holds the rules for picking and describing the haptics endpoint that do not depend on the
 * system. A wave format is accepted only at 48 kHz with four channels and a float-32 or PCM-16/32
 * sample layout. A device name is matched by case-insensitive substrings. The latency figures of
 * an opened endpoint are formatted into one log line. An extensible format's subtype is recovered
 * from its GUID bytes before the sample checks run.
 */
#include "streaming/haptics/dualsensehapticsendpoint.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// KSDATAFORMAT_SUBTYPE_PCM and KSDATAFORMAT_SUBTYPE_IEEE_FLOAT as they lie in
// memory: the format tag in the first field, then the common media-subtype
// suffix 0000-0010-8000-00AA00389B71.
constexpr uint8_t kSubtypeSuffix[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                        0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Returns the tag held little-endian in the first two bytes when the rest matches the common
// suffix; any other GUID yields 0, which is neither the PCM nor the float tag, so the format is
// rejected.
uint16_t subtypeTag(const uint8_t (&guid)[16])
{
    // Tags of this family have the upper half of the first field zero.
    if (guid[2] != 0 || guid[3] != 0 ||
        std::memcmp(guid + 4, kSubtypeSuffix, sizeof(kSubtypeSuffix)) != 0) {
        return 0;
    }
    return static_cast<uint16_t>(guid[0] | (guid[1] << 8));
}

}  // namespace

bool isSupportedHapticsFormat(const HapticsWaveFormat& format, HapticsSampleFormat& sampleFormat)
{
    if (format.samplesPerSec != 48000 || format.channels != 4) {
        return false;
    }

    uint16_t subtype = 0;
    // An extensible header whose cbSize falls short of the subformat keeps subtype 0 and is
    // rejected, and so is any tag other than the three known ones.
    if (format.formatTag == HapticsWaveFormat::kTagExtensible) {
        if (format.cbSize >= HapticsWaveFormat::kExtensibleExtraSize) {
            subtype = subtypeTag(format.subFormat);
        }
    }
    else if (format.formatTag == HapticsWaveFormat::kTagIeeeFloat ||
             format.formatTag == HapticsWaveFormat::kTagPcm) {
        subtype = format.formatTag;
    }

    if (subtype == HapticsWaveFormat::kTagIeeeFloat && format.bitsPerSample == 32) {
        sampleFormat = {32, true};
        return true;
    }
    if (subtype == HapticsWaveFormat::kTagPcm &&
        (format.bitsPerSample == 16 || format.bitsPerSample == 32)) {
        // sampleFormat is written only when the function returns true.
        sampleFormat = {format.bitsPerSample, false};
        return true;
    }
    return false;
}

bool isDualSenseEndpointName(std::string_view friendlyName)
{
    std::string lower(friendlyName);
    // Each byte passes through unsigned char before tolower, so bytes above 127 never reach it as
    // negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* part : {"dualsense", "wireless controller", "hidmaestro"}) {
        if (lower.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string formatLatencyMs(bool valid, double milliseconds)
{
    if (!valid) {
        return "unknown";
    }
    char text[64];
    std::snprintf(text, sizeof(text), "%.1f ms", milliseconds);
    return text;
}

std::string hapticsEndpointReadyText(const std::string& friendlyName,
                                     const HapticsSampleFormat& format, uint32_t bufferFrames,
                                     bool streamLatencyValid, double streamLatencyMs,
                                     bool devicePeriodValid, double devicePeriodMs)
{
    // At 48 kHz there are 48 frames per millisecond, so a 2400-frame buffer gives a 50.0 ms queue
    // bound.
    const double queueMs = bufferFrames / 48.0;
    // The total reads "unknown" whenever the stream latency is invalid, even though the queue part
    // is known.
    const std::string total = formatLatencyMs(streamLatencyValid, streamLatencyMs + queueMs);
    const std::string stream = formatLatencyMs(streamLatencyValid, streamLatencyMs);
    const std::string period = formatLatencyMs(devicePeriodValid, devicePeriodMs);
    char text[512];
    // snprintf cuts off text longer than the 512-byte buffer.
    std::snprintf(text, sizeof(text),
                  "DualSense haptics endpoint ready: %s (48 kHz, 4 ch, %u-bit%s; latency <= %s: "
                  "queue <= %.1f ms, stream latency %s, device period %s)",
                  friendlyName.c_str(), static_cast<unsigned>(format.bitsPerSample),
                  format.isFloat ? " float" : " PCM", total.c_str(), queueMs, stream.c_str(),
                  period.c_str());
    return text;
}
