// Value types for what a host offers: one address, one app, one display mode.
#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QString>

class QSettings;

// One address of a host. An IPv6 literal is held without brackets.
class NvEndpoint
{
public:
    NvEndpoint() = default;
    NvEndpoint(const QString& host, quint16 port);
    NvEndpoint(const QHostAddress& address, quint16 port);

    bool isNull() const { return host.isEmpty(); }

    // "<NULL>" for no address, "[v6]:port" for IPv6 literals, "host:port" otherwise.
    QString toString() const;

    bool operator==(const NvEndpoint& other) const
    {
        return host == other.host && port == other.port;
    }
    bool operator!=(const NvEndpoint& other) const { return !(*this == other); }

    QString host;
    quint16 port = 0;
};

// One application a host can launch; hidden and directLaunch are the user's own flags.
class NvApp
{
public:
    NvApp() = default;
    // Reads the current element of a settings array opened by the caller.
    explicit NvApp(QSettings& settings);

    bool operator==(const NvApp& other) const
    {
        return id == other.id && name == other.name && hdrSupported == other.hdrSupported &&
               appCollectorGame == other.appCollectorGame && hidden == other.hidden &&
               directLaunch == other.directLaunch;
    }
    bool operator!=(const NvApp& other) const { return !(*this == other); }

    int id = 0;
    QString name;
    bool hdrSupported = false;
    bool appCollectorGame = false;
    bool hidden = false;
    bool directLaunch = false;
};

Q_DECLARE_METATYPE(NvApp)

// One display mode a host advertises.
struct NvScreenMode
{
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const NvScreenMode& other) const
    {
        return width == other.width && height == other.height && refreshRate == other.refreshRate;
    }
    bool operator!=(const NvScreenMode& other) const { return !(*this == other); }
};
