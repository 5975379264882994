// The Direct3D 11 renderer: decodes through FFmpeg's D3D11VA device into a
// texture array and presents through a flip-model DXGI swap chain. It exists
// on Windows only; elsewhere the maker hands out a stand-in that never
// initializes (standinrenderers.cpp).
#pragma once

#include "streaming/video/ffmpeg-renderers/renderer.h"

#include <memory>

// `pass` is the decoder selection pass (0 or 1) that asks for the renderer.
std::unique_ptr<IFFmpegRenderer> makeD3D11VARenderer(int pass);
