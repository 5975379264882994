// One launch or resume of an app on a host, as a stream. The interface makes
// it from a host or app row and hands it to the stream page, which owns it.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QObject>
#include <QString>

#include <optional>

class NvComputer;
class StreamingPreferences;

class Session : public QObject
{
    Q_OBJECT

public:
    // Starts nothing yet. A null preferences means the process-wide ones.
    // displayId is empty for none; virtualDisplayRequest unset leaves the
    // virtual-display choice to the host.
    Session(NvComputer* computer, NvApp app, StreamingPreferences* preferences = nullptr,
            QString displayId = QString(),
            std::optional<bool> virtualDisplayRequest = std::nullopt);
    ~Session() override;

    NvComputer* computer() const { return m_Computer; }
    const NvApp& app() const { return m_App; }
    StreamingPreferences* preferences() const { return m_Preferences; }
    const QString& displayId() const { return m_DisplayId; }
    const std::optional<bool>& virtualDisplayRequest() const { return m_VirtualDisplayRequest; }

private:
    NvComputer* m_Computer;
    NvApp m_App;
    StreamingPreferences* m_Preferences;
    QString m_DisplayId;
    std::optional<bool> m_VirtualDisplayRequest;
};
