// Guards around the one settings store that holds the preferences, the host
// list and the client identity: a store that did not parse is kept aside
// before anything is written over it, a write is checked after it lands, and
// array sizes are bounded by the entries actually present.
#pragma once

#include <QString>

class QSettings;

namespace SettingsStore {

// Whether the store was read without a format error. Forces the read, so it
// can be asked before the first value is looked up.
bool parsedCleanly(QSettings& settings);

// Before the first write into `settings`: when the store did not parse, copies
// its file beside it (once per file and process) and logs both paths.
void keepUnreadableStore(QSettings& settings);

// Copies the store's file to a dated name beside it, once per file and
// process, and logs why with both paths. For stores that parsed but hold a
// value that cannot be used and is about to be replaced.
void keepStoreCopy(QSettings& settings, const QString& reason);

// Writes pending changes and says whether they reached the file; a failure is
// logged naming `what` and the file.
bool commit(QSettings& settings, const char* what);

// beginReadArray() bounded by the entries that are present: a stored size far
// beyond them (a damaged or hostile file) would otherwise be walked in full.
int beginReadArray(QSettings& settings, const QString& array);

}  // namespace SettingsStore
