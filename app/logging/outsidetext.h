// Text from outside the program (a host's reply, the clipboard helper's
// messages, an address the user pasted) made safe for one line of a log or a
// terminal: whatever it holds, it cannot end the line, forge another one,
// move the cursor, reorder what follows it, or fill the log.
#pragma once

#include <QString>
#include <QStringView>

// The most UTF-16 units of one outside value a log line keeps.
constexpr qsizetype kLogValueLength = 512;

// The text with every control character (C0, DEL, C1), the line and
// paragraph separators and every bidirectional mark, embedding, override and
// isolate written as a visible escape ("\n", "\r", "\t", "\x1b", "\u202e"),
// and, when longer than maxLength units, cut there (never inside a surrogate
// pair) with a note of its full length: "… (2000034 characters)". A
// negative maxLength keeps the whole text.
QString lineSafeText(QStringView text, qsizetype maxLength = kLogValueLength);
// The same for bytes read as UTF-8 (undecodable bytes become U+FFFD).
QString lineSafeText(const QByteArray& utf8, qsizetype maxLength = kLogValueLength);
