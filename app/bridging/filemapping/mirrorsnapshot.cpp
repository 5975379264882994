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

const QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

bool isReplacedCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20) {
        return true;
    }
    // The direction controls would let a host show "exe.pdf" for a name that
    // ends in ".exe".
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)) {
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
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
}

}  // namespace

QString hostFilesRootPath()
{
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
    const QString canonical = QDir::cleanPath(QFileInfo(folder).canonicalFilePath());
    const QString root = QDir::cleanPath(QFileInfo(hostFilesRootPath()).canonicalFilePath());
    if (canonical.isEmpty() || root.isEmpty()) {
        return QString();
    }
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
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
    return reserved.contains(stem, Qt::CaseInsensitive) ? QLatin1Char('_') + name : name;
}

QString sanitizeFileName(const QString& text, const QString& fallback)
{
    QString name = text.trimmed();
    if (name.isEmpty()) {
        name = fallback;
    }
    for (QChar& c : name) {
        if (isReplacedCharacter(c)) {
            c = QLatin1Char('_');
        }
    }
    chopTrailingDotsAndSpaces(name);
    if (name.isEmpty()) {
        return fallback;
    }
#ifdef Q_OS_WIN
    name = prefixReservedDeviceName(name);
#endif
    if (name.size() > 160) {
        // Neither half of a surrogate pair nor a trailing dot or space is
        // left at the cut: the file system would alter such a name.
        name.truncate(name.at(159).isHighSurrogate() ? 159 : 160);
        chopTrailingDotsAndSpaces(name);
        if (name.isEmpty()) {
            return fallback;
        }
    }
    return name;
}

MirrorLimits MirrorLimits::fromEnvironment()
{
    const auto read = [](const char* variable, int fallback, int lowest, int highest) {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue(variable, &ok);
        return ok ? std::clamp(value, lowest, highest) : fallback;
    };
    MirrorLimits limits;
    limits.maxDepth = read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_DEPTH", 4, 1, 32);
    limits.maxFiles = read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILES", 128, 1, 100000);
    limits.maxTotalBytes =
        qint64(read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_MB", 32, 1, 10240)) * 1024 * 1024;
    limits.maxFileBytes =
        qint64(read("CORVANTIS_FILE_MAPPING_MIRROR_MAX_FILE_MB", 8, 1, 10240)) * 1024 * 1024;
    limits.chunkBytes =
        quint32(read("CORVANTIS_FILE_MAPPING_MIRROR_CHUNK_KB", 64, 16, 4096)) * 1024;
    return limits;
}

QString MacOSFinderMirrorProvider::uniqueLocalName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QString safe = sanitizeFileName(name, QStringLiteral("item"));
    const QString first = dir.filePath(safe);
    if (!QFileInfo::exists(first) && !QFileInfo(first).isSymLink()) {
        return first;
    }
    const qsizetype dot = safe.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? safe : safe.left(dot);
    const QString extension = dot < 0 ? QString() : safe.mid(dot);
    if (base.isEmpty()) {
        base = safe;
    }
    for (int n = 2; n <= 9999; n++) {
        const QString candidate =
            dir.filePath(QStringLiteral("%1 %2%3").arg(base, QString::number(n), extension));
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) {
            return candidate;
        }
    }
    return dir.filePath(safe + QStringLiteral(" copy"));
}

bool MacOSFinderMirrorProvider::writeTextFile(const QString& path, const QString& text)
{
    QFile file(path);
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
        QDir(mount->localPath).removeRecursively();
    }
    m_Mounts.erase(mount);
}

MountResult MacOSFinderMirrorProvider::mount(const MountRequest& request)
{
    MountResult result;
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

    const QString hostPart = sanitizeFileName(
        request.hostName.isEmpty() ? request.hostId : request.hostName, QStringLiteral("host"));
    const QString sessionPart = sanitizeFileName(request.sessionId, QStringLiteral("session"));
    const QString folder =
        QDir(hostFilesRootPath()).filePath(QStringLiteral("%1-%2").arg(hostPart, sessionPart));

    QDir snapshot(folder);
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
    writeTextFile(
        readme, QStringLiteral("Corvantis Host Files\n\nHost: %1\nSession: %2\n\nThis folder is a "
                               "read-only snapshot of folders shared by the host for the current "
                               "streaming session.\nTo refresh it, choose Host Files in Corvantis "
                               "again. Large files or very deep folders may be skipped.\n")
                    .arg(hostLabel, sessionLabel));

    const MirrorLimits limits = MirrorLimits::fromEnvironment();
    MirrorStats stats;
    Item root;
    root.id = rootItemId();
    const Error copied = mirrorFolder(*request.remoteVfs, root, folder, 0, limits, stats);
    if (!copied.ok()) {
        snapshot.removeRecursively();
        result.error = copied;
        result.state = MountPhase::Failed;
        result.message =
            copied.message.isEmpty() ? Text::tr("Host files could not be copied.") : copied.message;
        return result;
    }

    if (!stats.skipped.isEmpty()) {
        writeTextFile(
            snapshot.filePath(QStringLiteral("Corvantis skipped files.txt")),
            QStringLiteral("Some host files were not copied into this local snapshot:\n\n") +
                stats.skipped.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    QFile::setPermissions(readme, kReadOnly);

    const QString message =
        stats.skipped.isEmpty()
            ? Text::tr("Host files are ready.")
            : Text::tr("Host files are ready. Some large or deep items were skipped.");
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
    if (depth > limits.maxDepth) {
        stats.skipped.append(
            QStringLiteral("%1: skipped because the folder is too deep").arg(localFolder));
        writeTextFile(
            QDir(localFolder).filePath(QStringLiteral("Corvantis folder depth limit.txt")),
            skippedPlaceholderText(QStringLiteral("folder depth limit reached")));
        return Error();
    }
    const ItemList listing = vfs.listChildren(item.id);
    if (!listing.error.ok()) {
        return listing.error;
    }
    for (const Item& child : listing.items) {
        const QString path = uniqueLocalName(localFolder, child.name);
        Error error;
        if (child.isDirectory) {
            if (!QDir().mkpath(path)) {
                return Error(Failed, Text::tr("Could not create local folder: %1").arg(path));
            }
            error = mirrorFolder(vfs, child, path, depth + 1, limits, stats);
        }
        else {
            error = mirrorFile(vfs, child, path, limits, stats);
        }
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
        stats.skipped.append(QString::fromLatin1(line).arg(localPath));
        writeTextFile(localPath + QStringLiteral(".corvantis-skipped.txt"),
                      skippedPlaceholderText(QString::fromLatin1(reason)));
        return Error();
    };
    if (stats.filesCopied >= limits.maxFiles) {
        return skip("%1: skipped because the file count limit was reached",
                    "file count limit reached");
    }
    if (item.size > quint64(limits.maxFileBytes)) {
        return skip("%1: skipped because the file is too large",
                    "file exceeds the per-file mirror limit");
    }
    if (item.size + quint64(stats.bytesCopied) > quint64(limits.maxTotalBytes)) {
        return skip("%1: skipped because the snapshot size limit was reached",
                    "snapshot size limit reached");
    }

    const OpenResult opened = vfs.openRead(item.id);
    if (!opened.error.ok()) {
        return opened.error;
    }
    QFile local(localPath);
    if (!local.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        vfs.close(opened.file);
        return Error(Failed, Text::tr("Could not create local file: %1").arg(localPath));
    }

    Error failure;
    bool truncated = false;
    quint64 offset = 0;
    // A stop at a limit is a truncation only when the file has more than
    // was copied: a file exactly at the limit is whole.
    const auto stoppedShort = [&offset, &item] { return offset != item.size; };
    for (;;) {
        if (stats.bytesCopied >= limits.maxTotalBytes) {
            truncated = stoppedShort();
            break;
        }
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
        const bool reachesListedSize = quint64(read.data.size()) > left;
        if (quint64(read.data.size()) > std::min(wanted, left)) {
            read.data.truncate(qsizetype(std::min(wanted, left)));
        }
        if (read.data.isEmpty()) {
            break;
        }
        if (local.write(read.data) != read.data.size()) {
            failure = Error(Failed, Text::tr("Could not write local file: %1").arg(localPath));
            break;
        }
        stats.bytesCopied += read.data.size();
        offset += quint64(read.data.size());
        if (reachesListedSize || quint64(read.data.size()) < wanted) {
            break;
        }
        if (offset >= quint64(limits.maxFileBytes)) {
            truncated = stoppedShort();
            break;
        }
    }
    if (truncated) {
        stats.skipped.append(
            QStringLiteral("%1: truncated because the snapshot size limit was reached")
                .arg(localPath));
    }

    local.close();
    vfs.close(opened.file);
    if (!failure.ok()) {
        local.remove();
        return failure;
    }
    stats.filesCopied += 1;
    QFile::setPermissions(localPath, kReadOnly);
    return Error();
}

}  // namespace FileMapping
