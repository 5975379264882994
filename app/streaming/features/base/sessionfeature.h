// A part of a stream with state of its own (host files, the overlay menu,
// bitrate, clipboard, microphone, presence, USB forwarding, the notice over
// a picture that stopped), as the session drives it. The session keeps one
// list of its features in the order a pass of the stream loop serves them,
// and walks that list at each point below; a feature does its work in these
// hooks and never reaches into the session or another feature: what it
// borrows is handed to it when it is made.
//
// Threads: every hook runs on the main thread except onConnectionStarted,
// which runs on the connection-start thread. Work a feature runs elsewhere
// hands its result back through the session's SessionResultQueue, which the
// loop drains at the top of each pass, before onPassStart.
#pragma once

class SessionFeature
{
public:
    virtual ~SessionFeature() = default;

    // A short name for the log.
    virtual const char* featureName() const = 0;

    // The connection has started (the first one and every reconnect), on the
    // connection-start thread, while the main thread does not run the loop's
    // passes (it has not entered the loop yet or waits in the reconnect).
    virtual void onConnectionStarted() {}
    // The connection was interrupted and is about to be started again; main
    // thread, in the reverse order of the list, like onLoopEnded.
    virtual void onConnectionInterrupted() {}
    // The stream window is open and the loop is about to run its first pass.
    virtual void onLoopStarting() {}
    // The top of every pass, after posted results were delivered.
    virtual void onPassStart() {}
    // The loop's wait ended without an event.
    virtual void onIdle() {}
    // The loop has handled an event.
    virtual void afterEvent() {}
    // The longest the loop may wait for an event on this feature's behalf, in
    // milliseconds, or -1 when the feature has nothing due.
    virtual int maxWaitMs() const { return -1; }
    // Whether Qt events must be processed promptly (a feature's windows or
    // sockets live in Qt's event loop); the loop then pumps them often.
    virtual bool needsQtEvents() const { return false; }
    // The loop is about to process pending Qt events (some feature needs
    // them): a feature advances what must be current when they run.
    virtual void beforeQtEvents() {}
    // The loop has ended (the stream is over or failed); called in the
    // reverse order of the list, before the clean-up task starts. A feature
    // stops its work here and drops results that arrive later.
    virtual void onLoopEnded() {}
    // The stream ended before its loop ran (the connection did not start or
    // its window did not open); called in the reverse order of the list,
    // before the clean-up task starts. A feature lets go of what it took
    // since the session's start.
    virtual void onStreamAborted() {}
    // The session is going away, or its loop threw and the stream will not
    // end the usual way: called in the reverse order of the list while every
    // feature still exists. A feature lets go of what it still holds outside
    // the session (a helper process, a thread, a device, another program's
    // connection); nothing when it holds nothing, so a second call is safe.
    virtual void releaseHeld() {}
};
