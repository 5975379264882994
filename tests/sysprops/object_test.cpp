// The SystemProperties object as the interface meets it, on a private X
// display: real SDL video, real test windows and, for one case, the real
// decoders of this machine.
#include "fakedecoder.h"

#include "settings/streamingpreferences.h"
#include "sysprops/systemproperties.h"
#include "version/corvantisversion.h"

#include "scopedenvironment.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

namespace {

QVariant read(const SystemProperties& properties, const char* name)
{
    // Reads through Qt's property system by name. A name the class does not declare returns an
    // invalid QVariant, which toBool reads as false.
    return properties.property(name);
}

// SDL has no window list; window ids count up from 1.
int sdlWindowCount()
{
    int count = 0;
    // Probes window ids 1 to 4095. SDL video must be initialised while counting, which is why the
    // tests hold a VideoReference.
    for (Uint32 id = 1; id < 4096; id++) {
        count += SDL_GetWindowFromID(id) != nullptr ? 1 : 0;
    }
    return count;
}

// A factory whose only working probe is hardware HEVC Main10 with the
// given answers; counts its calls and notes the thread it ran on.
struct ScriptedFactory {
    FakeAnswers answers;
    // Atomic because the factory runs on the probe thread while the test reads the count.
    std::atomic<int> calls{0};
    // Written on the probe thread; the tests read it only after waitForAsyncLoad.
    QString threadName;

    DecoderProbe::Factory factory()
    {
        // Captures this, so the ScriptedFactory must outlive the SystemProperties that holds the
        // factory. The tests declare it first for that reason.
        return [this](int selection, int format, std::unique_ptr<IVideoDecoder>& decoder) {
            calls++;
            threadName = QThread::currentThread()->objectName();
            // Every call is counted, but only the forced-hardware Main10 query yields a decoder;
            // all others fail.
            if (selection != StreamingPreferences::VDS_FORCE_HARDWARE || format != VIDEO_FORMAT_H265_MAIN10) {
                return false;
            }
            decoder = std::make_unique<FakeDecoder>(answers);
            return true;
        };
    }
};

// The probe has reported and its update has run: no test window is left.
bool waitUntilSettled(SystemProperties& properties, int windowsBefore)
{
    properties.waitForAsyncLoad();
    // qWaitFor processes events so the queued update can run and close its window. It returns
    // false if the count has not returned to the starting value before the timeout.
    return QTest::qWaitFor([&] { return sdlWindowCount() == windowsBefore; });
}

// The change signals of the four decoder facts, in property order.
struct DecoderSignals {
    // The spies connect when constructed, so they must exist before startAsyncLoad or they miss
    // the signals.
    explicit DecoderSignals(SystemProperties& properties)
        : hardware(&properties, &SystemProperties::hasHardwareAccelerationChanged),
          fullScreen(&properties, &SystemProperties::rendererAlwaysFullScreenChanged),
          resolution(&properties, &SystemProperties::maximumResolutionChanged),
          hdr(&properties, &SystemProperties::supportsHdrChanged)
    {}
    std::vector<int> counts() const
    {
        return {int(hardware.count()), int(fullScreen.count()), int(resolution.count()), int(hdr.count())};
    }
    QSignalSpy hardware, fullScreen, resolution, hdr;
};

class VideoReference
{
public:
    // SDL counts subsystem references, so this keeps video alive for sdlWindowCount independently
    // of the probe's own reference.
    VideoReference() { EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    ~VideoReference() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace

TEST(SystemPropertiesObject, DesktopEnvironmentVariable)
{
    const struct {
        const char* name;
        std::optional<QByteArray> value;
        bool expected;
    } cases[] = {
        {"unset", std::nullopt, true},
        {"not a number", QByteArray("abc"), true},
        {"one", QByteArray("1"), true},
        {"zero", QByteArray("0"), false},
    };
    for (const auto& c : cases) {
        // ScopedEnvironment restores the variable after each case. For the unset case it is set
        // empty and then removed, so the variable is absent rather than empty.
        ScopedEnvironment environment("HAS_DESKTOP_ENVIRONMENT", c.value.value_or(QByteArray()));
        if (!c.value) {
            qunsetenv("HAS_DESKTOP_ENVIRONMENT");
        }
        // Constructed after the variable is set up. The expected values show that only "0" turns
        // the desktop off; unset and non-numeric values count as on.
        SystemProperties properties;
        EXPECT_EQ(read(properties, "hasDesktopEnvironment").toBool(), c.expected) << c.name;
        EXPECT_EQ(read(properties, "hasBrowser").toBool(), c.expected) << c.name;
    }
}

TEST(SystemPropertiesObject, ConstantFactsOfThisBuild)
{
    SystemProperties properties;
    const QMetaObject* meta = properties.metaObject();
    QStringList names;
    // Starting at propertyOffset lists only properties declared by SystemProperties itself, not
    // inherited ones.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); i++) {
        names << QString::fromLatin1(meta->property(i).name());
        // Checked after appending, so properties 1 through 15 must be constant and the remaining
        // five, the ones the probe or gamepads update, must not be.
        EXPECT_EQ(meta->property(i).isConstant(), names.size() <= 15) << meta->property(i).name();
    }
    // Declaration order; the decoder facts and unmappedGamepads come last, after the constant
    // facts.
    EXPECT_EQ(names, QStringList({"isRunningWayland",
                                  "isRunningXWayland",
                                  "isWow64",
                                  "isDarwin",
                                  "isLinux",
                                  "friendlyNativeArchName",
                                  "hasDesktopEnvironment",
                                  "hasBrowser",
                                  "hasDiscordIntegration",
                                  "hasPhysicalDualSenseHaptics",
                                  "usesMaterial3Theme",
                                  "usesFluentTheme",
                                  "versionString",
                                  "usbForwardingAvailable",
                                  "usbForwardingSupported",
                                  "hasHardwareAcceleration",
                                  "rendererAlwaysFullScreen",
                                  "unmappedGamepads",
                                  "maximumResolution",
                                  "supportsHdr"}));

    EXPECT_TRUE(read(properties, "isLinux").toBool());
    EXPECT_FALSE(read(properties, "isDarwin").toBool());
    // This machine runs an x86-64 build under X11 without Wayland.
    EXPECT_FALSE(read(properties, "isWow64").toBool());
    EXPECT_EQ(read(properties, "friendlyNativeArchName").toString(), "x64");
    EXPECT_FALSE(read(properties, "isRunningWayland").toBool());
    EXPECT_EQ(read(properties, "versionString").toString(), QString::fromLatin1(corvantisVersionString()));
    EXPECT_FALSE(read(properties, "usesMaterial3Theme").toBool() && read(properties, "usesFluentTheme").toBool());
    if (QT_VERSION < QT_VERSION_CHECK(6, 5, 0)) {
        EXPECT_FALSE(read(properties, "usesMaterial3Theme").toBool());
        EXPECT_FALSE(read(properties, "usesFluentTheme").toBool());
    }
    EXPECT_TRUE(read(properties, "usbForwardingAvailable").toBool());
    // Sharing needs usbipd-win: the Linux build says so instead of offering it.
    EXPECT_FALSE(read(properties, "usbForwardingSupported").toBool());
    // The build carries rich presence; its library is looked for per stream.
    EXPECT_TRUE(read(properties, "hasDiscordIntegration").toBool());
    EXPECT_FALSE(read(properties, "hasPhysicalDualSenseHaptics").toBool());

    // Optimistic until a probe says otherwise.
    EXPECT_TRUE(read(properties, "hasHardwareAcceleration").toBool());
    EXPECT_FALSE(read(properties, "rendererAlwaysFullScreen").toBool());
    EXPECT_EQ(read(properties, "maximumResolution").toSize(), QSize(0, 0));
    EXPECT_TRUE(read(properties, "supportsHdr").toBool());
    EXPECT_FALSE(properties.isVideoEnhancementCapable());
}

TEST(SystemPropertiesObject, DisplayOfThisXServer)
{
    SystemProperties properties;
    // Display data is empty until refreshDisplays reads it.
    EXPECT_TRUE(properties.getNativeResolution(0).isEmpty()); // nothing read yet
    properties.refreshDisplays();
    // The private Xvfb display is 1920×1080.
    EXPECT_EQ(properties.getNativeResolution(0), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(properties.getSafeAreaResolution(0), QRect(0, 0, 1920, 1080));
    // Xvfb reports no refresh rate; an unknown rate stays 0.
    EXPECT_EQ(properties.getRefreshRate(0), 0);

    // Gets the display count under its own short SDL reference, so the properties' SDL usage is
    // not affected.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    const int count = SDL_GetNumVideoDisplays();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Both -1 and count fall just outside the valid indices; each gives an empty rectangle and a
    // refresh rate of 0.
    for (int index : {-1, count}) {
        EXPECT_EQ(properties.getNativeResolution(index), QRect()) << index;
        EXPECT_EQ(properties.getNativeResolution(index).width(), 0) << index;
        EXPECT_EQ(properties.getSafeAreaResolution(index), QRect()) << index;
        EXPECT_EQ(properties.getRefreshRate(index), 0) << index;
    }
    // The display list took its own reference on SDL video and gave it back.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SystemPropertiesObject, WaitBeforeAnyStartReturnsAtOnce)
{
    SystemProperties properties;
    // With no load started there is nothing to wait for, and the default value stays in place.
    properties.waitForAsyncLoad();
    EXPECT_TRUE(read(properties, "hasHardwareAcceleration").toBool());
}

TEST(SystemPropertiesObject, EqualResultsEmitNothingButReleaseWindowAndVideo)
{
    // The starting values exactly: the update changes nothing.
    ScriptedFactory scripted;
    // Exactly the starting values: hardware on, not full screen, 0×0, HDR on.
    scripted.answers = {true, false, QSize(0, 0), true};
    SystemProperties properties(scripted.factory());
    DecoderSignals emitted(properties);

    {
        // Scoped so this reference is released before the SDL_WasInit check after the block.
        VideoReference ours; // keeps windows countable after the probe lets go
        const int windowsBefore = sdlWindowCount();
        properties.startAsyncLoad();
        // The test window already exists when startAsyncLoad returns, before the probe has
        // reported.
        EXPECT_EQ(sdlWindowCount(), windowsBefore + 1);
        ASSERT_TRUE(waitUntilSettled(properties, windowsBefore));
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(scripted.calls, 1);
    EXPECT_EQ(scripted.threadName, "System Properties Async Query Thread");
    // Equal results change no property, so none of the four signals fires.
    EXPECT_EQ(emitted.counts(), (std::vector<int>{0, 0, 0, 0}));
    // The probe destroyed its decoder.
    EXPECT_EQ(FakeDecoder::alive(), 0);
}

TEST(SystemPropertiesObject, ChangedResultsAreSignalledAndTheProbeRunsOnce)
{
    ScriptedFactory scripted;
    // Every answer differs from the starting value, so each of the four facts should signal.
    scripted.answers = {false, true, QSize(3840, 2160), false};
    SystemProperties properties(scripted.factory());
    DecoderSignals emitted(properties);

    VideoReference ours;
    const int windowsBefore = sdlWindowCount();
    properties.startAsyncLoad();
    ASSERT_TRUE(waitUntilSettled(properties, windowsBefore));
    // Each signal fires exactly once.
    EXPECT_EQ(emitted.counts(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(read(properties, "hasHardwareAcceleration").toBool());
    EXPECT_TRUE(read(properties, "rendererAlwaysFullScreen").toBool());
    EXPECT_EQ(read(properties, "maximumResolution").toSize(), QSize(3840, 2160));
    EXPECT_FALSE(read(properties, "supportsHdr").toBool());

    // Settled: a second start neither probes nor makes a window.
    properties.startAsyncLoad();
    // No new window appears after the second start, and calls stays 1.
    EXPECT_EQ(sdlWindowCount(), windowsBefore);
    properties.waitForAsyncLoad();
    EXPECT_EQ(scripted.calls, 1);
}

TEST(SystemPropertiesObject, DestroyedBeforeTheUpdateRunsLeavesNoWindowOrVideo)
{
    ScriptedFactory scripted;
    {
        SystemProperties properties(scripted.factory());
        properties.startAsyncLoad();
        // Waits for the probe thread only; the object is destroyed before any event pass runs the
        // queued update.
        properties.waitForAsyncLoad();
        // The queued update never gets an event loop pass.
    }
    EXPECT_EQ(scripted.calls, 1);
    // SDL video is released even though the update that would normally close the window never ran.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SystemPropertiesObject, QmlWritesSignalOnlyChanges)
{
    SystemProperties properties;
    QSignalSpy resolution(&properties, &SystemProperties::maximumResolutionChanged);
    // Writing the current value emits nothing; writing a different size emits once.
    properties.setProperty("maximumResolution", QSize(0, 0));
    EXPECT_EQ(resolution.count(), 0);
    properties.setProperty("maximumResolution", QSize(0, 720));
    EXPECT_EQ(resolution.count(), 1);
}

TEST(SystemPropertiesObject, RealProbeFindsOnlySoftwareDecoding)
{
    // This machine has no GPU: FFmpeg decodes in software.
    SystemProperties properties;
    QSignalSpy hardware(&properties, &SystemProperties::hasHardwareAccelerationChanged);
    VideoReference ours;
    const int windowsBefore = sdlWindowCount();
    properties.startAsyncLoad();
    ASSERT_TRUE(waitUntilSettled(properties, windowsBefore));
    // Real software decoding turns the optimistic true into false, which emits one signal.
    EXPECT_EQ(hardware.count(), 1);
    EXPECT_FALSE(read(properties, "hasHardwareAcceleration").toBool());
}

// Disabled until the input handler's gamepad query lands on main: its stub
// names no controller.
TEST(SystemPropertiesObject, UnmappedGamepadsAreNamed)
{
    // A joystick reference of the test's own, released at the end with SDL_QuitSubSystem.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc generic{};
    generic.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    generic.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    generic.naxes = 6;
    generic.nbuttons = 10;
    generic.nhats = 0;
    generic.vendor_id = 0xcaf0;
    generic.product_id = 0x0038;
    generic.name = "Corvantis Unmapped Pad";
    SDL_VirtualJoystickDesc controller{};
    controller.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    controller.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    controller.naxes = SDL_CONTROLLER_AXIS_MAX;
    controller.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    controller.name = "Corvantis Mapped Pad";
    const int genericIndex = SDL_JoystickAttachVirtualEx(&generic);
    ASSERT_GE(genericIndex, 0) << SDL_GetError();
    const int controllerIndex = SDL_JoystickAttachVirtualEx(&controller);
    ASSERT_GE(controllerIndex, 0) << SDL_GetError();
    // Precondition: SDL must not map the generic pad, or it would not count as unmapped.
    ASSERT_FALSE(SDL_IsGameController(genericIndex));

    ScriptedFactory scripted;
    SystemProperties properties(scripted.factory());
    QSignalSpy changed(&properties, &SystemProperties::unmappedGamepadsChanged);
    // The gamepad list is already filled and signalled when startAsyncLoad returns, before the
    // probe settles.
    properties.startAsyncLoad();
    const QString text = read(properties, "unmappedGamepads").toString();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(text.contains("Corvantis Unmapped Pad")) << text.toStdString();
    EXPECT_FALSE(text.contains("Corvantis Mapped Pad")) << text.toStdString();
    // Waits for the probe thread before the pads are detached and joystick support is shut down.
    properties.waitForAsyncLoad();

    // Detaches in the reverse order of attaching.
    SDL_JoystickDetachVirtual(controllerIndex);
    SDL_JoystickDetachVirtual(genericIndex);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
