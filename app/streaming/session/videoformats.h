// The client's video formats as an ordered list, most preferred first, and
// the host's codec-mode bits translated into those formats.
#pragma once

#include <QList>

namespace VideoFormats {

// Every format the client can offer, in the default order of preference.
QList<int> allFormats();

// The bitwise OR of the entries.
int formatMask(const QList<int>& formats);

// Removes every entry that shares a bit with mask.
void removeFormats(QList<int>& formats, int mask);

// Moves every entry that shares a bit with mask behind the others; both
// groups keep their order.
void moveFormatsToEnd(QList<int>& formats, int mask);

// The formats the host's codec modes allow, as one mask.
int fromCodecModes(unsigned int codecModes);

}  // namespace VideoFormats
