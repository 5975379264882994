// Host records and stream configurations the host communication tests build.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QString>

#include <zrcore.h>

#include <cstring>

// A 1080p60 stream configuration with a recognisable key and key id.
inline STREAM_CONFIGURATION makeStreamConfig(int audioConfiguration, int videoFormats, uint8_t keyBase, uint8_t ivBase)
{
    STREAM_CONFIGURATION config;
    // Every field not set below starts at zero.
    std::memset(&config, 0, sizeof(config));
    config.width = 1920;
    config.height = 1080;
    config.fps = 60;
    config.audioConfiguration = audioConfiguration;
    config.supportedVideoFormats = videoFormats;
    for (int i = 0; i < 16; i++) {
        // Key bytes step by 17 and wrap modulo 256, IV bytes by 1: keyBase 0x10 gives key bytes
        // 0x10, 0x21, ... and a last byte of 0x10F, which wraps to 0x0F.
        config.remoteInputAesKey[i] = static_cast<uint8_t>(keyBase + i * 17);
        config.remoteInputAesIv[i] = static_cast<uint8_t>(ivBase + i);
    }
    return config;
}

// Every flag defaults to false; fields of NvApp not set here keep their defaults.
inline NvApp makeApp(int id, const QString& name, bool hdr = false, bool collector = false, bool hidden = false,
                     bool directLaunch = false)
{
    NvApp app;
    app.id = id;
    app.name = name;
    app.hdrSupported = hdr;
    app.appCollectorGame = collector;
    app.hidden = hidden;
    app.directLaunch = directLaunch;
    return app;
}
