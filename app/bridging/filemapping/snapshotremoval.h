// Removing a snapshot folder without holding up the caller: a snapshot can
// hold tens of thousands of entries, and the session removes its snapshot
// on the main thread when the stream ends. The folder is first renamed
// aside within the host-files root, which is immediate and frees its name
// for a new snapshot at once, and then removed on the global thread pool,
// which the application waits for before it exits. A removal that was cut
// short (a crash) leaves a folder aside that the next removal sweeps away.
#pragma once

#include <QString>

#include <functional>

namespace FileMapping {

enum class SnapshotRemoval {
    Started,        // done will be called once, on a pool thread
    NotInsideRoot,  // not a snapshot: nothing is touched, done is not called
};

// folder must lie strictly inside the host-files root
// (snapshotFolderInsideRoot); done is told whether all of it is gone.
SnapshotRemoval removeSnapshotInBackground(const QString& folder,
                                           std::function<void(bool removed)> done);

// Blocks until every removal started so far has ended.
void waitForSnapshotRemovals();

}  // namespace FileMapping
