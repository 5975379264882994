/*
 * Builds and parses the string ids of the remote tree's items, normalises relative paths, and
 * turns a shared folder into its tree item. Mapping ids and paths go into ids as unpadded
 * base64url, and a lenient hand-written decoder reads them back. parseItemId checks the prefix,
 * decodes, normalises the path again, and returns Invalid for anything it cannot use.
 */
#include "bridging/filemapping/filemappingtypes.h"

#include <QCoreApplication>

namespace FileMapping {

namespace {

const QString kRootId = QStringLiteral("root");
const QString kMappingPrefix = QStringLiteral("mapping:");
const QString kNodePrefix = QStringLiteral("node:");

QString encodeIdPart(const QString& text)
{
    // Base64 output is ASCII, so Latin-1 is lossless. Example: "a" (0x61) gives "YQ", with the
    // padding omitted.
    return QString::fromLatin1(
        text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

int base64UrlValue(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '-') {
        return 62;
    }
    if (c == '_') {
        return 63;
    }
    return -1;
}

}  // namespace

QString rootItemId()
{
    return kRootId;
}

QString mappingItemId(const QString& mappingId)
{
    return kMappingPrefix + encodeIdPart(mappingId);
}

QString nodeItemId(const QString& mappingId, const QString& path)
{
    return kNodePrefix + encodeIdPart(mappingId) + QLatin1Char(':') +
           encodeIdPart(normalizeRelativePath(path));
}

bool decodeIdPart(const QString& part, QString* text)
{
    const QByteArray encoded = part.toLatin1();
    QByteArray decoded;
    // Every 4 characters give 3 bytes. The extra 1 covers a short last group.
    decoded.reserve(encoded.size() * 3 / 4 + 1);
    quint32 bits = 0;
    int bitCount = 0;
    for (const char c : encoded) {
        const int value = base64UrlValue(c);
        if (value < 0) {
            continue;
        }
        // At most 13 bits are pending at once, so 32 bits never lose needed ones. "YQ": 24, then
        // 24<<6|16 = 1552 with 12 bits; 1552>>4 = 97 = 'a', and the 4 leftover bits are dropped.
        bits = (bits << 6) | static_cast<quint32>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            decoded.append(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    if (text != nullptr) {
        *text = QString::fromUtf8(decoded);
    }
    // Decoding never fails. Callers judge the result by whether the decoded text is empty.
    return true;
}

ParsedItemId parseItemId(const QString& itemId)
{
    ParsedItemId parsed;
    if (itemId == kRootId) {
        parsed.kind = ItemIdKind::Root;
        return parsed;
    }
    if (itemId.startsWith(kMappingPrefix)) {
        QString mappingId;
        // "mapping:" with nothing, or nothing decodable, after it is Invalid.
        if (decodeIdPart(itemId.mid(kMappingPrefix.size()), &mappingId) && !mappingId.isEmpty()) {
            parsed.kind = ItemIdKind::Mapping;
            parsed.mappingId = mappingId;
        }
        return parsed;
    }
    if (itemId.startsWith(kNodePrefix)) {
        // Encoded parts contain no ':', so a well-formed id gives exactly 3 parts. "node:a:b:c"
        // gives 4 and is Invalid.
        const QStringList parts = itemId.split(QLatin1Char(':'));
        QString mappingId;
        QString path;
        if (parts.size() != 3 || !decodeIdPart(parts[1], &mappingId) ||
            !decodeIdPart(parts[2], &path)) {
            return parsed;
        }
        // The decoded path is normalised again. A ".." makes it empty and so Invalid, and an empty
        // path is refused because a shared folder is named by its mapping id.
        path = normalizeRelativePath(path);
        if (mappingId.isEmpty() || path.isEmpty()) {
            return parsed;
        }
        parsed.kind = ItemIdKind::Node;
        parsed.mappingId = mappingId;
        parsed.path = path;
    }
    return parsed;
}

QString normalizeRelativePath(const QString& path)
{
    QString slashed = path;
    // "/a\\.\\b//" gives "a/b". "a/../b" gives "".
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList segments = slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString& segment : segments) {
        if (segment == QLatin1String("..")) {
            return QString();
        }
        if (segment != QLatin1String(".")) {
            kept.append(segment);
        }
    }
    return kept.join(QLatin1Char('/'));
}

Item mappingToItem(const Mapping& mapping)
{
    Item item;
    item.id = mappingItemId(mapping.id);
    // A mapping item is always a directory under the root, with an empty path.
    item.parentId = kRootId;
    item.name = mapping.name.isEmpty() ? mapping.id : mapping.name;
    item.mappingId = mapping.id;
    item.isDirectory = true;
    return item;
}

Error invalidItemIdError(const QString& itemId)
{
    return Error(NotFound,
                 QCoreApplication::translate("FileMapping", "Invalid file mapping VFS item id: %1")
                     .arg(itemId));
}

}  // namespace FileMapping
