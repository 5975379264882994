/*
 * Loads the reviewed-picture list from JSON into two hash tables, one per kind, mapping raw MD5 to
 * id. parse checks the top object, then each kind through parseKind, and stores nothing unless
 * both kinds pass. instance builds the shared index once from the program resource. contains and
 * ids answer lookups for the downloader.
 */
#include "backgrounds/pipwreviewindex.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

const QStringList backgroundImageExtensions = {
    QStringLiteral("webp"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
    QStringLiteral("avif"), QStringLiteral("gif"), QStringLiteral("bmp")};

namespace {

// Order matches m_Kinds: index 0 is "pc", 1 is "phone".
const char* const kKindNames[2] = {"pc", "phone"};

bool hasExactlyMembers(const QJsonObject& object, const QStringList& names)
{
    // Both key lists are sorted and compared, so a missing member or any extra member fails.
    QStringList keys = object.keys();
    QStringList expected = names;
    keys.sort();
    expected.sort();
    return keys == expected;
}

// Fills one kind's hash from its array; false on the first entry that
// breaks a rule.
bool parseKind(const QJsonValue& value, const QString& kind, QHash<QByteArray, QString>& hash)
{
    // An empty array for a kind is refused, so a loaded index always has at least one picture of
    // each kind.
    if (!value.isArray() || value.toArray().isEmpty()) {
        return false;
    }
    // Built per kind. For "phone" it accepts "image-phone-12.webp" and captures "webp", which must
    // then be a known extension in any letter case.
    const QRegularExpression idPattern(QStringLiteral("^image-") + kind +
                                       QStringLiteral("-[0-9]+\\.([a-zA-Z0-9]+)$"));
    // Only lower-case hex of exactly 32 digits is accepted.
    static const QRegularExpression md5Pattern(QStringLiteral("^[0-9a-f]{32}$"));
    QSet<QString> seenIds;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject()) {
            return false;
        }
        const QJsonObject entry = element.toObject();
        if (!hasExactlyMembers(entry, {QStringLiteral("id"), QStringLiteral("md5")})) {
            return false;
        }
        const QJsonValue idValue = entry.value(QStringLiteral("id"));
        const QJsonValue md5Value = entry.value(QStringLiteral("md5"));
        if (!idValue.isString() || !md5Value.isString()) {
            return false;
        }
        const QString id = idValue.toString();
        const QString md5 = md5Value.toString();
        const QRegularExpressionMatch match = idPattern.match(id);
        if (!match.hasMatch() || !backgroundImageExtensions.contains(match.captured(1).toLower())) {
            return false;
        }
        // The same id twice breaks the document, while the same MD5 under different ids is
        // allowed.
        if (!md5Pattern.match(md5).hasMatch() || seenIds.contains(id)) {
            return false;
        }
        seenIds.insert(id);
        const QByteArray raw = QByteArray::fromHex(md5.toLatin1());
        auto existing = hash.find(raw);
        if (existing == hash.end()) {
            hash.insert(raw, id);
        }
        else if (id < existing.value()) {
            existing.value() = id;
        }
    }
    return true;
}

}  // namespace

const PipwReviewIndex& PipwReviewIndex::instance()
{
    // The function-local static is built once, on first call.
    static const PipwReviewIndex index = [] {
        PipwReviewIndex built;
        QFile file(QStringLiteral(":/res/backgrounds/pipw_review_index.json"));
        built.parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        return built;
    }();
    return index;
}

void PipwReviewIndex::parse(const QByteArray& document)
{
    // Cleared first, so every early return below leaves the index empty and not loaded.
    m_Loaded = false;
    m_Kinds[0].clear();
    m_Kinds[1].clear();

    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        return;
    }
    const QJsonObject top = json.object();
    if (!hasExactlyMembers(top, {QStringLiteral("pc"), QStringLiteral("phone")})) {
        return;
    }
    QHash<QByteArray, QString> kinds[2];
    for (int kind = 0; kind < 2; ++kind) {
        const QString name = QString::fromLatin1(kKindNames[kind]);
        if (!parseKind(top.value(name), name, kinds[kind])) {
            return;
        }
    }
    // Committed only after both kinds parsed, which makes the replacement all or nothing.
    m_Kinds[0] = std::move(kinds[0]);
    m_Kinds[1] = std::move(kinds[1]);
    m_Loaded = true;
}

bool PipwReviewIndex::contains(const QByteArray& rawMd5, bool phone) const
{
    return m_Loaded && m_Kinds[phone ? 1 : 0].contains(rawMd5);
}

QStringList PipwReviewIndex::ids(bool phone) const
{
    return m_Kinds[phone ? 1 : 0].values();
}
