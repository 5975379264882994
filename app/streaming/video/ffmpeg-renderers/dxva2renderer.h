// The DXVA2 (Direct3D 9Ex) renderer: decodes through FFmpeg's DXVA2 device and
// presents with the DXVA2 video processor or StretchRect. It exists on Windows
// only; elsewhere the maker hands out a stand-in that never initializes
// (standinrenderers.cpp).
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <memory>

std::unique_ptr<IFFmpegRenderer> makeDxva2Renderer();
