// The one record of the running session. The session enters it when its
// start takes the session permit and leaves it when its clean-up gives the
// permit back; nothing else writes it while the client runs. Video and input
// code see only their narrow view of the session (IStreamSession,
// IInputSession), handed out from here. A test that plays the session
// enters itself and offers the views it plays.
#pragma once

class IInputSession;
class IStreamSession;

class ActiveSession
{
public:
    virtual ~ActiveSession() = default;

    // The session as the video code sees it; null when it plays no video part.
    virtual IStreamSession* streamView() { return nullptr; }
    // The session as the input handler sees it; null when it plays no input part.
    virtual IInputSession* inputView() { return nullptr; }

    // The running session or null; read from any thread. Written only while
    // sessions are kept apart, so a reader sees one session or none.
    static ActiveSession* current();
    static void setCurrent(ActiveSession* session);
};
