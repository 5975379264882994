/*
 * Parsing accepts text only when the number consumes all of it; comparison normalizes both sides
 * first.
 */
#include "hostcomm/versioncompare.h"

QVersionNumber parseVersionStrict(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype suffixIndex = -1;
    QVersionNumber version = QVersionNumber::fromString(trimmed, &suffixIndex);
    // "7.1b" stops at index 3 of 4, so it yields an empty version.
    if (suffixIndex != trimmed.size()) {
        return QVersionNumber();
    }
    return version;
}

int compareVersions(const QVersionNumber& a, const QVersionNumber& b)
{
    return QVersionNumber::compare(a.normalized(), b.normalized());
}
