// What the session sees of video decoding: one decoder object per stream (or
// per probe), built for a parameter record and asked questions after a
// successful initialize.
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <zrcore.h>

#include <QSize>

class IVideoDecoder
{
public:
    virtual ~IVideoDecoder() = default;
    virtual bool initialize(PDECODER_PARAMETERS params) = 0;
    virtual bool isHardwareAccelerated() = 0;
    virtual bool isAlwaysFullScreen() = 0;
    virtual bool isHdrSupported() = 0;
    virtual int getDecoderCapabilities() = 0;
    virtual int getDecoderColorspace() = 0;
    virtual int getDecoderColorRange() = 0;
    virtual QSize getDecoderMaxResolution() = 0;
    virtual int submitDecodeUnit(PDECODE_UNIT du) = 0;
    virtual void setHdrMode(bool enabled) = 0;
    virtual bool notifyWindowChanged(WindowStateChangeInfo* info) = 0;
    // Main thread: the window lost some of its picture (a window over it
    // closed or shrank); draw the last frame again.
    virtual void redrawLastFrame() = 0;
};
