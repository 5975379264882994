// What keeps a pairing from being lost: a pairing lives in the client
// identity (the certificate the host now trusts) and in the host list (the
// host's pinned certificate). Either one unsaved, and the host holds a
// pairing the client has forgotten. Used by every way of pairing from the
// command line.
#pragma once

#include <QString>

class ComputerManager;

namespace PairingSave {

// Checked before any request reaches the host: why a pairing made now could
// not be kept (the identity or the host list cannot be written), or an empty
// text when both can.
QString reasonNotToPair(ComputerManager& manager);

// Writes the host list after a successful pairing: an empty text when it
// was saved, else the failure to report (the pairing is not kept).
QString saveAfterPairing(ComputerManager& manager, const QString& hostName);

}  // namespace PairingSave
