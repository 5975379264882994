// The streaming core's callbacks into the running session: the connection
// listener, the video set-up and submit, the audio table and the DualSense
// haptics. They run on the core's threads, reach the session only through
// Session::activeSession and the narrow methods it offers them, never touch
// a window, a renderer or a controller, and hand work to the main thread as
// user events or under the locks of what they hand it to.
#pragma once

#include <zrcore.h>

namespace SessionCallbacks {

// The listener table every connection start hands to the core.
CONNECTION_LISTENER_CALLBACKS& listener();
// The listener's haptics entries: the host's PCM goes to the haptics worker
// when forwarded, otherwise its band summaries are played as rumble. Set by
// each session's start, before its connection starts.
void setHapticsForwarded(bool forwarded);
// The video table for a decoder with these capabilities; a decoder that
// pulls its units from the core has no submit entry.
DECODER_RENDERER_CALLBACKS video(int decoderCapabilities);
// The audio table every connection start hands to the core.
AUDIO_RENDERER_CALLBACKS audio();

}  // namespace SessionCallbacks
