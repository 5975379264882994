// The brightness of the user's display as the host wants it with a launch and
// during an HDR stream: peak, minimum and full-frame luminance and the SDR
// white level, each 0 when the display does not report it.
#pragma once

#include <QString>

namespace DisplayBrightness {

struct Facts
{
    float max = 0;  // nits
    float min = 0;
    float maxFull = 0;
    float sdrWhite = 0;
};

// The SDR white level of the display with that device name; 0 for an empty
// name or a display without one.
float sdrWhiteLevel(const QString& displayName, bool logFailures);

// The facts of the named display, else of the first HDR display, else of the
// first display. Safe on any thread.
Facts query(const QString& displayName);

}  // namespace DisplayBrightness
