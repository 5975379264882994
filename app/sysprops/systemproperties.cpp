/*
 * Gathers machine facts for the interface. The constructor fills the cheap ones at once: version,
 * desktop environment, theme family, platform and architecture. startAsyncLoad reads the displays
 * and creates an SDL test window, then starts SystemPropertyQueryThread, which probes decoders
 * through m_DecoderFactory. The thread posts the results back with a queued call to
 * updateDecoderProperties, which runs on this object's thread, signals only changed values, and
 * frees the test window and its SDL video reference. The destructor waits for the thread and frees
 * the window itself if that update never ran.
 */
#include "sysprops/systemproperties.h"

#include "bridging/usbforwarding/usblocaltools.h"
#include "version/corvantisversion.h"

#include "settings/streamingpreferences.h"
#include "streaming/input/input.h"
#include "streaming/session/decoderchoice.h"
#include "streaming/video/decoder.h"
#include "streaming/video/ffmpeg-renderers/videoenhancement.h"
#include "streaming/video/streamsession.h"
#include "sysprops/displayfacts.h"
#include "sysprops/nativearch.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QVersionNumber>
#include <SDL.h>

namespace {

// The decoder probe's stream shape: the common case every decoder handles.
constexpr int kProbeWidth = 1920;
constexpr int kProbeHeight = 1080;
constexpr int kProbeFrameRate = 60;

// Each success takes a video-subsystem reference in SDL, which a matching SDL_QuitSubSystem must
// release.
bool initSdlVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_VIDEO) failed: %s",
                     SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

SystemPropertyQueryThread::SystemPropertyQueryThread(SystemProperties* owner)
    : QThread(owner), m_Owner(owner)
{
    setObjectName(QStringLiteral("System Properties Async Query Thread"));
}

// Runs on the worker thread. The queued invocation by name delivers the facts on the owner's
// thread, so the properties and signals change there.
void SystemPropertyQueryThread::run()
{
    const DecoderFacts facts = DecoderProbe::run(m_Owner->m_DecoderFactory);
    QMetaObject::invokeMethod(
        m_Owner, "updateDecoderProperties", Qt::QueuedConnection,
        Q_ARG(bool, facts.hasHardwareAcceleration), Q_ARG(bool, facts.rendererAlwaysFullScreen),
        Q_ARG(QSize, facts.maximumResolution), Q_ARG(bool, facts.supportsHdr));
}

// The default factory depends on m_TestWindow, so it only produces decoders after startAsyncLoad
// has created that window.
SystemProperties::SystemProperties(DecoderProbe::Factory decoderFactory)
    : m_DecoderFactory(std::move(decoderFactory))
{
    if (!m_DecoderFactory) {
        m_DecoderFactory = [this](int selection, int format,
                                  std::unique_ptr<IVideoDecoder>& decoder) {
            return makeTestDecoder(selection, format, decoder);
        };
    }

    versionString = QString::fromLatin1(corvantisVersionString());
    usbForwardingSupported = UsbForwarding::platformSupported();

    // Only an integer 0 turns the flag off; unset or non-numeric values count as true. For
    // example, "0" gives false and "yes" gives true. The browser flag follows the same value.
    bool isInteger = false;
    const int desktopEnvironment =
        qEnvironmentVariableIntValue("HAS_DESKTOP_ENVIRONMENT", &isInteger);
    hasDesktopEnvironment = !isInteger || desktopEnvironment != 0;
    hasBrowser = hasDesktopEnvironment;

    // Uses the run-time Qt version. Fluent applies from 6.8 and Material 3 from 6.5 up to 6.8, so
    // the two flags never both hold.
    const QVersionNumber qtVersion = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    usesFluentTheme = qtVersion >= QVersionNumber(6, 8, 0);
    usesMaterial3Theme = !usesFluentTheme && qtVersion >= QVersionNumber(6, 5, 0);

#ifdef Q_OS_WIN
    // The controller's haptics endpoint exists only as a Windows audio device.
    hasPhysicalDualSenseHaptics = true;
#endif
#ifdef Q_OS_LINUX
    isLinux = true;
    const QString platform = QGuiApplication::platformName();
    isRunningWayland = platform.startsWith(QLatin1String("wayland"));
    isRunningXWayland =
        platform == QLatin1String("xcb") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#endif
#ifdef Q_OS_DARWIN
    isDarwin = true;
#endif

    const std::string buildArch = QSysInfo::buildCpuArchitecture().toStdString();
    const std::string nativeArch =
        NativeArch::queryNativeArchName(QSysInfo::currentCpuArchitecture().toStdString());
    // The fallback is Qt's current CPU architecture. For example, an x86_64 build on an arm64
    // machine sets isWow64 and shows ARM64.
    isWow64 = NativeArch::isEmulated(buildArch, nativeArch);
    friendlyNativeArchName = QString::fromStdString(NativeArch::friendlyName(nativeArch));
}

SystemProperties::~SystemProperties()
{
    // The thread reads this object; it must be done before we go.
    waitForAsyncLoad();
    // Gone before the queued update ran: the window and the video reference
    // would otherwise outlive us.
    if (m_TestWindow) {
        // Releases the video reference that startAsyncLoad took for the window.
        SDL_DestroyWindow(m_TestWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

QRect SystemProperties::getNativeResolution(int displayIndex)
{
    // Out-of-range indexes give an empty QRect, and getRefreshRate gives 0.
    return m_MonitorNativeResolutions.value(displayIndex);
}

QRect SystemProperties::getSafeAreaResolution(int displayIndex)
{
    return m_MonitorSafeAreaResolutions.value(displayIndex);
}

int SystemProperties::getRefreshRate(int displayIndex)
{
    return m_MonitorRefreshRates.value(displayIndex, 0);
}

bool SystemProperties::isVideoEnhancementCapable()
{
    return videoEnhancementState().isCapable();
}

bool SystemProperties::isVideoEnhancementExperimental()
{
    return videoEnhancementState().isExperimental();
}

QString SystemProperties::queryUnmappedGamepads()
{
    return StreamInputHandler::getUnmappedGamepads();
}

void SystemProperties::startAsyncLoad()
{
    // Once the thread exists, later calls do nothing; after an early failure no thread was made,
    // so a later call retries.
    if (m_QueryThread) {
        return;
    }

    // Gamepads are queried before any video work, so they are reported even when SDL video fails.
    unmappedGamepads = queryUnmappedGamepads();
    if (!unmappedGamepads.isEmpty()) {
        emit unmappedGamepadsChanged();
    }

    if (!initSdlVideo()) {
        return;
    }
    // The window must exist before the thread starts, because the default factory passes it to
    // chooseDecoder. On failure, the video reference is released, no thread starts, and the
    // decoder facts keep their initial values.
    m_TestWindow = SdlDisplayHelpers::createTestWindow();
    if (!m_TestWindow) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "Failed to create window for hardware decode test: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }

    // refreshDisplays takes and releases its own reference, while the window's reference keeps
    // video initialised.
    refreshDisplays();

    m_QueryThread = new SystemPropertyQueryThread(this);
    m_QueryThread->start();
}

void SystemProperties::waitForAsyncLoad()
{
    // Does nothing when no thread was started.
    if (m_QueryThread) {
        m_QueryThread->wait();
    }
}

// Replaces all three lists at once. If video cannot be initialised, the previous lists remain.
void SystemProperties::refreshDisplays()
{
    if (!initSdlVideo()) {
        return;
    }
    const DisplayFacts facts =
        DisplayFactRules::buildDisplayFacts(DisplayFactRules::readSdlDisplays());
    m_MonitorNativeResolutions = facts.nativeResolutions;
    m_MonitorSafeAreaResolutions = facts.safeAreaResolutions;
    m_MonitorRefreshRates = facts.refreshRates;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SystemProperties::makeTestDecoder(int decoderSelection, int videoFormat,
                                       std::unique_ptr<IVideoDecoder>& decoder)
{
    // Probe-only, at a fixed 1080p60 shape. Success needs both a true return and a non-null
    // decoder.
    return DecoderChoice::chooseDecoder(decoderSelection, StreamingPreferences::RS_PROBE_ONLY,
                                        m_TestWindow, videoFormat, kProbeWidth, kProbeHeight,
                                        kProbeFrameRate, false, false, false, false, true,
                                        decoder) &&
           decoder;
}

void SystemProperties::updateDecoderProperties(bool hasHardwareAcceleration,
                                               bool rendererAlwaysFullScreen,
                                               QSize maximumResolution, bool supportsHdr)
{
    // Each value is compared before assignment, so a signal fires only when the value actually
    // changes.
    if (hasHardwareAcceleration != this->hasHardwareAcceleration) {
        this->hasHardwareAcceleration = hasHardwareAcceleration;
        emit hasHardwareAccelerationChanged();
    }
    if (rendererAlwaysFullScreen != this->rendererAlwaysFullScreen) {
        this->rendererAlwaysFullScreen = rendererAlwaysFullScreen;
        emit rendererAlwaysFullScreenChanged();
    }
    if (maximumResolution != this->maximumResolution) {
        this->maximumResolution = maximumResolution;
        emit maximumResolutionChanged();
    }
    if (supportsHdr != this->supportsHdr) {
        this->supportsHdr = supportsHdr;
        emit supportsHdrChanged();
    }

    // Nulling the pointer after destroying the window keeps the destructor from destroying it, and
    // releasing video, a second time.
    if (m_TestWindow) {
        SDL_DestroyWindow(m_TestWindow);
        m_TestWindow = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
