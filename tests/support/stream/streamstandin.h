// A stand-in for the streaming session, for tests and test tools: the local
// test host's streaming side as a child process, the streaming core connected
// to it with the video decoder's capabilities and the pull model, an SDL
// window (under Xvfb in tests) showing the decoded video, and the session
// seam (active session, overlay manager, window-event flush) filled in.
//
// Extending it (input handlers, core callbacks):
// - SDL events: addEventHandler(type, handler) before or while pumping.
//   Handlers of a type run in the order added; one returning true consumes the
//   event, so neither later handlers nor the stand-in's own handling see it.
//   SDL_USEREVENT handlers receive every StreamUserEvent code; test
//   event.user.code yourself.
// - Core callbacks: StandInOptions::listener is handed to the core as the
//   listener table (logMessage and connectionTerminated are filled in by the
//   stand-in when left empty).
// - The decoder: StandInOptions::observer sees each assembled packet and each
//   decoded frame on its way to the pacer, for every decoder the stand-in
//   builds; StandInOptions::vulkan goes to every Vulkan renderer they make.
#pragma once

#include "streaming/seam/activesession.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/video/ffmpeg-renderers/plvk.h"
#include "streaming/video/ffmpegvideodecoder.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"

#include "streamhostprocess.h"

#include <SDL.h>
#include <zrcore.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct StandInOptions {
    int videoFormat = VIDEO_FORMAT_H264; // one VIDEO_FORMAT_* bit
    int width = 1280;
    int height = 720;
    int fps = 60;
    int bitrateKbps = 10000;
    int colorSpace = COLORSPACE_REC_709;
    int colorRange = COLOR_RANGE_LIMITED;
    // Further fields of the test host's StreamOptions, as JSON members
    // without braces, e.g. "\"seed\": 3, \"video_replay_frames\": 30".
    std::string hostOptions;
    // The host's version; a negative fourth component makes it Duduveri-class.
    std::string appVersion = "7.1.431.-1";
    int videoDecoderSelection = 2; // StreamingPreferences::VDS_FORCE_SOFTWARE
    bool enableVsync = false;
    bool enableFramePacing = false;
    CONNECTION_LISTENER_CALLBACKS listener = {};
    DecodeLoopObserver observer;
    PlVkRenderer::Options vulkan;
};

class StreamStandIn : public ActiveSession, public IStreamSession
{
public:
    using EventHandler = std::function<bool(const SDL_Event&)>;

    // Needs SDL video initialised by the caller (SDL_INIT_VIDEO). Starts the
    // host, opens the window and asks a probe decoder for its capabilities;
    // nothing is connected yet.
    explicit StreamStandIn(StandInOptions options);
    ~StreamStandIn() override;

    StreamStandIn(const StreamStandIn&) = delete;
    StreamStandIn& operator=(const StreamStandIn&) = delete;

    // Connects the core to the host; the core's result (0 on success). The
    // core's video set-up builds the stream decoder (its queue exists by
    // then); its clean-up deletes it again, before the queue goes.
    int connect();
    void disconnect();

    // Runs the main-thread event loop until done() is true or timeoutMs
    // passed; true when done() became true.
    bool pumpUntil(const std::function<bool()>& done, int timeoutMs);

    void addEventHandler(Uint32 eventType, EventHandler handler);

    SDL_Window* window() const { return m_Window; }
    zrtest::StreamHostProcess& host() { return *m_Host; }
    bool hostStarted() const { return m_Host->started(); }
    // The probe decoder's capability word, 0 when no decoder works.
    int decoderCapabilities() const { return m_Capabilities; }
    // The current decoder; null while not connected or after a failed
    // rebuild. Main thread only.
    FFmpegVideoDecoder* decoder() const { return m_Decoder.get(); }
    // Decoders built so far (1 before any reset).
    int decodersBuilt() const { return m_DecodersBuilt; }
    int resetRequests() const { return m_ResetRequests; }
    bool quitRequested() const { return m_QuitRequested; }
    // Every message the core logged, in order.
    std::vector<std::string> coreLog();

    // ActiveSession: the stand-in plays the running session; its input side
    // (StandInInput) plugs in the input view while it lives.
    IStreamSession* streamView() override { return this; }
    IInputSession* inputView() override { return m_InputView.load(); }
    void setInputView(IInputSession* view) { m_InputView = view; }

    // IStreamSession
    Overlay::OverlayManager* overlayManager() override { return &m_Overlays; }
    void flushWindowEvents() override;

private:
    bool buildDecoder();
    static int setUpVideo(int videoFormat, int width, int height, int frameRate, void* context, int flags);
    static void cleanUpVideo();
    void dispatch(const SDL_Event& event);
    void handleRendererReset();
    static void logFromCore(const char* format, ...);
    static void connectionTerminated(int errorCode);

    StandInOptions m_Options;
    std::unique_ptr<zrtest::StreamHostProcess> m_Host;
    std::string m_RtspUrl;
    SDL_Window* m_Window = nullptr;
    Overlay::OverlayManager m_Overlays;
    std::unique_ptr<FFmpegVideoDecoder> m_Decoder;
    int m_Capabilities = 0;
    int m_VideoFormat = 0;
    int m_DecodersBuilt = 0;
    int m_ResetRequests = 0;
    int m_PendingFlushes = 0;
    bool m_Connected = false;
    bool m_QuitRequested = false;
    std::atomic<IInputSession*> m_InputView{nullptr};
    std::map<Uint32, std::vector<EventHandler>> m_Handlers;

    std::mutex m_LogLock;
    std::vector<std::string> m_CoreLog;
    static std::atomic<StreamStandIn*> s_Current;
};
