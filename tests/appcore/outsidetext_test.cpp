// Outside text made safe for one log or terminal line: what is escaped, what
// stays, and where and how a long value is cut.
#include "logging/outsidetext.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

TEST(OutsideText, ControlsAndDirectionCharactersAreEscaped)
{
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"plain text stays", QStringLiteral("Steam Big Picture"), QStringLiteral("Steam Big Picture")},
        {"non-Latin text stays", QStringLiteral("\u6e38\u620f \u00e9t\u00e9 \U0001F3AE"),
         QStringLiteral("\u6e38\u620f \u00e9t\u00e9 \U0001F3AE")},
        {"a backslash stays", QStringLiteral("C:\\Games"), QStringLiteral("C:\\Games")},
        {"line feed", QStringLiteral("a\nb"), QStringLiteral("a\\nb")},
        {"carriage return", QStringLiteral("a\rb"), QStringLiteral("a\\rb")},
        {"tab", QStringLiteral("a\tb"), QStringLiteral("a\\tb")},
        {"escape and bell", QStringLiteral("\x1b[31mred\x07"), QStringLiteral("\\x1b[31mred\\x07")},
        {"NUL and DEL", QString(QChar(0)) + QStringLiteral("x\x7f"), QStringLiteral("\\x00x\\x7f")},
        {"C1 CSI", QStringLiteral("a\u009b2Jb"), QStringLiteral("a\\u009b2Jb")},
        {"next line (C1)", QStringLiteral("a\u0085b"), QStringLiteral("a\\u0085b")},
        {"right-to-left override", QStringLiteral("gpj.\u202eexe"), QStringLiteral("gpj.\\u202eexe")},
        {"direction marks", QStringLiteral("\u200e\u200f\u061c"), QStringLiteral("\\u200e\\u200f\\u061c")},
        {"embeddings and pop", QStringLiteral("\u202a\u202b\u202c\u202d"),
         QStringLiteral("\\u202a\\u202b\\u202c\\u202d")},
        {"isolates", QStringLiteral("\u2066\u2067\u2068\u2069"), QStringLiteral("\\u2066\\u2067\\u2068\\u2069")},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029"), QStringLiteral("a\\u2028b\\u2029")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineSafeText(c.text).toStdString(), c.expected.toStdString()) << c.name;
        EXPECT_EQ(lineSafeText(c.text.toUtf8()).toStdString(), c.expected.toStdString()) << c.name << " (UTF-8)";
    }
}

TEST(OutsideText, LongValuesAreCutWithTheirFullLength)
{
    // The 17-character prefix plus 2000017 letters gives 2000034 characters, far past
    // kLogValueLength, so the suffix proves that the full original length is reported and not the
    // kept length.
    const QString address = QStringLiteral("http://127.0.0.1/") + QString(2000017, QLatin1Char('a'));
    ASSERT_EQ(address.size(), 2000034);
    const QString cut = lineSafeText(address);
    EXPECT_EQ(cut, address.left(kLogValueLength) + QStringLiteral("\u2026 (2000034 characters)"));

    const QByteArray bytes = address.toUtf8();
    // For the byte overload the suffix counts bytes; every character here is ASCII, so the byte
    // count equals the character count of the QString case.
    EXPECT_EQ(lineSafeText(bytes), address.left(kLogValueLength) + QStringLiteral("\u2026 (2000034 bytes)"));

    // At the limit nothing is cut; a negative limit cuts nothing.
    EXPECT_EQ(lineSafeText(address.left(kLogValueLength)), address.left(kLogValueLength));
    // With -1 as the limit nothing is cut, so all 2000034 characters come back with no suffix.
    EXPECT_EQ(lineSafeText(address, -1).size(), address.size());

    // Never half of a surrogate pair, and escapes are whole.
    const QString emoji = QStringLiteral("ab\U0001F3AE");
    // The emoji takes two UTF-16 units, so the string has 4; a limit of 3 would split the pair, so
    // the cut falls back to 2 units while the suffix still reports 4.
    EXPECT_EQ(lineSafeText(emoji, 3), QStringLiteral("ab\u2026 (4 characters)"));
    // Each line feed becomes a two-character escape, yet a limit of 2 keeps two whole escapes
    // (four output characters), so the limit counts input characters, not escaped output.
    EXPECT_EQ(lineSafeText(QStringLiteral("\n\n\n"), 2), QStringLiteral("\\n\\n\u2026 (3 characters)"));
    // Multi-byte UTF-8 cut in bytes counts the bytes.
    const QByteArray wide = QString(600, QChar(0x3042)).toUtf8();
    // 600 characters of 3 UTF-8 bytes each make 1800 bytes; the kept part is kLogValueLength whole
    // decoded characters, never a partial sequence, while the suffix reports the byte length.
    EXPECT_EQ(lineSafeText(wide), QString(kLogValueLength, QChar(0x3042)) + QStringLiteral("\u2026 (1800 bytes)"));
}
