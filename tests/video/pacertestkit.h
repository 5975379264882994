// What the pacer tests drive it with: frames that report their release, a
// renderer that records what it draws and where, and a vsync source whose
// blanks the test releases one at a time.
#pragma once

#include "streaming/seam/streamuserevent.h"
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/ffmpeg-renderers/renderer.h"
#include "streaming/video/videostats.h"
#include "videotestsupport.h"

#include <zrcore.h>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
}

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// SDL's D-Bus connection (thread priorities, the event subsystem) keeps a
// buffer for the process's life; it is not the pacer's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

namespace pacertest {

constexpr auto kDeadline = std::chrono::seconds(10);

// Frames tagged with a number (in pts) whose buffer reports when the last
// reference to it goes.
class FrameSource
{
public:
    AVFrame* make(int64_t tag)
    {
        auto* data = static_cast<uint8_t*>(av_malloc(sizeof(Release)));
        auto* release = new (data) Release{this, tag};
        AVFrame* frame = av_frame_alloc();
        frame->buf[0] = av_buffer_create(data, sizeof(Release), released, release, 0);
        frame->pts = tag;
        frame->pkt_dts = ZrGetMicroseconds();
        m_Live++;
        return frame;
    }

    int live() const { return m_Live; }

    std::vector<int64_t> freedTags()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Freed;
    }

private:
    struct Release {
        FrameSource* source;
        int64_t tag;
    };

    static void released(void* opaque, uint8_t* data)
    {
        auto* release = static_cast<Release*>(opaque);
        {
            std::lock_guard<std::mutex> lock(release->source->m_Lock);
            release->source->m_Freed.push_back(release->tag);
        }
        release->source->m_Live--;
        av_free(data);
    }

    std::mutex m_Lock;
    std::vector<int64_t> m_Freed;
    std::atomic<int> m_Live{0};
};

// Draws nothing; records each frame's tag and the thread it was drawn on.
class RecordingRenderer : public BaseAnswerRenderer
{
public:
    explicit RecordingRenderer(bool renderThreadSupported, int attributes = 0)
        : m_RenderThreadSupported(renderThreadSupported), m_Attributes(attributes)
    {}

    bool isRenderThreadSupported() override { return m_RenderThreadSupported; }
    int getRendererAttributes() override { return m_Attributes; }

    void renderFrame(AVFrame* frame) override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Rendered.push_back(frame->pts);
        m_RenderThreads.push_back(SDL_ThreadID());
        m_Changed.notify_all();
    }

    // The render thread calls this before it takes each frame, so after
    // frame n it has finished all that rendering frame n entails.
    void waitToRender() override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_ReadyForFrame++;
        m_Changed.notify_all();
    }

    void cleanupRenderContext() override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Cleanups++;
        m_CleanupThread = SDL_ThreadID();
    }

    // Render thread only: waits until count frames are drawn and the thread
    // is back for the next one (the queue trimming after a frame is done).
    bool waitForRendered(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Changed.wait_for(lock, kDeadline,
                                  [&] { return m_Rendered.size() >= count && m_ReadyForFrame > count; });
    }

    std::vector<int64_t> rendered()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Rendered;
    }

    std::vector<SDL_threadID> renderThreads()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_RenderThreads;
    }

    int cleanups()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Cleanups;
    }

    SDL_threadID cleanupThread()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_CleanupThread;
    }

private:
    const bool m_RenderThreadSupported;
    const int m_Attributes;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<int64_t> m_Rendered;
    std::vector<SDL_threadID> m_RenderThreads;
    size_t m_ReadyForFrame = 0;
    int m_Cleanups = 0;
    SDL_threadID m_CleanupThread = 0;
};

// The test's side of a vsync source: blanks are released one by one, or the
// gate is opened so that every wait returns at once.
class VsyncControl
{
public:
    bool initializeResult = true;

    // Releases one blank and returns once the vsync thread has finished the
    // cycle it started and waits for the next blank.
    bool blank()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Released++;
        m_Changed.notify_all();
        return m_Changed.wait_for(lock, kDeadline, [&] { return m_Waits > m_Released; });
    }

    // Every wait returns at once from now on (before the pacer is destroyed,
    // so its vsync thread can end).
    void openGate()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Open = true;
        m_Changed.notify_all();
    }

    // Waits report failure without blocking.
    void failWaits()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_FailWaits = true;
    }

    bool waitForWaits(int count)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Changed.wait_for(lock, kDeadline, [&] { return m_Waits >= count; });
    }

    bool wait()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Waits++;
        m_Changed.notify_all();
        if (m_FailWaits) {
            return false;
        }
        m_Changed.wait(lock, [&] { return m_Open || m_Consumed < m_Released; });
        if (m_Consumed < m_Released) {
            m_Consumed++;
        }
        return true;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    int m_Released = 0;
    int m_Consumed = 0;
    int m_Waits = 0;
    bool m_Open = false;
    bool m_FailWaits = false;
};

class TestVsyncSource : public IVsyncSource
{
public:
    explicit TestVsyncSource(std::shared_ptr<VsyncControl> control) : m_Control(std::move(control)) {}
    bool initialize(SDL_Window*, int) override { return m_Control->initializeResult; }
    bool isAsync() override { return false; }
    bool waitForVsync() override { return m_Control->wait(); }

private:
    std::shared_ptr<VsyncControl> m_Control;
};

// A display of the given rate whose window system has the test's vsync
// source, or none when vsync is null.
inline PacerEnvironment testEnvironment(int refreshRate, std::shared_ptr<VsyncControl> vsync)
{
    PacerEnvironment environment = Pacer::systemEnvironment();
    environment.displayRefreshRate = [refreshRate](SDL_Window*) { return refreshRate; };
    environment.vsyncSourceForWindow = [vsync](SDL_Window*, std::unique_ptr<IVsyncSource>& source) {
        if (vsync != nullptr) {
            source = std::make_unique<TestVsyncSource>(vsync);
        }
        return true;
    };
    return environment;
}

} // namespace pacertest
