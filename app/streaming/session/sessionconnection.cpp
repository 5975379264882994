// The connection start of a session: the host launches or resumes the app,
// the session learns what the host now reports, completes the stream
// parameters and starts the streaming core. Runs on "Async Conn Start".
#include "bridging/filemapping/hostfilessmoke.h"
#include "hostcomm/hostendpoint.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "settings/streamingpreferences.h"
#include "streaming/display/displaybrightness.h"
#include "streaming/features/base/sessionfeature.h"
#include "streaming/feedback/connectionfeedback.h"
#include "streaming/input/input.h"
#include "streaming/session/session.h"
#include "streaming/session/sessioncallbacks.h"

#include <QReadLocker>
#include <QWriteLocker>

#include <SDL.h>

namespace {

// Vendor servers only honour the game optimisation flag at a display mode
// they report themselves.
bool chooseGameOptimizations(NvComputer* computer, const STREAM_CONFIGURATION& config,
                             bool preferred)
{
    // Held for reading, so displayModes and nvidiaSoftware are read as one consistent view.
    QReadLocker locker(&computer->lock);
    if (!computer->nvidiaSoftware) {
        return preferred;
    }
    for (const NvScreenMode& mode : computer->displayModes) {
        if (mode.width == config.width && mode.height == config.height) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Found host supported resolution: %dx%d",
                        mode.width, mode.height);
            return preferred;
        }
    }
    // On vendor software with no exactly matching mode, the flag is forced off even when
    // preferred.
    return false;
}

bool manualBrightnessValid(double max, double min, double maxAverage)
{
    // Example: max 1000, min 0.005, average 400 is valid. An average of 1200 above max, or a min
    // above the average, is not.
    return max > 0 && min >= 0 && maxAverage > 0 && min <= maxAverage && maxAverage <= max;
}

}  // namespace

bool Session::startConnectionAsync()
{
    // Decided before launching, since it is passed to launchOrResume.
    const bool sops =
        chooseGameOptimizations(m_Computer, m_Launch.config(), m_Preferences->gameOptimizations);

    StreamLaunchPlan::HostLaunchSnapshot snapshot;
    const HostEndpoint endpoint = HostEndpoint::of(m_Computer);
    snapshot.address = endpoint.address.host;
    const bool vendorSoftware = endpoint.vendorSoftware;
    {
        // Copied under one read lock, so version, game id and codec support come from the same
        // state of the computer.
        QReadLocker locker(&m_Computer->lock);
        snapshot.appVersion = m_Computer->appVersion;
        snapshot.gfeVersion = m_Computer->gfeVersion;
        snapshot.currentGameId = m_Computer->currentGameId;
        snapshot.serverCodecModeSupport = static_cast<int>(m_Computer->serverCodecModeSupport);
    }
    // A running game on the host turns the request into a resume.
    const bool resume = snapshot.currentGameId != 0;
    const QString verb = resume ? QStringLiteral("resume") : QStringLiteral("launch");

    float maxBrightness = 0, minBrightness = 0, maxAverageBrightness = 0, sdrWhite = 0;
    // The display is queried only for HDR streams; otherwise all four values stay 0.
    if (m_Launch.config().hdrMode != 0) {
        const DisplayBrightness::Facts facts = DisplayBrightness::query(m_QtScreenName);
        maxBrightness = facts.max;
        minBrightness = facts.min;
        maxAverageBrightness = facts.maxFull;
        sdrWhite = facts.sdrWhite;
    }
    // Auto keeps the display's values. Manual replaces max, min and average only when valid. Any
    // other mode zeroes those three. sdrWhite comes from the display in every mode.
    switch (m_Preferences->hdrBrightnessMode) {
    case StreamingPreferences::HBM_AUTO: break;
    case StreamingPreferences::HBM_MANUAL:
        if (manualBrightnessValid(m_Preferences->hdrMaxBrightness, m_Preferences->hdrMinBrightness,
                                  m_Preferences->hdrMaxAverageBrightness)) {
            maxBrightness = static_cast<float>(m_Preferences->hdrMaxBrightness);
            minBrightness = static_cast<float>(m_Preferences->hdrMinBrightness);
            maxAverageBrightness = static_cast<float>(m_Preferences->hdrMaxAverageBrightness);
        }
        else {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Ignoring invalid manual HDR brightness profile: max=%.3f, min=%.6f, "
                        "maxAverage=%.3f",
                        m_Preferences->hdrMaxBrightness, m_Preferences->hdrMinBrightness,
                        m_Preferences->hdrMaxAverageBrightness);
            maxBrightness = minBrightness = maxAverageBrightness = 0;
        }
        break;
    default: maxBrightness = minBrightness = maxAverageBrightness = 0; break;
    }
    m_SdrBrightness = sdrWhite;

    LaunchDisplayParams display;
    display.remoteResolution = m_Preferences->remoteResolution;
    display.remoteResolutionWidth = m_Preferences->remoteResolutionWidth;
    display.remoteResolutionHeight = m_Preferences->remoteResolutionHeight;
    display.remoteFps = m_Preferences->remoteFps;
    display.remoteFpsRate = m_Preferences->remoteFpsRate;
    display.width = m_Preferences->width;
    display.height = m_Preferences->height;
    display.maxBrightness = maxBrightness;
    display.minBrightness = minBrightness;
    display.maxAverageBrightness = maxAverageBrightness;
    display.sdrBrightness = sdrWhite;

    NvHTTP http(m_Computer);
    // The attempt's canceller can abort the host requests made through this object.
    http.setCanceller(m_AttemptCanceller);
    QString rtspSessionUrl;
    // Without an input handler, no gamepads are reported to the host.
    const int gamepadMask = m_InputHandler ? m_InputHandler->getAttachedGamepadMask() : 0;
    try {
        http.launchOrResume(verb, vendorSoftware, m_App.id, &m_Launch.config(), sops,
                            m_Preferences->playAudioOnHost, gamepadMask,
                            !m_Preferences->multiController, rtspSessionUrl,
                            static_cast<int>(m_Preferences->screenCombinationMode),
                            m_VirtualDisplayRequest, m_DisplayId, display);
    }
    catch (const GfeHttpResponseException& e) {
        // Records whether the error was specifically that the app no longer runs.
        m_AppNoLongerRunning = dynamic_cast<const AppNotRunningException*>(&e) != nullptr;
        if (!m_Reconnecting && !m_EndRequested) {
            emit displayLaunchError(tr("Host returned error: %1").arg(e.describe()));
        }
        return false;
    }
    catch (const QtNetworkReplyException& e) {
        // A start ended on purpose failed nothing.
        if (!m_Reconnecting && !m_EndRequested) {
            emit displayLaunchError(QString::fromUtf8(e.what()));
        }
        return false;
    }

    try {
        // A failed refresh is only logged; the start goes on with the snapshot taken before the
        // launch.
        const QString serverInfo = http.fetchServerInfo(NvHTTP::Error);
        StreamLaunchPlan::checkHostCodecModeSupport(serverInfo, m_Computer, snapshot, resume);
    }
    catch (const HostRequestException& e) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to refresh server info after %s: %s",
                    qPrintable(verb), e.what());
    }

    // These byte arrays own the strings that serverInformation points into, so they must stay
    // alive until ZrStartConnection returns.
    const QByteArray address = snapshot.address.toUtf8();
    const QByteArray appVersion = snapshot.appVersion.toUtf8();
    const QByteArray gfeVersion = snapshot.gfeVersion.toUtf8();
    const QByteArray sessionUrl = rtspSessionUrl.toUtf8();
    SERVER_INFORMATION serverInformation{};
    serverInformation.address = address.constData();
    serverInformation.appVersion = appVersion.constData();
    // Empty strings are passed as null rather than as empty.
    serverInformation.gfeVersion = gfeVersion.isEmpty() ? nullptr : gfeVersion.constData();
    serverInformation.rtspSessionUrl = sessionUrl.isEmpty() ? nullptr : sessionUrl.constData();
    serverInformation.serverCodecModeSupport =
        static_cast<uint32_t>(snapshot.serverCodecModeSupport);

    // A custom packet size forces local streaming and skips the reachability probe.
    if (m_Preferences->packetSize != 0) {
        m_Launch.config().packetSize = m_Preferences->packetSize;
        m_Launch.config().streamingRemotely = STREAM_LOCAL;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using custom packet size: %d bytes",
                    m_Preferences->packetSize);
    }
    else {
        // Default 1392 bytes. A VPN path lowers it to 1024 and marks the stream remote; anything
        // but LAN or VPN leaves the choice to the core.
        m_Launch.config().packetSize = 1392;
        switch (m_Computer->probeReachability()) {
        case NvComputer::Reachability::Lan:
            m_Launch.config().streamingRemotely = STREAM_LOCAL;
            break;
        case NvComputer::Reachability::Vpn:
            m_Launch.config().packetSize = 1024;
            m_Launch.config().streamingRemotely = STREAM_REMOTE;
            break;
        default: m_Launch.config().streamingRemotely = STREAM_AUTO; break;
        }
    }

    // A 4:4:4 default bitrate is too high once the stream fell back to 4:2:0.
    if (m_Preferences->enableYUV444 &&
        (m_Launch.config().supportedVideoFormats & VIDEO_FORMAT_MASK_YUV444) == 0 &&
        m_Launch.config().bitrate ==
            StreamingPreferences::getDefaultBitrate(
                m_Launch.config().width, m_Launch.config().height, m_Launch.config().fps, true)) {
        m_Launch.config().bitrate = StreamingPreferences::getDefaultBitrate(
            m_Launch.config().width, m_Launch.config().height, m_Launch.config().fps, false);
    }

    // An attempt whose reconnect window ran out while it asked the host
    // must not start the streaming core.
    if (m_AttemptCanceller != nullptr && m_AttemptCanceller->isCancelled()) {
        return false;
    }
    // A core start failure returns false without emitting a launch error here.
    if (ZrStartConnection(&serverInformation, &m_Launch.config(), &SessionCallbacks::listener(),
                          &m_Launch.videoCallbacks(), &m_Launch.audioCallbacks(), nullptr, 0,
                          nullptr, 0) != 0) {
        return false;
    }

    if (m_InputHandler) {
        // The host is told who draws the cursor from the first moment. A host that does not
        // support the mode is not warned about.
        const int rc =
            ZrSendLocalCursorMode(m_InputHandler->localCursorMode() ? LOCAL_CURSOR_MODE_CLIENT_DRAWS
                                                                    : LOCAL_CURSOR_MODE_HOST_DRAWS);
        if (rc != CONTROL_SEND_OK && rc != CONTROL_SEND_UNSUPPORTED) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to set initial local cursor mode: %d",
                        rc);
        }
    }

    // Emitted only after the core started and the cursor mode was sent.
    emit connectionStarted();

    // Feature hooks run after connectionStarted is emitted.
    FileMappingUx::startFileMappingSmokeTest(HostEndpoint::of(m_Computer));
    walkFeatures(&SessionFeature::onConnectionStarted);
    return true;
}

void Session::showConnectionStatus(int connectionStatus)
{
    // The gamepad-mouse notice owns the status overlay while it shows.
    if (!m_Preferences->connectionWarnings || m_GamepadMouseCount > 0) {
        return;
    }
    using Overlay::OverlayStatus;
    switch (connectionStatus) {
    case CONN_STATUS_OKAY:
        // OKAY hides and clears the status overlay only when it is showing, so repeated OKAY
        // updates do nothing.
        if (m_OverlayManager.isOverlayEnabled(OverlayStatus)) {
            m_OverlayManager.setOverlayEnabled(OverlayStatus, false);
            m_OverlayManager.setOverlayText(OverlayStatus, "");
        }
        break;
    case CONN_STATUS_POOR: {
        // The poor-connection text depends on the configured bitrate; the byte array keeps it
        // alive while the overlay takes it.
        const QByteArray text =
            ConnectionFeedback::connectionStatusText(connectionStatus, m_Launch.config().bitrate)
                .toUtf8();
        m_OverlayManager.setOverlayText(OverlayStatus, text.constData());
        m_OverlayManager.setOverlayEnabled(OverlayStatus, true);
        m_OverlayManager.refreshOverlay(OverlayStatus);
        break;
    }
    // Status values other than OKAY and POOR leave the overlay as it is.
    default: break;
    }
}
