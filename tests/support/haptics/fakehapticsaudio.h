// A stand-in DualSense audio endpoint and clock for the haptics worker's
// tests: the endpoint records every call the worker makes and keeps the
// samples written; the clock moves only when the test (or the worker's wait
// for room, when asked to) moves it. Plain C++: the Windows test program uses
// it too.
#pragma once

#include "streaming/haptics/dualsensehapticsworker.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Polls a condition that another thread makes true; false after 10 s.
inline bool waitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// The device behind the endpoint, shared by the test and every endpoint the
// worker opens on it.
class FakeHapticsDevice
{
public:
    // Set before the worker runs.
    std::atomic<bool> present{true};
    uint32_t bufferFrames = 1920;
    HapticsSampleFormat format{16, false};
    std::atomic<bool> drains{true}; // a started stream plays everything queued before each look

    // "open", "none" (searched, nothing found), "start", "stop", "reset",
    // "write <frames>", "close".
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Events;
    }
    int count(const std::string& event)
    {
        int n = 0;
        for (const std::string& e : events()) {
            n += e == event ? 1 : 0;
        }
        return n;
    }
    // Every frame written, four channels each, in the endpoint's format.
    std::vector<uint8_t> written()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Written;
    }
    // Queued frames when the worker last looked for room.
    uint32_t paddingSeen() const { return m_PaddingSeen; }
    int paddingLooks() const { return m_PaddingLooks; }

    void record(const std::string& event)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Events.push_back(event);
    }

private:
    friend class FakeHapticsEndpoint;

    std::mutex m_Lock;
    std::vector<std::string> m_Events;
    std::vector<uint8_t> m_Written;
    std::vector<uint8_t> m_Buffer;
    uint32_t m_Padding = 0;
    bool m_Started = false;
    std::atomic<uint32_t> m_PaddingSeen{0};
    std::atomic<int> m_PaddingLooks{0};
};

class FakeHapticsEndpoint : public DualSenseHapticsEndpoint
{
public:
    explicit FakeHapticsEndpoint(std::shared_ptr<FakeHapticsDevice> device) : m_Device(std::move(device))
    {
        m_Device->record("open");
        m_Device->m_Padding = 0;
        m_Device->m_Started = false;
    }
    ~FakeHapticsEndpoint() override { m_Device->record("close"); }

    uint32_t bufferFrames() const override { return m_Device->bufferFrames; }
    HapticsSampleFormat sampleFormat() const override { return m_Device->format; }
    bool currentPadding(uint32_t& frames) override
    {
        std::lock_guard<std::mutex> guard(m_Device->m_Lock);
        if (m_Device->m_Started && m_Device->drains) {
            m_Device->m_Padding = 0;
        }
        frames = m_Device->m_Padding;
        m_Device->m_PaddingSeen = frames;
        m_Device->m_PaddingLooks++;
        return true;
    }
    uint8_t* getBuffer(uint32_t frameCount) override
    {
        std::lock_guard<std::mutex> guard(m_Device->m_Lock);
        // Whatever the worker does not write shows up as 0xAB.
        m_Device->m_Buffer.assign(size_t(frameCount) * 4 * (m_Device->format.bitsPerSample / 8), 0xAB);
        return m_Device->m_Buffer.data();
    }
    bool releaseBuffer(uint32_t frameCount) override
    {
        std::lock_guard<std::mutex> guard(m_Device->m_Lock);
        m_Device->m_Written.insert(m_Device->m_Written.end(), m_Device->m_Buffer.begin(), m_Device->m_Buffer.end());
        m_Device->m_Padding += frameCount;
        m_Device->m_Events.push_back("write " + std::to_string(frameCount) + " at " +
                                     std::to_string(m_Device->m_Padding - frameCount));
        return true;
    }
    bool start() override
    {
        m_Device->record("start");
        std::lock_guard<std::mutex> guard(m_Device->m_Lock);
        m_Device->m_Started = true;
        return true;
    }
    void stop() override
    {
        m_Device->record("stop");
        std::lock_guard<std::mutex> guard(m_Device->m_Lock);
        m_Device->m_Started = false;
    }
    void reset() override
    {
        m_Device->record("reset");
        std::lock_guard<std::mutex> guard(m_Device->m_Lock);
        m_Device->m_Padding = 0;
    }

private:
    std::shared_ptr<FakeHapticsDevice> m_Device;
};

class FakeHapticsAudio : public DualSenseHapticsAudio
{
public:
    explicit FakeHapticsAudio(std::shared_ptr<FakeHapticsDevice> device) : m_Device(std::move(device)) {}

    bool enterThread() override { return true; }
    void leaveThread() override {}
    std::unique_ptr<DualSenseHapticsEndpoint> open() override
    {
        if (!m_Device->present) {
            m_Device->record("none");
            return nullptr;
        }
        return std::make_unique<FakeHapticsEndpoint>(m_Device);
    }
    bool isPresent() override { return m_Device->present; }

private:
    std::shared_ptr<FakeHapticsDevice> m_Device;
};

// Time that stands still unless the test moves it; with advanceOnPause the
// worker's 1 ms wait for room moves it by 1 ms.
class FakeHapticsClock : public DualSenseHapticsClock
{
public:
    explicit FakeHapticsClock(bool advanceOnPause = true) : m_AdvanceOnPause(advanceOnPause) {}

    TimePoint now() override { return TimePoint(std::chrono::nanoseconds(m_Nanoseconds.load())); }
    void pause() override
    {
        if (m_AdvanceOnPause) {
            advance(std::chrono::milliseconds(1));
        }
        else {
            std::this_thread::yield();
        }
    }
    void advance(std::chrono::nanoseconds step) { m_Nanoseconds += step.count(); }

private:
    const bool m_AdvanceOnPause;
    // Far from the clock's epoch, where "no back-off yet" lies.
    std::atomic<int64_t> m_Nanoseconds{std::chrono::nanoseconds(std::chrono::hours(1)).count()};
};

// A packet of frameCount frames whose left and right samples are given by
// the frame index.
inline DualSenseHapticsPacket hapticsPacket(uint16_t controller, uint32_t sequence, uint16_t frameCount,
                                            uint8_t flags = 0,
                                            const std::function<int16_t(int frame, int side)>& sample = nullptr)
{
    DualSenseHapticsPacket packet;
    packet.flags = flags;
    packet.controllerNumber = controller;
    packet.sequence = sequence;
    packet.frameCount = frameCount;
    packet.samples.resize(size_t(frameCount) * 2);
    for (int frame = 0; frame < frameCount; frame++) {
        for (int side = 0; side < 2; side++) {
            packet.samples[size_t(frame) * 2 + side] = sample ? sample(frame, side) : int16_t(frame + 1);
        }
    }
    return packet;
}
