// Strict parsing and comparison of dotted version numbers, shared by the host
// version gate and the update checker.
#pragma once

#include <QString>
#include <QVersionNumber>

// The version, or an empty one when the trimmed text is not only a dotted number.
QVersionNumber parseVersionStrict(const QString& text);

// Negative, zero or positive as a is lower than, equal to or higher than b;
// trailing zero segments do not count (7.1.431.0 equals 7.1.431).
int compareVersions(const QVersionNumber& a, const QVersionNumber& b);
