// The frame pacer between the decode thread and the frontend renderer: with a
// vsync source it releases one frame per vertical blank; both of its queues
// are short and trimmed when they stay backed up, so the picture never lags
// far behind the stream.
#pragma once

#include "streaming/video/ffmpeg-renderers/pacer/vsyncsource.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

struct AVFrame;
struct SDL_Window;
struct VideoStats;
class IFFmpegRenderer;

// Points where the pacer calls its environment's hook.
enum class PacerHookPoint {
    // Render thread, queue lock held: the stop flag was tested false and the
    // thread is about to wait for a frame.
    RenderThreadBeforeWait,
    // Destructor, before it stops the threads.
    Stopping,
};

// What the pacer takes from its surroundings. The client uses
// Pacer::systemEnvironment(); tests replace parts to drive it.
struct PacerEnvironment
{
    // Refresh rate in Hz of the window's display, never 0.
    std::function<int(SDL_Window*)> displayRefreshRate;
    // False when the window's system information cannot be read; otherwise
    // source becomes the window system's vsync source (null when it has none).
    std::function<bool(SDL_Window*, std::unique_ptr<IVsyncSource>& source)> vsyncSourceForWindow;
    std::function<SDL_Thread*(SDL_ThreadFunction, const char* name, void* data)> createThread;
    // Empty in the client.
    std::function<void(PacerHookPoint)> hook;
};

// Queue depths and sample counts, for tests.
struct PacerQueueState
{
    int pacingQueue;
    int renderQueue;
    int pacingDepthSamples;
    int renderDepthSamples;
};

class Pacer
{
public:
    static constexpr size_t kMaxQueuedFrames = 3;

    static PacerEnvironment systemEnvironment();

    // The renderer is not owned; stats is the decoder's block of the window
    // being measured, which the pacer counts rendered and dropped frames into.
    Pacer(IFFmpegRenderer* renderer, VideoStats* stats,
          PacerEnvironment environment = systemEnvironment());
    // Stops the threads, then frees every frame still held.
    ~Pacer();

    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    // False when pacing is wanted and the window's system information cannot
    // be read, or when a pacer thread cannot be created.
    bool initialize(SDL_Window* window, int streamFrameRate, bool enablePacing);

    // Decode thread: the pacer owns the frame from here on.
    void submitFrame(AVFrame* frame);

    // Main thread, once per FrameReady event, on the pacer the event names
    // (its data1); nothing while a render thread exists. The destructor drops
    // the pacer's events still queued.
    void renderOnMainThread();

    // Main thread: draws the last drawn frame again, on the thread that
    // draws. Over a picture that no longer changes (a still desktop, a
    // frozen stream) nothing else repaints what a closed or shrunk window
    // over the stream window uncovered. Several requests before the redraw
    // make one; a new frame drawn meanwhile serves for it.
    void requestRedraw();

    PacerQueueState queueStateForTest();

    // How long the vsync thread waits for a frame after a blank found the
    // pacing queue empty: until 3 ms before the next expected blank.
    static int frameWaitMs(int displayRefreshRate);
    // How long the vsync thread sleeps when a synchronous source did not
    // wait: one refresh interval.
    static int failedVsyncWaitMs(int displayRefreshRate);

private:
    using FrameQueue = std::deque<AVFrame*>;

    static int vsyncThreadMain(void* context);
    static int renderThreadMain(void* context);
    void vsyncThread();
    void renderThread();
    void enqueueFrameForRenderingAndUnlock(std::unique_lock<std::mutex>& lock, AVFrame* frame);
    // Posts a FrameReady event naming this pacer to the main thread.
    void announceFrameReady();
    static AVFrame* dropFrameForEnqueue(FrameQueue& queue);
    void renderFrame(AVFrame* frame);
    void redrawLastFrame();
    // Trims queue to limit, counting and freeing each frame outside the lock.
    void trimQueue(std::unique_lock<std::mutex>& lock, FrameQueue& queue, size_t limit);
    void callHook(PacerHookPoint point);

    FrameQueue m_RenderQueue;
    FrameQueue m_PacingQueue;
    std::deque<int> m_PacingQueueDepths;
    std::deque<int> m_RenderQueueDepths;
    std::mutex m_QueueLock;
    std::condition_variable m_RenderQueueNotEmpty;
    std::condition_variable m_PacingQueueNotEmpty;
    std::condition_variable m_VsyncSignalled;
    SDL_Thread* m_RenderThread = nullptr;
    SDL_Thread* m_VsyncThread = nullptr;
    AVFrame* m_LastRenderedFrame = nullptr;
    bool m_Stopping = false;
    bool m_RedrawWanted = false;
    std::unique_ptr<IVsyncSource> m_VsyncSource;
    IFFmpegRenderer* m_Renderer;
    int m_StreamFrameRate = 0;
    int m_DisplayRefreshRate = 0;
    VideoStats* m_VideoStats;
    int m_RendererAttributes = 0;
    // Fixed before any thread starts: frames are rendered on "PacerRender"
    // rather than announced to the main thread.
    bool m_RenderOnOwnThread = false;
    PacerEnvironment m_Environment;
};
