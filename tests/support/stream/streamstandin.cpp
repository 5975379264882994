#include "streamstandin.h"

#include "streamconfig.h"

#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"

#include <cstdarg>
#include <cstdio>

// Set and cleared by the constructor and destructor, and read by the static core callbacks, hence
// atomic.
std::atomic<StreamStandIn*> StreamStandIn::s_Current{nullptr};

namespace {

constexpr int kHostCodecModes =
    CODEC_MODE_H264 | CODEC_MODE_HEVC | CODEC_MODE_HEVC_MAIN10 | CODEC_MODE_AV1_MAIN8 | CODEC_MODE_AV1_MAIN10;

std::string hostOptionsJson(const StandInOptions& options)
{
    // With an empty hostOptions the object closes right after send_audio; otherwise its members
    // follow a comma, as in ..., "send_audio": false, "seed": 3}.
    std::string json = std::string("{\"app_version\": \"") + options.appVersion + "\", \"key\": \"" +
                       zrtest::testKeyHex() + "\", \"legacy_ports\": [0, 0, 0], \"send_audio\": false";
    if (!options.hostOptions.empty()) {
        json += ", " + options.hostOptions;
    }
    return json + "}";
}

DECODER_PARAMETERS decoderParameters(const StandInOptions& options, SDL_Window* window, int videoFormat)
{
    DECODER_PARAMETERS params = {};
    params.window = window;
    params.videoDecoderSelection = options.videoDecoderSelection;
    params.videoFormat = videoFormat;
    params.width = options.width;
    params.height = options.height;
    params.frameRate = options.fps;
    params.enableVsync = options.enableVsync;
    params.enableFramePacing = options.enableFramePacing;
    return params;
}

} // namespace

StreamStandIn::StreamStandIn(StandInOptions options) : m_Options(std::move(options))
{
    m_Host = std::make_unique<zrtest::StreamHostProcess>(hostOptionsJson(m_Options));
    // The host reports its RTSP URL once it is ready; connect passes this URL to the core as the
    // session URL.
    m_RtspUrl = m_Host->readyField("rtsp_url");

    s_Current = this;
    ActiveSession::setCurrent(this);

    // SDL 2 makes Vulkan surfaces only for Vulkan windows; without a Vulkan
    // loader the window is made without, and the Vulkan renderer steps aside.
    m_Window = SDL_CreateWindow("Corvantis stream stand-in", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_Options.width, m_Options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_VULKAN);
    if (m_Window == nullptr) {
        m_Window = SDL_CreateWindow("Corvantis stream stand-in", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    m_Options.width, m_Options.height, SDL_WINDOW_SHOWN);
    }
    if (m_Window == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Stand-in window: %s", SDL_GetError());
        // Without a window the probe is skipped, capabilities stay 0 and connect refuses to run.
        return;
    }

    // What the session's capability probe does: a test-only decoder on the
    // stream window, asked and deleted.
    DECODER_PARAMETERS params = decoderParameters(m_Options, m_Window, m_Options.videoFormat);
    params.testOnly = true;
    FFmpegVideoDecoder probe(true);
    if (probe.initialize(&params)) {
        // A failed probe leaves m_Capabilities at 0, which connect treats as having no usable
        // decoder.
        m_Capabilities = probe.getDecoderCapabilities();
    }
}

StreamStandIn::~StreamStandIn()
{
    // disconnect runs first, while s_Current still points here, so the core's video clean-up still
    // finds this object before the window is destroyed.
    disconnect();
    m_Decoder.reset();
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
    }
    ActiveSession::setCurrent(nullptr);
    s_Current = nullptr;
    // The host process is released last, after the core connection has been stopped.
    m_Host.reset();
}

bool StreamStandIn::buildDecoder()
{
    DECODER_PARAMETERS params = decoderParameters(m_Options, m_Window, m_VideoFormat);
    auto decoder = std::make_unique<FFmpegVideoDecoder>(false);
    decoder->setDecodeLoopObserver(m_Options.observer);
    decoder->setVulkanRendererOptions(std::make_shared<const PlVkRenderer::Options>(m_Options.vulkan));
    // On failure m_Decoder keeps whatever it held before; after a reset that is null.
    if (!decoder->initialize(&params)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to load FFmpeg decoder");
        return false;
    }
    m_Decoder = std::move(decoder);
    // Only successful builds are counted, so a failed rebuild leaves decodersBuilt unchanged.
    m_DecodersBuilt++;
    return true;
}

int StreamStandIn::setUpVideo(int videoFormat, int, int, int, void*, int)
{
    // The core's width, height and frame rate are ignored: the decoder is built from the options,
    // and only the negotiated format is taken. 0 reports success to the core, and -1 reports
    // failure.
    StreamStandIn* self = s_Current;
    self->m_VideoFormat = videoFormat;
    return self->buildDecoder() ? 0 : -1;
}

void StreamStandIn::cleanUpVideo()
{
    s_Current.load()->m_Decoder.reset();
}

int StreamStandIn::connect()
{
    // If the host did not start, or no decoder passed the probe, this returns before the core is
    // touched.
    if (!m_Host->started() || m_Capabilities == 0) {
        return -1;
    }
    STREAM_CONFIGURATION config = zrtest::defaultStreamConfiguration();
    config.width = m_Options.width;
    config.height = m_Options.height;
    config.fps = m_Options.fps;
    config.bitrate = m_Options.bitrateKbps;
    config.supportedVideoFormats = m_Options.videoFormat;
    config.colorSpace = m_Options.colorSpace;
    config.colorRange = m_Options.colorRange;
    // Any 10-bit format bit turns HDR mode on; VIDEO_FORMAT_H264 alone leaves it at 0.
    config.hdrMode = (m_Options.videoFormat & VIDEO_FORMAT_MASK_10BIT) ? 1 : 0;

    SERVER_INFORMATION server = {};
    server.address = "127.0.0.1";
    server.appVersion = m_Options.appVersion.c_str();
    server.rtspSessionUrl = m_RtspUrl.c_str();
    server.serverCodecModeSupport = kHostCodecModes;

    // Copied so that filling in defaults never changes the caller's options.
    CONNECTION_LISTENER_CALLBACKS listener = m_Options.listener;
    if (listener.logMessage == nullptr) {
        listener.logMessage = logFromCore;
    }
    if (listener.connectionTerminated == nullptr) {
        listener.connectionTerminated = connectionTerminated;
    }

    // The decoder pulls its units (its capabilities carry the pull bit), so
    // no submit callback is installed.
    DECODER_RENDERER_CALLBACKS video = {};
    video.setup = setUpVideo;
    video.cleanup = cleanUpVideo;
    video.capabilities = m_Capabilities;
    AUDIO_RENDERER_CALLBACKS audio = {};

    const int result = ZrStartConnection(&server, &config, &listener, &video, &audio, nullptr, 0, nullptr, 0);
    // Only a successful start marks the connection, so disconnect never stops a connection that
    // never began.
    m_Connected = result == 0;
    return result;
}

void StreamStandIn::disconnect()
{
    if (m_Connected) {
        ZrStopConnection();
        m_Connected = false;
    }
}

void StreamStandIn::addEventHandler(Uint32 eventType, EventHandler handler)
{
    m_Handlers[eventType].push_back(std::move(handler));
}

bool StreamStandIn::pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Example: with timeoutMs 25 and no events, waits of 10, 10 and 5 ms pass before false is
    // returned. done() is checked before the clock, so it still wins if it is true at the
    // deadline.
    const Uint64 end = SDL_GetTicks64() + Uint64(timeoutMs);
    while (!done()) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) {
            return false;
        }
        SDL_Event event;
        // A short wait keeps done() checked for conditions that other
        // threads make true without an event.
        if (SDL_WaitEventTimeout(&event, int(std::min<Uint64>(end - now, 10)))) {
            dispatch(event);
        }
    }
    return true;
}

void StreamStandIn::dispatch(const SDL_Event& event)
{
    auto handlers = m_Handlers.find(event.type);
    if (handlers != m_Handlers.end()) {
        // Handlers run in the order added; the first one that returns true stops both the later
        // handlers and the built-in handling below.
        for (const EventHandler& handler : handlers->second) {
            if (handler(event)) {
                return;
            }
        }
    }

    switch (event.type) {
    case SDL_QUIT: m_QuitRequested = true; break;
    case SDL_RENDER_DEVICE_RESET: handleRendererReset(); break;
    case SDL_WINDOWEVENT:
        // Window events that come through while a flush barrier is still pending are only logged;
        // nothing below handles them.
        if (m_PendingFlushes > 0) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Dropping window event during flush: %d (%d %d)",
                        event.window.event, event.window.data1, event.window.data2);
        }
        break;
    case SDL_USEREVENT:
        switch (StreamUserEvent(event.user.code)) {
        case StreamUserEvent::FrameReady:
            // data1 carries the pacer that should render; a null pointer is ignored.
            if (auto* pacer = static_cast<Pacer*>(event.user.data1)) {
                pacer->renderOnMainThread();
            }
            break;
        // Each barrier pushed by flushWindowEvents lowers the count again once it comes through.
        case StreamUserEvent::FlushBarrier: m_PendingFlushes--; break;
        default: break;
        }
        break;
    default: break;
    }
}

void StreamStandIn::handleRendererReset()
{
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Recreating renderer by internal request: %d", SDL_RENDER_DEVICE_RESET);
    m_ResetRequests++;
    // The old decoder is released before the rebuild, so its renderer is gone before the new one
    // is created.
    m_Decoder.reset();
    flushWindowEvents();
    // As the session does: requests the old renderer queued before it
    // stopped are answered by this one rebuild.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);
    if (!buildDecoder()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to recreate decoder after reset");
        // A failed rebuild ends the loop through the quit flag instead of running on without a
        // decoder.
        m_QuitRequested = true;
        return;
    }
    // The new decoder starts without reference frames, so the host is asked for a keyframe; HDR
    // mode then follows the host's current state.
    ZrRequestIdrFrame();
    m_Decoder->setHdrMode(ZrIsHostHdrModeEnabled());
}

void StreamStandIn::flushWindowEvents()
{
    // Pumping first moves pending window-system events into SDL's queue, so they sit ahead of the
    // barrier.
    SDL_PumpEvents();
    m_PendingFlushes++;
    SDL_Event barrier = {};
    barrier.type = SDL_USEREVENT;
    barrier.user.code = Sint32(StreamUserEvent::FlushBarrier);
    if (SDL_PushEvent(&barrier) < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to queue SDL event (type=0x%x): %s", barrier.type,
                    SDL_GetError());
        // The count is restored when the barrier never enters the queue; otherwise it would never
        // return to zero.
        m_PendingFlushes--;
    }
}

std::vector<std::string> StreamStandIn::coreLog()
{
    std::lock_guard<std::mutex> hold(m_LogLock);
    // Returns a copy taken under the lock, so callers can read it while the core keeps logging.
    return m_CoreLog;
}

void StreamStandIn::logFromCore(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    // Messages longer than 1023 characters are cut, and vsnprintf always terminates the buffer.
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    StreamStandIn* self = s_Current;
    if (self != nullptr) {
        std::lock_guard<std::mutex> hold(self->m_LogLock);
        self->m_CoreLog.emplace_back(text);
    }
}

void StreamStandIn::connectionTerminated(int errorCode)
{
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Connection terminated: %d", errorCode);
}
