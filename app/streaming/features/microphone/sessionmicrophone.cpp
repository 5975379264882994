#include "streaming/features/microphone/sessionmicrophone.h"

#include "bridging/microphone/micstream.h"
#include "settings/streamingpreferences.h"

#include <SDL.h>

#include <utility>

SessionMicrophone::SessionMicrophone(Context context) : m_Context(std::move(context)) {}

SessionMicrophone::~SessionMicrophone()
{
    release();
}

void SessionMicrophone::onConnectionStarted()
{
    if (m_Context.preferences != nullptr && m_Context.preferences->enableMicrophone) {
        m_ToggleRequested = true;
    }
}

void SessionMicrophone::afterEvent()
{
    if (m_ToggleRequested.exchange(false)) {
        toggle();
    }
}

void SessionMicrophone::toggle()
{
    if (running()) {
        release();
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Microphone stopped via overlay menu");
    }
    else {
        const bool started = start();
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Microphone %s via overlay menu",
                    started ? "started" : "failed to start");
    }
    if (m_Context.switched) {
        m_Context.switched(running());
    }
}

bool SessionMicrophone::start()
{
    auto stream = std::make_unique<MicStream>();
    if (!stream->start()) {
        return false;
    }
    m_Stream = std::move(stream);
    return true;
}

void SessionMicrophone::onReconnected()
{
    m_ToggleRequested = false;
    if (m_Stream) {
        // The stop of the interrupted connection closed the core's
        // microphone stream under the running capture.
        m_Stream->reopenStream();
    }
}

void SessionMicrophone::release()
{
    if (m_Stream) {
        m_Stream->stop();
        m_Stream.reset();
    }
}
