// One embedded random-access picture per video format, decoded once to prove
// that a decoder and renderer pair works before a stream uses it.
#pragma once

#include <cstddef>
#include <cstdint>

struct VideoTestFrame
{
    int videoFormat;  // exactly one VIDEO_FORMAT_* value
    const uint8_t* data;
    size_t size;
};

// The frame of exactly that format, or null.
const VideoTestFrame* videoTestFrameForFormat(int videoFormat);

// All of them, for tests.
const VideoTestFrame* videoTestFrames(size_t* count);
