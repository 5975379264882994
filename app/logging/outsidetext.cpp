#include "logging/outsidetext.h"

#include <QByteArray>

namespace {

// Characters that change how the rest of a line reads: controls end or
// rewrite it, the separators end it for many viewers, and the direction
// formatting characters reorder what follows.
bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscape(QString& out, char16_t c)
{
    switch (c) {
    case u'\n': out += QLatin1String("\\n"); return;
    case u'\r': out += QLatin1String("\\r"); return;
    case u'\t': out += QLatin1String("\\t"); return;
    default: break;
    }
    if (c < 0x80) {
        out += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
    }
    else {
        out += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    }
}

// Escapes the first maxLength units (all when negative) and notes the full
// length, in the unit given, when anything was left out.
QString escapeAndCut(QStringView text, qsizetype maxLength, qsizetype fullLength, const char* unit)
{
    qsizetype keep = text.size();
    if (maxLength >= 0 && keep > maxLength) {
        keep = maxLength;
        if (keep > 0 && text.at(keep - 1).isHighSurrogate()) {
            keep--;
        }
    }
    QString out;
    out.reserve(keep + 32);
    for (qsizetype i = 0; i < keep; i++) {
        const char16_t c = text.at(i).unicode();
        if (needsEscape(c)) {
            appendEscape(out, c);
        }
        else {
            out += QChar(c);
        }
    }
    if (keep < text.size() || fullLength > text.size()) {
        out += QStringLiteral("\u2026 (%1 %2)").arg(fullLength).arg(QLatin1String(unit));
    }
    return out;
}

}  // namespace

QString lineSafeText(QStringView text, qsizetype maxLength)
{
    return escapeAndCut(text, maxLength, text.size(), "characters");
}

QString lineSafeText(const QByteArray& utf8, qsizetype maxLength)
{
    // Only what can be kept is decoded, so a huge value costs no huge copy:
    // a UTF-16 unit takes at most three bytes of UTF-8.
    if (maxLength >= 0 && utf8.size() > maxLength * 3) {
        const QString head = QString::fromUtf8(utf8.left(maxLength * 3));
        return escapeAndCut(head, maxLength, utf8.size(), "bytes");
    }
    const QString text = QString::fromUtf8(utf8);
    if (maxLength >= 0 && text.size() > maxLength) {
        return escapeAndCut(text, maxLength, utf8.size(), "bytes");
    }
    return escapeAndCut(text, maxLength, text.size(), "characters");
}
