// The session's part of the host's cursor reports, for the stand-in: the
// core's callback (on the core's thread) keeps only the latest report and
// queues StreamUserEvent RemoteCursorChanged once until the event loop has
// taken it; the loop takes it under the same lock and hands it to the input
// handler. Install onRemoteCursorUpdate as the listener's remoteCursorUpdate.
#pragma once

#include "streaming/input/inputsession.h"

#include <zrcore.h>

namespace RemoteCursorMailbox {

void onRemoteCursorUpdate(const HOST_CURSOR_UPDATE* update);

// The pending report, taken (false when none is pending).
bool take(RemoteCursorUpdate& update);

} // namespace RemoteCursorMailbox
