/*
 * Builds the address and app value types: an endpoint from host text or a parsed address, its
 * printable form, and an app read from the current settings array element.
 */
#include "hostcomm/nvaddress.h"

#include <QAbstractSocket>
#include <QSettings>

NvEndpoint::NvEndpoint(const QString& host, quint16 port) : host(host), port(port) {}

NvEndpoint::NvEndpoint(const QHostAddress& address, quint16 port)
    : host(address.toString()), port(port)
{
}

QString NvEndpoint::toString() const
{
    if (host.isEmpty()) {
        return QStringLiteral("<NULL>");
    }

    QHostAddress address;
    // Only host text that parses as an IPv6 literal is bracketed, so "fe80::1" on 47989 prints
    // "[fe80::1]:47989" while names and IPv4 print bare.
    if (address.setAddress(host) && address.protocol() == QAbstractSocket::IPv6Protocol) {
        return QStringLiteral("[%1]:%2").arg(host).arg(port);
    }
    return QStringLiteral("%1:%2").arg(host).arg(port);
}

NvApp::NvApp(QSettings& settings)
{
    name = settings.value(QStringLiteral("name")).toString();
    id = settings.value(QStringLiteral("id")).toInt();
    hdrSupported = settings.value(QStringLiteral("hdr")).toBool();
    appCollectorGame = settings.value(QStringLiteral("appcollector")).toBool();
    hidden = settings.value(QStringLiteral("hidden")).toBool();
    directLaunch = settings.value(QStringLiteral("directlaunch")).toBool();
}
