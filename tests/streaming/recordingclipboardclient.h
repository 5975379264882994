// A clipboard client in the helper client's place: it records the host's
// clipboard frames it is handed (on the core's thread), under the caller's
// lock, and runs no helper.
#pragma once

#include "bridging/clipboardhelper/clipboardclient.h"

#include <mutex>
#include <string>
#include <vector>

class RecordingClipboardClient : public ClipboardClient
{
public:
    RecordingClipboardClient(std::mutex* lock, std::vector<std::string>* frames)
        : m_Lock(lock), m_Frames(frames)
    {}
    void queueHostFrame(const char* data, int length) override
    {
        std::lock_guard<std::mutex> guard(*m_Lock);
        m_Frames->emplace_back(data, static_cast<size_t>(length));
    }
    void pump() override {}
    bool isHelperRunning() const override { return false; }
    bool sendConfigure() override { return false; }

private:
    std::mutex* m_Lock;
    std::vector<std::string>* m_Frames;
};
