/*
 * Holds the streaming and interface preferences as one shared object, reads them from the
 * application's QSettings store and writes them back. get() creates the single instance on first
 * use, loads it through reload() and load(), and attaches a QML engine when the first one is
 * handed in. load() turns each stored value into a field: it falls back to defaults, clamps or
 * replaces values out of range, and carries over keys from older layouts. store() writes every
 * field back under the current keys, and save() wraps it with the settings store's guards for
 * unreadable files and failed writes. The background setters keep the source, picture texts and
 * setup flag consistent and emit signals only on real changes, and retranslate() swaps the
 * installed translators for the chosen language.
 */
#include "settings/streamingpreferences.h"

#include "settings/directedtranslator.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QReadWriteLock>
#include <QSettings>
#include <QTranslator>

#include <cmath>
#include <iterator>
#include <memory>

namespace {

// Layout version of the stored preferences; a store written by this version
// defaults to the anime backgrounds.
constexpr int kCurrentDefaultVersion = 2;

// Overlay opacity in percent, used when none is stored and after resetBackgroundConfiguration;
// load and the setter clamp every opacity to 0..100.
constexpr int kDefaultOverlayOpacity = 72;

// Guards creation of the instance and attachment of the engine only.
QReadWriteLock s_PreferenceLock;
// Created once by get() with no QObject parent and never deleted in this file, so it lives for the
// rest of the process.
StreamingPreferences* s_Instance = nullptr;

// At most one translator of ours is installed at a time, and one of Qt's own
// texts (the file dialogs' labels and buttons) for the same language.
QTranslator* s_InstalledTranslator = nullptr;
// Both pointers are null while nothing of that kind is installed; retranslate removes and deletes
// the previous pair before it loads a new one.
QTranslator* s_InstalledQtTranslator = nullptr;

// Qt lays the interface out from this text of the installed translation: the
// catalogues of right-to-left languages translate it as "RTL", all others as
// "LTR". Listed here so that the catalogues carry it.
[[maybe_unused]] const char* const kLayoutDirectionText =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Example: clampInt(140, 0, 100) gives 100, clampInt(-5, 0, 100) gives 0, and values inside the
// bounds pass unchanged.
int clampInt(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

// Inclusive at both ends; enum fields passed here convert implicitly to int for the comparison.
bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// A stored value that does not convert reads as 0/false/empty, so every row's
// own rule then decides. Qt would read any non-empty text such as "garbage"
// as true; only real boolean or numeric text counts here.
bool readBool(const QSettings& settings, const QString& key, bool defaultValue)
{
    // The default goes into value(), so a missing key yields a variant of bool type that skips the
    // text path and goes through toBool.
    QVariant value = settings.value(key, defaultValue);
    // Only values held as text take the strict path; a value already held as a bool or a number
    // uses QVariant's own conversion.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
        // Other text counts only if it parses as a non-zero number: " 1 " gives true, while "0.0"
        // and "yes" give false.
        bool ok = false;
        double number = text.toDouble(&ok);
        return ok && number != 0.0;
    }
    return value.toBool();
}

// defaultValue is used only when the key is missing; a present value that is not a number reads as
// 0, and the caller's range check decides what follows.
int readInt(const QSettings& settings, const QString& key, int defaultValue)
{
    return settings.value(key, defaultValue).toInt();
}

double readDouble(const QSettings& settings, const QString& key, double defaultValue)
{
    return settings.value(key, defaultValue).toDouble();
}

// The stored int is cast without a check; load tests the range afterwards only for the fields
// where that matters to it.
template <typename Enum>
Enum readEnum(const QSettings& settings, const QString& key, Enum defaultValue)
{
    return static_cast<Enum>(readInt(settings, key, static_cast<int>(defaultValue)));
}

// Older builds kept one of four edge anchors under another key with another
// numbering; carry it over once and drop the old key.
StreamingPreferences::OverlayMenuPosition readOverlayMenuPosition(QSettings& settings)
{
    const QString current = QStringLiteral("overlaymenuplacement");
    const QString older = QStringLiteral("overlaymenuposition");

    // Once the current key exists, the older one is deleted without being read, so a stale old
    // value cannot override a newer choice; stored values outside 0..4 turn the menu off.
    if (settings.contains(current)) {
        settings.remove(older);
        int value = readInt(settings, current, StreamingPreferences::OMP_BUTTON);
        return inRange(value, 0, 4) ? static_cast<StreamingPreferences::OverlayMenuPosition>(value)
                                    : StreamingPreferences::OMP_DISABLED;
    }

    if (settings.contains(older)) {
        StreamingPreferences::OverlayMenuPosition result;
        // Old numbering: 1 becomes the left edge, 3 disables the menu, 4 becomes the button; 0, 2
        // and any other value, including old text that does not parse, end on the right edge.
        switch (readInt(settings, older, 0)) {
        case 1: result = StreamingPreferences::OMP_LEFT_EDGE; break;
        case 3: result = StreamingPreferences::OMP_DISABLED; break;
        case 4: result = StreamingPreferences::OMP_BUTTON; break;
        default: result = StreamingPreferences::OMP_RIGHT_EDGE; break;
        }
        // The converted value goes into the caller's QSettings object, so the migration is saved
        // when that object is synced, and the old key is not read again.
        settings.setValue(current, static_cast<int>(result));
        settings.remove(older);
        return result;
    }

    // With neither key present, the button is the default.
    return StreamingPreferences::OMP_BUTTON;
}

// Older builds kept a display mode and a separate virtual-display mode; the
// old keys stay until the next save removes them.
StreamingPreferences::ScreenCombinationMode readScreenCombinationMode(const QSettings& settings)
{
    // Values outside -1..4 fall back to following the host.
    auto checked = [](int value) {
        return inRange(value, -1, 4)
                   ? static_cast<StreamingPreferences::ScreenCombinationMode>(value)
                   : StreamingPreferences::SCM_FOLLOW_HOST;
    };

    // The current key wins outright; the two old keys are not consulted.
    if (settings.contains(QStringLiteral("screencombinationmode"))) {
        return checked(readInt(settings, QStringLiteral("screencombinationmode"), -1));
    }

    int customScreenMode = readInt(settings, QStringLiteral("customscreenmode"), -1);
    int customVddScreenMode = readInt(settings, QStringLiteral("customvddscreenmode"), -1);
    // Old precedence: any plain screen mode other than -1 beats the virtual-display mode.
    if (customScreenMode != -1) {
        return checked(customScreenMode);
    }
    // Example: customscreenmode absent and customvddscreenmode 2 give SCM_ENSURE_SECONDARY; a
    // virtual-display value of 3 passes through checked unchanged; with both keys absent the
    // result is checked(-1).
    switch (customVddScreenMode) {
    case 1: return StreamingPreferences::SCM_ENSURE_PRIMARY;
    case 2: return StreamingPreferences::SCM_ENSURE_SECONDARY;
    default: return checked(customVddScreenMode);
    }
}

// Value 1 maps to the first table entry. Values below 1 or beyond the 31 entries give null, and
// retranslate then uses the system locale. Example: value 3 gives index 2, "zh_CN".
const char* languageCode(StreamingPreferences::Language language)
{
    static const char* const codes[] = {
        "en", "fr", "zh_CN", "de",  "nb_NO", "ru",    "es", "ja",    "vi", "th", "ko",
        "hu", "nl", "sv",    "tr",  "uk",    "zh_TW", "pt", "pt_BR", "el", "it", "hi",
        "pl", "cs", "he",    "ckb", "lt",    "et",    "bg", "eo",    "ta",
    };
    int index = static_cast<int>(language) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(codes))) {
        return nullptr;
    }
    return codes[index];
}

}  // namespace

StreamingPreferences::StreamingPreferences(QQmlEngine* qmlEngine)
    : QObject(nullptr), m_QmlEngine(qmlEngine)
{
}

StreamingPreferences* StreamingPreferences::get(QQmlEngine* qmlEngine)
{
    {
        // Fast path under the shared lock: an existing instance is returned as is when it already
        // has an engine or the caller brings none.
        QReadLocker readLocker(&s_PreferenceLock);
        if (s_Instance != nullptr && (s_Instance->m_QmlEngine != nullptr || qmlEngine == nullptr)) {
            return s_Instance;
        }
    }

    // Another thread may create the instance or attach an engine between the two locks, so both
    // conditions are checked again under the exclusive lock.
    QWriteLocker writeLocker(&s_PreferenceLock);
    if (s_Instance == nullptr) {
        auto* instance = new StreamingPreferences(qmlEngine);
        // The instance is loaded before it is published, and readers wait on the exclusive lock,
        // so no caller receives it with its fields unread.
        instance->reload();
        s_Instance = instance;
    }
    else if (s_Instance->m_QmlEngine == nullptr) {
        // Only the first engine handed in is kept; a later call with another engine gets the
        // instance still bound to the first.
        s_Instance->m_QmlEngine = qmlEngine;
    }
    return s_Instance;
}

void StreamingPreferences::reload()
{
    // A default-constructed QSettings opens the store named by the application's organisation and
    // application names, the same store that save() writes.
    QSettings settings;
    load(settings);
    if (settings.status() != QSettings::NoError) {
        // Whatever could be parsed was used; everything else took its default.
        qWarning() << "Settings store" << settings.fileName() << "could not be read completely ("
                   << settings.status() << "); unreadable preferences use their defaults";
    }
}

// Overwrites every field from the store and emits no change signals; the order of some reads below
// matters.
void StreamingPreferences::load(QSettings& settings)
{
    // 0 means the store was never written by store(), which always writes kCurrentDefaultVersion.
    int defaultVersion = readInt(settings, QStringLiteral("defaultver"), 0);

    // Set first because the windowMode fallback below reads it.
    recommendedFullScreenMode = WM_FULLSCREEN;

    width = readInt(settings, QStringLiteral("width"), 1920);
    height = readInt(settings, QStringLiteral("height"), 1080);
    fps = readInt(settings, QStringLiteral("fps"), 60);
    enableYUV444 = readBool(settings, QStringLiteral("yuv444"), false);
    // The bitrate default depends on the four values read just above. Example: 1920x1080 at 60 fps
    // without 4:4:4 gives a default of 20000 kbps.
    bitrateKbps = readInt(settings, QStringLiteral("bitrate"),
                          getDefaultBitrate(width, height, fps, enableYUV444));

    // Valid range -2..100; anything else resets to -2. A negative value makes fixedFecPercentage
    // come from its own key, while 0..100 is copied. Example: 15 gives a fixed value of 15
    // whatever is stored; 150 becomes -2, and the stored fixed value, or 20, is used.
    fecPercentage = readInt(settings, QStringLiteral("fecPercentage"), -2);
    if (!inRange(fecPercentage, -2, 100)) {
        fecPercentage = -2;
    }
    fixedFecPercentage = fecPercentage < 0
                             ? readInt(settings, QStringLiteral("fixedFecPercentage"), 20)
                             : fecPercentage;
    // Bounded to 0..100 whether read or copied; out of range gives the same 20 as a missing key.
    if (!inRange(fixedFecPercentage, 0, 100)) {
        fixedFecPercentage = 20;
    }

    autoAdjustBitrate = readBool(settings, QStringLiteral("autoadjustbitrate"), true);
    enableDuduveriAbr = readBool(settings, QStringLiteral("duduveriabr"), false);
    ignoreAspectRatio = readBool(settings, QStringLiteral("ignoreaspectratio"), true);
    enableVsync = readBool(settings, QStringLiteral("vsync"), true);
    gameOptimizations = readBool(settings, QStringLiteral("gameopts"), true);
    playAudioOnHost = readBool(settings, QStringLiteral("hostaudio"), false);
    multiController = readBool(settings, QStringLiteral("multicontroller"), true);
    enableMdns = readBool(settings, QStringLiteral("mdns"), true);
    quitAppAfter = readBool(settings, QStringLiteral("quitAppAfter"), false);
    // Several keys differ from their field names, here and below; store() writes under the same
    // keys, so a key must change on both sides together.
    absoluteMouseMode = readBool(settings, QStringLiteral("mouseacceleration"), false);
    showLocalCursor = readBool(settings, QStringLiteral("showLocalCursor"), false);
    absoluteTouchMode = readBool(settings, QStringLiteral("abstouchmode"), true);
    enableNativeTouchpad = readBool(settings, QStringLiteral("nativeTouchpad"), false);
    dualSenseHapticsMode =
        readEnum(settings, QStringLiteral("dualSenseHapticsMode"), DSHM_PHYSICAL);
    // Only the values 0 and 1 are accepted; any other stored value falls back to the physical
    // mode.
    if (!inRange(dualSenseHapticsMode, 0, 1)) {
        dualSenseHapticsMode = DSHM_PHYSICAL;
    }
    framePacing = readBool(settings, QStringLiteral("framepacing"), false);
    videoEnhancement = readBool(settings, QStringLiteral("videoenhancement"), false);
    streamResolutionScale = readBool(settings, QStringLiteral("streamresolutionscale"), false);
    streamResolutionScaleRatio =
        readInt(settings, QStringLiteral("streamresolutionscaleratio"), 100);
    remoteResolution = readBool(settings, QStringLiteral("remoteresolution"), false);
    remoteResolutionWidth = readInt(settings, QStringLiteral("remotewidth"), 1280);
    remoteResolutionHeight = readInt(settings, QStringLiteral("remoteheight"), 720);
    remoteFps = readBool(settings, QStringLiteral("remotefps"), false);
    remoteFpsRate = readInt(settings, QStringLiteral("remotefpsrate"), 60);
    connectionWarnings = readBool(settings, QStringLiteral("connwarnings"), true);
    configurationWarnings = readBool(settings, QStringLiteral("confwarnings"), true);
    richPresence = readBool(settings, QStringLiteral("richpresence"), true);
    gamepadMouse = readBool(settings, QStringLiteral("gamepadmouse"), true);
    // Clamped rather than reset: 45 becomes 30 and -5 becomes 0.
    gamepadDeadzone = clampInt(readInt(settings, QStringLiteral("gamepaddeadzone"), 0), 0, 30);
    detectNetworkBlocking = readBool(settings, QStringLiteral("detectnetblocking"), true);
    showPerformanceOverlay = readBool(settings, QStringLiteral("showperfoverlay"), false);
    audioConfig = readEnum(settings, QStringLiteral("audiocfg"), AC_STEREO);
    videoCodecConfig = readEnum(settings, QStringLiteral("videocfg"), VCC_AUTO);
    enableHdr = readBool(settings, QStringLiteral("hdr"), false);
    hdrMode = readEnum(settings, QStringLiteral("hdrmode"), HDR_PQ);
    hdrBrightnessMode = readEnum(settings, QStringLiteral("hdrbrightnessmode"), HBM_AUTO);
    // Values outside 0..2 fall back to automatic brightness.
    if (!inRange(hdrBrightnessMode, 0, 2)) {
        hdrBrightnessMode = HBM_AUTO;
    }
    hdrMaxBrightness = readDouble(settings, QStringLiteral("hdrmaxbrightness"), 1000.0);
    hdrMinBrightness = readDouble(settings, QStringLiteral("hdrminbrightness"), 0.001);
    hdrMaxAverageBrightness =
        readDouble(settings, QStringLiteral("hdrmaxaveragebrightness"), 1000.0);
    videoDecoderSelection = readEnum(settings, QStringLiteral("videodec"), VDS_AUTO);
    rendererSelection = readEnum(settings, QStringLiteral("renderer"), RS_AUTO);
    // When "windowmode" is absent, the older "fullscreen" flag chooses between the recommended
    // full-screen mode and windowed. A present windowmode ignores that flag, and store() never
    // writes it.
    windowMode =
        readEnum(settings, QStringLiteral("windowmode"),
                 readBool(settings, QStringLiteral("fullscreen"), true) ? recommendedFullScreenMode
                                                                        : WM_WINDOWED);
    // Same pattern: the older "startwindowed" flag only supplies the default when "uidisplaymode"
    // is missing.
    uiDisplayMode = readEnum(
        settings, QStringLiteral("uidisplaymode"),
        readBool(settings, QStringLiteral("startwindowed"), true) ? UI_WINDOWED : UI_MAXIMIZED);
    rememberWindowPosition = readBool(settings, QStringLiteral("rememberwindowposition"), true);
    // Example: a store with neither "defaultver" nor "backgroundsource" gives photography; once a
    // save has written defaultver 2, a missing source gives anime. An out-of-range value always
    // falls back to photography, not to the version default.
    backgroundSource = readEnum(settings, QStringLiteral("backgroundsource"),
                                defaultVersion > 0 ? BGS_ANIME : BGS_PHOTOGRAPHY);
    if (!inRange(backgroundSource, 0, 4)) {
        backgroundSource = BGS_PHOTOGRAPHY;
    }
    // The API text is trimmed on load, as the setters trim; the local path is taken as stored.
    backgroundImageApi = settings.value(QStringLiteral("backgroundimageapi")).toString().trimmed();
    backgroundImageLocalPath =
        settings.value(QStringLiteral("backgroundimagelocalpath")).toString();
    backgroundOverlayOpacity = clampInt(
        readInt(settings, QStringLiteral("backgroundoverlayopacity"), kDefaultOverlayOpacity), 0,
        100);
    backgroundSetupCompleted =
        readBool(settings, QStringLiteral("backgroundsetupcompleted"), false);
    swapMouseButtons = readBool(settings, QStringLiteral("swapmousebuttons"), false);
    swapWinAltKeys = readBool(settings, QStringLiteral("swapwinaltkeys"), false);
    muteOnFocusLoss = readBool(settings, QStringLiteral("muteonfocusloss"), false);
    backgroundGamepad = readBool(settings, QStringLiteral("backgroundgamepad"), false);
    gamepadQuitCombo = readEnum(settings, QStringLiteral("gamepadquitcombo"), GQC_DEFAULT);
    // A stored X combo is read as the Y combo, so the next save replaces it.
    if (gamepadQuitCombo == GQC_SELECT_L1_R1_X) {
        gamepadQuitCombo = GQC_SELECT_L1_R1_Y;
    }
    reverseScrollDirection = readBool(settings, QStringLiteral("reversescroll"), false);
    swapFaceButtons = readBool(settings, QStringLiteral("swapfacebuttons"), false);
    keepAwake = readBool(settings, QStringLiteral("keepawake"), true);
    captureSysKeysMode = readEnum(settings, QStringLiteral("capturesyskeys"), CSK_OFF);
    language = readEnum(settings, QStringLiteral("language"), LANG_AUTO);
    enableMicrophone = readBool(settings, QStringLiteral("microphone"), false);
    autoUpdateCheck = readBool(settings, QStringLiteral("autoupdatecheck"), true);
    usbForwardingEnabled = readBool(settings, QStringLiteral("usbforwarding"), false);
    // A missing key gives an empty list.
    usbForwardingBoundDevices = settings.value(QStringLiteral("usbforwardingbound")).toStringList();
    packetSize = readInt(settings, QStringLiteral("packetsize"), 0);

    // Read after the plain values; readOverlayMenuPosition may rewrite and remove keys through
    // this same QSettings.
    overlayMenuPosition = readOverlayMenuPosition(settings);
    screenCombinationMode = readScreenCombinationMode(settings);

    // Builds before the separate HDR switch stored HDR as a codec choice.
    if (videoCodecConfig == VCC_FORCE_HEVC_HDR_DEPRECATED) {
        // Placed after enableHdr is read, so the conversion turns HDR on even when the stored hdr
        // flag is false.
        videoCodecConfig = VCC_AUTO;
        enableHdr = true;
    }
}

// Returns false when the write did not reach the file; the in-memory fields keep their values
// either way.
bool StreamingPreferences::save()
{
    QSettings settings;
    // Runs before store() so that a store that did not parse is copied aside before the new values
    // cover it.
    SettingsStore::keepUnreadableStore(settings);
    store(settings);
    return SettingsStore::commit(settings, "preferences");
}

// Writes every field, changed or not, under the keys load() reads, and drops the two old
// screen-mode keys; recommendedFullScreenMode is not written.
void StreamingPreferences::store(QSettings& settings) const
{
    settings.setValue(QStringLiteral("width"), width);
    settings.setValue(QStringLiteral("height"), height);
    settings.setValue(QStringLiteral("fps"), fps);
    settings.setValue(QStringLiteral("bitrate"), bitrateKbps);
    settings.setValue(QStringLiteral("fecPercentage"), fecPercentage);
    // When fecPercentage is 0..100, the fixed key gets the same value, matching what load derives
    // from it.
    settings.setValue(QStringLiteral("fixedFecPercentage"),
                      fecPercentage >= 0 ? fecPercentage : fixedFecPercentage);
    settings.setValue(QStringLiteral("autoadjustbitrate"), autoAdjustBitrate);
    settings.setValue(QStringLiteral("duduveriabr"), enableDuduveriAbr);
    settings.setValue(QStringLiteral("ignoreaspectratio"), ignoreAspectRatio);
    settings.setValue(QStringLiteral("vsync"), enableVsync);
    settings.setValue(QStringLiteral("gameopts"), gameOptimizations);
    settings.setValue(QStringLiteral("hostaudio"), playAudioOnHost);
    settings.setValue(QStringLiteral("multicontroller"), multiController);
    settings.setValue(QStringLiteral("mdns"), enableMdns);
    settings.setValue(QStringLiteral("quitAppAfter"), quitAppAfter);
    settings.setValue(QStringLiteral("mouseacceleration"), absoluteMouseMode);
    settings.setValue(QStringLiteral("showLocalCursor"), showLocalCursor);
    settings.setValue(QStringLiteral("abstouchmode"), absoluteTouchMode);
    settings.setValue(QStringLiteral("nativeTouchpad"), enableNativeTouchpad);
    settings.setValue(QStringLiteral("dualSenseHapticsMode"),
                      static_cast<int>(dualSenseHapticsMode));
    settings.setValue(QStringLiteral("framepacing"), framePacing);
    settings.setValue(QStringLiteral("videoenhancement"), videoEnhancement);
    settings.setValue(QStringLiteral("streamresolutionscale"), streamResolutionScale);
    settings.setValue(QStringLiteral("streamresolutionscaleratio"), streamResolutionScaleRatio);
    settings.setValue(QStringLiteral("remoteresolution"), remoteResolution);
    settings.setValue(QStringLiteral("remotewidth"), remoteResolutionWidth);
    settings.setValue(QStringLiteral("remoteheight"), remoteResolutionHeight);
    settings.setValue(QStringLiteral("remotefps"), remoteFps);
    settings.setValue(QStringLiteral("remotefpsrate"), remoteFpsRate);
    settings.setValue(QStringLiteral("connwarnings"), connectionWarnings);
    settings.setValue(QStringLiteral("confwarnings"), configurationWarnings);
    settings.setValue(QStringLiteral("richpresence"), richPresence);
    settings.setValue(QStringLiteral("gamepadmouse"), gamepadMouse);
    settings.setValue(QStringLiteral("gamepaddeadzone"), gamepadDeadzone);
    settings.setValue(QStringLiteral("detectnetblocking"), detectNetworkBlocking);
    settings.setValue(QStringLiteral("showperfoverlay"), showPerformanceOverlay);
    settings.setValue(QStringLiteral("audiocfg"), static_cast<int>(audioConfig));
    settings.setValue(QStringLiteral("videocfg"), static_cast<int>(videoCodecConfig));
    settings.setValue(QStringLiteral("hdr"), enableHdr);
    settings.setValue(QStringLiteral("hdrmode"), static_cast<int>(hdrMode));
    settings.setValue(QStringLiteral("hdrbrightnessmode"), static_cast<int>(hdrBrightnessMode));
    settings.setValue(QStringLiteral("hdrmaxbrightness"), hdrMaxBrightness);
    settings.setValue(QStringLiteral("hdrminbrightness"), hdrMinBrightness);
    settings.setValue(QStringLiteral("hdrmaxaveragebrightness"), hdrMaxAverageBrightness);
    settings.setValue(QStringLiteral("yuv444"), enableYUV444);
    settings.setValue(QStringLiteral("videodec"), static_cast<int>(videoDecoderSelection));
    settings.setValue(QStringLiteral("renderer"), static_cast<int>(rendererSelection));
    settings.setValue(QStringLiteral("windowmode"), static_cast<int>(windowMode));
    settings.setValue(QStringLiteral("uidisplaymode"), static_cast<int>(uiDisplayMode));
    settings.setValue(QStringLiteral("rememberwindowposition"), rememberWindowPosition);
    settings.setValue(QStringLiteral("backgroundsource"), static_cast<int>(backgroundSource));
    settings.setValue(QStringLiteral("backgroundimageapi"), backgroundImageApi);
    settings.setValue(QStringLiteral("backgroundimagelocalpath"), backgroundImageLocalPath);
    settings.setValue(QStringLiteral("backgroundoverlayopacity"), backgroundOverlayOpacity);
    settings.setValue(QStringLiteral("backgroundsetupcompleted"), backgroundSetupCompleted);
    settings.setValue(QStringLiteral("swapmousebuttons"), swapMouseButtons);
    settings.setValue(QStringLiteral("swapwinaltkeys"), swapWinAltKeys);
    settings.setValue(QStringLiteral("muteonfocusloss"), muteOnFocusLoss);
    settings.setValue(QStringLiteral("backgroundgamepad"), backgroundGamepad);
    settings.setValue(QStringLiteral("gamepadquitcombo"), static_cast<int>(gamepadQuitCombo));
    settings.setValue(QStringLiteral("reversescroll"), reverseScrollDirection);
    settings.setValue(QStringLiteral("swapfacebuttons"), swapFaceButtons);
    settings.setValue(QStringLiteral("keepawake"), keepAwake);
    settings.setValue(QStringLiteral("capturesyskeys"), static_cast<int>(captureSysKeysMode));
    settings.setValue(QStringLiteral("language"), static_cast<int>(language));
    settings.setValue(QStringLiteral("screencombinationmode"),
                      static_cast<int>(screenCombinationMode));
    // Once screencombinationmode is written, load no longer reads these keys, so removing them
    // loses nothing.
    settings.remove(QStringLiteral("customscreenmode"));
    settings.remove(QStringLiteral("customvddscreenmode"));
    settings.setValue(QStringLiteral("microphone"), enableMicrophone);
    settings.setValue(QStringLiteral("overlaymenuplacement"),
                      static_cast<int>(overlayMenuPosition));
    settings.setValue(QStringLiteral("autoupdatecheck"), autoUpdateCheck);
    settings.setValue(QStringLiteral("usbforwarding"), usbForwardingEnabled);
    settings.setValue(QStringLiteral("usbforwardingbound"), usbForwardingBoundDevices);
    settings.setValue(QStringLiteral("packetsize"), packetSize);
    // Always written, so every store saved once gets the anime default for a missing background
    // source.
    settings.setValue(QStringLiteral("defaultver"), kCurrentDefaultVersion);
}

// Emits only on the false-to-true change; later calls do nothing, so callers capture the earlier
// state themselves to decide on the wider signal.
void StreamingPreferences::markBackgroundSetupCompleted()
{
    if (!backgroundSetupCompleted) {
        backgroundSetupCompleted = true;
        emit backgroundSetupCompletedChanged();
    }
}

void StreamingPreferences::setBackgroundSource(BackgroundSource source)
{
    // Out-of-range sources fall back to photography, as in load.
    if (!inRange(source, 0, 4)) {
        source = BGS_PHOTOGRAPHY;
    }
    bool wasCompleted = backgroundSetupCompleted;
    bool changed = backgroundSource != source;
    backgroundSource = source;
    markBackgroundSetupCompleted();
    // Example: picking the current source again before setup was complete still emits
    // backgroundConfigurationChanged once, after backgroundSetupCompletedChanged.
    if (changed || !wasCompleted) {
        emit backgroundConfigurationChanged();
    }
}

// field is one of the two picture texts. Text that is empty after trimming selects photography;
// otherwise sourceWhenSet is used. Example: setBackgroundImageApi("  ") clears the API text and
// switches to photography.
void StreamingPreferences::setBackgroundPicture(QString& field, const QString& text,
                                                BackgroundSource sourceWhenSet)
{
    QString trimmed = text.trimmed();
    BackgroundSource source = trimmed.isEmpty() ? BGS_PHOTOGRAPHY : sourceWhenSet;
    bool wasCompleted = backgroundSetupCompleted;
    // Compared before assignment; a new text or a new source counts as a change.
    bool changed = field != trimmed || backgroundSource != source;
    field = trimmed;
    backgroundSource = source;
    markBackgroundSetupCompleted();
    if (changed || !wasCompleted) {
        emit backgroundConfigurationChanged();
    }
}

void StreamingPreferences::setBackgroundImageApi(const QString& api)
{
    setBackgroundPicture(backgroundImageApi, api, BGS_API);
}

void StreamingPreferences::setBackgroundImageLocalPath(const QString& path)
{
    setBackgroundPicture(backgroundImageLocalPath, path, BGS_LOCAL);
}

void StreamingPreferences::setBackgroundOverlayOpacity(int opacity)
{
    // Clamped first, so 150 is stored as 100 and emits only if the opacity was not already 100.
    opacity = clampInt(opacity, 0, 100);
    if (backgroundOverlayOpacity != opacity) {
        backgroundOverlayOpacity = opacity;
        emit backgroundOverlayOpacityChanged();
    }
}

void StreamingPreferences::setBackgroundSetupCompleted(bool completed)
{
    // Unlike markBackgroundSetupCompleted, this can also clear the flag; it emits only on an
    // actual change.
    if (backgroundSetupCompleted != completed) {
        backgroundSetupCompleted = completed;
        emit backgroundSetupCompletedChanged();
    }
}

void StreamingPreferences::setUsbForwardingBoundDevices(const QStringList& devices)
{
    // The whole list is compared, so the same devices in another order count as a change.
    if (usbForwardingBoundDevices != devices) {
        usbForwardingBoundDevices = devices;
        emit usbForwardingBoundDevicesChanged();
    }
}

// Restores source, picture texts and opacity to their defaults and marks setup completed; each
// signal fires only when its part differed. Example: with setup complete, photography selected and
// opacity 50, only backgroundOverlayOpacityChanged is emitted.
void StreamingPreferences::resetBackgroundConfiguration()
{
    // Captured before the fields are cleared, because the signals below depend on the old state.
    bool differed = backgroundSource != BGS_PHOTOGRAPHY || !backgroundImageApi.isEmpty() ||
                    !backgroundImageLocalPath.isEmpty();
    int oldOpacity = backgroundOverlayOpacity;
    bool wasCompleted = backgroundSetupCompleted;

    backgroundSource = BGS_PHOTOGRAPHY;
    backgroundImageApi.clear();
    backgroundImageLocalPath.clear();
    backgroundOverlayOpacity = kDefaultOverlayOpacity;
    markBackgroundSetupCompleted();

    if (oldOpacity != kDefaultOverlayOpacity) {
        emit backgroundOverlayOpacityChanged();
    }
    if (differed || !wasCompleted) {
        emit backgroundConfigurationChanged();
    }
}

bool StreamingPreferences::retranslate()
{
    // Created before the old pair is removed and deleted again below when its catalogue does not
    // load.
    auto* translator = new DirectedTranslator();

    const char* fixedCode = languageCode(language);
    // Example: language value 3 gives "zh_CN"; a value with no table entry uses the system
    // locale's name.
    QString code = fixedCode != nullptr ? QString::fromLatin1(fixedCode) : QLocale::system().name();

    // The old translators are removed and deleted first, so at most one of each kind stays
    // installed.
    if (s_InstalledTranslator != nullptr) {
        QCoreApplication::removeTranslator(s_InstalledTranslator);
        delete s_InstalledTranslator;
        s_InstalledTranslator = nullptr;
    }
    if (s_InstalledQtTranslator != nullptr) {
        QCoreApplication::removeTranslator(s_InstalledQtTranslator);
        delete s_InstalledQtTranslator;
        s_InstalledQtTranslator = nullptr;
    }

    // Qt's own first: the translator installed last is asked first, so ours
    // keeps the last word on the texts both have (the layout direction).
    auto qtTranslator = std::make_unique<QTranslator>();
    // Loads the qtbase catalogue for the locale from Qt's translation directory; on failure the
    // unique_ptr frees the translator and the pointer stays null.
    if (qtTranslator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        s_InstalledQtTranslator = qtTranslator.release();
        QCoreApplication::installTranslator(s_InstalledQtTranslator);
    }

    // Our catalogue comes from the resource path ":/languages/qml_" followed by the code.
    if (translator->loadCatalogue(QStringLiteral(":/languages/qml_") + code)) {
        qInfo() << "Successfully loaded translation for" << code;
        s_InstalledTranslator = translator;
        QCoreApplication::installTranslator(translator);
    }
    else {
        qInfo() << "No translation available for" << code;
        // Without our catalogue the interface keeps its source texts, while Qt's own texts may
        // still be translated.
        delete translator;
    }

    if (m_QmlEngine != nullptr) {
        // Makes the QML engine re-evaluate its bindings so visible texts change; without an
        // engine, only later lookups see the new language.
        m_QmlEngine->retranslate();
    }
    // Returns true whether or not any catalogue loaded.
    return true;
}

int StreamingPreferences::getDefaultBitrate(int width, int height, int fps, bool yuv444)
{
    // Bitrates at 30 fps for common sizes; sizes in between are interpolated.
    static const struct
    {
        int pixels;
        int megabits;
    } anchors[] = {
        {640 * 360, 1},    {854 * 480, 2},    {1280 * 720, 5}, {1920 * 1080, 10},
        {2560 * 1440, 20}, {3840 * 2160, 40}, {-1, -1},
    };

    // Wrapping product, as a 32-bit multiply would give; odd sizes from the
    // command line must not be undefined behaviour.
    int pixels = static_cast<int>(static_cast<unsigned>(width) * static_cast<unsigned>(height));

    float rate = 0;
    // At or below 640x360 the rate is 1 Mbps, with no downward interpolation.
    if (pixels <= anchors[0].pixels) {
        rate = static_cast<float>(anchors[0].megabits);
    }
    else {
        int i = 1;
        // Stops at the first anchor whose size is at least the given size, or at the -1 sentinel.
        // Example: 1600x900 is 1,440,000 pixels and stops at index 3 (1920x1080).
        while (anchors[i].pixels != -1 && pixels > anchors[i].pixels) {
            i++;
        }
        if (anchors[i].pixels == -1) {
            // Beyond 3840x2160 the rate stays at 40 Mbps; there is no extrapolation.
            rate = static_cast<float>(anchors[i - 1].megabits);
        }
        else {
            const auto& lower = anchors[i - 1];
            const auto& upper = anchors[i];
            // Linear in pixel count between neighbours. Example: 1600x900 gives 5 + 518,400 /
            // 1,152,000 × 5 = 7.25 Mbps at 30 fps.
            rate = lower.megabits + static_cast<float>(pixels - lower.pixels) /
                                        static_cast<float>(upper.pixels - lower.pixels) *
                                        static_cast<float>(upper.megabits - lower.megabits);
        }
    }

    if (yuv444) {
        // 4:4:4 sampling doubles the rate.
        rate *= 2;
    }

    // Up to 60 fps the factor is fps/30; above that it grows with the square root. Example: 60 fps
    // gives 2, so 1600x900 becomes 14.5 and rounds to 15 (15000 kbps); 1080p at 120 fps gives 10 ×
    // 2.83 ≈ 28 (28000 kbps).
    float frameRateFactor = fps <= 60 ? fps / 30.0f : std::sqrt(fps / 60.0f) * 60.0f / 30.0f;

    // Below the formula's smallest step (small sizes at low frame rates, or no
    // frame rate at all) a stream would start with no bitrate: use that step.
    long megabits = std::lround(rate * frameRateFactor);
    // Example: fps 0 gives a factor of 0 and a rate of 0, raised here to 1.
    if (megabits < 1) {
        megabits = 1;
    }
    // The result is in kbps, matching bitrateKbps.
    return static_cast<int>(megabits) * 1000;
}
