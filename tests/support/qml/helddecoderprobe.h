// A decoder probe for SystemProperties that a test holds: its first decoder
// waits at a gate until the test releases it or the hold's time limit
// passes, and no decoder is ever made. A test sees the page that has to wait
// for the probe while the probe is still running.
#pragma once

#include "sysprops/decoderprobe.h"

namespace HeldDecoderProbe {

// The factory to build SystemProperties with; it answers every probe with
// "no decoder", after the gate.
DecoderProbe::Factory factory();

// Closes the gate for the next probe, which waits there at most limitMs.
void hold(int limitMs);
// Whether a probe is waiting at the gate now.
bool waiting();
// Opens the gate.
void release();

} // namespace HeldDecoderProbe
