// Every video decoder of the program is made here: the stream's, the launch
// checks' probes and the interface's hardware report.
#pragma once

#include "streaming/session/launchprobes.h"
#include "streaming/video/decoder.h"

#include <SDL.h>

#include <memory>

namespace DecoderChoice {

// On success the caller owns the decoder; false (decoder reset) when none
// could be made.
bool chooseDecoder(int videoDecoderSelection, int rendererSelection, SDL_Window* window,
                   int videoFormat, int width, int height, int frameRate, bool enableVsync,
                   bool enableFramePacing, bool enableVideoEnhancement, bool ignoreAspectRatio,
                   bool testOnly, std::unique_ptr<IVideoDecoder>& decoder);
// Whether the format decodes in hardware, in software or not at all, by a
// test decoder for the window.
DecoderAvailability probeDecoderAvailability(SDL_Window* window, int videoDecoderSelection,
                                             int videoFormat, int width, int height, int frameRate);

}  // namespace DecoderChoice
