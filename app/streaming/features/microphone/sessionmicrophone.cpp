/*
 * Carries out the microphone switches: onConnectionStarted and requestToggle only set atomic
 * flags, and afterEvent turns each flag into one switchFor call, which either starts a MicStream
 * or stops and drops the one held. The held stream is the only running state: running() reads it,
 * and release() stops and empties it. The destructor, the loop's end and an abort all call
 * release(), so any capture still held is stopped. Each switch reports the resulting state through
 * the switched callback.
 */
#include "streaming/features/microphone/sessionmicrophone.h"

#include "bridging/microphone/micstream.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>

#include <SDL.h>

#include <utility>

namespace {

// Gives tr() the SessionMicrophone translation context in this file without making the feature a
// QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SessionMicrophone)
};

constexpr int kNoticeToastMs = 6000;

const char* causeText(bool fromMenu)
{
    return fromMenu ? "via overlay menu" : "by the microphone streaming preference";
}

}  // namespace

SessionMicrophone::SessionMicrophone(Context context) : m_Context(std::move(context)) {}

SessionMicrophone::~SessionMicrophone()
{
    release();
}

bool SessionMicrophone::available() const
{
    // A Context with no streamCarriesMicrophone callback counts as carrying the microphone.
    return !m_Context.streamCarriesMicrophone || m_Context.streamCarriesMicrophone();
}

QString SessionMicrophone::unavailableNote() const
{
    return available() ? QString() : Text::tr("Off for this stream");
}

void SessionMicrophone::onConnectionStarted()
{
    if (m_Context.preferences != nullptr && m_Context.preferences->enableMicrophone) {
        m_PreferenceStartRequested = true;
    }
}

void SessionMicrophone::requestToggle()
{
    if (!available()) {
        // The host set up no microphone channel for this stream; only a new
        // stream with the preference on gets one.
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Microphone not switched via overlay menu: the stream has no microphone "
                    "channel");
        showToast(Text::tr("The microphone is off for this stream. Turn on \"Enable microphone "
                           "streaming\" in the settings, then start the stream again."),
                  kNoticeToastMs);
        // The row's switch moved when it was clicked: it goes back.
        if (m_Context.switched) {
            m_Context.switched(running());
        }
        return;
    }
    m_ToggleRequested = true;
}

void SessionMicrophone::afterEvent()
{
    // The preference only switches on: exchange clears its flag even when the microphone already
    // runs, so a running capture is not turned off. With both flags set in one step, the
    // preference start comes first and the menu toggle then turns it off again.
    if (m_PreferenceStartRequested.exchange(false) && !running()) {
        switchFor(Cause::Preference);
    }
    if (m_ToggleRequested.exchange(false)) {
        switchFor(Cause::Menu);
    }
}

void SessionMicrophone::switchFor(Cause cause)
{
    const bool fromMenu = cause == Cause::Menu;
    if (running()) {
        release();
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Microphone stopped %s", causeText(fromMenu));
    }
    else {
        const bool started = start();
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Microphone %s %s",
                    started ? "started" : "failed to start", causeText(fromMenu));
        if (!started && fromMenu) {
            showToast(Text::tr("The microphone could not be started."), kNoticeToastMs);
        }
    }
    if (m_Context.switched) {
        m_Context.switched(running());
    }
}

bool SessionMicrophone::start()
{
    // The stream is kept only once its start succeeded; a failed one is destroyed here and
    // m_Stream stays null.
    auto stream = std::make_unique<MicStream>();
    if (!stream->start()) {
        return false;
    }
    m_Stream = std::move(stream);
    return true;
}

void SessionMicrophone::showToast(const QString& text, int durationMs)
{
    if (m_Context.toast) {
        m_Context.toast(text, durationMs);
    }
}

void SessionMicrophone::onReconnected()
{
    m_PreferenceStartRequested = false;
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
