// Control messages from the host through the client's own handlers: each
// message goes through the control stream's receive-side handling with the
// session's listener table installed, the queued callbacks are delivered as
// the core's callback thread would, and the SDL events they post are handled
// as the session loop does. Behind them: a running session (its connection
// start fails at once, so it stays the active one), its input handler with
// two SDL virtual pads (a DualSense and an Xbox One pad), the DualSense
// haptics worker, the HDR switch and a clipboard sink that reads each frame.
// SDL runs with its dummy video driver and no window.
//
// Input: byte 0 bit 0 set = the host is a Duduveri-class host (HDR messages
// carry metadata), else GFE; then messages, each [length, 2 bytes
// little-endian][type, 2 bytes little-endian][payload], the last one cut at
// the end of the input. While the host's HDR mode is on, a decoded frame
// takes the host's metadata as the decode loop attaches it, and the colour
// space libplacebo reads from that frame must be usable.

#include "framecolorspace.h"

#include "controlstream.h"
#include "controlstreamstate.h"
#include "zrlog.h"
#include "zrtesthooks.h"

#include "bridging/clipboardhelper/clipboardclient.h"
#include "hostcomm/nvcomputer.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/input/input.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/session.h"
#include "streaming/session/sessioncallbacks.h"
#include "streaming/video/ffmpegvideodecoder.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr Uint16 kSony = 0x054C, kDualSense = 0x0CE6;
constexpr Uint16 kMicrosoft = 0x045E, kXboxOne = 0x02EA;
constexpr int kDualSenseEffectSize = 47;

void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

// What a pad is asked to do; the effect's bytes are read in full.
struct PadFeedback {
    uint32_t sum = 0;
};

int SDLCALL onRumble(void* pad, Uint16 low, Uint16 high)
{
    static_cast<PadFeedback*>(pad)->sum += low + high;
    return 0;
}

int SDLCALL onLed(void* pad, Uint8 red, Uint8 green, Uint8 blue)
{
    static_cast<PadFeedback*>(pad)->sum += red + green + blue;
    return 0;
}

int SDLCALL onEffect(void* pad, const void* data, int size)
{
    // Only the DualSense's effect block reaches a pad.
    check(size == kDualSenseEffectSize);
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (int i = 0; i < size; i++) {
        static_cast<PadFeedback*>(pad)->sum += bytes[i];
    }
    return 0;
}

void attachPad(Uint16 vendor, Uint16 product, PadFeedback* feedback)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = vendor;
    desc.product_id = product;
    desc.name = "Fuzz Pad";
    desc.userdata = feedback;
    desc.Rumble = &onRumble;
    desc.RumbleTriggers = &onRumble;
    desc.SetLED = &onLed;
    desc.SendEffect = &onEffect;
    check(SDL_JoystickAttachVirtualEx(&desc) >= 0);
}

// Where the host's clipboard frames go: every byte is read.
class ReadingClipboardSink : public ClipboardClient
{
public:
    void queueHostFrame(const char* data, int length) override
    {
        check(data != nullptr && length > 0);
        for (int i = 0; i < length; i++) {
            m_Sum += static_cast<uint8_t>(data[i]);
        }
    }
    void pump() override {}
    bool isHelperRunning() const override { return false; }
    bool sendConfigure() override { return false; }

private:
    uint32_t m_Sum = 0;
};

struct Harness {
    PadFeedback dualSense;
    PadFeedback xbox;
    NvComputer host; // no address: the connection start fails at once
    Session* session = nullptr;
    ZR_CONNECTION connection{};
    bool controlPrepared = false;
    std::atomic<bool> startEnded{false};
};
Harness* g_Harness;

void discardSdlLog(void*, int, SDL_LogPriority, const char*) {}

// The session loop's part for the events the handlers posted.
void runLoopPass()
{
    Session& session = *g_Harness->session;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_USEREVENT: session.handleUserEvent(event.user); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            session.inputHandler()->handleControllerDeviceEvent(event.cdevice, false);
            session.updateHapticsTarget();
            break;
        default: break;
        }
    }
}

// The decode loop's part for a frame decoded while the host's HDR mode is on.
void checkHdrFrame()
{
    HDR_METADATA metadata{};
    if (!ZrIsHostHdrModeEnabled() || !ZrGetHdrMetadata(&metadata)) {
        return;
    }
    AVFrame* frame = av_frame_alloc();
    check(frame != nullptr);
    FFmpegVideoDecoder::attachHostHdrMetadata(frame, metadata);
    FFmpegVideoDecoder::applyColorDefaults(frame, COLORSPACE_REC_2020, COLOR_RANGE_LIMITED, true);
    pl_color_space space{};
    frameColorSpace(frame, &space);
    pl_color_space_infer(&space);
    const pl_hdr_metadata& hdr = space.hdr;
    const pl_raw_primaries& prim = hdr.prim;
    for (float value : {hdr.min_luma, hdr.max_luma, hdr.max_cll, hdr.max_fall, prim.red.x, prim.red.y, prim.green.x,
                        prim.green.y, prim.blue.x, prim.blue.y, prim.white.x, prim.white.y}) {
        check(std::isfinite(value));
    }
    // The tone mapping needs a black below the peak.
    check(hdr.min_luma >= 0 && hdr.min_luma < hdr.max_luma);
    av_frame_free(&frame);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_VIDEODRIVER", "dummy");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Only the virtual pads: no controller of the machine takes part.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    // The settings live in a folder of the run's own, removed at exit.
    static QTemporaryDir configDir(QDir::tempPath() + QStringLiteral("/session_control_fuzzer-XXXXXX"));
    check(configDir.isValid());
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    g_Harness = new Harness;
    new QGuiApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    SDL_LogSetOutputFunction(&discardSdlLog, nullptr);
    check(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0);

    // Haptics forwarded to the DualSense: the PCM path and its worker.
    StreamingPreferences* preferences = StreamingPreferences::get();
    preferences->dualSenseHapticsMode = StreamingPreferences::DSHM_PHYSICAL;
    preferences->multiController = true;

    g_Harness->session = new Session(&g_Harness->host, NvApp(), preferences);
    Session& session = *g_Harness->session;
    QObject::connect(
        &session, &Session::displayLaunchError, &session, [] { g_Harness->startEnded = true; }, Qt::DirectConnection);
    session.start();
    check(Session::activeSession() == &session);
    session.clipboard()->attachClient(std::make_unique<ReadingClipboardSink>());

    attachPad(kSony, kDualSense, &g_Harness->dualSense);
    attachPad(kMicrosoft, kXboxOne, &g_Harness->xbox);
    // Until both pads sit in their slots and the connection start gave up.
    const Uint32 deadline = SDL_GetTicks() + 30000;
    const auto ready = [&] {
        const auto& pads = session.inputHandler()->gamepadSlots();
        return g_Harness->startEnded && pads[0].controller != nullptr && pads[1].controller != nullptr;
    };
    while (!ready()) {
        check(!SDL_TICKS_PASSED(SDL_GetTicks(), deadline));
        runLoopPass();
        SDL_WaitEventTimeout(nullptr, 10);
    }
    runLoopPass();
    // A termination message must not start the core's termination thread.
    zrTestSetConnectionTerminated(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 70000) {
        return 0;
    }
    Harness& harness = *g_Harness;
    parseHostVersion((data[0] & 1) != 0 ? "7.1.431.-1" : "7.1.431.0", harness.connection.hostVersion);
    data++;
    size--;

    // The control state is made fresh for each input, with the session's
    // listener table as the connection start installs it.
    if (harness.controlPrepared) {
        destroyControlStream();
    }
    *zrListenerForSetup() = SessionCallbacks::listener();
    fillListenerDefaults(zrListenerForSetup());
    check(prepareControlStream(&harness.connection) == 0);
    harness.controlPrepared = true;

    while (size >= 2) {
        const size_t length = std::min<size_t>(size_t(data[0] | (data[1] << 8)), size - 2);
        const std::vector<uint8_t> message(data + 2, data + 2 + length);
        data += 2 + length;
        size -= 2 + length;
        if (!handleHostControlMessage(message.data(), int(message.size()))) {
            break;
        }
    }

    drainBlockingQueue(&controlStreamState()->asyncCallbackQueue);
    runAsyncCallbackLoop();
    runLoopPass();
    checkHdrFrame();
    return 0;
}
