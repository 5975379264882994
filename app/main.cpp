// Process entry of the client: start-up in a fixed order (identity, folders,
// logging and crash capture before anything else can fail, SDL, the Qt
// application, the command-line action, QML), the event loop, and an ordered
// shutdown that loses no log line.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <openssl/crypto.h>

#include "cli/commandlineparser.h"
#include "crash/crashdiagnostics.h"
#include "desktop/popupcleanup.h"
#include "ffmpegloader/ffmpegloader.h"
#include "gamepad/mappingfetcher.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvaddress.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hoststore.h"
#include "logging/logging.h"
#include "paths/apppaths.h"
#include "placeboloader/placeboloader.h"
#include "platform/antihooking.h"
#include "platform/composecache.h"
#include "platform/console.h"
#include "platform/displaysync.h"
#include "platform/graphicswarmup.h"
#include "platform/headlessdisplay.h"
#include "platform/terminationrequest.h"
#include "qmlregistration/qmlregistrations.h"
#include "settings/settingsstore.h"
#include "settings/streamingpreferences.h"
#include "streaming/cli/clienvironment.h"
#include "streaming/cli/cliexitcodes.h"
#include "streaming/cli/listapps.h"
#include "streaming/cli/pair.h"
#include "streaming/cli/quitstream.h"
#include "streaming/cli/startstream.h"
#include "streaming/session/session.h"
#include "streaming/session/sessionhooks.h"
#include "style/interfacestyle.h"
#include "version/corvantisversion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSettings>
#include <QSslSocket>
#include <QSurfaceFormat>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

const QString kDisplayName = QStringLiteral("Corvantis Rq for PC");
const QString kDesktopFileName = QStringLiteral("com.corvantis_stream.Corvantis");
// How long a stream still running at the end may take to stop: its
// clean-up may ask the host to quit the app (a request of up to 30 s).
constexpr int kStreamEndTimeoutMs = 40000;

// Whether `name` is set to an integer; `value` tells whether it is non-zero.
bool environmentFlag(const char* name, bool& value)
{
    bool ok = false;
    const int number = qEnvironmentVariableIntValue(name, &ok);
    value = ok && number != 0;
    return ok;
}

// "portable.dat" beside the program keeps settings and files there.
void choosePortableOrInstalled(const QString& programDirectory)
{
    if (QFile::exists(QDir(programDirectory).filePath(QStringLiteral("portable.dat")))) {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, programDirectory);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, programDirectory);
        AppPaths::initialize(true, programDirectory);
    }
    else {
        AppPaths::initialize(false, QString());
    }
}

void setSdlHintsBeforeInit()
{
    SDL_SetHint("SDL_VIDEO_ALLOW_SCREENSAVER", "1");
    SDL_SetHint("SDL_KMSDRM_REQUIRE_DRM_MASTER", "0");
    SDL_SetHint("SDL_WINDOWS_USE_D3D9EX", "1");
}

void setSdlHintsAfterInit()
{
    const QByteArray displayName = kDisplayName.toUtf8();
    SDL_SetHint("SDL_TIMER_RESOLUTION", "0");
    SDL_SetHint("SDL_VIDEO_MINIMIZE_ON_FOCUS_LOSS", "0");
    SDL_SetHint("SDL_GAMECONTROLLER_USE_BUTTON_LABELS", "0");
    SDL_SetHint("SDL_MOUSE_RELATIVE_SCALING", "0");
    SDL_SetHint("SDL_AUDIO_DEVICE_APP_NAME", displayName.constData());
    SDL_SetHint("SDL_APP_NAME", displayName.constData());
    SDL_SetHint("SDL_VIDEO_WAYLAND_EMULATE_MOUSE_WARP", "0");
    SDL_SetHint("SDL_INVALID_PARAM_CHECKS", "1");
    SDL_SetHint("SDL_WINDOWS_DETECT_DEVICE_HOTPLUG", "0");
    if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QStringLiteral("KDE"))) {
        SDL_SetHint("SDL_VIDEO_WAYLAND_MODE_SCALING", "aspect");
    }
}

void logSdlVersions()
{
    SDL_version compiled;
    SDL_version running;
    SDL_VERSION(&compiled);
    SDL_GetVersion(&running);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Compiled with SDL %d.%d.%d", compiled.major,
                compiled.minor, compiled.patch);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Running with SDL %d.%d.%d", running.major,
                running.minor, running.patch);
    if (const char* sdl3Version = SDL_GetHint("SDL3_VERSION")) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "SDL3 version: %s", sdl3Version);
    }
}

// SDL's video driver follows Qt's platform.
void matchSdlVideoDriverToQt()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        qputenv("SDL_VIDEODRIVER", "x11");
    }
    else if (platform.startsWith(QLatin1String("wayland"))) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected Wayland");
        qputenv("SDL_VIDEODRIVER", "wayland");
    }
    else if (platform == QLatin1String("eglfs") || platform == QLatin1String("linuxfb")) {
        qputenv("SDL_VIDEODRIVER", "kmsdrm");
    }
}

// A window action's launcher and how its run ended, asked once the window
// has closed.
struct CommandLineLauncher
{
    QObject* launcher = nullptr;
    std::function<int()> exitCode;
};

// The stream, quit and pair actions: each parses its own command line (the
// parser ends the process itself when it is wrong), makes its launcher with
// the application as parent and names the page that drives it.
CommandLineLauncher createCommandLineLauncher(GlobalCommandLineParser::Action action,
                                              const QStringList& arguments,
                                              StreamingPreferences* preferences,
                                              QObject* application, QString& initialView)
{
    if (action == GlobalCommandLineParser::Stream) {
        StreamCommandLineParser parser;
        parser.parse(arguments, preferences);
        auto* launcher = new CliStartStream::Launcher(parser.getHost(), parser.getAppName(),
                                                      preferences, application);
        launcher->setSeekTimeoutMs(
            CliEnvironment::seekTimeoutMs(CliStartStream::Launcher::kSeekTimeoutMs));
        launcher->setAppSearchTimeoutMs(
            CliEnvironment::appSearchTimeoutMs(CliStartStream::Launcher::kAppSearchTimeoutMs));
        launcher->setReconnectClockRate(CliEnvironment::reconnectClockRate());
        initialView = QStringLiteral("qrc:/gui/CliStartStreamSegue.qml");
        return {launcher, [launcher] { return launcher->exitCode(); }};
    }
    if (action == GlobalCommandLineParser::Quit) {
        QuitCommandLineParser parser;
        parser.parse(arguments);
        auto* launcher = new CliQuitStream::Launcher(parser.getHost(), application);
        launcher->setSeekTimeoutMs(
            CliEnvironment::seekTimeoutMs(CliQuitStream::Launcher::kSeekTimeoutMs));
        initialView = QStringLiteral("qrc:/gui/CliQuitStreamSegue.qml");
        return {launcher, [launcher] { return launcher->exitCode(); }};
    }
    PairCommandLineParser parser;
    parser.parse(arguments);
    auto* launcher = new CliPair::Launcher(parser.getHost(), parser.getPin(), application);
    launcher->setSeekTimeoutMs(CliEnvironment::seekTimeoutMs(CliPair::Launcher::kSeekTimeoutMs));
    initialView = QStringLiteral("qrc:/gui/CliPair.qml");
    return {launcher, [launcher] { return launcher->exitCode(); }};
}

// Lines the user reads once, on standard error beside the action's own output.
void printNotice(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The list action loads no page: its launcher finds the host with a host
// manager of its own, prints the apps and ends the event loop itself.
int runListAction(QApplication& app, StreamingPreferences* preferences)
{
    ListCommandLineParser parser;
    parser.parse(QCoreApplication::arguments());
    auto* launcher = new CliListApps::Launcher(parser.getHost(), parser, &app);
    launcher->setSeekTimeoutMs(
        CliEnvironment::seekTimeoutMs(CliListApps::Launcher::kSeekTimeoutMs));
    // Never destroyed: its polling and save threads wind down at quit, and
    // its destructor would wait for a host add that may still be connecting.
    auto* computerManager =
        new ComputerManager(preferences, CliEnvironment::hostManagerEnvironment());
    launcher->execute(computerManager);
    Platform::eventLoopStarting();
    return QCoreApplication::exec();
}

// Whether the window will draw with OpenGL through EGL, the way the program
// asks Qt to on X11 and Wayland.
bool windowDrawsThroughEgl()
{
    const QString platform = QGuiApplication::platformName();
    return (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) &&
           QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL;
}

// What the window loads on the way to its first frame, loaded meanwhile on
// pool threads (each loader is thread-safe and loads once): the image
// plugins, every one of which Qt Quick loads at its first image (about 30 ms);
// beside them the graphics driver; and the system's font list (about 20 ms)
// with the bundled fonts (about 10 ms), which need no library and so need not
// wait for the dynamic loader's lock. Started after the last environment
// variable is set.
void loadInBackground()
{
    if (windowDrawsThroughEgl()) {
        QThreadPool::globalInstance()->start(Platform::warmUpGraphicsDriver);
    }
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        Style::registerBundledFonts();
    });
}

// The client identity (the TLS backend and OpenSSL's start, and on a first
// start a new key) is no part of the first frame: it is loaded or created on
// a pool thread once the window has shown one. A host request that comes
// sooner loads it itself, and whoever asks while it loads waits for it.
void loadIdentityAfterFirstFrame(QObject* window)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (quickWindow == nullptr) {
        return;
    }
    // On the render thread, or the main thread when the window renders there.
    QObject::connect(
        quickWindow, &QQuickWindow::frameSwapped, quickWindow,
        [] {
            QThreadPool::globalInstance()->start([] {
                QSslSocket::supportsSsl();
                ClientIdentityStore::instance();
            });
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything can block or take the requests for itself: a request
    // from here until the event loop runs ends the process at once.
    Platform::catchTerminationRequests();

    // OpenSSL frees its global state from an exit handler, which runs while
    // threads the program does not join at exit (Qt's network thread, pool
    // threads) may still be inside it: an action that ended just as such a
    // thread finished its TLS work then crashed on its way out. Before any
    // thread starts, so that no exit handler is registered; the process's
    // end returns the memory.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

#if defined(__GLIBC__)
    // glibc gives each thread that allocates an arena of its own, up to eight
    // per core; the stream's threads (decoder, audio, network, render) then
    // each keep freed memory apart. Two arenas hold a stream's memory 13 to
    // 16 MB lower. An environment that chooses its own count keeps it.
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX")) {
        mallopt(M_ARENA_MAX, 2);
    }
#endif

    // 1-3: entry, program folder, identity.
    SDL_SetMainReady();
    const QString programDirectory = executableDirectory(argc >= 1 ? argv[0] : nullptr);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(corvantisVersionString()));
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvantis-stream.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));

    // 4-5: settings format and folders before anything reads them.
    choosePortableOrInstalled(programDirectory);
    if (qEnvironmentVariableIsEmpty("QML_DISK_CACHE_PATH")) {
        qputenv("QML_DISK_CACHE_PATH", AppPaths::qmlCacheDirectory().toUtf8());
    }

    // 6-16: logging and crash capture.
    const Platform::StandardHandles standardHandles = Platform::captureStandardHandles();
    const QString logDirectory = prepareLogDirectory();
    if (!standardHandles.errorUsable) {
        openLogFile(logDirectory);
    }
    const QString dumpDirectory =
        Crash::prepareCrashDumpDirectory(AppPaths::crashDumpDirectory(), logDirectory);
    QFile* openedLogFile = logFile();
    const int stackError = Crash::setupCrashDiagnostics(
        dumpDirectory, openedLogFile != nullptr ? openedLogFile->fileName() : QString(),
        openedLogFile != nullptr ? openedLogFile->handle() : -1,
        QString::fromLatin1(corvantisVersionString()), streamLoggingScopeCount());
    startLogging();
    installSdlLogHandler();
    installQtLogHandler();
    if (stackError != 0) {
        qWarning() << "Failed to reserve stack for crash diagnostics:" << stackError;
    }
    // FFmpeg loads on its first use: its log lines go to the log from then.
    FfmpegLoader::setHooks({installFfmpegLogHandler, [](const char* reason) {
                                qCritical("FFmpeg could not be loaded: %s", reason);
                                drainLoggerPool();
                            }});
    // libplacebo loads when the Vulkan renderer is first made.
    PlaceboLoader::setHooks({nullptr, [](const char* reason) {
                                 qCritical("libplacebo could not be loaded: %s", reason);
                                 drainLoggerPool();
                             }});
    Crash::removeOldCrashDumps(dumpDirectory);
    Crash::installCrashFilter();
    removeOldLogFiles(logDirectory);

    // 17-24: platform, graphics and network settings.
    switch (Platform::enableAntiHookingProtection()) {
    case Platform::AntiHookingStatus::LibraryMissing:
        qWarning() << "Anti-hooking library not found beside the program:"
                   << Platform::kAntiHookingLibrary;
        break;
    case Platform::AntiHookingStatus::EntryMissing:
        qWarning() << "Anti-hooking library does not export exactly one function:"
                   << Platform::kAntiHookingLibrary;
        break;
    case Platform::AntiHookingStatus::Enabled:
    case Platform::AntiHookingStatus::NotAvailable: break;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    bool forceGles = false;
    if (environmentFlag("FORCE_QT_GLES", forceGles) && forceGles) {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setRenderableType(QSurfaceFormat::OpenGLES);
        QSurfaceFormat::setDefaultFormat(format);
    }
    SDL_SetHint("SDL_VIDEO_X11_FORCE_EGL", "1");
    qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
    Platform::disableVBlankVirtualization();
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // The controller database refresh (none while CORVANTIS_LOCAL_ONLY is set).
    MappingFetcher::setDownloadUrl(MappingFetcher::defaultUrl());
    // App records travel in queued signals and variants.
    qRegisterMetaType<NvApp>("NvApp");
    setSdlHintsBeforeInit();
    const bool withoutDisplay = Platform::selectOffscreenWithoutDisplay(argc, argv);

    // 25-26: SDL.
    if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_TIMER) failed: %s",
                     SDL_GetError());
        return -1;
    }
    {
        // On X11, SDL opens its input method here, which has libX11 compile
        // the locale's compose table.
        const Platform::ComposeCacheScope composeCache(AppPaths::cacheDirectory() +
                                                       QStringLiteral("/compose"));
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "SDL_InitSubSystem(SDL_INIT_VIDEO) failed: %s", SDL_GetError());
            return -1;
        }
    }
    std::atexit(SDL_Quit);
    setSdlHintsAfterInit();

    // 27-29: the application object and the action.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(kDisplayName);
    Desktop::closePopupsWithTheirWindow(app);
    Platform::attachParentConsole(standardHandles);
    GlobalCommandLineParser commandLineParser;
    const GlobalCommandLineParser::Action action =
        commandLineParser.parse(QCoreApplication::arguments());
    Platform::quitOnTerminationRequest(&app, action == GlobalCommandLineParser::Normal
                                                 ? Platform::TerminationExit::Quit
                                                 : Platform::TerminationExit::SignalExitCode);
    if (action != GlobalCommandLineParser::List && withoutDisplay) {
        // The one line, before anything is logged or made for the window.
        std::fprintf(
            stderr,
            "Cannot open the window: no display (DISPLAY and WAYLAND_DISPLAY are not set).\n");
        return 1;
    }
    if (action == GlobalCommandLineParser::List) {
        setQuietLogging(true);
    }
    // The window shows these in a dialog once it is up; until then they wait.
    if (action != GlobalCommandLineParser::Normal) {
        SettingsStore::setUserNoticeSink(printNotice);
    }

    // 30-33: versions, translation, SDL's video driver, window identity.
    logSdlVersions();
    StreamingPreferences* preferences = StreamingPreferences::get();
    preferences->retranslate();
    matchSdlVideoDriverToQt();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/res/corvantis.svg")));
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    qputenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopFileName.toUtf8());
    qputenv("SDL_VIDEO_X11_WMCLASS", kDesktopFileName.toUtf8());
    // The style is chosen through environment variables, so it is set here
    // with the others, before the background loading starts: fontconfig and
    // OpenSSL read the environment with getenv, and a setenv adding a
    // variable on this thread may move the array they are reading.
    Style::applyInterfaceStyle();
    // Only for a window (help, version and a bad command line have already
    // ended the process; the list action makes no window).
    if (action != GlobalCommandLineParser::List && !withoutDisplay) {
        loadInBackground();
    }

    // 34-36: QML types, client identity, palette and fonts.
    registerQmlTypes();
    // The port test of a failed stream start reaches an outside server; with
    // CORVANTIS_LOCAL_ONLY the environment leaves it out.
    SessionHooks::setConnectivityTest(CliEnvironment::hostManagerEnvironment().testStreamingPorts);
    // A termination or interruption request ends a running stream at once.
    SessionHooks::setEndRequestSource(
        {[](std::function<void(EndRequest)> answer) {
             if (!answer) {
                 Platform::setStreamEndListener(nullptr);
                 return;
             }
             Platform::setStreamEndListener(
                 [answer = std::move(answer)](Platform::StreamEndRequest request) {
                     answer({request.signalNumber, request.endsApplication});
                 });
         },
         [] {
             const Platform::StreamEndRequest request = Platform::takeStreamEndRequest();
             return EndRequest{request.signalNumber, request.endsApplication};
         }});
    // Without a window nothing waits for a first frame: the identity is
    // loaded or created here, before any network client.
    const bool makesWindow = action != GlobalCommandLineParser::List;
    if (!makesWindow) {
        ClientIdentityStore::instance();
    }
    Style::applyInterfaceFonts(preferences->language);

    // 37-39: the QML engine with the action's first page.
    auto* engine = new QQmlApplicationEngine();
    int result = 0;
    bool runEventLoop = true;
    QString firstPage;
    std::function<int()> launcherExitCode;
    QObject* launcher = nullptr;
    if (action == GlobalCommandLineParser::Normal) {
        firstPage = QStringLiteral("qrc:/gui/PcView.qml");
        engine->rootContext()->setContextProperty(QStringLiteral("initialView"), firstPage);
        engine->rootContext()->setContextProperty(QStringLiteral("runConfigChecks"), true);
    }
    else if (action == GlobalCommandLineParser::List) {
        result = runListAction(app, preferences);
        runEventLoop = false;
    }
    else {
        const CommandLineLauncher created = createCommandLineLauncher(
            action, QCoreApplication::arguments(), preferences, &app, firstPage);
        launcher = created.launcher;
        launcherExitCode = created.exitCode;
        engine->rootContext()->setContextProperty(QStringLiteral("launcher"), launcher);
        engine->rootContext()->setContextProperty(QStringLiteral("initialView"), firstPage);
        engine->rootContext()->setContextProperty(QStringLiteral("runConfigChecks"), false);
    }
    if (runEventLoop) {
        // The window's own inputs, declared in its document, where the
        // interface reads them typed (the root-context properties above
        // hold the same values).
        QVariantMap windowInputs = {
            {QStringLiteral("initialView"), firstPage},
            {QStringLiteral("runConfigChecks"), action == GlobalCommandLineParser::Normal},
            {QStringLiteral("launcher"), QVariant::fromValue(launcher)}};
        engine->setInitialProperties(windowInputs);
        engine->load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
        if (engine->rootObjects().isEmpty()) {
            // The background loading must not outlive the application object.
            QThreadPool::globalInstance()->waitForDone();
            return -1;
        }
        if (action == GlobalCommandLineParser::Normal) {
            SettingsStore::setUserNoticeSink(
                SettingsStore::windowNoticeSink(engine->rootObjects().constFirst()));
        }
        loadIdentityAfterFirstFrame(engine->rootObjects().constFirst());
        // Before the line that tells watchers the interface is up.
        Platform::eventLoopStarting();
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Interface loaded");

        // 40: the event loop.
        result = QCoreApplication::exec();
        // The pages end the run the same way after a success and after a
        // failure's dialog: the launcher knows which it was.
        if (result == CliExitCode::Success && launcherExitCode) {
            result = launcherExitCode();
        }
    }

    if (action != GlobalCommandLineParser::Normal && Platform::terminationSignal() != 0) {
        // Whatever the action was doing when the signal came, it did not finish.
        result = CliExitCode::signalled(Platform::terminationSignal());
    }

    // Shutdown. A stream still running ends first: its threads call into
    // the session and the interface, which go with the engine below.
    const bool streamEnded = Session::finishRunningSession(kStreamEndTimeoutMs);
    // However the window ended (before its first frame, too), the identity a
    // start creates is saved before the process goes: made now if nothing
    // asked for it yet, or waited for while it loads.
    if (makesWindow) {
        ClientIdentityStore::instance();
    }
    // Then let background tasks finish, unhook the sinks, write every
    // queued line, and tear down.
    QThreadPool::globalInstance()->waitForDone(30000);
    // Host lists still being written are finished before the process ends.
    HostStore::stopAllFlushing();
    restoreDefaultLogHandlers();
    drainLoggerPool();
    std::fflush(stderr);
    std::fflush(stdout);
    if (!streamEnded) {
        // Its threads may still call into what the teardown would destroy.
        std::_Exit(result);
    }
    // The window goes with the engine: later notices go nowhere.
    SettingsStore::setUserNoticeSink(nullptr);
    delete engine;
    return result;
}
