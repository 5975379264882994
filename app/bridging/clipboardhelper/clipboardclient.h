// What a stream drives of its clipboard client: the session owns one while
// it streams, hands it the host's clipboard frames and keeps it going from
// its loop. ClipboardHelperClient is the real one; tests put their own in
// its place.
#pragma once

class ClipboardClient
{
public:
    virtual ~ClipboardClient() = default;

    // A clipboard frame from the host; called on the core's control receive
    // thread.
    virtual void queueHostFrame(const char* data, int length) = 0;
    // The rest runs on the main thread. The loop's periodic step; never
    // blocks for long.
    virtual void pump() = 0;
    virtual bool isHelperRunning() const = 0;
    // Sends the current host endpoint and identity; false when some of it
    // is not known yet (nothing is sent then) or the write failed.
    virtual bool sendConfigure() = 0;
};
