// The launch plan of one session: the stream parameters drawn from the
// preferences, the video formats ordered by what the host and this PC
// decode, the launch checks with their warnings, and the core's callback
// tables. The session makes it with what it borrows and reads the plan when
// it starts the connection. Main thread, except that the connection start
// completes the configuration on its own thread, while the main thread does
// not run the loop's passes.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <zrcore.h>

#include <functional>

class LaunchProbes;
class NvComputer;
class StreamingPreferences;

class StreamLaunchPlan
{
    // The texts keep the session's translation context.
    Q_DECLARE_TR_FUNCTIONS(Session)

public:
    struct Context
    {
        StreamingPreferences* preferences = nullptr;
        NvComputer* computer = nullptr;
        const NvApp* app = nullptr;
        // A launch warning, in the order the checks meet them.
        std::function<void(const QString& text)> warning;
        // The reason the stream cannot start.
        std::function<void(const QString& text)> blockingError;
    };

    explicit StreamLaunchPlan(Context context);

    // The stream parameters of the preferences: size, rates, keys, audio.
    // False when no random keys could be had.
    bool prepareStreamParameters();
    // Orders the formats and runs the launch checks; on success the stream
    // offers the most preferred format left.
    bool planLaunch(LaunchProbes& probes);
    // Orders the supported formats by the preferences and what the probes
    // say this PC decodes; sets the stream's HDR mode.
    void orderVideoFormats(LaunchProbes& probes);
    // The launch checks in their fixed order. False for a blocking problem,
    // after reporting it as the blocking error.
    bool validateLaunch(LaunchProbes& probes);

    STREAM_CONFIGURATION& config() { return m_Config; }
    const STREAM_CONFIGURATION& config() const { return m_Config; }
    DECODER_RENDERER_CALLBACKS& videoCallbacks() { return m_VideoCallbacks; }
    const DECODER_RENDERER_CALLBACKS& videoCallbacks() const { return m_VideoCallbacks; }
    AUDIO_RENDERER_CALLBACKS& audioCallbacks() { return m_AudioCallbacks; }
    // The formats the stream may use, most preferred first.
    const QList<int>& supportedVideoFormats() const { return m_SupportedVideoFormats; }

    // What the connection start copies from the host record under its read lock.
    struct HostLaunchSnapshot
    {
        QString address;
        QString appVersion;
        QString gfeVersion;
        int currentGameId = 0;
        int serverCodecModeSupport = 0;
    };
    // Takes the host's refreshed server information into the snapshot and the
    // record (under the record's write lock).
    static void checkHostCodecModeSupport(const QString& serverInfo, NvComputer* computer,
                                          HostLaunchSnapshot& snapshot, bool resume);

private:
    Context m_Context;
    STREAM_CONFIGURATION m_Config{};
    DECODER_RENDERER_CALLBACKS m_VideoCallbacks{};
    AUDIO_RENDERER_CALLBACKS m_AudioCallbacks{};
    QList<int> m_SupportedVideoFormats;
};
