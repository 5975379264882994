#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"

#include "streaming/seam/streamuserevent.h"
#include "streaming/video/ffmpeg-renderers/renderer.h"
#include "streaming/video/streamsession.h"
#include "streaming/video/videostats.h"

#include <zrcore.h>

#include <SDL.h>
#include <SDL_syswm.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <chrono>

bool readWindowSystemInfo(SDL_Window* window, SDL_SysWMinfo* info)
{
    SDL_VERSION(&info->version);
    if (!SDL_GetWindowWMInfo(window, info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s",
                     SDL_GetError());
        return false;
    }
    return true;
}

namespace {

bool systemVsyncSourceForWindow(SDL_Window* window, std::unique_ptr<IVsyncSource>& source)
{
    SDL_SysWMinfo info;
    if (!readWindowSystemInfo(window, &info)) {
        return false;
    }
    // Only the Windows kernel display interface gives vertical blanks; other
    // window systems send frames straight to the render queue.
    source = info.subsystem == SDL_SYSWM_WINDOWS ? createDxVsyncSource() : nullptr;
    return true;
}

bool anySample(const std::deque<int>& samples, bool (*test)(int))
{
    return std::any_of(samples.begin(), samples.end(), test);
}

// Drops the queued FrameReady events of one pacer (userdata), keeps the rest.
int dropFrameReadyOf(void* pacer, SDL_Event* event)
{
    return event->type == SDL_USEREVENT &&
                   event->user.code == Sint32(StreamUserEvent::FrameReady) &&
                   event->user.data1 == pacer
               ? 0
               : 1;
}

// Keeps the last maxSamples depths: the oldest goes once the list is full.
// A rate under 2 would give no bound at all; such a list keeps one sample.
void appendSample(std::deque<int>& samples, int maxSamples, size_t depth)
{
    while (samples.size() >= size_t(std::max(1, maxSamples))) {
        samples.pop_front();
    }
    samples.push_back(int(depth));
}

}  // namespace

PacerEnvironment Pacer::systemEnvironment()
{
    PacerEnvironment environment;
    environment.displayRefreshRate = SdlDisplayHelpers::displayRefreshRate;
    environment.vsyncSourceForWindow = systemVsyncSourceForWindow;
    environment.createThread = [](SDL_ThreadFunction function, const char* name, void* data) {
        return SDL_CreateThread(function, name, data);
    };
    return environment;
}

Pacer::Pacer(IFFmpegRenderer* renderer, VideoStats* stats, PacerEnvironment environment)
    : m_Renderer(renderer), m_VideoStats(stats), m_Environment(std::move(environment))
{
}

Pacer::~Pacer()
{
    callHook(PacerHookPoint::Stopping);

    // The flag is set under the queue lock: the render thread tests it under
    // the same lock right before it waits without a time-out, so it either
    // sees the flag or is already waiting when the wake-up comes.
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        m_Stopping = true;
    }

    if (m_VsyncThread != nullptr) {
        m_PacingQueueNotEmpty.notify_all();
        m_VsyncSignalled.notify_all();
        SDL_WaitThread(m_VsyncThread, nullptr);
    }
    m_VsyncSource.reset();

    if (m_RenderThread != nullptr) {
        // The render thread cleans up its render context itself.
        m_RenderQueueNotEmpty.notify_all();
        SDL_WaitThread(m_RenderThread, nullptr);
    }
    else {
        m_Renderer->cleanupRenderContext();
    }

    for (AVFrame* frame : m_RenderQueue) {
        av_frame_free(&frame);
    }
    for (AVFrame* frame : m_PacingQueue) {
        av_frame_free(&frame);
    }
    av_frame_free(&m_LastRenderedFrame);

    // Nothing posts any more: the session loop finds no event naming this
    // pacer once it is gone.
    if (!m_RenderOnOwnThread) {
        SDL_FilterEvents(dropFrameReadyOf, this);
    }
}

int Pacer::frameWaitMs(int displayRefreshRate)
{
    return std::max(0, 1000 / displayRefreshRate - 3);
}

int Pacer::failedVsyncWaitMs(int displayRefreshRate)
{
    return 1000 / displayRefreshRate;
}

bool Pacer::initialize(SDL_Window* window, int streamFrameRate, bool enablePacing)
{
    m_StreamFrameRate = streamFrameRate;
    m_DisplayRefreshRate = std::max(1, m_Environment.displayRefreshRate(window));
    m_RendererAttributes = m_Renderer->getRendererAttributes();

    if (enablePacing) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Frame pacing: target %d Hz with %d FPS stream",
                    m_DisplayRefreshRate, m_StreamFrameRate);
        if (!m_Environment.vsyncSourceForWindow(window, m_VsyncSource)) {
            return false;
        }
        if (m_VsyncSource != nullptr && !m_VsyncSource->initialize(window, m_DisplayRefreshRate)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Vsync source failed to initialize. Frame pacing will not be available!");
            m_VsyncSource.reset();
        }
    }
    else {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Frame pacing disabled: target %d Hz with %d FPS stream", m_DisplayRefreshRate,
                    m_StreamFrameRate);
    }

    m_RenderOnOwnThread = m_Renderer->isRenderThreadSupported();

    // Without its thread a queue would never move and the picture would
    // freeze, so a thread that cannot start fails the decoder's set-up.
    if (m_VsyncSource != nullptr) {
        m_VsyncThread = m_Environment.createThread(vsyncThreadMain, "PacerVsync", this);
        if (m_VsyncThread == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "Unable to create the thread \"PacerVsync\": %s", SDL_GetError());
            return false;
        }
    }
    if (m_RenderOnOwnThread) {
        m_RenderThread = m_Environment.createThread(renderThreadMain, "PacerRender", this);
        if (m_RenderThread == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "Unable to create the thread \"PacerRender\": %s", SDL_GetError());
            return false;
        }
    }
    return true;
}

void Pacer::submitFrame(AVFrame* frame)
{
    std::unique_lock<std::mutex> lock(m_QueueLock);
    if (m_VsyncSource != nullptr) {
        AVFrame* dropped = dropFrameForEnqueue(m_PacingQueue);
        m_PacingQueue.push_back(frame);
        lock.unlock();
        av_frame_free(&dropped);
        m_PacingQueueNotEmpty.notify_one();
    }
    else {
        enqueueFrameForRenderingAndUnlock(lock, frame);
    }
}

AVFrame* Pacer::dropFrameForEnqueue(FrameQueue& queue)
{
    // A full queue gives up its oldest frame; that is not a pacing decision,
    // so it is not counted.
    if (queue.size() < kMaxQueuedFrames) {
        return nullptr;
    }
    AVFrame* oldest = queue.front();
    queue.pop_front();
    return oldest;
}

void Pacer::enqueueFrameForRenderingAndUnlock(std::unique_lock<std::mutex>& lock, AVFrame* frame)
{
    AVFrame* dropped = dropFrameForEnqueue(m_RenderQueue);
    m_RenderQueue.push_back(frame);
    lock.unlock();
    av_frame_free(&dropped);

    if (m_RenderOnOwnThread) {
        m_RenderQueueNotEmpty.notify_one();
    }
    else {
        // One event per frame; an event that finds the queue empty renders
        // nothing.
        announceFrameReady();
    }
}

void Pacer::announceFrameReady()
{
    SDL_Event event = {};
    event.type = SDL_USEREVENT;
    event.user.code = Sint32(StreamUserEvent::FrameReady);
    event.user.data1 = this;
    SDL_PushEvent(&event);
}

void Pacer::trimQueue(std::unique_lock<std::mutex>& lock, FrameQueue& queue, size_t limit)
{
    while (queue.size() > limit) {
        AVFrame* frame = queue.front();
        queue.pop_front();
        lock.unlock();
        addToPacerCounter(m_VideoStats->pacerDroppedFrames, 1u);
        av_frame_free(&frame);
        lock.lock();
    }
}

int Pacer::vsyncThreadMain(void* context)
{
    static_cast<Pacer*>(context)->vsyncThread();
    return 0;
}

void Pacer::vsyncThread()
{
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
    const bool async = m_VsyncSource->isAsync();
    const bool sampleDepths = m_StreamFrameRate >= m_DisplayRefreshRate;
    const int maxSamples = m_DisplayRefreshRate / 2;
    const auto stopping = [this] { return m_Stopping; };

    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        if (m_Stopping) {
            return;
        }
    }

    for (;;) {
        if (async) {
            std::unique_lock<std::mutex> lock(m_QueueLock);
            m_VsyncSignalled.wait_for(lock, std::chrono::milliseconds(100), stopping);
        }
        else if (!m_VsyncSource->waitForVsync()) {
            // A source that cannot wait turns into a timer at the display's rate.
            std::unique_lock<std::mutex> lock(m_QueueLock);
            m_VsyncSignalled.wait_for(
                lock, std::chrono::milliseconds(failedVsyncWaitMs(m_DisplayRefreshRate)), stopping);
        }

        std::unique_lock<std::mutex> lock(m_QueueLock);
        if (m_Stopping) {
            return;
        }

        // A pacing queue that never fell below two frames during the last
        // half second of blanks is cut to one; the decision looks only at
        // earlier blanks.
        size_t limit = 1;
        if (sampleDepths) {
            limit = anySample(m_PacingQueueDepths, [](int depth) { return depth < 2; }) ? 3 : 1;
            appendSample(m_PacingQueueDepths, maxSamples, m_PacingQueue.size());
        }
        trimQueue(lock, m_PacingQueue, limit);

        if (m_PacingQueue.empty()) {
            bool frameArrived = m_PacingQueueNotEmpty.wait_for(
                lock, std::chrono::milliseconds(frameWaitMs(m_DisplayRefreshRate)),
                [this] { return m_Stopping || !m_PacingQueue.empty(); });
            if (!frameArrived || m_Stopping || m_PacingQueue.empty()) {
                continue;
            }
        }

        AVFrame* frame = m_PacingQueue.front();
        m_PacingQueue.pop_front();
        enqueueFrameForRenderingAndUnlock(lock, frame);
    }
}

int Pacer::renderThreadMain(void* context)
{
    static_cast<Pacer*>(context)->renderThread();
    return 0;
}

void Pacer::renderThread()
{
    if (SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH) < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Unable to set render thread to high priority: %s", SDL_GetError());
    }

    for (;;) {
        m_Renderer->waitToRender();

        std::unique_lock<std::mutex> lock(m_QueueLock);
        while (m_RenderQueue.empty() && !m_RedrawWanted && !m_Stopping) {
            callHook(PacerHookPoint::RenderThreadBeforeWait);
            m_RenderQueueNotEmpty.wait(lock);
        }
        if (m_Stopping) {
            break;
        }
        m_RedrawWanted = false;
        if (m_RenderQueue.empty()) {
            lock.unlock();
            redrawLastFrame();
            continue;
        }
        AVFrame* frame = m_RenderQueue.front();
        m_RenderQueue.pop_front();
        lock.unlock();
        renderFrame(frame);
    }

    m_Renderer->cleanupRenderContext();
}

void Pacer::renderOnMainThread()
{
    if (m_RenderOnOwnThread) {
        return;
    }
    std::unique_lock<std::mutex> lock(m_QueueLock);
    const bool redraw = m_RedrawWanted;
    m_RedrawWanted = false;
    if (m_RenderQueue.empty()) {
        lock.unlock();
        if (redraw) {
            redrawLastFrame();
        }
        return;
    }
    AVFrame* frame = m_RenderQueue.front();
    m_RenderQueue.pop_front();
    lock.unlock();
    renderFrame(frame);
}

void Pacer::requestRedraw()
{
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        if (m_RedrawWanted) {
            return;
        }
        m_RedrawWanted = true;
    }
    if (m_RenderOnOwnThread) {
        m_RenderQueueNotEmpty.notify_one();
        return;
    }
    announceFrameReady();
}

void Pacer::redrawLastFrame()
{
    // Not counted as a rendered frame: the statistics describe the stream.
    if (m_LastRenderedFrame != nullptr) {
        m_Renderer->renderFrame(m_LastRenderedFrame);
    }
}

void Pacer::renderFrame(AVFrame* frame)
{
    // pkt_dts carries the time the frame left the decoder; a frame without a
    // plausible one adds no pacing time rather than a wrapped figure.
    int64_t before = ZrGetMicroseconds();
    if (frame->pkt_dts >= 0 && frame->pkt_dts <= before) {
        addToPacerCounter(m_VideoStats->totalPacerTimeUs, uint64_t(before - frame->pkt_dts));
    }
    m_Renderer->renderFrame(frame);
    int64_t after = ZrGetMicroseconds();
    addToPacerCounter(m_VideoStats->totalRenderTimeUs, uint64_t(after - before));
    addToPacerCounter(m_VideoStats->renderedFrames, 1u);

    // The drawn frame, and the decoder surface behind it, stay alive until
    // the next frame has been drawn.
    av_frame_free(&m_LastRenderedFrame);
    m_LastRenderedFrame = frame;

    // A render queue that did not run dry once in the last half second of
    // frames is emptied.
    std::unique_lock<std::mutex> lock(m_QueueLock);
    size_t limit;
    if (m_RendererAttributes & RENDERER_ATTR_SINGLE_QUEUED_FRAME) {
        limit = 1;
    }
    else {
        limit = anySample(m_RenderQueueDepths, [](int depth) { return depth == 0; }) ? 2 : 0;
        appendSample(m_RenderQueueDepths, m_StreamFrameRate / 2, m_RenderQueue.size());
    }
    trimQueue(lock, m_RenderQueue, limit);
}

PacerQueueState Pacer::queueStateForTest()
{
    std::lock_guard<std::mutex> lock(m_QueueLock);
    return {int(m_PacingQueue.size()), int(m_RenderQueue.size()), int(m_PacingQueueDepths.size()),
            int(m_RenderQueueDepths.size())};
}

void Pacer::callHook(PacerHookPoint point)
{
    if (m_Environment.hook) {
        m_Environment.hook(point);
    }
}
