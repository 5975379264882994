// The DualSense's four-channel audio endpoint as the haptics worker sees it:
// the system's audio devices (find and open the endpoint), one opened render
// stream, and the rules that pick the endpoint, which do not depend on the
// system. Windows Core Audio implements the interfaces in
// dualsensehapticsendpoint_win.cpp; elsewhere no endpoint exists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The fields of a Windows wave format header the endpoint choice reads.
// subFormat is only meaningful for an extensible format whose extra size
// (cbSize) covers it.
struct HapticsWaveFormat
{
    static constexpr uint16_t kTagPcm = 0x0001;
    static constexpr uint16_t kTagIeeeFloat = 0x0003;
    static constexpr uint16_t kTagExtensible = 0xFFFE;
    // The extra bytes of an extensible format up to and including its subformat.
    static constexpr uint16_t kExtensibleExtraSize = 22;

    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint16_t bitsPerSample = 0;
    uint16_t cbSize = 0;
    uint8_t subFormat[16] = {};  // the GUID in its memory layout (little-endian fields)
};

// How the endpoint's samples are laid out: 32-bit float, or 16- or 32-bit PCM.
struct HapticsSampleFormat
{
    uint16_t bitsPerSample = 0;
    bool isFloat = false;
};

// 48000 Hz, four channels, and float 32 or PCM 16/32 samples.
bool isSupportedHapticsFormat(const HapticsWaveFormat& format, HapticsSampleFormat& sampleFormat);

// Whether an endpoint's friendly name (UTF-8) names a DualSense or a
// controller that passes one through.
bool isDualSenseEndpointName(std::string_view friendlyName);

// "12.3 ms", or "unknown" when the value could not be had.
std::string formatLatencyMs(bool valid, double milliseconds);

// The information line of a freshly opened endpoint. The total latency is the
// stream latency plus what the endpoint buffer queues.
std::string hapticsEndpointReadyText(const std::string& friendlyName,
                                     const HapticsSampleFormat& format, uint32_t bufferFrames,
                                     bool streamLatencyValid, double streamLatencyMs,
                                     bool devicePeriodValid, double devicePeriodMs);

// One opened render stream of the endpoint. Destroying it stops and resets a
// running stream and releases the endpoint.
class DualSenseHapticsEndpoint
{
public:
    virtual ~DualSenseHapticsEndpoint() = default;

    virtual uint32_t bufferFrames() const = 0;
    virtual HapticsSampleFormat sampleFormat() const = 0;
    // Frames queued in the endpoint buffer and not yet played.
    virtual bool currentPadding(uint32_t& frames) = 0;
    // Room for frameCount frames of four channels; null on failure.
    virtual uint8_t* getBuffer(uint32_t frameCount) = 0;
    virtual bool releaseBuffer(uint32_t frameCount) = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual void reset() = 0;
};

// The system's audio devices, used from the worker thread only (except
// isPresent, which the caller runs where it likes).
class DualSenseHapticsAudio
{
public:
    virtual ~DualSenseHapticsAudio() = default;

    // Prepares the calling thread for the audio system; false (logged) ends
    // the worker thread.
    virtual bool enterThread() = 0;
    virtual void leaveThread() = 0;
    // The first active render endpoint with a matching name and format,
    // opened; null when there is none.
    virtual std::unique_ptr<DualSenseHapticsEndpoint> open() = 0;
    // The same search without opening anything; prepares the calling thread
    // for the audio system itself when it needs to.
    virtual bool isPresent() = 0;
};

// The audio devices of this system.
std::unique_ptr<DualSenseHapticsAudio> createSystemHapticsAudio();
