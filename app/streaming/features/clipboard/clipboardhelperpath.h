// Where the clipboard helper program is. The helper is handed the client's
// private key, so only a file the user named or one installed beside the
// program is ever taken; the folder the process happens to start in is not
// searched.
#pragma once

#include <QString>

// CORVANTIS_CLIPBOARD_HELPER when it names an existing file, else the first
// helper found in or near programDir; empty when there is none.
QString findClipboardHelper(const QString& programDir);
