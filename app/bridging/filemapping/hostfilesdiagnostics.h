// The host-files diagnostics log: one line per step of the probe, the mount
// and the session's Host Files action, in a plain text file next to the
// snapshots, so that a user can send it with a problem report. Every line
// also goes to the program's log. Callable from any thread.
#pragma once

#include <QString>

namespace FileMappingUx {

// "Corvantis File Mapping Diagnostics.log" in the host-files root.
QString diagnosticsLogPath();

// Appends "<UTC time> event=<event> host=<hostId> session=<sessionId>
// detail=<detail>", line breaks in the texts as spaces. Returns the log's
// path, also when the file could not be opened.
QString appendDiagnostic(const QString& event, const QString& detail, const QString& hostId,
                         const QString& sessionId);

}  // namespace FileMappingUx
