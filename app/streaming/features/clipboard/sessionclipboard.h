// The stream's clipboard: the one client that keeps the clipboard helper
// program running for the stream (see ClipboardHelperClient), made when the
// stream starts and released when its loop ends. The loop pumps the client
// and waits less while its helper runs; the helper is configured again when
// the host may have changed (the loop's start, a reconnect).
//
// Threads: the main thread makes, drives and releases the client; the
// core's control receive thread hands host frames to queueHostFrame, which
// holds the client's lock until the frame is queued, so that the client is
// never released under it.
#pragma once

#include "streaming/features/base/sessionfeature.h"

#include <memory>
#include <mutex>

class ClipboardClient;
class NvComputer;

class SessionClipboard : public SessionFeature
{
public:
    // What the stream lends the feature.
    struct Context
    {
        NvComputer* computer = nullptr;  // the host record; null: none
    };

    explicit SessionClipboard(Context context);
    ~SessionClipboard() override;

    const char* featureName() const override { return "clipboard"; }
    // The host record may have been completed since the helper started.
    void onLoopStarting() override { resendConfiguration(); }
    void onPassStart() override { pump(); }
    void onIdle() override { pump(); }
    void afterEvent() override { pump(); }
    // The helper's lines are answered promptly while it runs.
    int maxWaitMs() const override;
    // A last pump, then the client is released.
    void onLoopEnded() override;
    void onStreamAborted() override { releaseClient(); }
    void releaseHeld() override { releaseClient(); }

    // The stream starts: the helper client, unless a client is there.
    void startHelper();
    // Takes the client in place of the one there (released).
    void attachClient(std::unique_ptr<ClipboardClient> client);
    // Releases the client; no host frame reaches it once this returns.
    void releaseClient();
    bool hasClient() const { return m_Client != nullptr; }
    // Configures a running helper again (after a reconnect).
    void resendConfiguration();

    // The core's control receive thread.
    void queueHostFrame(const char* data, int length);

private:
    void pump();

    Context m_Context;
    // Written on the main thread under the lock; the main thread reads it
    // without.
    std::mutex m_ClientLock;
    std::unique_ptr<ClipboardClient> m_Client;
};
