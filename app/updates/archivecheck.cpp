/*
 * Decides, from a zip archive's end record and central directory alone, whether an update package
 * may be unpacked; no entry data is read. checkUpdateArchive reads the tail of the device to find
 * the end record, refuses split and zip64 archives, reads the whole central directory into memory
 * and walks its entries in order. Each entry's flags, file type and name are tested, the name
 * through nameProblem, and case-folded names are collected to catch collisions. The first problem
 * ends the walk with a refusal. Only a full walk sets acceptable, together with the entry count
 * and the summed uncompressed sizes.
 */
#include "archivecheck.h"

#include "updaterules.h"

#include <QIODevice>
#include <QSet>
#include <QtEndian>

namespace {

constexpr quint32 kEndOfDirectorySignature = 0x06054b50;
constexpr quint32 kDirectoryEntrySignature = 0x02014b50;
// Fixed length of the end record before its comment; the comment length at offset 20 is its last
// field.
constexpr int kEndOfDirectorySize = 22;
constexpr int kDirectoryEntrySize = 46;
// The comment length is a 16-bit field, so the end record always lies within the last 22 + 65535
// bytes, which bounds the tail that is read.
constexpr int kMaxCommentSize = 0xffff;
constexpr quint16 kEncryptedFlag = 0x0001;
constexpr quint16 kStrongEncryptionFlag = 0x0040;
constexpr quint16 kUtf8NamesFlag = 0x0800;
constexpr int kUnixHost = 3;
// Unix file-type bits of a mode, kept in the upper 16 bits of an entry's external attributes; the
// three types below are compared after masking.
constexpr quint32 kUnixTypeMask = 0170000;
constexpr quint32 kUnixRegularFile = 0100000;
constexpr quint32 kUnixDirectory = 0040000;
constexpr quint32 kUnixSymbolicLink = 0120000;

// Zip fields are little-endian; p must have 2 bytes (le16) or 4 bytes (le32) readable, which
// callers ensure by checking offsets against the buffer first.
quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// A refused result keeps acceptable false and its entry and byte counts at zero.
ArchiveCheck refuse(const QString& problem)
{
    ArchiveCheck check;
    check.problem = problem;
    return check;
}

// Empty when the name is safe to unpack anywhere, else the reason.
QString nameProblem(const QByteArray& raw, const QString& name)
{
    // raw holds the name's stored bytes and name its decoded text; the byte tests run on raw so
    // they hold whatever the encoding flag says, and only the kept-entry test uses the text.
    if (raw.isEmpty()) {
        return QStringLiteral("empty entry name");
    }
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 and DEL are rejected; bytes of 0x80 and above pass, so accented UTF-8
        // or Latin-1 names are allowed.
        if (byte < 0x20 || byte == 0x7f) {
            return QStringLiteral("control character in an entry name");
        }
    }
    // On Windows a backslash separates folders, so "a\..\..\x" would escape there even though it
    // holds no slash-separated ".." segment.
    if (raw.contains('\\')) {
        return QStringLiteral("backslash in an entry name");
    }
    // A colon anywhere is refused, which covers drive-relative names like "C:x" and NTFS stream
    // names like "file:stream".
    if (raw.contains(':')) {
        return QStringLiteral("drive letter or stream in an entry name");
    }
    if (raw.startsWith('/')) {
        return QStringLiteral("absolute entry name");
    }
    // One trailing slash marks a directory entry and is dropped before splitting. Example: "bin/"
    // becomes "bin" and passes; "bin//" becomes "bin/", splits into "bin" and "", and is refused.
    QByteArray path = raw;
    if (path.endsWith('/')) {
        path.chop(1);
    }
    for (const QByteArray& segment : path.split('/')) {
        // "." and ".." are refused wherever they appear, so even "a/../a/x", which would stay
        // inside, is refused.
        if (segment.isEmpty() || segment == "." || segment == "..") {
            return QStringLiteral("empty, . or .. segment in an entry name");
        }
    }
    // Only the first segment is tested, so "X/anything" is judged by whether X is a kept top-level
    // entry.
    if (isProtectedInstallationEntry(name.section(QLatin1Char('/'), 0, 0))) {
        return QStringLiteral("entry would replace a kept part of the installation");
    }
    return QString();
}

}  // namespace

ArchiveCheck checkUpdateArchive(QIODevice& archive)
{
    const qint64 size = archive.size();
    if (size < kEndOfDirectorySize) {
        return refuse(QStringLiteral("too short for a zip archive"));
    }
    // Example: a 1000-byte archive is read whole; a 10 MB one has only its last 65557 bytes read.
    const qint64 tailSize = qMin<qint64>(size, kEndOfDirectorySize + kMaxCommentSize);
    if (!archive.seek(size - tailSize)) {
        return refuse(QStringLiteral("unreadable"));
    }
    const QByteArray tail = archive.read(tailSize);
    if (tail.size() != tailSize) {
        return refuse(QStringLiteral("unreadable"));
    }

    // The end record is the last one whose comment reaches exactly to the end.
    qint64 end = -1;
    // Scanning backwards finds the last match. Example: in a 100-byte tail ending in a 10-byte
    // comment, the record at 68 matches because 68 + 22 + 10 = 100.
    for (qint64 at = tailSize - kEndOfDirectorySize; at >= 0; at--) {
        const char* p = tail.constData() + at;
        if (le32(p) == kEndOfDirectorySignature &&
            at + kEndOfDirectorySize + le16(p + 20) == tailSize) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        return refuse(QStringLiteral("no end of central directory"));
    }
    const char* eocd = tail.constData() + end;
    const quint16 disk = le16(eocd + 4);
    const quint16 directoryDisk = le16(eocd + 6);
    const quint16 entriesHere = le16(eocd + 8);
    const quint16 entryCount = le16(eocd + 10);
    const quint32 directorySize = le32(eocd + 12);
    const quint32 directoryOffset = le32(eocd + 16);
    // Update packages are small single-volume archives; anything else
    // (split or zip64) is refused rather than half understood.
    if (disk != 0 || directoryDisk != 0 || entriesHere != entryCount || entryCount == 0xffff ||
        directorySize == 0xffffffff || directoryOffset == 0xffffffff) {
        return refuse(QStringLiteral("multi-volume or zip64 archive"));
    }
    // Position of the end record in the whole archive; the directory must end at or before it.
    // Example: with endOffset 4970, offset 4000 with size 970 fits, size 971 is refused.
    const qint64 endOffset = size - tailSize + end;
    // The offset is widened to qint64 before adding, so the sum of two 32-bit fields cannot wrap.
    if (qint64(directoryOffset) + directorySize > endOffset) {
        return refuse(QStringLiteral("central directory outside the archive"));
    }
    if (!archive.seek(directoryOffset)) {
        return refuse(QStringLiteral("unreadable"));
    }
    const QByteArray directory = archive.read(directorySize);
    if (directory.size() != qint64(directorySize)) {
        return refuse(QStringLiteral("unreadable"));
    }

    ArchiveCheck check;
    // Case-folded names already seen; a directory "Docs/" and a file "docs" collide too, since the
    // trailing slash is dropped before comparing.
    QSet<QString> seen;
    qint64 at = 0;
    // Walks exactly entryCount records from offset 0; bytes after the last counted entry are not
    // examined.
    for (int i = 0; i < entryCount; i++) {
        // Each entry's fixed 46-byte header must fit before any of its fields is read.
        if (at + kDirectoryEntrySize > directory.size()) {
            return refuse(QStringLiteral("truncated central directory"));
        }
        const char* p = directory.constData() + at;
        if (le32(p) != kDirectoryEntrySignature) {
            return refuse(QStringLiteral("bad central directory entry"));
        }
        const int madeByHost = static_cast<unsigned char>(p[5]);
        const quint16 flags = le16(p + 8);
        const quint32 uncompressed = le32(p + 24);
        const quint16 nameLength = le16(p + 28);
        const quint16 extraLength = le16(p + 30);
        const quint16 commentLength = le16(p + 32);
        const quint32 externalAttributes = le32(p + 38);
        // Summed in qint64 from 16-bit lengths, so it cannot overflow; it is checked against the
        // buffer before the name is sliced.
        const qint64 next = at + kDirectoryEntrySize + nameLength + extraLength + commentLength;
        if (next > directory.size()) {
            return refuse(QStringLiteral("truncated central directory"));
        }
        // An all-ones size means the real one sits in a zip64 extra field, which this check does
        // not read.
        if (uncompressed == 0xffffffff) {
            return refuse(QStringLiteral("multi-volume or zip64 archive"));
        }
        if ((flags & (kEncryptedFlag | kStrongEncryptionFlag)) != 0) {
            return refuse(QStringLiteral("encrypted entry"));
        }
        // unzip makes a symbolic link of an entry whose upper attribute bits
        // say so not only for Unix but for other hosts too (FAT, VMS, Atari,
        // BeOS, AtheOS): a link is refused whoever made the entry.
        const quint32 type = (externalAttributes >> 16) & kUnixTypeMask;
        // A link is refused from any host; other non-regular types only when the host is Unix. A
        // type of 0 passes for every host.
        if (type == kUnixSymbolicLink || (madeByHost == kUnixHost && type != 0 &&
                                          type != kUnixRegularFile && type != kUnixDirectory)) {
            return refuse(QStringLiteral("link or device entry"));
        }
        const QByteArray raw = directory.mid(at + kDirectoryEntrySize, nameLength);
        // Bit 11 of the flags marks a UTF-8 name; any other name is decoded as Latin-1.
        const QString name =
            (flags & kUtf8NamesFlag) != 0 ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
        const QString problem = nameProblem(raw, name);
        if (!problem.isEmpty()) {
            return refuse(problem);
        }
        // Names differing only in case would land on one file where names are case-insensitive, so
        // they are refused everywhere.
        QString key = name.toCaseFolded();
        if (key.endsWith(QLatin1Char('/'))) {
            key.chop(1);
        }
        if (seen.contains(key)) {
            return refuse(QStringLiteral("entry names that differ only in case"));
        }
        seen.insert(key);
        // Each addition is below 2^32 and there are fewer than 65535 entries, so the quint64 sum
        // cannot overflow.
        check.uncompressedBytes += uncompressed;
        check.entries++;
        at = next;
    }
    // Reached only after every counted entry has passed every test.
    check.acceptable = true;
    return check;
}
