// The session's part in the host's controller feedback, for the stream
// stand-in: the core's rumble, trigger-rumble, motion-rate, LED and
// adaptive-trigger callbacks (on the core's callback thread) become the
// session's SDL user events, which the session loop hands to the input
// handler on the main thread.
#pragma once

#include <zrcore.h>

// Fills the five feedback slots of the listener table.
void addControllerFeedback(CONNECTION_LISTENER_CALLBACKS& listener);
