// The process-wide user settings of the client, loaded once from the
// application's settings store and written back by save().
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// QQmlEngine and QSettings are named here only through pointers and references, so forward
// declarations are enough and the Qt headers behind them stay out of every includer.
class QQmlEngine;
class QSettings;
class QTranslator;

// One QObject holds every setting as a public member. Each Q_PROPERTY below exposes a member to
// QML: a QML write through a MEMBER property sets the field and emits its notify signal only when
// the value changes. Native code that writes a field directly emits nothing unless it calls the
// signal itself.
class StreamingPreferences : public QObject
{
    Q_OBJECT

public:
    // Every enum has int as its fixed type: values read "as stored" may lie
    // outside the named ones and must still be representable.
    enum AudioConfig : int { AC_STEREO = 0, AC_51_SURROUND, AC_71_SURROUND, AC_714_SURROUND };
    // Q_ENUM registers the enumerators with the meta-object, so QML can refer to them by name and
    // the enum-typed properties below can carry them.
    Q_ENUM(AudioConfig)

    enum VideoCodecConfig : int {
        // After the first, each enumerator without an explicit value is one more than the one
        // before it, so inserting one in the middle renumbers every later one; here VCC_FORCE_AV1
        // comes out as 4.
        VCC_AUTO = 0,
        VCC_FORCE_H264,
        VCC_FORCE_HEVC,
        // Keeping this enumerator in place holds VCC_FORCE_AV1 at 4 rather than 3.
        VCC_FORCE_HEVC_HDR_DEPRECATED,  // read once, then turned into VCC_AUTO with HDR on
        VCC_FORCE_AV1,
    };
    Q_ENUM(VideoCodecConfig)

    enum VideoDecoderSelection : int { VDS_AUTO = 0, VDS_FORCE_HARDWARE, VDS_FORCE_SOFTWARE };
    Q_ENUM(VideoDecoderSelection)

    enum RendererSelection : int {
        // The only negative value, one below RS_AUTO at 0; counting on from RS_AUTO, RS_METAL is 2
        // and RS_AVSBDL is 3.
        RS_PROBE_ONLY = -1,
        RS_AUTO = 0,
        RS_VULKAN,
        RS_METAL,
        RS_AVSBDL
    };
    Q_ENUM(RendererSelection)

    enum WindowMode : int { WM_FULLSCREEN = 0, WM_FULLSCREEN_DESKTOP, WM_WINDOWED };
    Q_ENUM(WindowMode)

    enum UIDisplayMode : int { UI_WINDOWED = 0, UI_MAXIMIZED, UI_FULLSCREEN };
    Q_ENUM(UIDisplayMode)

    enum BackgroundSource : int { BGS_PHOTOGRAPHY = 0, BGS_ANIME, BGS_API, BGS_LOCAL, BGS_NONE };
    Q_ENUM(BackgroundSource)

    enum Language : int {
        // LANG_AUTO is 0 and the rest count up by one in listed order, from LANG_EN at 1 to
        // LANG_TA at 31. A language added at the end leaves every other number as it is.
        LANG_AUTO = 0,
        LANG_EN,
        LANG_FR,
        LANG_ZH_CN,
        LANG_DE,
        LANG_NB_NO,
        LANG_RU,
        LANG_ES,
        LANG_JA,
        LANG_VI,
        LANG_TH,
        LANG_KO,
        LANG_HU,
        LANG_NL,
        LANG_SV,
        LANG_TR,
        LANG_UK,
        LANG_ZH_TW,
        LANG_PT,
        LANG_PT_BR,
        LANG_EL,
        LANG_IT,
        LANG_HI,
        LANG_PL,
        LANG_CS,
        LANG_HE,
        LANG_CKB,
        LANG_LT,
        LANG_ET,
        LANG_BG,
        LANG_EO,
        LANG_TA,
    };
    Q_ENUM(Language)

    enum CaptureSysKeysMode : int { CSK_OFF = 0, CSK_FULLSCREEN, CSK_ALWAYS };
    Q_ENUM(CaptureSysKeysMode)

    enum OverlayMenuPosition : int {
        // OMP_DISABLED is 0, so a zero value turns the menu off; the member below starts at
        // OMP_BUTTON, which is 1.
        OMP_DISABLED = 0,
        OMP_BUTTON,
        OMP_TOP_EDGE,
        OMP_RIGHT_EDGE,
        OMP_LEFT_EDGE
    };
    Q_ENUM(OverlayMenuPosition)

    enum HdrMode : int { HDR_PQ = 1, HDR_HLG = 2 };
    // HdrMode has no enumerator for 0: HDR_PQ is 1 and HDR_HLG is 2, which is why the hdrMode
    // member is given HDR_PQ as an explicit default.
    Q_ENUM(HdrMode)

    enum HdrBrightnessMode : int { HBM_HOST_DEFAULT = 0, HBM_AUTO, HBM_MANUAL };
    Q_ENUM(HdrBrightnessMode)

    enum DualSenseHapticsMode : int { DSHM_PHYSICAL = 0, DSHM_EMULATED };
    Q_ENUM(DualSenseHapticsMode)

    enum GamepadQuitCombo : int {
        // GQC_DEFAULT is 0 and the rest follow by one, making GQC_SELECT_L1_R1_Y 2 and
        // GQC_L1_R1_A_B 6.
        GQC_DEFAULT = 0,
        // The retired slot stays so that every later combo keeps its number.
        GQC_SELECT_L1_R1_X,  // retired: read as GQC_SELECT_L1_R1_Y
        GQC_SELECT_L1_R1_Y,
        GQC_START_L1_R1_A,
        GQC_START_L1_R1_B,
        GQC_L1_R1_X_Y,
        GQC_L1_R1_A_B,
    };
    Q_ENUM(GamepadQuitCombo)

    enum ScreenCombinationMode : int {
        // SCM_FOLLOW_HOST is -1, one below SCM_NO_OPERATION, and is also the member's default; the
        // rest count up from 0 to SCM_ENSURE_SECONDARY at 4.
        SCM_FOLLOW_HOST = -1,
        SCM_NO_OPERATION = 0,
        SCM_ENSURE_ACTIVE,
        SCM_ENSURE_PRIMARY,
        SCM_ENSURE_ONLY_DISPLAY,
        SCM_ENSURE_SECONDARY,
    };
    Q_ENUM(ScreenCombinationMode)

    // Declaration order is the order of the meta-object's property table.
    Q_PROPERTY(int width MEMBER width NOTIFY displayModeChanged)
    Q_PROPERTY(int height MEMBER height NOTIFY displayModeChanged)
    Q_PROPERTY(int fps MEMBER fps NOTIFY displayModeChanged)
    Q_PROPERTY(int bitrateKbps MEMBER bitrateKbps NOTIFY bitrateChanged)
    Q_PROPERTY(int fecPercentage MEMBER fecPercentage NOTIFY fecChanged)
    Q_PROPERTY(int fixedFecPercentage MEMBER fixedFecPercentage NOTIFY fixedFecChanged)
    Q_PROPERTY(bool autoAdjustBitrate MEMBER autoAdjustBitrate NOTIFY autoAdjustBitrateChanged)
    Q_PROPERTY(bool enableDuduveriAbr MEMBER enableDuduveriAbr NOTIFY enableDuduveriAbrChanged)
    Q_PROPERTY(bool ignoreAspectRatio MEMBER ignoreAspectRatio NOTIFY ignoreAspectRatioChanged)
    Q_PROPERTY(bool enableVsync MEMBER enableVsync NOTIFY enableVsyncChanged)
    Q_PROPERTY(bool gameOptimizations MEMBER gameOptimizations NOTIFY gameOptimizationsChanged)
    Q_PROPERTY(bool playAudioOnHost MEMBER playAudioOnHost NOTIFY playAudioOnHostChanged)
    Q_PROPERTY(bool multiController MEMBER multiController NOTIFY multiControllerChanged)
    Q_PROPERTY(bool enableMdns MEMBER enableMdns NOTIFY enableMdnsChanged)
    Q_PROPERTY(bool quitAppAfter MEMBER quitAppAfter NOTIFY quitAppAfterChanged)
    Q_PROPERTY(bool absoluteMouseMode MEMBER absoluteMouseMode NOTIFY absoluteMouseModeChanged)
    Q_PROPERTY(bool showLocalCursor MEMBER showLocalCursor NOTIFY showLocalCursorChanged)
    Q_PROPERTY(bool absoluteTouchMode MEMBER absoluteTouchMode NOTIFY absoluteTouchModeChanged)
    Q_PROPERTY(
        bool enableNativeTouchpad MEMBER enableNativeTouchpad NOTIFY enableNativeTouchpadChanged)
    Q_PROPERTY(DualSenseHapticsMode dualSenseHapticsMode MEMBER dualSenseHapticsMode NOTIFY
                   dualSenseHapticsModeChanged)
    Q_PROPERTY(bool framePacing MEMBER framePacing NOTIFY framePacingChanged)
    Q_PROPERTY(bool videoEnhancement MEMBER videoEnhancement NOTIFY videoEnhancementChanged)
    Q_PROPERTY(
        bool streamResolutionScale MEMBER streamResolutionScale NOTIFY streamResolutionScaleChanged)
    Q_PROPERTY(int streamResolutionScaleRatio MEMBER streamResolutionScaleRatio NOTIFY
                   streamResolutionScaleRatioChanged)
    Q_PROPERTY(bool remoteResolution MEMBER remoteResolution NOTIFY remoteResolutionChanged)
    Q_PROPERTY(
        int remoteResolutionWidth MEMBER remoteResolutionWidth NOTIFY remoteResolutionWidthChanged)
    Q_PROPERTY(int remoteResolutionHeight MEMBER remoteResolutionHeight NOTIFY
                   remoteResolutionHeightChanged)
    Q_PROPERTY(bool remoteFps MEMBER remoteFps NOTIFY remoteFpsChanged)
    Q_PROPERTY(int remoteFpsRate MEMBER remoteFpsRate NOTIFY remoteFpsRateChanged)
    Q_PROPERTY(bool connectionWarnings MEMBER connectionWarnings NOTIFY connectionWarningsChanged)
    Q_PROPERTY(
        bool configurationWarnings MEMBER configurationWarnings NOTIFY configurationWarningsChanged)
    Q_PROPERTY(bool richPresence MEMBER richPresence NOTIFY richPresenceChanged)
    Q_PROPERTY(bool gamepadMouse MEMBER gamepadMouse NOTIFY gamepadMouseChanged)
    Q_PROPERTY(int gamepadDeadzone MEMBER gamepadDeadzone NOTIFY gamepadDeadzoneChanged)
    Q_PROPERTY(
        bool detectNetworkBlocking MEMBER detectNetworkBlocking NOTIFY detectNetworkBlockingChanged)
    Q_PROPERTY(bool showPerformanceOverlay MEMBER showPerformanceOverlay NOTIFY
                   showPerformanceOverlayChanged)
    Q_PROPERTY(AudioConfig audioConfig MEMBER audioConfig NOTIFY audioConfigChanged)
    Q_PROPERTY(
        VideoCodecConfig videoCodecConfig MEMBER videoCodecConfig NOTIFY videoCodecConfigChanged)
    Q_PROPERTY(bool enableHdr MEMBER enableHdr NOTIFY enableHdrChanged)
    Q_PROPERTY(HdrMode hdrMode MEMBER hdrMode NOTIFY hdrModeChanged)
    Q_PROPERTY(HdrBrightnessMode hdrBrightnessMode MEMBER hdrBrightnessMode NOTIFY
                   hdrBrightnessModeChanged)
    Q_PROPERTY(double hdrMaxBrightness MEMBER hdrMaxBrightness NOTIFY hdrBrightnessValuesChanged)
    Q_PROPERTY(double hdrMinBrightness MEMBER hdrMinBrightness NOTIFY hdrBrightnessValuesChanged)
    Q_PROPERTY(double hdrMaxAverageBrightness MEMBER hdrMaxAverageBrightness NOTIFY
                   hdrBrightnessValuesChanged)
    Q_PROPERTY(bool enableYUV444 MEMBER enableYUV444 NOTIFY enableYUV444Changed)
    Q_PROPERTY(VideoDecoderSelection videoDecoderSelection MEMBER videoDecoderSelection NOTIFY
                   videoDecoderSelectionChanged)
    Q_PROPERTY(RendererSelection rendererSelection MEMBER rendererSelection NOTIFY
                   rendererSelectionChanged)
    Q_PROPERTY(WindowMode windowMode MEMBER windowMode NOTIFY windowModeChanged)
    Q_PROPERTY(WindowMode recommendedFullScreenMode READ getRecommendedFullScreenMode CONSTANT)
    Q_PROPERTY(UIDisplayMode uiDisplayMode MEMBER uiDisplayMode NOTIFY uiDisplayModeChanged)
    Q_PROPERTY(bool rememberWindowPosition MEMBER rememberWindowPosition NOTIFY
                   rememberWindowPositionChanged)
    Q_PROPERTY(BackgroundSource backgroundSource MEMBER backgroundSource WRITE setBackgroundSource
                   NOTIFY backgroundConfigurationChanged)
    Q_PROPERTY(QString backgroundImageApi MEMBER backgroundImageApi WRITE setBackgroundImageApi
                   NOTIFY backgroundConfigurationChanged)
    Q_PROPERTY(QString backgroundImageLocalPath MEMBER backgroundImageLocalPath WRITE
                   setBackgroundImageLocalPath NOTIFY backgroundConfigurationChanged)
    Q_PROPERTY(int backgroundOverlayOpacity MEMBER backgroundOverlayOpacity WRITE
                   setBackgroundOverlayOpacity NOTIFY backgroundOverlayOpacityChanged)
    Q_PROPERTY(bool backgroundSetupCompleted MEMBER backgroundSetupCompleted WRITE
                   setBackgroundSetupCompleted NOTIFY backgroundSetupCompletedChanged)
    Q_PROPERTY(bool swapMouseButtons MEMBER swapMouseButtons NOTIFY mouseButtonsChanged)
    Q_PROPERTY(bool swapWinAltKeys MEMBER swapWinAltKeys NOTIFY swapWinAltKeysChanged)
    Q_PROPERTY(bool muteOnFocusLoss MEMBER muteOnFocusLoss NOTIFY muteOnFocusLossChanged)
    Q_PROPERTY(bool backgroundGamepad MEMBER backgroundGamepad NOTIFY backgroundGamepadChanged)
    Q_PROPERTY(
        GamepadQuitCombo gamepadQuitCombo MEMBER gamepadQuitCombo NOTIFY gamepadQuitComboChanged)
    Q_PROPERTY(bool reverseScrollDirection MEMBER reverseScrollDirection NOTIFY
                   reverseScrollDirectionChanged)
    Q_PROPERTY(bool swapFaceButtons MEMBER swapFaceButtons NOTIFY swapFaceButtonsChanged)
    Q_PROPERTY(bool keepAwake MEMBER keepAwake NOTIFY keepAwakeChanged)
    Q_PROPERTY(CaptureSysKeysMode captureSysKeysMode MEMBER captureSysKeysMode NOTIFY
                   captureSysKeysModeChanged)
    Q_PROPERTY(Language language MEMBER language NOTIFY languageChanged)
    Q_PROPERTY(ScreenCombinationMode screenCombinationMode MEMBER screenCombinationMode NOTIFY
                   screenCombinationModeChanged)
    Q_PROPERTY(bool enableMicrophone MEMBER enableMicrophone NOTIFY enableMicrophoneChanged)
    Q_PROPERTY(OverlayMenuPosition overlayMenuPosition MEMBER overlayMenuPosition NOTIFY
                   overlayMenuPositionChanged)
    Q_PROPERTY(bool autoUpdateCheck MEMBER autoUpdateCheck NOTIFY autoUpdateCheckChanged)
    Q_PROPERTY(
        bool usbForwardingEnabled MEMBER usbForwardingEnabled NOTIFY usbForwardingEnabledChanged)
    Q_PROPERTY(QStringList usbForwardingBoundDevices MEMBER usbForwardingBoundDevices WRITE
                   setUsbForwardingBoundDevices NOTIFY usbForwardingBoundDevicesChanged)

public:
    // The process-wide instance, created and loaded on first use. The first
    // engine passed is kept for retranslate(); later engines are ignored.
    static StreamingPreferences* get(QQmlEngine* qmlEngine = nullptr);

    // Proposed bitrate in kbit/s for a stream size, frame rate and chroma format.
    Q_INVOKABLE static int getDefaultBitrate(int width, int height, int fps, bool yuv444);

    // False when the store could not be written (the failure is logged).
    Q_INVOKABLE bool save();
    Q_INVOKABLE bool retranslate();
    Q_INVOKABLE void resetBackgroundConfiguration();

    // The background properties declare both MEMBER and WRITE, so a QML assignment runs these
    // setters instead of a plain member write. Each setter alone decides when
    // backgroundConfigurationChanged or the property's other notify signal fires.
    void setBackgroundSource(BackgroundSource source);
    void setBackgroundImageApi(const QString& api);
    void setBackgroundImageLocalPath(const QString& path);
    void setBackgroundOverlayOpacity(int opacity);
    void setBackgroundSetupCompleted(bool completed);
    // usbForwardingBoundDevices also pairs MEMBER with WRITE, so QML list assignments go through
    // this setter too.
    void setUsbForwardingBoundDevices(const QStringList& devices);

    // Backs a CONSTANT property with no notify signal: QML reads it and never learns of a later
    // change to recommendedFullScreenMode.
    WindowMode getRecommendedFullScreenMode() const { return recommendedFullScreenMode; }

    // Plain members: other subsystems read them directly; native writers emit
    // the notify signal themselves where the interface must learn of a change.
    int width = 1920;
    // width, height and fps share displayModeChanged, so one emission after writing all three
    // refreshes every binding on any of them.
    int height = 1080;
    int fps = 60;
    int bitrateKbps = 20000;
    int fecPercentage = -2;       // -2 host's own FEC, -1 host decides, 0..100 fixed
    int fixedFecPercentage = 20;  // last fixed percentage, kept across mode changes
    bool autoAdjustBitrate = true;
    bool enableDuduveriAbr = false;
    bool ignoreAspectRatio = true;
    bool enableVsync = true;
    bool gameOptimizations = true;
    bool playAudioOnHost = false;
    bool multiController = true;
    bool enableMdns = true;
    bool quitAppAfter = false;
    bool absoluteMouseMode = false;
    bool showLocalCursor = false;
    bool absoluteTouchMode = true;
    bool enableNativeTouchpad = false;
    DualSenseHapticsMode dualSenseHapticsMode = DSHM_PHYSICAL;
    bool framePacing = false;
    bool videoEnhancement = false;
    bool streamResolutionScale = false;
    int streamResolutionScaleRatio = 100;
    bool remoteResolution = false;
    // The remote size starts at 1280x720, apart from the 1920x1080 stream size, and width and
    // height each have their own signal.
    int remoteResolutionWidth = 1280;
    int remoteResolutionHeight = 720;
    bool remoteFps = false;
    int remoteFpsRate = 60;
    bool connectionWarnings = true;
    bool configurationWarnings = true;
    bool richPresence = true;
    bool gamepadMouse = true;
    int gamepadDeadzone = 0;
    bool detectNetworkBlocking = true;
    bool showPerformanceOverlay = false;
    AudioConfig audioConfig = AC_STEREO;
    VideoCodecConfig videoCodecConfig = VCC_AUTO;
    bool enableHdr = false;
    HdrMode hdrMode = HDR_PQ;
    HdrBrightnessMode hdrBrightnessMode = HBM_AUTO;
    // The three brightness values share hdrBrightnessValuesChanged, while hdrBrightnessMode has a
    // signal of its own.
    double hdrMaxBrightness = 1000.0;
    double hdrMinBrightness = 0.001;
    double hdrMaxAverageBrightness = 1000.0;
    bool enableYUV444 = false;
    VideoDecoderSelection videoDecoderSelection = VDS_AUTO;
    RendererSelection rendererSelection = RS_AUTO;
    WindowMode windowMode = WM_FULLSCREEN;
    WindowMode recommendedFullScreenMode = WM_FULLSCREEN;
    UIDisplayMode uiDisplayMode = UI_WINDOWED;
    bool rememberWindowPosition = true;
    // backgroundSource, backgroundImageApi and backgroundImageLocalPath all notify through
    // backgroundConfigurationChanged, so a listener cannot tell from the signal which of the three
    // changed; both picture texts start empty.
    BackgroundSource backgroundSource = BGS_PHOTOGRAPHY;
    QString backgroundImageApi;
    QString backgroundImageLocalPath;
    int backgroundOverlayOpacity = 72;
    bool backgroundSetupCompleted = false;
    // The notify signal of this field is mouseButtonsChanged, a name not built from the field's
    // own.
    bool swapMouseButtons = false;
    bool swapWinAltKeys = false;
    bool muteOnFocusLoss = false;
    bool backgroundGamepad = false;
    GamepadQuitCombo gamepadQuitCombo = GQC_DEFAULT;
    bool reverseScrollDirection = false;
    bool swapFaceButtons = false;
    bool keepAwake = true;
    CaptureSysKeysMode captureSysKeysMode = CSK_OFF;
    Language language = LANG_AUTO;
    // SCM_FOLLOW_HOST, the -1 value, is the starting choice.
    ScreenCombinationMode screenCombinationMode = SCM_FOLLOW_HOST;
    bool enableMicrophone = false;
    OverlayMenuPosition overlayMenuPosition = OMP_BUTTON;
    bool autoUpdateCheck = true;
    bool usbForwardingEnabled = false;
    // Starts empty; QML writes reach it only through setUsbForwardingBoundDevices.
    QStringList usbForwardingBoundDevices;
    int packetSize = 0;  // 0: automatic; set by the stream command line, not shown in QML

signals:
    // Shared by width, height and fps.
    void displayModeChanged();
    void bitrateChanged();
    void fecChanged();
    void fixedFecChanged();
    void autoAdjustBitrateChanged();
    void enableDuduveriAbrChanged();
    void ignoreAspectRatioChanged();
    void enableVsyncChanged();
    void gameOptimizationsChanged();
    void playAudioOnHostChanged();
    void multiControllerChanged();
    void enableMdnsChanged();
    void quitAppAfterChanged();
    void absoluteMouseModeChanged();
    void showLocalCursorChanged();
    void absoluteTouchModeChanged();
    void enableNativeTouchpadChanged();
    void dualSenseHapticsModeChanged();
    void audioConfigChanged();
    void videoCodecConfigChanged();
    void enableHdrChanged();
    void hdrModeChanged();
    void hdrBrightnessModeChanged();
    // Shared by hdrMaxBrightness, hdrMinBrightness and hdrMaxAverageBrightness.
    void hdrBrightnessValuesChanged();
    void enableYUV444Changed();
    void videoDecoderSelectionChanged();
    void uiDisplayModeChanged();
    void rememberWindowPositionChanged();
    // Shared by backgroundSource, backgroundImageApi and backgroundImageLocalPath.
    void backgroundConfigurationChanged();
    void backgroundOverlayOpacityChanged();
    void backgroundSetupCompletedChanged();
    void windowModeChanged();
    void framePacingChanged();
    void videoEnhancementChanged();
    void streamResolutionScaleChanged();
    void streamResolutionScaleRatioChanged();
    void remoteResolutionChanged();
    void remoteResolutionWidthChanged();
    void remoteResolutionHeightChanged();
    void remoteFpsChanged();
    void remoteFpsRateChanged();
    void connectionWarningsChanged();
    void configurationWarningsChanged();
    void richPresenceChanged();
    void gamepadMouseChanged();
    void detectNetworkBlockingChanged();
    void showPerformanceOverlayChanged();
    // The notify signal of swapMouseButtons.
    void mouseButtonsChanged();
    void swapWinAltKeysChanged();
    void muteOnFocusLossChanged();
    void backgroundGamepadChanged();
    void gamepadQuitComboChanged();
    void gamepadDeadzoneChanged();
    void reverseScrollDirectionChanged();
    void swapFaceButtonsChanged();
    void captureSysKeysModeChanged();
    void keepAwakeChanged();
    void languageChanged();
    void screenCombinationModeChanged();
    void enableMicrophoneChanged();
    void overlayMenuPositionChanged();
    void autoUpdateCheckChanged();
    void usbForwardingEnabledChanged();
    void usbForwardingBoundDevicesChanged();
    void rendererSelectionChanged();

private:
    // Private, so instances come only from get() or through the friend test access.
    explicit StreamingPreferences(QQmlEngine* qmlEngine);

    // Reads the default settings store; called once, by get().
    void reload();
    // Both take the store as a parameter, so the same code can serve the default store and a
    // test's own.
    void load(QSettings& settings);
    void store(QSettings& settings) const;

    // Private helper; QML sets the flag through setBackgroundSetupCompleted instead.
    void markBackgroundSetupCompleted();
    // Stores a picture text (service address or local path) with the source
    // it implies: sourceWhenSet when the trimmed text is not empty.
    void setBackgroundPicture(QString& field, const QString& text, BackgroundSource sourceWhenSet);

    QQmlEngine* m_QmlEngine;

    // Lets the tests build instances over their own stores.
    friend struct StreamingPreferencesTestAccess;
};
