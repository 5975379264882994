#pragma once

#include <QByteArray>
#include <QMap>

namespace QMdnsEngine {

// TXT attributes compared with a key standing alone ("key") kept apart from
// a key with an empty value ("key="), which QMap's == would call equal.
bool sameAttributes(const QMap<QByteArray, QByteArray>& a, const QMap<QByteArray, QByteArray>& b);

} // namespace QMdnsEngine
