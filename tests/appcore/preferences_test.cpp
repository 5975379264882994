// Streaming preferences against real INI stores: defaults, read rules,
// migrations, round trips and the default bitrate.
#include "settings/directedtranslator.h"
#include "settings/settingsstore.h"
#include "settings/streamingpreferences.h"

#include "logcapture.h"
#include "selfrun.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

#include <memory>
#include <thread>
#include <vector>

// reload() fills the instance from the default store; no parent is given, so the unique_ptr alone
// owns it, and each call gives a fresh instance that re-reads the file instead of reusing the one
// from get().
struct StreamingPreferencesTestAccess {
    // A fresh instance loaded from the default store, as get() would make it.
    static std::unique_ptr<StreamingPreferences> load()
    {
        std::unique_ptr<StreamingPreferences> prefs(new StreamingPreferences(nullptr));
        prefs->reload();
        return prefs;
    }
};

namespace {

using SP = StreamingPreferences;

// Every test gets its own default store: the portable-mode INI set-up with
// the search path in a private folder.
class AppcorePreferences : public ::testing::Test
{
protected:
    // The INI format and both scope paths are pointed at the private folder before the first
    // QSettings is made, so default-constructed QSettings here and inside the preferences open the
    // same file; the assertion confirms that the file lies in that folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
        QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_Dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_Dir.path());
        m_IniPath = QSettings().fileName();
        ASSERT_TRUE(m_IniPath.startsWith(m_Dir.path()));
    }

    // Writes the store as raw INI text, the way a user or an older build left it.
    void writeIni(const QByteArray& text)
    {
        QSettings().sync(); // make sure the folder for the file exists
        QDir().mkpath(QFileInfo(m_IniPath).absolutePath());
        QFile file(m_IniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.flush();
        // QSettings re-reads a cached file only when its size or time changed;
        // two fixtures of one size may be written within the same millisecond.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000 + m_Generation++), QFileDevice::FileModificationTime);
    }

    // Each fixture gets a [General] header so that bare key lines land in the general group, and a
    // fresh instance is then loaded from the file.
    std::unique_ptr<SP> loadIni(const QByteArray& generalSection)
    {
        writeIni("[General]\n" + generalSection);
        return StreamingPreferencesTestAccess::load();
    }

    QTemporaryDir m_Dir;
    QString m_IniPath;
    // Adds one second per write, so successive fixtures always get distinct modification times.
    int m_Generation = 0;
};

// Every property is compared against its default as read from an empty store; the count check ties
// the table to the properties the class adds over its base, so a new property without a row fails
// here.
TEST_F(AppcorePreferences, EmptyStoreGivesEveryDefault)
{
    auto prefs = StreamingPreferencesTestAccess::load();
    const struct {
        const char* property;
        QVariant expected;
    } defaults[] = {
        {"width", 1920},
        {"height", 1080},
        {"fps", 60},
        {"bitrateKbps", 20000},
        {"fecPercentage", -2},
        {"fixedFecPercentage", 20},
        {"autoAdjustBitrate", true},
        {"enableDuduveriAbr", false},
        {"ignoreAspectRatio", true},
        {"enableVsync", true},
        {"gameOptimizations", true},
        {"playAudioOnHost", false},
        {"multiController", true},
        {"enableMdns", true},
        {"quitAppAfter", false},
        {"absoluteMouseMode", false},
        {"showLocalCursor", false},
        {"absoluteTouchMode", true},
        {"enableNativeTouchpad", false},
        {"dualSenseHapticsMode", SP::DSHM_PHYSICAL},
        {"framePacing", false},
        {"videoEnhancement", false},
        {"streamResolutionScale", false},
        {"streamResolutionScaleRatio", 100},
        {"remoteResolution", false},
        {"remoteResolutionWidth", 1280},
        {"remoteResolutionHeight", 720},
        {"remoteFps", false},
        {"remoteFpsRate", 60},
        {"connectionWarnings", true},
        {"configurationWarnings", true},
        {"richPresence", true},
        {"gamepadMouse", true},
        {"gamepadDeadzone", 0},
        {"detectNetworkBlocking", true},
        {"showPerformanceOverlay", false},
        {"audioConfig", SP::AC_STEREO},
        {"videoCodecConfig", SP::VCC_AUTO},
        {"enableHdr", false},
        {"hdrMode", SP::HDR_PQ},
        {"hdrBrightnessMode", SP::HBM_AUTO},
        {"hdrMaxBrightness", 1000.0},
        {"hdrMinBrightness", 0.001},
        {"hdrMaxAverageBrightness", 1000.0},
        {"enableYUV444", false},
        {"videoDecoderSelection", SP::VDS_AUTO},
        {"rendererSelection", SP::RS_AUTO},
        {"windowMode", SP::WM_FULLSCREEN},
        {"recommendedFullScreenMode", SP::WM_FULLSCREEN},
        {"uiDisplayMode", SP::UI_WINDOWED},
        {"rememberWindowPosition", true},
        {"backgroundSource", SP::BGS_PHOTOGRAPHY},
        {"backgroundImageApi", QString()},
        {"backgroundImageLocalPath", QString()},
        {"backgroundOverlayOpacity", 72},
        {"backgroundSetupCompleted", false},
        {"swapMouseButtons", false},
        {"swapWinAltKeys", false},
        {"muteOnFocusLoss", false},
        {"backgroundGamepad", false},
        {"gamepadQuitCombo", SP::GQC_DEFAULT},
        {"reverseScrollDirection", false},
        {"swapFaceButtons", false},
        {"keepAwake", true},
        {"captureSysKeysMode", SP::CSK_OFF},
        {"language", SP::LANG_AUTO},
        {"screenCombinationMode", SP::SCM_FOLLOW_HOST},
        {"enableMicrophone", false},
        {"overlayMenuPosition", SP::OMP_BUTTON},
        {"autoUpdateCheck", true},
        {"usbForwardingEnabled", false},
        {"usbForwardingBoundDevices", QStringList()},
    };
    // Every QML-visible property has a row here.
    EXPECT_EQ(prefs->metaObject()->propertyCount() - prefs->metaObject()->propertyOffset(),
              static_cast<int>(std::size(defaults)));
    for (const auto& row : defaults) {
        QVariant actual = prefs->property(row.property);
        ASSERT_TRUE(actual.isValid()) << row.property;
        // Doubles compare with tolerance, strings and lists as variants, booleans as bool, and
        // enum and integer rows after conversion to int.
        if (row.expected.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(actual.toDouble(), row.expected.toDouble()) << row.property;
        }
        else if (row.expected.typeId() == QMetaType::QStringList || row.expected.typeId() == QMetaType::QString) {
            EXPECT_EQ(actual, row.expected) << row.property;
        }
        else if (row.expected.typeId() == QMetaType::Bool) {
            EXPECT_EQ(actual.toBool(), row.expected.toBool()) << row.property;
        }
        else {
            EXPECT_EQ(actual.toInt(), row.expected.toInt()) << row.property;
        }
    }
    // packetSize is read as a plain member rather than through property(), as in the tests below.
    EXPECT_EQ(prefs->packetSize, 0);
}

// One INI section in, one property value out: the read rules of the table.
TEST_F(AppcorePreferences, ReadRulesClampAndReplaceOutOfRangeValues)
{
    // INI keys are the store's own names (gamepaddeadzone for gamepadDeadzone, vsync for
    // enableVsync). Worked rules: fecPercentage outside its range (150, -3) becomes -2; with a
    // fixed fecPercentage of 30 the fixed value follows it, while with -1 the stored 70 is kept;
    // fixedFecPercentage outside 0..100 becomes 20; the deadzone clamps to 0..30 and the opacity
    // to 0..100; defaultver=2 without a stored source gives the anime source.
    const struct {
        const char* ini;
        const char* property;
        int expected;
    } cases[] = {
        {"fecPercentage=150\n", "fecPercentage", -2},
        {"fecPercentage=-3\n", "fecPercentage", -2},
        {"fecPercentage=30\nfixedFecPercentage=70\n", "fixedFecPercentage", 30},
        {"fecPercentage=-1\nfixedFecPercentage=70\n", "fixedFecPercentage", 70},
        {"fixedFecPercentage=-5\n", "fixedFecPercentage", 20},
        {"fixedFecPercentage=101\n", "fixedFecPercentage", 20},
        {"gamepaddeadzone=45\n", "gamepadDeadzone", 30},
        {"gamepaddeadzone=-3\n", "gamepadDeadzone", 0},
        {"backgroundoverlayopacity=150\n", "backgroundOverlayOpacity", 100},
        {"backgroundoverlayopacity=-1\n", "backgroundOverlayOpacity", 0},
        {"dualSenseHapticsMode=2\n", "dualSenseHapticsMode", SP::DSHM_PHYSICAL},
        {"dualSenseHapticsMode=-1\n", "dualSenseHapticsMode", SP::DSHM_PHYSICAL},
        {"dualSenseHapticsMode=1\n", "dualSenseHapticsMode", SP::DSHM_EMULATED},
        {"hdrbrightnessmode=3\n", "hdrBrightnessMode", SP::HBM_AUTO},
        {"hdrbrightnessmode=-1\n", "hdrBrightnessMode", SP::HBM_AUTO},
        {"hdrbrightnessmode=2\n", "hdrBrightnessMode", SP::HBM_MANUAL},
        {"backgroundsource=7\n", "backgroundSource", SP::BGS_PHOTOGRAPHY},
        {"defaultver=2\n", "backgroundSource", SP::BGS_ANIME},
        {"defaultver=2\nbackgroundsource=3\n", "backgroundSource", SP::BGS_LOCAL},
        {"gamepadquitcombo=1\n", "gamepadQuitCombo", SP::GQC_SELECT_L1_R1_Y},
        {"gamepadquitcombo=5\n", "gamepadQuitCombo", SP::GQC_L1_R1_X_Y},
        // Older window keys only matter while the new ones are absent.
        {"fullscreen=false\n", "windowMode", SP::WM_WINDOWED},
        {"fullscreen=true\n", "windowMode", SP::WM_FULLSCREEN},
        {"fullscreen=false\nwindowmode=1\n", "windowMode", SP::WM_FULLSCREEN_DESKTOP},
        {"startwindowed=false\n", "uiDisplayMode", SP::UI_MAXIMIZED},
        {"startwindowed=false\nuidisplaymode=2\n", "uiDisplayMode", SP::UI_FULLSCREEN},
        // Values the table keeps as stored, even outside their enum.
        {"audiocfg=9\n", "audioConfig", 9},
        {"streamresolutionscaleratio=250\n", "streamResolutionScaleRatio", 250},
        // The default bitrate follows the size, frame rate and 4:4:4 just read.
        {"width=3840\nheight=2160\nfps=60\nyuv444=true\n", "bitrateKbps", 160000},
        {"width=1280\nheight=720\nfps=30\n", "bitrateKbps", 5000},
        {"width=1280\nheight=720\nbitrate=12345\n", "bitrateKbps", 12345},
        // Values that do not convert read as 0 and then meet the row's rule.
        {"width=abc\n", "width", 0},
        {"gamepaddeadzone=lots\n", "gamepadDeadzone", 0},
        {"fecPercentage=x\nfixedFecPercentage=y\n", "fixedFecPercentage", 0},
        {"hdrbrightnessmode=high\n", "hdrBrightnessMode", SP::HBM_HOST_DEFAULT},
        {"packetsize=1392\n", "packetSize", 1392},
    };
    for (const auto& c : cases) {
        auto prefs = loadIni(c.ini);
        // packetSize is read from the member instead of property().
        int actual = QByteArray(c.property) == "packetSize" ? prefs->packetSize : prefs->property(c.property).toInt();
        EXPECT_EQ(actual, c.expected) << c.ini;
    }
}

// The same text is stored under two boolean keys; non-boolean words and the empty text read false,
// while TRUE in any case and any nonzero number such as 2 read true.
TEST_F(AppcorePreferences, BooleansThatDoNotConvertReadAsFalse)
{
    const struct {
        const char* stored;
        bool expected;
    } cases[] = {
        {"true", true}, {"false", false},   {"1", true}, {"0", false},
        {"TRUE", true}, {"garbage", false}, {"", false}, {"2", true},
    };
    for (const auto& c : cases) {
        auto prefs = loadIni(QByteArray("vsync=") + c.stored + "\nhostaudio=" + c.stored + "\n");
        EXPECT_EQ(prefs->enableVsync, c.expected) << c.stored;
        EXPECT_EQ(prefs->playAudioOnHost, c.expected) << c.stored;
    }
}

// videocfg=3 is replaced by automatic codec selection and turns HDR on despite hdr=false;
// videocfg=4 is kept as forced AV1 and the stored hdr=false stands.
TEST_F(AppcorePreferences, DeprecatedHdrCodecBecomesAutoWithHdrOn)
{
    auto prefs = loadIni("videocfg=3\nhdr=false\n");
    EXPECT_EQ(prefs->videoCodecConfig, SP::VCC_AUTO);
    EXPECT_TRUE(prefs->enableHdr);

    prefs = loadIni("videocfg=4\nhdr=false\n");
    EXPECT_EQ(prefs->videoCodecConfig, SP::VCC_FORCE_AV1);
    EXPECT_FALSE(prefs->enableHdr);
}

// The older overlaymenuposition key maps 1 to the left edge, 3 to disabled, 4 to the button, and
// 0, 2 or an unknown value such as 17 to the right edge; a present overlaymenuplacement wins (2
// gives the top edge), and its out-of-range 9 reads as disabled.
TEST_F(AppcorePreferences, OverlayMenuPlacementMigratesOlderKey)
{
    const struct {
        const char* ini;
        SP::OverlayMenuPosition expected;
    } cases[] = {
        {"overlaymenuposition=1\n", SP::OMP_LEFT_EDGE},
        {"overlaymenuposition=0\n", SP::OMP_RIGHT_EDGE},
        {"overlaymenuposition=2\n", SP::OMP_RIGHT_EDGE},
        {"overlaymenuposition=3\n", SP::OMP_DISABLED},
        {"overlaymenuposition=4\n", SP::OMP_BUTTON},
        {"overlaymenuposition=17\n", SP::OMP_RIGHT_EDGE},
        {"overlaymenuplacement=2\noverlaymenuposition=1\n", SP::OMP_TOP_EDGE},
        {"overlaymenuplacement=9\n", SP::OMP_DISABLED},
    };
    for (const auto& c : cases) {
        auto prefs = loadIni(c.ini);
        EXPECT_EQ(prefs->overlayMenuPosition, c.expected) << c.ini;

        // The older key is gone and the result is stored under the new one.
        QSettings settings;
        EXPECT_FALSE(settings.contains(QStringLiteral("overlaymenuposition"))) << c.ini;
        if (!QByteArray(c.ini).startsWith("overlaymenuplacement")) {
            EXPECT_EQ(settings.value(QStringLiteral("overlaymenuplacement")).toInt(), c.expected) << c.ini;
        }
    }
}

// customvddscreenmode maps 1 to 3 onto the three ensure modes and unknown values to follow-host;
// customscreenmode outranks it, and screencombinationmode outranks both, with 9 giving follow-host
// and 0 giving no operation.
TEST_F(AppcorePreferences, ScreenCombinationModeMigratesOlderKeysUntilSave)
{
    const struct {
        const char* ini;
        SP::ScreenCombinationMode expected;
    } cases[] = {
        {"customvddscreenmode=1\n", SP::SCM_ENSURE_PRIMARY},
        {"customvddscreenmode=2\n", SP::SCM_ENSURE_SECONDARY},
        {"customvddscreenmode=3\n", SP::SCM_ENSURE_ONLY_DISPLAY},
        {"customvddscreenmode=8\n", SP::SCM_FOLLOW_HOST},
        {"customscreenmode=3\ncustomvddscreenmode=1\n", SP::SCM_ENSURE_ONLY_DISPLAY},
        {"customscreenmode=6\n", SP::SCM_FOLLOW_HOST},
        {"screencombinationmode=9\n", SP::SCM_FOLLOW_HOST},
        {"screencombinationmode=0\ncustomscreenmode=3\n", SP::SCM_NO_OPERATION},
    };
    for (const auto& c : cases) {
        auto prefs = loadIni(c.ini);
        EXPECT_EQ(prefs->screenCombinationMode, c.expected) << c.ini;
    }

    auto prefs = loadIni("customscreenmode=3\ncustomvddscreenmode=1\n");
    // Unlike the overlay key, these older keys survive the load; only save() removes them and
    // writes the migrated value under screencombinationmode.
    EXPECT_TRUE(QSettings().contains(QStringLiteral("customscreenmode")));
    prefs->save();
    QSettings settings;
    EXPECT_FALSE(settings.contains(QStringLiteral("customscreenmode")));
    EXPECT_FALSE(settings.contains(QStringLiteral("customvddscreenmode")));
    EXPECT_EQ(settings.value(QStringLiteral("screencombinationmode")).toInt(), SP::SCM_ENSURE_ONLY_DISPLAY);
}

// Writes every property through the meta-object (as QML does), saves, and
// reads it back from a new instance.
TEST_F(AppcorePreferences, EveryPropertyRoundTripsThroughSave)
{
    // Each row holds a value that differs from its default, together with the signal its property
    // announces; several properties share one signal, such as the display mode, the HDR brightness
    // values and the background configuration.
    const struct {
        const char* property;
        QVariant value;
        const char* notify;
    } rows[] = {
        {"width", 2560, "displayModeChanged"},
        {"height", 1440, "displayModeChanged"},
        {"fps", 120, "displayModeChanged"},
        {"bitrateKbps", 45000, "bitrateChanged"},
        {"fecPercentage", 35, "fecChanged"},
        {"fixedFecPercentage", 35, "fixedFecChanged"},
        {"autoAdjustBitrate", false, "autoAdjustBitrateChanged"},
        {"enableDuduveriAbr", true, "enableDuduveriAbrChanged"},
        {"ignoreAspectRatio", false, "ignoreAspectRatioChanged"},
        {"enableVsync", false, "enableVsyncChanged"},
        {"gameOptimizations", false, "gameOptimizationsChanged"},
        {"playAudioOnHost", true, "playAudioOnHostChanged"},
        {"multiController", false, "multiControllerChanged"},
        {"enableMdns", false, "enableMdnsChanged"},
        {"quitAppAfter", true, "quitAppAfterChanged"},
        {"absoluteMouseMode", true, "absoluteMouseModeChanged"},
        {"showLocalCursor", true, "showLocalCursorChanged"},
        {"absoluteTouchMode", false, "absoluteTouchModeChanged"},
        {"enableNativeTouchpad", true, "enableNativeTouchpadChanged"},
        {"dualSenseHapticsMode", SP::DSHM_EMULATED, "dualSenseHapticsModeChanged"},
        {"framePacing", true, "framePacingChanged"},
        {"videoEnhancement", true, "videoEnhancementChanged"},
        {"streamResolutionScale", true, "streamResolutionScaleChanged"},
        {"streamResolutionScaleRatio", 75, "streamResolutionScaleRatioChanged"},
        {"remoteResolution", true, "remoteResolutionChanged"},
        {"remoteResolutionWidth", 1920, "remoteResolutionWidthChanged"},
        {"remoteResolutionHeight", 1200, "remoteResolutionHeightChanged"},
        {"remoteFps", true, "remoteFpsChanged"},
        {"remoteFpsRate", 90, "remoteFpsRateChanged"},
        {"connectionWarnings", false, "connectionWarningsChanged"},
        {"configurationWarnings", false, "configurationWarningsChanged"},
        {"richPresence", false, "richPresenceChanged"},
        {"gamepadMouse", false, "gamepadMouseChanged"},
        {"gamepadDeadzone", 12, "gamepadDeadzoneChanged"},
        {"detectNetworkBlocking", false, "detectNetworkBlockingChanged"},
        {"showPerformanceOverlay", true, "showPerformanceOverlayChanged"},
        {"audioConfig", SP::AC_714_SURROUND, "audioConfigChanged"},
        {"videoCodecConfig", SP::VCC_FORCE_HEVC, "videoCodecConfigChanged"},
        {"enableHdr", true, "enableHdrChanged"},
        {"hdrMode", SP::HDR_HLG, "hdrModeChanged"},
        {"hdrBrightnessMode", SP::HBM_MANUAL, "hdrBrightnessModeChanged"},
        {"hdrMaxBrightness", 1523.25, "hdrBrightnessValuesChanged"},
        {"hdrMinBrightness", 0.0125, "hdrBrightnessValuesChanged"},
        {"hdrMaxAverageBrightness", 612.5, "hdrBrightnessValuesChanged"},
        {"enableYUV444", true, "enableYUV444Changed"},
        {"videoDecoderSelection", SP::VDS_FORCE_SOFTWARE, "videoDecoderSelectionChanged"},
        {"rendererSelection", SP::RS_PROBE_ONLY, "rendererSelectionChanged"},
        {"windowMode", SP::WM_WINDOWED, "windowModeChanged"},
        {"uiDisplayMode", SP::UI_FULLSCREEN, "uiDisplayModeChanged"},
        {"rememberWindowPosition", false, "rememberWindowPositionChanged"},
        {"backgroundImageApi", QStringLiteral("https://pictures.example/api?tag=sky,sea&n=2"),
         "backgroundConfigurationChanged"},
        {"backgroundImageLocalPath", QStringLiteral("/home/user/Pictures/sky, blue = 1.png"),
         "backgroundConfigurationChanged"},
        {"backgroundSource", SP::BGS_NONE, "backgroundConfigurationChanged"},
        {"backgroundOverlayOpacity", 40, "backgroundOverlayOpacityChanged"},
        {"swapMouseButtons", true, "mouseButtonsChanged"},
        {"swapWinAltKeys", true, "swapWinAltKeysChanged"},
        {"muteOnFocusLoss", true, "muteOnFocusLossChanged"},
        {"backgroundGamepad", true, "backgroundGamepadChanged"},
        {"gamepadQuitCombo", SP::GQC_L1_R1_A_B, "gamepadQuitComboChanged"},
        {"reverseScrollDirection", true, "reverseScrollDirectionChanged"},
        {"swapFaceButtons", true, "swapFaceButtonsChanged"},
        {"keepAwake", false, "keepAwakeChanged"},
        {"captureSysKeysMode", SP::CSK_ALWAYS, "captureSysKeysModeChanged"},
        {"language", SP::LANG_PT_BR, "languageChanged"},
        {"screenCombinationMode", SP::SCM_ENSURE_SECONDARY, "screenCombinationModeChanged"},
        {"enableMicrophone", true, "enableMicrophoneChanged"},
        {"overlayMenuPosition", SP::OMP_LEFT_EDGE, "overlayMenuPositionChanged"},
        {"autoUpdateCheck", false, "autoUpdateCheckChanged"},
        {"usbForwardingEnabled", true, "usbForwardingEnabledChanged"},
        {"usbForwardingBoundDevices", QStringList{QStringLiteral("1-2"), QStringLiteral("3-4.1")},
         "usbForwardingBoundDevicesChanged"},
    };

    auto prefs = StreamingPreferencesTestAccess::load();
    for (const auto& row : rows) {
        const QMetaObject* meta = prefs->metaObject();
        QMetaProperty property = meta->property(meta->indexOfProperty(row.property));
        ASSERT_TRUE(property.isValid()) << row.property;
        ASSERT_TRUE(property.hasNotifySignal()) << row.property;
        // The notify signal's name must match the row, so a property moved to another signal fails
        // here.
        EXPECT_EQ(QByteArray(property.notifySignal().name()), QByteArray(row.notify)) << row.property;

        QSignalSpy spy(prefs.get(), property.notifySignal());
        ASSERT_TRUE(prefs->setProperty(row.property, row.value)) << row.property;
        // At least one emission is required, not exactly one.
        EXPECT_GE(spy.count(), 1) << row.property;

        // Writing the same value again is silent.
        spy.clear();
        prefs->setProperty(row.property, row.value);
        EXPECT_EQ(spy.count(), 0) << row.property;
    }
    // packetSize is set directly because it is not reached through property().
    prefs->packetSize = 1024;
    prefs->save();

    QSettings settings;
    // save() writes defaultver=2 and never writes the older fullscreen key.
    EXPECT_EQ(settings.value(QStringLiteral("defaultver")).toInt(), 2);
    EXPECT_FALSE(settings.contains(QStringLiteral("fullscreen")));

    // A new instance re-reads the file; values compare by the row's type, with doubles checked
    // with tolerance, strings and lists exactly, and everything else, booleans included, as int.
    auto reloaded = StreamingPreferencesTestAccess::load();
    for (const auto& row : rows) {
        QVariant actual = reloaded->property(row.property);
        if (row.value.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(actual.toDouble(), row.value.toDouble()) << row.property;
        }
        else if (row.value.typeId() == QMetaType::QStringList || row.value.typeId() == QMetaType::QString) {
            EXPECT_EQ(actual, row.value) << row.property;
        }
        else {
            EXPECT_EQ(actual.toInt(), row.value.toInt()) << row.property;
        }
    }
    EXPECT_EQ(reloaded->packetSize, 1024);
    // No row sets backgroundSetupCompleted; it is true because the background setters mark setup
    // as completed, as the next tests show.
    EXPECT_TRUE(reloaded->backgroundSetupCompleted);
}

// A write through the property keeps 50 although reading clamps the deadzone to 30; the raw 50 is
// saved, and only the next load clamps it.
TEST_F(AppcorePreferences, QmlWritesAreStoredUnclampedAndClampedOnNextRead)
{
    auto prefs = StreamingPreferencesTestAccess::load();
    prefs->setProperty("gamepadDeadzone", 50);
    EXPECT_EQ(prefs->gamepadDeadzone, 50);
    prefs->save();
    EXPECT_EQ(QSettings().value(QStringLiteral("gamepaddeadzone")).toInt(), 50);
    EXPECT_EQ(StreamingPreferencesTestAccess::load()->gamepadDeadzone, 30);
}

// While fecPercentage holds a fixed value (45), save stores that value as fixedFecPercentage and
// ignores the member's 10; once fecPercentage is -1 the member's own 10 is saved, and a reload
// keeps both.
TEST_F(AppcorePreferences, FixedFecIsSavedFromTheFixedModeWhileItIsChosen)
{
    auto prefs = StreamingPreferencesTestAccess::load();
    prefs->fecPercentage = 45;
    prefs->fixedFecPercentage = 10;
    prefs->save();
    EXPECT_EQ(QSettings().value(QStringLiteral("fixedFecPercentage")).toInt(), 45);

    prefs->fecPercentage = -1;
    prefs->save();
    EXPECT_EQ(QSettings().value(QStringLiteral("fixedFecPercentage")).toInt(), 10);
    auto reloaded = StreamingPreferencesTestAccess::load();
    EXPECT_EQ(reloaded->fecPercentage, -1);
    EXPECT_EQ(reloaded->fixedFecPercentage, 10);
}

// Trace: text of spaces only becomes empty, the source stays photography, and setup completes,
// which emits both signals once; a trimmed API text selects the API source, and the same text
// again is silent; a trimmed local path selects the local source; source 9 is replaced by
// photography, a change from local; opacity 250 clamps to 100, so the later write of 100 is no
// change and opacity emits once; an identical USB device list emits only the first time.
TEST_F(AppcorePreferences, BackgroundSettersKeepSourceAndTextsConsistent)
{
    auto prefs = StreamingPreferencesTestAccess::load();
    QSignalSpy configuration(prefs.get(), &SP::backgroundConfigurationChanged);
    QSignalSpy completed(prefs.get(), &SP::backgroundSetupCompletedChanged);
    QSignalSpy opacity(prefs.get(), &SP::backgroundOverlayOpacityChanged);

    prefs->setBackgroundImageApi(QStringLiteral("   "));
    EXPECT_EQ(prefs->backgroundImageApi, QString());
    EXPECT_EQ(prefs->backgroundSource, SP::BGS_PHOTOGRAPHY);
    EXPECT_TRUE(prefs->backgroundSetupCompleted);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(configuration.count(), 1); // setup was not completed before

    prefs->setBackgroundImageApi(QStringLiteral("  https://pics.example/api  "));
    EXPECT_EQ(prefs->backgroundImageApi, QStringLiteral("https://pics.example/api"));
    EXPECT_EQ(prefs->backgroundSource, SP::BGS_API);
    EXPECT_EQ(configuration.count(), 2);
    prefs->setBackgroundImageApi(QStringLiteral("https://pics.example/api"));
    EXPECT_EQ(configuration.count(), 2);

    prefs->setBackgroundImageLocalPath(QStringLiteral(" /pics/a.png "));
    EXPECT_EQ(prefs->backgroundImageLocalPath, QStringLiteral("/pics/a.png"));
    EXPECT_EQ(prefs->backgroundSource, SP::BGS_LOCAL);
    EXPECT_EQ(configuration.count(), 3);

    prefs->setBackgroundSource(static_cast<SP::BackgroundSource>(9));
    EXPECT_EQ(prefs->backgroundSource, SP::BGS_PHOTOGRAPHY);
    EXPECT_EQ(configuration.count(), 4);
    prefs->setBackgroundSource(SP::BGS_PHOTOGRAPHY);
    EXPECT_EQ(configuration.count(), 4);

    prefs->setBackgroundOverlayOpacity(250);
    EXPECT_EQ(prefs->backgroundOverlayOpacity, 100);
    prefs->setBackgroundOverlayOpacity(100);
    EXPECT_EQ(opacity.count(), 1);
    EXPECT_EQ(completed.count(), 1);

    QSignalSpy devices(prefs.get(), &SP::usbForwardingBoundDevicesChanged);
    prefs->setUsbForwardingBoundDevices({QStringLiteral("1-1")});
    prefs->setUsbForwardingBoundDevices({QStringLiteral("1-1")});
    EXPECT_EQ(devices.count(), 1);
}

// Reset brings the source, texts and opacity back to their defaults and marks setup completed, and
// each signal is emitted only when its value actually changes.
TEST_F(AppcorePreferences, ResetBackgroundConfiguration)
{
    // Untouched and completed: nothing to announce.
    auto prefs = loadIni("backgroundsetupcompleted=true\n");
    QSignalSpy configuration(prefs.get(), &SP::backgroundConfigurationChanged);
    QSignalSpy completed(prefs.get(), &SP::backgroundSetupCompletedChanged);
    QSignalSpy opacity(prefs.get(), &SP::backgroundOverlayOpacityChanged);
    prefs->resetBackgroundConfiguration();
    EXPECT_EQ(configuration.count() + completed.count() + opacity.count(), 0);

    // Changed and never completed: everything back to the defaults, announced.
    prefs = loadIni("backgroundsource=2\nbackgroundimageapi=https://x.example\nbackgroundoverlayopacity=10\n");
    QSignalSpy configuration2(prefs.get(), &SP::backgroundConfigurationChanged);
    QSignalSpy completed2(prefs.get(), &SP::backgroundSetupCompletedChanged);
    QSignalSpy opacity2(prefs.get(), &SP::backgroundOverlayOpacityChanged);
    prefs->resetBackgroundConfiguration();
    EXPECT_EQ(prefs->backgroundSource, SP::BGS_PHOTOGRAPHY);
    EXPECT_TRUE(prefs->backgroundImageApi.isEmpty());
    EXPECT_EQ(prefs->backgroundOverlayOpacity, 72);
    EXPECT_TRUE(prefs->backgroundSetupCompleted);
    EXPECT_EQ(configuration2.count(), 1);
    EXPECT_EQ(completed2.count(), 1);
    EXPECT_EQ(opacity2.count(), 1);
}

TEST_F(AppcorePreferences, CorruptStoreIsReportedAndWhatParsesIsKept)
{
    // The explicit length keeps the embedded zero byte in the array.
    writeIni(QByteArray("[General\nwidth=1280\n\xff\xfe\x00[[[\n=\n", 33));

    LogCapture collector;
    auto prefs = StreamingPreferencesTestAccess::load();
    // Exactly one warning is expected for the whole load.
    ASSERT_EQ(collector.messages(QtWarningMsg).size(), 1);
    EXPECT_TRUE(collector.messages(QtWarningMsg)[0].contains(QStringLiteral("could not be read completely")))
        << collector.messages(QtWarningMsg)[0].toStdString();

    // What Qt could still parse is used; the rest takes its defaults.
    EXPECT_EQ(prefs->width, 1280);
    EXPECT_EQ(prefs->height, 1080);
    // The default bitrate is derived from the parsed width 1280 with the default height 1080 at 60
    // fps, giving 14000 where the all-default store gives 20000.
    EXPECT_EQ(prefs->bitrateKbps, 14000);
}

// Saving over a store that did not parse would lose what Qt could not read
// (host list and identity live in the same file): the old file is kept first.
TEST_F(AppcorePreferences, SaveOverAStoreThatDidNotParseKeepsTheOldFile)
{
    // The explicit length keeps the embedded zero bytes.
    const QByteArray damaged("[General]\nwidth=1280\n[hosts\n1\\uuid=abc\x00\x00garbage\n\xff\xfe\n", 49);
    writeIni(damaged);
    auto prefs = StreamingPreferencesTestAccess::load();

    LogCapture collector;
    // save() still reports success; before writing, the unparsed file is copied beside the store
    // under a name ending in .unreadable, byte for byte, and one warning names both paths.
    EXPECT_TRUE(prefs->save());
    const QFileInfo ini(m_IniPath);
    const QStringList kept = ini.dir().entryList({ini.fileName() + QStringLiteral(".*.unreadable")});
    ASSERT_EQ(kept.size(), 1) << ini.dir().entryList().join(QLatin1Char(' ')).toStdString();
    const QString keptPath = ini.dir().filePath(kept[0]);
    QFile keptFile(keptPath);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), damaged);
    const QStringList warnings = collector.messages(QtWarningMsg);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(m_IniPath) && warnings[0].contains(keptPath)) << warnings[0].toStdString();

    // Once per process: the next save writes over the store it made itself.
    EXPECT_TRUE(prefs->save());
    EXPECT_EQ(ini.dir().entryList({ini.fileName() + QStringLiteral(".*.unreadable")}).size(), 1);
}

// A stored array size far beyond the entries present (a damaged or hostile
// file) reads as the entries that are there.
TEST_F(AppcorePreferences, StoredArraySizeIsBoundedByThePresentEntries)
{
    struct Case {
        const char* ini;
        int expected;
    };
    // Expected counts: a huge size with entries 1 and 2 gives 2, a size of 1 wins over the extra
    // entry, size 3 with entries 1 and 3 keeps 3, a negative size gives 0, and a missing array
    // gives 0.
    const Case cases[] = {
        {"[hosts]\nsize=2147483647\n1\\name=a\n2\\name=b\n", 2},
        {"[hosts]\nsize=1\n1\\name=a\n2\\name=b\n", 1},
        {"[hosts]\nsize=3\n1\\name=a\n3\\name=c\n", 3},
        {"[hosts]\nsize=-5\n1\\name=a\n", 0},
        {"[General]\nx=1\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        writeIni(c.ini);
        QSettings settings;
        EXPECT_EQ(SettingsStore::beginReadArray(settings, QStringLiteral("hosts")), c.expected);
        // beginReadArray leaves the array open on the given QSettings, so the caller closes it
        // before the next fixture.
        settings.endArray();
    }
}

// With a folder at the INI path the load yields the defaults (width 1920), and the later save must
// fail with a warning that starts with the failure text.
TEST_F(AppcorePreferences, SaveThatCannotWriteIsReported)
{
    // A folder where the INI file should be: nothing can be read or written.
    ASSERT_TRUE(QDir().mkpath(m_IniPath));

    LogCapture collector;
    auto prefs = StreamingPreferencesTestAccess::load();
    EXPECT_EQ(prefs->width, 1920);
    prefs->width = 1280;
    prefs->save();
    ASSERT_FALSE(collector.messages(QtWarningMsg).isEmpty());
    EXPECT_TRUE(collector.messages(QtWarningMsg).last().startsWith(QStringLiteral("Failed to save preferences to")))
        << collector.messages(QtWarningMsg).join(QLatin1Char('\n')).toStdString();
}

// get() is called with an application object present; the first call reads the store and makes a
// parentless instance, and later calls, with either engine or none, return that same pointer.
TEST_F(AppcorePreferences, GetCreatesOneInstanceAndKeepsTheFirstEngine)
{
    int argc = 1;
    char name[] = "preferences_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    writeIni("[General]\nwidth=1280\n");
    SP* first = SP::get();
    EXPECT_EQ(first->width, 1280);
    EXPECT_EQ(first->parent(), nullptr);

    QQmlEngine engineA;
    QQmlEngine engineB;
    EXPECT_EQ(SP::get(&engineA), first);
    EXPECT_EQ(SP::get(&engineB), first);
    EXPECT_EQ(SP::get(), first);

    // The store is read once per process: later changes on disk are not seen.
    writeIni("[General]\nwidth=640\n");
    EXPECT_EQ(SP::get()->width, 1280);
}

// Each language of the setting, in enum order, with the layout direction its
// catalogue declares (none for English: the source texts are English).
const struct LanguageCase {
    // direction is what the catalogue translates QT_LAYOUT_DIRECTION to, or null where no
    // catalogue is loaded.
    SP::Language language;
    const char* code;
    const char* direction;
} kLanguageCases[] = {
    {SP::LANG_EN, "en", nullptr},     {SP::LANG_FR, "fr", "LTR"},       {SP::LANG_ZH_CN, "zh_CN", "LTR"},
    {SP::LANG_DE, "de", "LTR"},       {SP::LANG_NB_NO, "nb_NO", "LTR"}, {SP::LANG_RU, "ru", "LTR"},
    {SP::LANG_ES, "es", "LTR"},       {SP::LANG_JA, "ja", "LTR"},       {SP::LANG_VI, "vi", "LTR"},
    {SP::LANG_TH, "th", "LTR"},       {SP::LANG_KO, "ko", "LTR"},       {SP::LANG_HU, "hu", "LTR"},
    {SP::LANG_NL, "nl", "LTR"},       {SP::LANG_SV, "sv", "LTR"},       {SP::LANG_TR, "tr", "LTR"},
    {SP::LANG_UK, "uk", "LTR"},       {SP::LANG_ZH_TW, "zh_TW", "LTR"}, {SP::LANG_PT, "pt", "LTR"},
    {SP::LANG_PT_BR, "pt_BR", "LTR"}, {SP::LANG_EL, "el", "LTR"},       {SP::LANG_IT, "it", "LTR"},
    {SP::LANG_HI, "hi", "LTR"},       {SP::LANG_PL, "pl", "LTR"},       {SP::LANG_CS, "cs", "LTR"},
    {SP::LANG_HE, "he", "RTL"},       {SP::LANG_CKB, "ckb", "RTL"},     {SP::LANG_LT, "lt", "LTR"},
    {SP::LANG_ET, "et", "LTR"},       {SP::LANG_BG, "bg", "LTR"},       {SP::LANG_EO, "eo", "LTR"},
    {SP::LANG_TA, "ta", "LTR"},
};

// Qt's convention: this source text in the QGuiApplication context translates to the layout
// direction an installed catalogue declares, and stays itself when no catalogue has it.
QString layoutDirectionText()
{
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
}

// The finished translations of one catalogue of the source tree, by context
// and source text.
QHash<QPair<QString, QString>, QString> readCatalogue(const QString& code)
{
    QHash<QPair<QString, QString>, QString> texts;
    // Catalogues are read from the source tree's languages folder as qml_<code>.ts; a missing file
    // gives an empty table.
    QFile file(QString::fromStdString(corvantisTestSourcePath("languages/qml_%1.ts")).arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is kept when its end tag arrives, and only if its translation was finished and
        // non-empty.
        if (xml.isEndElement() && xml.name() == u"message" && finished && !translation.isEmpty()) {
            texts.insert({context, source}, translation);
        }
        if (!xml.isStartElement()) {
            continue;
        }
        // A context name applies to every message that follows until the next one, so messages are
        // keyed by context and source together.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        }
        else if (xml.name() == u"message") {
            source.clear();
            translation.clear();
            finished = false;
        }
        else if (xml.name() == u"source") {
            source = xml.readElementText();
        }
        else if (xml.name() == u"translation") {
            // Only a translation without a type attribute counts as finished; unfinished and
            // obsolete entries carry one.
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // IncludeChildElements reads translations with child elements, such as numerus forms,
            // as text instead of failing on them.
            translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return texts;
}

TEST_F(AppcorePreferences, EveryLanguageLoadsItsCatalogue)
{
    int argc = 1;
    char name[] = "preferences_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    auto prefs = StreamingPreferencesTestAccess::load();

    // The table must have as many rows as the value of LANG_TA, so adding a language to the enum
    // means adding a row here.
    ASSERT_EQ(std::size(kLanguageCases), size_t(SP::LANG_TA));
    for (const LanguageCase& c : kLanguageCases) {
        SCOPED_TRACE(c.code);
        // A new capture for each language, so every iteration sees only its own info lines.
        LogCapture infos;
        prefs->language = c.language;
        EXPECT_TRUE(prefs->retranslate());
        const QString code = QString::fromLatin1(c.code);
        if (c.direction != nullptr) {
            EXPECT_EQ(infos.messages(QtInfoMsg),
                      QStringList{QStringLiteral("Successfully loaded translation for \"%1\"").arg(code)});
            // A loaded catalogue must also declare its layout direction, which is how the
            // right-to-left catalogues are recognized.
            EXPECT_EQ(layoutDirectionText(), QString::fromLatin1(c.direction));
        }
        else {
            EXPECT_EQ(infos.messages(QtInfoMsg),
                      QStringList{QStringLiteral("No translation available for \"%1\"").arg(code)});
            EXPECT_EQ(layoutDirectionText(), QStringLiteral("QT_LAYOUT_DIRECTION"));
        }
    }

    // English installs none, and so removes the one installed before.
    prefs->language = SP::LANG_EN;
    EXPECT_TRUE(prefs->retranslate());
    EXPECT_EQ(layoutDirectionText(), QStringLiteral("QT_LAYOUT_DIRECTION"));
}

// Qt's own texts (the file dialogs' labels) follow the chosen language too,
// also when it changes while the program runs.
TEST_F(AppcorePreferences, QtsOwnTextsFollowTheLanguage)
{
    int argc = 1;
    char name[] = "preferences_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    auto prefs = StreamingPreferencesTestAccess::load();
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const struct {
        SP::Language language;
        const char* code;
        QString expected;
    } cases[] = {
        {SP::LANG_DE, "de", QStringLiteral("Suchen in:")},
        {SP::LANG_JA, "ja", QString::fromUtf8("\u30a2\u30c9\u30ec\u30b9:")},
        {SP::LANG_DE, "de again", QStringLiteral("Suchen in:")},
        {SP::LANG_EN, "en", QStringLiteral("Look in:")},
    };
    // Qt's own file-dialog text switches with each retranslate, including back to German after
    // Japanese and back to English.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        prefs->language = c.language;
        EXPECT_TRUE(prefs->retranslate());
        EXPECT_EQ(lookIn().toStdString(), c.expected.toStdString());
    }
    // Hebrew: Qt's catalogue and ours agree that the layout is right to left,
    // and ours still has the last word on the direction text.
    prefs->language = SP::LANG_HE;
    EXPECT_TRUE(prefs->retranslate());
    EXPECT_EQ(layoutDirectionText(), QStringLiteral("RTL"));
    // Qt's Hebrew catalogue is installed too, so the Qt text no longer reads in English.
    EXPECT_NE(lookIn(), QStringLiteral("Look in:"));
    prefs->language = SP::LANG_EN;
    prefs->retranslate();
}

// Run as a child with the system locale of the parent's case: the automatic
// language, and what one probe text reads as afterwards.
TEST_F(AppcorePreferences, AutomaticLanguageChild)
{
    // Skipped unless the parent set the marker variable; the child prints the info log joined by |
    // and the probe's translation on two lines the parent searches for.
    if (!qEnvironmentVariableIsSet("CORVANTIS_TEST_LOCALE_CHILD")) {
        GTEST_SKIP() << "run by AutomaticLanguageFollowsTheSystemLocale";
    }
    int argc = 1;
    char name[] = "preferences_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    auto prefs = StreamingPreferencesTestAccess::load();
    prefs->language = SP::LANG_AUTO;
    LogCapture infos;
    prefs->retranslate();
    const QStringList lines = infos.messages(QtInfoMsg);
    // The probe context and source come from the environment because the parent picks them from
    // the catalogues at run time.
    printf("log: %s\nprobe: %s\n", qPrintable(lines.join(QLatin1Char('|'))),
           qPrintable(QCoreApplication::translate(qgetenv("CORVANTIS_TEST_PROBE_CONTEXT").constData(),
                                                  qgetenv("CORVANTIS_TEST_PROBE_SOURCE").constData())));
}

TEST_F(AppcorePreferences, AutomaticLanguageFollowsTheSystemLocale)
{
    int argc = 1;
    char name[] = "preferences_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    // A text that European and Brazilian Portuguese translate differently
    // tells which of the two catalogues a Portuguese locale got.
    const auto portugal = readCatalogue(QStringLiteral("pt"));
    const auto brazil = readCatalogue(QStringLiteral("pt_BR"));
    const auto german = readCatalogue(QStringLiteral("de"));
    QPair<QString, QString> probe;
    for (auto it = portugal.cbegin(); it != portugal.cend(); ++it) {
        // The first text found in pt and pt_BR with differing translations that German also has
        // becomes the probe; the hash order decides which one that is.
        if (brazil.contains(it.key()) && brazil.value(it.key()) != it.value() && german.contains(it.key())) {
            probe = it.key();
            break;
        }
    }
    ASSERT_FALSE(probe.first.isEmpty()) << "no text that pt and pt_BR translate differently";

    const struct {
        const char* locale;
        const char* logLine;
        QString expected;
    } cases[] = {
        {"de_DE.UTF-8", "Successfully loaded translation for \"de_DE\"", german.value(probe)},
        {"pt_BR.UTF-8", "Successfully loaded translation for \"pt_BR\"", brazil.value(probe)},
        {"pt_PT.UTF-8", "Successfully loaded translation for \"pt_PT\"", portugal.value(probe)},
        {"en_US.UTF-8", "No translation available for \"en_US\"", probe.second},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL fixes the child's system locale; de_DE must load German, pt_BR and pt_PT must
        // each get their own catalogue (pt_PT reading the pt file), and en_US must load nothing,
        // so the probe stays its English source text.
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
        environment.insert(QStringLiteral("CORVANTIS_TEST_LOCALE_CHILD"), QStringLiteral("1"));
        environment.insert(QStringLiteral("CORVANTIS_TEST_PROBE_CONTEXT"), probe.first);
        environment.insert(QStringLiteral("CORVANTIS_TEST_PROBE_SOURCE"), probe.second);
        const SelfRun child = runSelf(environment, QStringLiteral("AppcorePreferences.AutomaticLanguageChild"), 60000);
        ASSERT_TRUE(child.finished);
        // A failing child is shown with its whole output, which includes the two printed lines.
        EXPECT_EQ(child.exitCode, 0) << child.output.constData();
        const QString output = QString::fromUtf8(child.output);
        EXPECT_TRUE(output.contains(QStringLiteral("log: %1\n").arg(QString::fromLatin1(c.logLine))))
            << child.output.constData();
        EXPECT_TRUE(output.contains(QStringLiteral("probe: %1\n").arg(c.expected))) << child.output.constData();
    }
}

TEST_F(AppcorePreferences, ConcurrentFirstUseCreatesOneInstance)
{
    // Eight threads call get() at the same time; every one must receive the same pointer.
    std::vector<SP*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); i++) {
        threads.emplace_back([&seen, i] { seen[i] = SP::get(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (SP* instance : seen) {
        EXPECT_EQ(instance, seen.front());
    }
}

// What the settings pages do: enums by name, writes, the invokable methods.
TEST_F(AppcorePreferences, QmlSeesPropertiesEnumsAndInvokables)
{
    int argc = 1;
    char name[] = "preferences_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    auto prefs = StreamingPreferencesTestAccess::load();
    QQmlEngine engine;
    // The module name doubles as the import URI, so the QML snippet can import the singleton
    // directly.
    qmlRegisterSingletonInstance("StreamingPreferences", 1, 0, "StreamingPreferences", prefs.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import StreamingPreferences 1.0
        QtObject {
            property int defaultFor720p: StreamingPreferences.getDefaultBitrate(1280, 720, 60, false)
            property int noneValue: StreamingPreferences.BGS_NONE
            property int probeOnly: StreamingPreferences.RS_PROBE_ONLY
            Component.onCompleted: {
                StreamingPreferences.gamepadDeadzone = 50
                StreamingPreferences.backgroundImageApi = "  https://pics.example/api  "
                StreamingPreferences.windowMode = StreamingPreferences.WM_WINDOWED
                StreamingPreferences.save()
            }
        })",
                      QUrl(QStringLiteral("file:///PreferencesProbe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_NE(probe, nullptr) << component.errorString().toStdString();

    // From QML, getDefaultBitrate for 1280x720 at 60 gives 10000, as in the bitrate table below;
    // the enum values are read by name.
    EXPECT_EQ(probe->property("defaultFor720p").toInt(), 10000);
    EXPECT_EQ(probe->property("noneValue").toInt(), SP::BGS_NONE);
    EXPECT_EQ(probe->property("probeOnly").toInt(), SP::RS_PROBE_ONLY);
    // A QML write is not clamped, so the deadzone stays 50, while the API text is trimmed and
    // selects the API source.
    EXPECT_EQ(prefs->gamepadDeadzone, 50);
    EXPECT_EQ(prefs->backgroundImageApi, QStringLiteral("https://pics.example/api"));
    EXPECT_EQ(prefs->backgroundSource, SP::BGS_API);
    EXPECT_EQ(prefs->windowMode, SP::WM_WINDOWED);
    // save() called from QML reaches the store, so the window mode is on disk.
    EXPECT_EQ(QSettings().value(QStringLiteral("windowmode")).toInt(), SP::WM_WINDOWED);
}

// Worked cases: 1920x1080 at 60 gives 20000, 720p at 60 half that, and 720p at 30 half again;
// 4:4:4 doubles 4K at 60 from 80000 to 160000, while 4K at 120 gives 113000, less than double.
TEST(AppcoreDefaultBitrate, Table)
{
    const struct {
        int width, height, fps;
        bool yuv444;
        int expected;
    } cases[] = {
        {1920, 1080, 60, false, 20000},
        {1280, 720, 60, false, 10000},
        {1280, 720, 30, false, 5000},
        {3840, 2160, 60, false, 80000},
        {3840, 2160, 60, true, 160000},
        {3840, 2160, 120, false, 113000},
        {1920, 1080, 144, false, 31000},
        {1600, 900, 60, false, 15000},
        {320, 240, 30, false, 1000},
        {7680, 4320, 30, false, 40000},
        {854, 480, 30, false, 2000},
        {2560, 1440, 30, false, 20000},
        // Below the smallest step the formula would give no bitrate at all.
        {640, 360, 10, false, 1000},
        {1920, 1080, 0, false, 1000},
        {1920, 1080, -30, false, 1000},
        {0, 0, 60, false, 2000},
        // Sizes whose product leaves 32 bits must not misbehave.
        {65536, 65536, 60, false, 2000},
        {100000, 100000, 60, false, 80000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SP::getDefaultBitrate(c.width, c.height, c.fps, c.yuv444), c.expected)
            << c.width << "x" << c.height << "@" << c.fps << (c.yuv444 ? " 4:4:4" : "");
    }
}

// A right-to-left catalogue's texts read in the interface's direction: one
// that begins with a Latin name gets a right-to-left mark first, a number
// put in for a placeholder keeps to the Latin unit after it, and texts
// without right-to-left letters (codec names, units) and left-to-right
// catalogues stay as their catalogue has them.
TEST_F(AppcorePreferences, RightToLeftTranslationsTakeTheInterfaceDirection)
{
    int argc = 1;
    char name[] = "preferences_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    auto prefs = StreamingPreferencesTestAccess::load();
    // U+200F and U+200E are the right-to-left and left-to-right marks.
    const QChar rlm(0x200F);
    const QChar lrm(0x200E);

    const auto hebrew = readCatalogue(QStringLiteral("he"));
    const QPair<QString, QString> decoder{
        QStringLiteral("main"), QStringLiteral("No functioning hardware accelerated video decoder was detected by "
                                               "Corvantis. Your streaming performance may be severely degraded in this "
                                               "configuration.")};
    const QPair<QString, QString> bitrate{QStringLiteral("BasicSettingsPage"),
                                          QStringLiteral("Use recommended bitrate (%1 Mbps)")};
    // These assertions pin the fixture: the Hebrew decoder text must begin with Latin letters and
    // the bitrate text must keep its (%1 Mbps) placeholder, otherwise the checks below prove
    // nothing.
    ASSERT_TRUE(hebrew.value(decoder).startsWith(QLatin1String("Corvantis")));
    ASSERT_TRUE(hebrew.value(bitrate).contains(QLatin1String("(%1 Mbps)")));
    const auto shown = [](const QPair<QString, QString>& text) {
        return QCoreApplication::translate(text.first.toUtf8().constData(), text.second.toUtf8().constData());
    };

    prefs->language = SP::LANG_HE;
    ASSERT_TRUE(prefs->retranslate());
    EXPECT_EQ(layoutDirectionText(), QStringLiteral("RTL"));
    // A text that begins with Latin gets exactly one RLM in front and is otherwise left unchanged.
    EXPECT_EQ(shown(decoder), rlm + hebrew.value(decoder));
    const QString button = shown(bitrate);
    EXPECT_TRUE(button.startsWith(rlm)) << qPrintable(button);
    EXPECT_TRUE(button.contains(QString(lrm) + QStringLiteral("%1 Mbps"))) << qPrintable(button);
    // With 5 put in for %1, the result equals the catalogue text with an RLM in front and an LRM
    // before the number.
    EXPECT_EQ(
        button.arg(5),
        QString(hebrew.value(bitrate)).prepend(rlm).replace(QStringLiteral("%1"), QString(lrm) + QStringLiteral("5")));

    // Texts with no right-to-left letters stay as they are, and a text that already begins with an
    // RLM gets no second mark.
    EXPECT_EQ(DirectedTranslator::directedText(QStringLiteral("H.264")), QStringLiteral("H.264"));
    EXPECT_EQ(DirectedTranslator::directedText(QStringLiteral("%1 ms")), QStringLiteral("%1 ms"));
    EXPECT_EQ(DirectedTranslator::directedText(rlm + QStringLiteral("\u05D0")), rlm + QStringLiteral("\u05D0"));

    const auto german = readCatalogue(QStringLiteral("de"));
    prefs->language = SP::LANG_DE;
    ASSERT_TRUE(prefs->retranslate());
    // Left-to-right catalogue texts are shown exactly as stored, with no marks added.
    EXPECT_EQ(shown(bitrate), german.value(bitrate));

    prefs->language = SP::LANG_EN;
    EXPECT_TRUE(prefs->retranslate());
}

} // namespace
