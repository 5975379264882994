// The host's shared folders as an ordinary local folder: at mount time the
// remote tree is copied into a fresh snapshot folder under the user's home,
// within limits on depth, file count and size, with a note in place of what
// was skipped and the copied files read-only. The snapshot is not kept in
// step with the host; mounting again makes a new one.
#pragma once

#include "bridging/filemapping/mountprovider.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace FileMapping {

// "Corvantis Host Files" in the user's home folder; not created here.
QString hostFilesRootPath();

// The canonical path of folder when it lies strictly inside the host-files
// root, which alone may be deleted as a snapshot: never the root itself
// (it holds the diagnostics log and every other snapshot), nothing outside,
// and case counts except on Windows. Empty otherwise, and when either does
// not exist.
QString snapshotFolderInsideRoot(const QString& folder);

// One safe file-name component: no separators, control or direction
// characters, nothing Windows refuses, and short enough for the local file
// system with room for a note's suffix; fallback when nothing is left.
QString sanitizeFileName(const QString& text, const QString& fallback);

// name cut, at whole characters, so that it and a suffix of this many UTF-16
// units and UTF-8 bytes fit in one local file name: at most 160 UTF-16 units,
// and where names are bytes (not on Windows) at most 255 bytes with the
// suffix ".corvantis-skipped.txt" of a note. A name that had to be cut
// loses its trailing dots and spaces too, since Windows would drop them.
QString fitFileName(const QString& name, qsizetype suffixUnits = 0, qsizetype suffixBytes = 0);

// The Windows rule for reserved device names (CON, PRN, AUX, NUL, COM1-9,
// LPT1-9, with or without an extension): such a name gets a leading "_".
// Applied by sanitizeFileName on Windows; other names pass unchanged.
QString prefixReservedDeviceName(const QString& name);

// Read afresh from the environment at every mount and clamped.
struct MirrorLimits
{
    int maxDepth = 4;  // folder levels below the snapshot folder
    int maxFiles = 128;
    qint64 maxTotalBytes = 32LL * 1024 * 1024;
    qint64 maxFileBytes = 8LL * 1024 * 1024;
    quint32 chunkBytes = 64 * 1024;

    static MirrorLimits fromEnvironment();
};

// Everything a snapshot puts on disk counts against maxFiles: copied files,
// made folders and skipped lines with their notes each up to that number.
struct MirrorStats
{
    int filesCopied = 0;  // complete or truncated; skipped files do not count
    qint64 bytesCopied = 0;
    QStringList skipped;  // one line per skipped or truncated item
    int foldersMade = 0;
    int unlisted = 0;  // skipped once the lines were full: no line, no note
};

// The local names given out in one folder. Each host name is sanitised and
// numbered (report.pdf, report 2.pdf, ...) until it is neither given out
// nor on disk; a counter per name keeps many siblings of one name linear.
class LocalNames
{
public:
    explicit LocalNames(const QString& folder);
    // The full path for name.
    QString take(const QString& name);

private:
    bool isFree(const QString& name) const;

    QDir m_Folder;
    QSet<QString> m_Taken;  // case-folded where the file system ignores case
    QHash<QString, int> m_NextNumber;
};

// The mirror base: snapshot mount, status and unmount. The derived provider
// names itself and shows the folder.
class MacOSFinderMirrorProvider : public MountProvider
{
public:
    struct MirrorMount
    {
        MountStatus status;
        QString localPath;
    };

    MountStatus status(const QString& mountId) override;
    MountResult mount(const MountRequest& request) override;
    void unmount(const QString& mountId) override;

    // A full path in folder for name (sanitised) where nothing exists yet:
    // report.pdf, then report 2.pdf, report 3.pdf, ... Copying a folder uses
    // one LocalNames for all its children instead.
    static QString uniqueLocalName(const QString& folder, const QString& name);
    // Write-only, truncated, text mode, UTF-8; true when the file opened.
    static bool writeTextFile(const QString& path, const QString& text);
    static QString skippedPlaceholderText(const QString& reason);

    static Error mirrorFolder(RemoteVfs& vfs, const Item& item, const QString& localFolder,
                              int depth, const MirrorLimits& limits, MirrorStats& stats);
    static Error mirrorFile(RemoteVfs& vfs, const Item& item, const QString& localPath,
                            const MirrorLimits& limits, MirrorStats& stats);

private:
    QHash<QString, MirrorMount> m_Mounts;
};

}  // namespace FileMapping
