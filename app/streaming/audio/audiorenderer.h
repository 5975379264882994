// An audio output the session decodes into: one frame at a time, written
// into the renderer's own buffer and then handed over for playback.
#pragma once

#include <zrcore.h>

#include <string>

// One attempt to open an output, as its caller wants it reported: with quiet
// set the failure is only written into failure (the caller logs it), else it
// is logged in full.
struct AudioOpenReport
{
    bool quiet = false;
    std::string failure;
};

class IAudioRenderer
{
public:
    enum class SampleFormat : int { Signed16 = 0, Float32 = 1 };

    virtual ~IAudioRenderer() = default;

    // False when no output for that format can be had.
    virtual bool openOutput(const OPUS_MULTISTREAM_CONFIGURATION* format) = 0;
    // The buffer for one frame; sizeBytes comes in as the size needed and goes
    // out as the usable size. Null: no buffer.
    virtual void* sampleBuffer(int* sizeBytes) = 0;
    // False only when the output broke and must be made again.
    virtual bool playSamples(int bytesWritten) = 0;
    // May rewrite the channel mapping before the decoder is made.
    virtual void adjustChannelMapping(OPUS_MULTISTREAM_CONFIGURATION*) {}
    virtual SampleFormat sampleFormat() = 0;
};
