/*
 * Builds a read-only local copy of a host's shared folders under a per-user root, in a folder
 * named after the host and the session. mount clears and recreates that folder and writes a
 * README. It then walks the remote tree depth-first with mirrorFolder and mirrorFile, which copy
 * files in chunks under depth, count and byte limits read from the environment. A MirrorStats
 * passed down the recursion carries the counts shared across the walk. A skipped item gets a line
 * in a summary file and, while there is room, a note file beside it. Local names are cleaned,
 * shortened to fit and made unique within each folder by LocalNames.
 */
#include "bridging/filemapping/mirrorsnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace FileMapping {

namespace {

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileMapping)
};

// Read bits only, for every class of user. They are applied to a file once it has been written.
const QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

bool isReplacedCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // C0 and C1 controls and DEL.
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
        return true;
    }
    // The direction controls and marks would let a host show "exe.pdf" for
    // a name that ends in ".exe".
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
        u == 0x200F || u == 0x061C) {
        return true;
    }
    switch (u) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|': return true;
    default: return false;
    }
}

void chopTrailingDotsAndSpaces(QString& name)
{
    // Windows strips trailing dots and spaces when it creates a name, so keeping them would give a
    // name on disk that differs from the one chosen.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
}

const QString kNoteSuffix = QStringLiteral(".corvantis-skipped.txt");
// A cap in UTF-16 units that applies on every platform, for both fitted names and numbered names.
constexpr qsizetype kMaxNameUnits = 160;
// Linux allows 255 bytes in a name; a note adds its suffix to the name.
constexpr qsizetype kMaxNameBytes = 255 - (sizeof(".corvantis-skipped.txt") - 1);

// Where the file system ignores case, names that differ only in case are one.
QString nameKey(const QString& name)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // Used only as a set and map key, never as the name written to disk.
    return name.toCaseFolded();
#else
    return name;
#endif
}

qsizetype utf8Bytes(const QString& text)
{
    return text.toUtf8().size();
}

// Gives out the skipped lines and their notes up to the bound of maxFiles;
// past it an item is only counted.
bool hasRoomForLine(const MirrorStats& stats, const MirrorLimits& limits)
{
    // skipped holds at most maxFiles lines. Once it is full, recordSkip only counts.
    return stats.skipped.size() < limits.maxFiles;
}

void recordSkip(MirrorStats& stats, const MirrorLimits& limits, const QString& line,
                const QString& notePath, const QString& reason)
{
    if (!hasRoomForLine(stats, limits)) {
        // Past the bound no note is written either, so the unlisted count in the summary is the
        // only trace of the item.
        stats.unlisted += 1;
        return;
    }
    stats.skipped.append(line);
    // An empty note path, as used for truncated files, records the line alone.
    if (!notePath.isEmpty()) {
        MacOSFinderMirrorProvider::writeTextFile(
            notePath, MacOSFinderMirrorProvider::skippedPlaceholderText(reason));
    }
}

// An item the remote tree could give no id, because its host name does not
// name one item (empty, ".", "..", or with a separator or NUL in it).
bool isAddressable(const Item& item)
{
    return parseItemId(item.id).kind != ItemIdKind::Invalid;
}

}  // namespace

QString hostFilesRootPath()
{
    // Each empty result falls through to the next source, ending with the temporary folder.
    QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    if (home.isEmpty()) {
        home = QDir::homePath();
    }
    if (home.isEmpty()) {
        home = QDir::tempPath();
    }
    return QDir(home).filePath(QStringLiteral("Corvantis Host Files"));
}

QString snapshotFolderInsideRoot(const QString& folder)
{
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    // Canonical paths resolve links and "..", so a link inside the root that leads elsewhere is
    // rejected. A folder that does not exist gives an empty canonical path and so an empty result.
    const QString canonical = QDir::cleanPath(QFileInfo(folder).canonicalFilePath());
    const QString root = QDir::cleanPath(QFileInfo(hostFilesRootPath()).canonicalFilePath());
    if (canonical.isEmpty() || root.isEmpty()) {
        return QString();
    }
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    // The path must be strictly longer than the prefix and start with it. With root /r, /r/x
    // passes, but /r itself and /rx do not.
    return canonical.size() > prefix.size() && canonical.startsWith(prefix, sensitivity)
               ? canonical
               : QString();
}

QString prefixReservedDeviceName(const QString& name)
{
    static const QStringList reserved = [] {
        QStringList names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                          QStringLiteral("NUL")};
        for (int n = 1; n <= 9; n++) {
            names << QStringLiteral("COM%1").arg(n) << QStringLiteral("LPT%1").arg(n);
        }
        return names;
    }();
    // Windows takes the part before the first dot as the device: CON.txt
    // and CON.tar.gz are the console too.
    const QString stem = name.section(QLatin1Char('.'), 0, 0);
    // For example, con.txt becomes _con.txt, while COM10 and CONSOLE have stems that are not in
    // the list and stay as they are.
    return reserved.contains(stem, Qt::CaseInsensitive) ? QLatin1Char('_') + name : name;
}

QString fitFileName(const QString& name, qsizetype suffixUnits, qsizetype suffixBytes)
{
    qsizetype units = 0;
    qsizetype bytes = 0;
    qsizetype at = 0;
    // Walks whole code points, counting the UTF-16 units and the UTF-8 bytes each one takes, and
    // stops before the first one that would push the name plus the suffix over either cap.
    while (at < name.size()) {
        const bool pair = name.at(at).isHighSurrogate() && at + 1 < name.size() &&
                          name.at(at + 1).isLowSurrogate();
        const qsizetype step = pair ? 2 : 1;
        const char32_t code =
            pair ? QChar::surrogateToUcs4(name.at(at), name.at(at + 1)) : name.at(at).unicode();
        // The UTF-8 length follows from the code point: U+00E9 takes 2 bytes, a code point from
        // U+0800 up 3, and a surrogate pair 4 bytes in 2 units.
        const qsizetype length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (units + step + suffixUnits > kMaxNameUnits) {
            break;
        }
#ifndef Q_OS_WIN
        // On Windows only the unit cap applies; elsewhere the byte cap is checked as well.
        if (bytes + length + suffixBytes > kMaxNameBytes) {
            break;
        }
#endif
        units += step;
        bytes += length;
        at += step;
    }
    // A name that fits whole is returned untouched; only a name that was cut is trimmed.
    if (at == name.size()) {
        return name;
    }
    QString fitted = name.left(at);
    // Trimming can leave nothing: 170 dots followed by a letter are cut to 160 dots and then
    // emptied. Callers supply a fallback for that case.
    chopTrailingDotsAndSpaces(fitted);
    return fitted;
}

QString sanitizeFileName(const QString& text, const QString& fallback)
{
    // Blank input is replaced before cleaning, so this fallback is cleaned. The fallbacks returned
    // further down are given back as they are.
    QString name = text.trimmed();
    if (name.isEmpty()) {
        name = fallback;
    }
    for (qsizetype i = 0; i < name.size(); i++) {
        const QChar c = name.at(i);
        // Half a surrogate pair has no encoding the file system keeps.
        const bool pair =
            c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        if (pair) {
            // A valid pair is stepped over whole, so its low half is not taken for a lone
            // surrogate.
            i++;
        }
        else if (isReplacedCharacter(c) || c.isSurrogate()) {
            // The replacement swaps one unit for one, so the index and the size stay valid.
            name[i] = QLatin1Char('_');
        }
    }
    chopTrailingDotsAndSpaces(name);
    // A name made only of dots and spaces, such as "..", is empty at this point and takes the
    // fallback.
    if (name.isEmpty()) {
        return fallback;
    }
#ifdef Q_OS_WIN
    name = prefixReservedDeviceName(name);
#endif
    // Neither half of a character nor a trailing dot or space is left at
    // the cut: the file system would alter or refuse such a name.
    name = fitFileName(name);
    return name.isEmpty() ? fallback : name;
}

MirrorLimits MirrorLimits::fromEnvironment()
{
    // Unset or non-numeric variables give the default, and set ones are clamped: a maximum depth
    // of 100 becomes 32.
    const auto read = [](const char* variable, int fallback, int lowest, int highest) {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue(variable, &ok);
        return ok ? std::clamp(value, lowest, highest) : fallback;
    };
    MirrorLimits limits;
    limits.maxDepth = read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", 4, 1, 32);
    limits.maxFiles = read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILES", 128, 1, 100000);
    // The environment gives sizes in MiB and KiB. The value is widened to 64 bits before
    // multiplying, because 10240 MiB does not fit in an int.
    limits.maxTotalBytes =
        qint64(read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_MB", 32, 1, 10240)) * 1024 * 1024;
    limits.maxFileBytes =
        qint64(read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILE_MB", 8, 1, 10240)) * 1024 * 1024;
    limits.chunkBytes =
        quint32(read("CORVANTIS_FILE_MAPPING_MIRROR_CHUNK_KB", 64, 16, 4096)) * 1024;
    return limits;
}

LocalNames::LocalNames(const QString& folder) : m_Folder(folder) {}

bool LocalNames::isFree(const QString& name) const
{
    // A name is free only when this object has not handed it out and nothing exists at that path,
    // including a link whose target is missing, which exists() alone would not report.
    if (m_Taken.contains(nameKey(name))) {
        return false;
    }
    const QString path = m_Folder.filePath(name);
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

QString LocalNames::take(const QString& name)
{
    const QString safe = sanitizeFileName(name, QStringLiteral("item"));
    QString chosen = safe;
    if (!isFree(safe)) {
        // On a clash a number goes in before the last extension: report.pdf becomes "report
        // 2.pdf", then "report 3.pdf".
        const qsizetype dot = safe.lastIndexOf(QLatin1Char('.'));
        QString base = dot < 0 ? safe : safe.left(dot);
        QString extension = dot < 0 ? QString() : safe.mid(dot);
        if (base.isEmpty()) {
            base = safe;
        }
        // A long "extension" is no extension: the number goes at the end.
        if (extension.size() > 32) {
            base = safe;
            extension.clear();
        }
        // Numbers are remembered per base and extension, so the next clash of the same name starts
        // after the last number given instead of testing from 2 again.
        const QString counter = nameKey(base) + QLatin1Char('/') + nameKey(extension);
        int number = m_NextNumber.value(counter, 2);
        for (;; number++) {
            const QString suffix = QStringLiteral(" %1%2").arg(number).arg(extension);
            // The base is shortened so that base plus suffix fits both caps; the suffix itself is
            // never cut.
            chosen = fitFileName(base, suffix.size(), utf8Bytes(suffix)) + suffix;
            if (isFree(chosen)) {
                break;
            }
        }
        m_NextNumber.insert(counter, number + 1);
    }
    // The name is reserved only in memory, since nothing is created here; the caller creates the
    // file or folder.
    m_Taken.insert(nameKey(chosen));
    return m_Folder.filePath(chosen);
}

QString MacOSFinderMirrorProvider::uniqueLocalName(const QString& folder, const QString& name)
{
    // A fresh LocalNames knows only what is on disk, so two calls before anything is created can
    // return the same path.
    return LocalNames(folder).take(name);
}

bool MacOSFinderMirrorProvider::writeTextFile(const QString& path, const QString& text)
{
    QFile file(path);
    // Truncate replaces any existing file. Only a failed open makes the result false.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return false;
    }
    file.write(text.toUtf8());
    return true;
}

QString MacOSFinderMirrorProvider::skippedPlaceholderText(const QString& reason)
{
    return QStringLiteral("This host file was not copied into the local snapshot.\n\nReason: %1\n\n"
                          "Try opening a smaller folder or increase the Corvantis file mapping "
                          "mirror limits for testing.\n")
        .arg(reason);
}

MountStatus MacOSFinderMirrorProvider::status(const QString& mountId)
{
    const auto mount = m_Mounts.constFind(mountId);
    // A mount whose folder has vanished from disk reports a default status but stays in the map.
    if (mount == m_Mounts.constEnd() || !QFileInfo::exists(mount->localPath)) {
        return MountStatus();
    }
    return mount->status;
}

void MacOSFinderMirrorProvider::unmount(const QString& mountId)
{
    const auto mount = m_Mounts.find(mountId);
    if (mount == m_Mounts.end()) {
        return;
    }
    if (!mount->localPath.isEmpty()) {
        // The whole snapshot folder is deleted together with the record.
        QDir(mount->localPath).removeRecursively();
    }
    m_Mounts.erase(mount);
}

MountResult MacOSFinderMirrorProvider::mount(const MountRequest& request)
{
    MountResult result;
    // Sets the error, the phase and the message on the shared result and returns a copy of it.
    const auto failed = [&result](int code, MountPhase state, const QString& message) {
        result.error = Error(code, message);
        result.state = state;
        result.message = message;
        return result;
    };
    if (!request.remoteVfs) {
        return failed(Unavailable, MountPhase::Unavailable,
                      Text::tr("Host files are unavailable."));
    }

    // The host name is preferred over the id; whichever is used is cleaned and falls back to
    // "host".
    const QString hostPart = sanitizeFileName(
        request.hostName.isEmpty() ? request.hostId : request.hostName, QStringLiteral("host"));
    const QString sessionPart =
        QLatin1Char('-') + sanitizeFileName(request.sessionId, QStringLiteral("session"));
    // The host's name gives way so that the whole folder name fits.
    QString hostFitted = fitFileName(hostPart, sessionPart.size(), utf8Bytes(sessionPart));
    // fitFileName can return an empty name after trimming, for instance when only dots fit in
    // front of the session part.
    if (hostFitted.isEmpty()) {
        hostFitted = QStringLiteral("host");
    }
    const QString folder = QDir(hostFilesRootPath()).filePath(hostFitted + sessionPart);

    QDir snapshot(folder);
    // An earlier snapshot for the same host and session is removed first. A folder that survives
    // removal stops the mount rather than mixing old and new files.
    if (QFileInfo::exists(folder) && (!snapshot.removeRecursively() || QFileInfo::exists(folder))) {
        return failed(Failed, MountPhase::Failed,
                      Text::tr("Could not refresh the local host files snapshot."));
    }
    if (!QDir().mkpath(folder)) {
        return failed(Failed, MountPhase::Failed,
                      Text::tr("Could not create the local host files snapshot."));
    }

    const QString hostLabel = !request.hostName.isEmpty() ? request.hostName
                              : !request.hostId.isEmpty() ? request.hostId
                                                          : QStringLiteral("Unknown host");
    const QString sessionLabel =
        request.sessionId.isEmpty() ? QStringLiteral("current") : request.sessionId;
    const QString readme = snapshot.filePath(QStringLiteral("README.txt"));
    // The README is made read-only only after the walk, and a failed write does not stop the
    // mount.
    writeTextFile(
        readme, QStringLiteral("Corvantis Host Files\n\nHost: %1\nSession: %2\n\nThis folder is a "
                               "read-only snapshot of folders shared by the host for the current "
                               "streaming session.\nTo refresh it, choose Host Files in Corvantis "
                               "again. Large files or very deep folders may be skipped.\n")
                    .arg(hostLabel, sessionLabel));

    const MirrorLimits limits = MirrorLimits::fromEnvironment();
    MirrorStats stats;
    // An item holding only the root id starts the walk at depth 0.
    Item root;
    root.id = rootItemId();
    const Error copied = mirrorFolder(*request.remoteVfs, root, folder, 0, limits, stats);
    if (!copied.ok()) {
        // A failed walk leaves no partial snapshot. Skips never count as failures; only errors
        // from the host or from local writes do.
        snapshot.removeRecursively();
        result.error = copied;
        result.state = MountPhase::Failed;
        result.message =
            copied.message.isEmpty() ? Text::tr("Host files could not be copied.") : copied.message;
        return result;
    }

    // The summary is written only when something was skipped, and items counted past the line
    // bound add one closing sentence.
    if (!stats.skipped.isEmpty()) {
        QString unlisted;
        if (stats.unlisted > 0) {
            unlisted = QStringLiteral("%1 more items were skipped without a line or a note.\n")
                           .arg(stats.unlisted);
        }
        writeTextFile(
            snapshot.filePath(QStringLiteral("Corvantis skipped files.txt")),
            QStringLiteral("Some host files were not copied into this local snapshot:\n\n") +
                stats.skipped.join(QLatin1Char('\n')) + QLatin1Char('\n') + unlisted);
    }
    QFile::setPermissions(readme, kReadOnly);

    const QString message =
        stats.skipped.isEmpty()
            ? Text::tr("Host files are ready.")
            : Text::tr("Host files are ready. Some large or deep items were skipped.");
    // The folder path serves as the mount id, the status path and the display path.
    m_Mounts.insert(folder, MirrorMount{MountStatus{MountPhase::Ready, folder, message}, folder});
    result.mountId = folder;
    result.state = MountPhase::Ready;
    result.displayPath = folder;
    result.message = message;
    return result;
}

Error MacOSFinderMirrorProvider::mirrorFolder(RemoteVfs& vfs, const Item& item,
                                              const QString& localFolder, int depth,
                                              const MirrorLimits& limits, MirrorStats& stats)
{
    // With maxDepth 4, folders at depths 0 to 4 are listed. A folder at depth 5 was already
    // created by its parent, so it is left empty apart from a note written inside it.
    if (depth > limits.maxDepth) {
        recordSkip(stats, limits,
                   QStringLiteral("%1: skipped because the folder is too deep").arg(localFolder),
                   QDir(localFolder).filePath(QStringLiteral("Corvantis folder depth limit.txt")),
                   QStringLiteral("folder depth limit reached"));
        return Error();
    }
    const ItemList listing = vfs.listChildren(item.id);
    if (!listing.error.ok()) {
        // A listing error ends the whole walk and, in mount, discards the snapshot.
        return listing.error;
    }
    LocalNames names(localFolder);
    // A skipped child takes a local name only for its line and note.
    const auto skip = [&](const Item& child, const char* line, const char* reason) {
        // Checked before take, so past the line bound no local name is reserved.
        if (!hasRoomForLine(stats, limits)) {
            stats.unlisted += 1;
            return;
        }
        const QString path = names.take(child.name);
        recordSkip(stats, limits, QString::fromLatin1(line).arg(path), path + kNoteSuffix,
                   QString::fromLatin1(reason));
    };
    for (const Item& child : listing.items) {
        // Such a child is never requested from the host; its line uses a local name cleaned from
        // the host name.
        if (!isAddressable(child)) {
            skip(child, "%1: skipped because its host name cannot be used",
                 "the host name cannot be used");
            continue;
        }
        if (!child.isDirectory) {
            // Files are copied in listing order. Any error from mirrorFile ends the walk, while
            // its skips come back as no error.
            const Error error = mirrorFile(vfs, child, names.take(child.name), limits, stats);
            if (!error.ok()) {
                return error;
            }
            continue;
        }
        // maxFiles bounds folders and files with separate counters, so a snapshot can hold up to
        // that many of each.
        if (stats.foldersMade >= limits.maxFiles) {
            skip(child, "%1: skipped because the folder count limit was reached",
                 "folder count limit reached");
            continue;
        }
        const QString path = names.take(child.name);
        // A name the file system refuses becomes a skip with a note, and the walk goes on with the
        // next child.
        if (!QDir().mkdir(path)) {
            recordSkip(
                stats, limits,
                QStringLiteral("%1: skipped because it could not be created locally").arg(path),
                path + kNoteSuffix, QStringLiteral("it could not be created locally"));
            continue;
        }
        stats.foldersMade += 1;
        // Depth grows by one per level, and the shared stats make every limit hold across the
        // whole tree.
        const Error error = mirrorFolder(vfs, child, path, depth + 1, limits, stats);
        if (!error.ok()) {
            return error;
        }
    }
    return Error();
}

Error MacOSFinderMirrorProvider::mirrorFile(RemoteVfs& vfs, const Item& item,
                                            const QString& localPath, const MirrorLimits& limits,
                                            MirrorStats& stats)
{
    const auto skip = [&](const char* line, const char* reason) {
        recordSkip(stats, limits, QString::fromLatin1(line).arg(localPath), localPath + kNoteSuffix,
                   QString::fromLatin1(reason));
        return Error();
    };
    // The file-count limit is checked before either size limit. All three skip the file without
    // opening it on the host.
    if (stats.filesCopied >= limits.maxFiles) {
        return skip("%1: skipped because the file count limit was reached",
                    "file count limit reached");
    }
    // The listed size decides before any read: with an 8 MiB per-file limit, a 9 MiB file is
    // skipped whole, not cut short.
    if (item.size > quint64(limits.maxFileBytes)) {
        return skip("%1: skipped because the file is too large",
                    "file exceeds the per-file mirror limit");
    }
    // With 30 MiB copied and a 32 MiB total, a 3 MiB file is skipped while a 2 MiB file is copied.
    if (item.size + quint64(stats.bytesCopied) > quint64(limits.maxTotalBytes)) {
        return skip("%1: skipped because the snapshot size limit was reached",
                    "snapshot size limit reached");
    }

    const OpenResult opened = vfs.openRead(item.id);
    if (!opened.error.ok()) {
        return opened.error;
    }
    // NewOnly also fails when the file already exists, so nothing on disk is overwritten.
    QFile local(localPath);
    // One name the local file system refuses skips that file, not the rest.
    if (!local.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        vfs.close(opened.file);
        return skip("%1: skipped because it could not be created locally",
                    "it could not be created locally");
    }

    Error failure;
    bool truncated = false;
    quint64 offset = 0;
    // A stop at a limit is a truncation only when the file has more than
    // was copied: a file exactly at the limit is whole.
    const auto stoppedShort = [&offset, &item] { return offset != item.size; };
    for (;;) {
        // The total can run out during a file whose listed size fitted when it was checked,
        // because earlier reads counted bytes as they arrived.
        if (stats.bytesCopied >= limits.maxTotalBytes) {
            truncated = stoppedShort();
            break;
        }
        // Each read asks for the smallest of the total budget left, the per-file budget left and
        // one chunk. With 64 KiB chunks and 40 KiB of total budget left, 40 KiB is asked.
        const quint64 wanted =
            std::min({quint64(limits.maxTotalBytes - stats.bytesCopied),
                      quint64(limits.maxFileBytes) - offset, quint64(limits.chunkBytes)});
        if (wanted == 0) {
            break;
        }
        ReadResult read = vfs.read(opened.file, offset, quint32(wanted));
        if (!read.error.ok()) {
            failure = read.error;
            break;
        }
        // Never more than asked nor past the listed size: a host that sends
        // extra bytes does not grow the copy.
        const quint64 left = item.size > offset ? item.size - offset : 0;
        // Compared before the cut: a reply longer than what is left means the copy has reached the
        // listed size.
        const bool reachesListedSize = quint64(read.data.size()) > left;
        if (quint64(read.data.size()) > std::min(wanted, left)) {
            read.data.truncate(qsizetype(std::min(wanted, left)));
        }
        // An empty reply is taken as the end of the file.
        if (read.data.isEmpty()) {
            break;
        }
        if (local.write(read.data) != read.data.size()) {
            failure = Error(Failed, Text::tr("Could not write local file: %1").arg(localPath));
            break;
        }
        stats.bytesCopied += read.data.size();
        offset += quint64(read.data.size());
        // A reply shorter than asked, or one reaching the listed size, ends the file.
        if (reachesListedSize || quint64(read.data.size()) < wanted) {
            break;
        }
        // offset never passes the listed size, and larger files were skipped before opening, so
        // reaching the per-file limit here means the whole file was copied.
        if (offset >= quint64(limits.maxFileBytes)) {
            truncated = stoppedShort();
            break;
        }
    }
    // Only the total budget marks a file as truncated. Its line has no note, and the partial file
    // is kept.
    if (truncated) {
        recordSkip(stats, limits,
                   QStringLiteral("%1: truncated because the snapshot size limit was reached")
                       .arg(localPath),
                   QString(), QString());
    }

    // Both handles are closed on every path once the file was opened. On failure the partial local
    // file is also removed.
    local.close();
    vfs.close(opened.file);
    if (!failure.ok()) {
        local.remove();
        return failure;
    }
    stats.filesCopied += 1;
    // Whole and truncated files both count toward filesCopied and are made read-only.
    QFile::setPermissions(localPath, kReadOnly);
    return Error();
}

}  // namespace FileMapping
