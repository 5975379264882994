// The mirror snapshot shown in Windows Explorer (the desktop's own file
// manager elsewhere), and the Explorer arguments that show a folder.
#pragma once

#include "bridging/filemapping/mirrorsnapshot.h"

#include <functional>

namespace FileMapping {

class WindowsExplorerMirrorProvider : public MacOSFinderMirrorProvider
{
public:
    int kind() const override { return WindowsExplorerMirror; }
    QString name() const override { return QStringLiteral("Windows Explorer mirror"); }
    // The snapshot mount, its success message naming Explorer on Windows.
    MountResult mount(const MountRequest& request) override;
    Error reveal(const QString& mountId) override;
};

// A success message of the snapshot as Windows words it, naming Explorer.
QString explorerFormOfReadyMessage(const QString& message);

// Explorer's argument that opens the folder of markerPath with the marker
// selected: /select,"<path with backslashes>". Empty when the path holds a
// double quote, which cannot be quoted for Explorer.
QString explorerSelectArgument(const QString& markerPath);
// The folder with backslashes, quoted; empty as above.
QString explorerFolderArgument(const QString& folderPath);

// Reports each launch tried: the event and its detail.
using RevealLog = std::function<void(const QString& event, const QString& detail)>;

// Shows folder on the desktop: on Windows, Explorer with its marker file
// selected, else Explorer on the folder; then (and elsewhere only) the
// desktop's opener of the folder's URL. False when none of them started.
bool revealFolder(const QString& folder, const QString& markerPath, const RevealLog& log = {});

}  // namespace FileMapping
