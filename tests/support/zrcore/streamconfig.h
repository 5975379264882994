// The stream configuration the core's tests start from, and its input key.
#pragma once

#include <zrcore.h>

#include <cstdint>

namespace zrtest {

// Starts from a zeroed configuration, so any field not set here is zero; it is returned by value,
// so each caller changes only its own copy.
inline STREAM_CONFIGURATION defaultStreamConfiguration()
{
    STREAM_CONFIGURATION config{};
    config.width = 1280;
    config.height = 720;
    config.fps = 60;
    config.bitrate = 20000;
    config.packetSize = 1392;
    config.streamingRemotely = STREAM_LOCAL;
    config.audioConfiguration = AUDIO_CONFIGURATION_STEREO;
    config.supportedVideoFormats = VIDEO_FORMAT_H264 | VIDEO_FORMAT_H265;
    config.clientRefreshRateX100 = 6000;
    config.colorSpace = COLORSPACE_REC_709;
    config.colorRange = COLOR_RANGE_LIMITED;
    config.encryptionFlags = CLIENT_ENCRYPT_AUDIO;
    for (int i = 0; i < 16; i++) {
        // Key bytes run from 0x10 to 0x1F and IV bytes from 0xA0 to 0xAF.
        config.remoteInputAesKey[i] = static_cast<uint8_t>(0x10 + i);
        config.remoteInputAesIv[i] = static_cast<uint8_t>(0xA0 + i);
    }
    config.audioCodec = AUDIO_CODEC_OPUS;
    config.fecPercentage = FEC_PERCENTAGE_HOST_DEFAULT;
    return config;
}

// The hex form of remoteInputAesKey as set above, bytes 0x10 through 0x1F.
inline const char* testKeyHex()
{
    return "101112131415161718191a1b1c1d1e1f";
}

} // namespace zrtest
