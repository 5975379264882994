// The session's microphone: a MicStream while the microphone is on, made and
// dropped on the main thread by the loop's toggle and at the end of the stream.
#include "streaming/session.h"

bool Session::microphoneStreamRunning() const
{
    return m_MicStream != nullptr;
}

bool Session::startMicrophoneStream()
{
    auto stream = std::make_unique<MicStream>();
    if (!stream->start()) {
        return false;
    }
    m_MicStream = std::move(stream);
    return true;
}

void Session::releaseMicrophoneStream()
{
    if (m_MicStream) {
        m_MicStream->stop();
        m_MicStream.reset();
    }
}
