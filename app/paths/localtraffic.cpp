/*
 * Decides the local-only switch and whether a URL's host is this machine.
 */
#include "localtraffic.h"

#include <QHostAddress>
#include <QUrl>
#include <QtGlobal>

bool localTrafficOnly()
{
    bool ok = false;
    return qEnvironmentVariableIntValue("CORVANTIS_LOCAL_ONLY", &ok) != 0 && ok;
}

bool isAddressOnThisMachine(const QUrl& url)
{
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Any host name other than localhost parses to a null address, so it counts as remote.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
