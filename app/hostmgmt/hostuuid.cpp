/*
 * Keeps a host uuid from naming any folder but its own: only hex digits and dashes pass, so dots
 * and slashes never reach the box-art path.
 */
#include "hostmgmt/hostuuid.h"

#include "paths/apppaths.h"

#include <QDebug>
#include <QDir>

bool isWellFormedHostUuid(const QString& uuid)
{
    if (uuid.isEmpty()) {
        return false;
    }
    for (const QChar c : uuid) {
        const char16_t u = c.unicode();
        // Each character is checked on its own, so both letter cases pass and dashes may stand
        // anywhere, as in "--".
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex && u != '-') {
            return false;
        }
    }
    return true;
}

QString boxArtFolderForHost(const QString& uuid)
{
    if (!isWellFormedHostUuid(uuid)) {
        qWarning() << "Host uuid is not usable as a folder name; no box-art folder for it:" << uuid;
        return QString();
    }
    return QDir(AppPaths::boxArtCacheDirectory()).filePath(uuid);
}
