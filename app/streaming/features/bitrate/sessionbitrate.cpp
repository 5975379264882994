/*
 * Talks to the host about the stream's bitrate, leaving the rules to AbrFeedbackState and
 * RuntimeBitrateQueue. At each connection start, enableAdaptiveBitrate checks the host's
 * capabilities and configures its adaptive bitrate. Each pass or idle tick may then send a
 * feedback sample from the global pool; the answer returns through the result queue to
 * onFeedbackAnswer on the main thread. Menu choices go through the runtime queue, and a new worker
 * thread starts only when that queue says so. m_AbrGeneration moves on with every enable and
 * disable, so answers for an earlier connection are ignored.
 */
#include "streaming/features/bitrate/sessionbitrate.h"

#include "hostcomm/hostendpoint.h"
#include "hostcomm/nvhttp.h"
#include "overlay/overlaymenupanel.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/base/sessionresults.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <SDL.h>
#include <zrcore.h>

namespace {

// The time limit for the capability, configure and feedback requests.
constexpr int kAbrRequestTimeoutMs = 2000;
// The disable request runs synchronously on the main thread, which waits up to this long.
constexpr int kAbrDisableTimeoutMs = 1000;
constexpr int kBitrateToastMs = 2000;

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Session)
};

// Every request builds a fresh client. The enable and disable paths pass false for sendUniqueId
// when the host runs vendor software; the feedback and runtime paths always pass true.
std::unique_ptr<NvHTTP> hostHttp(const HostEndpoint& host, bool sendUniqueId)
{
    return std::make_unique<NvHTTP>(host.address, host.httpsPort, host.serverCert, sendUniqueId,
                                    nullptr, host.uuid);
}

// A snapshot of the core's video packet counters, written in place through data().
BitrateControl::VideoCounters readVideoCounters()
{
    BitrateControl::VideoCounters counters{};
    ZrGetVideoPacketCounters(counters.data());
    return counters;
}

// The body of one feedback request on the global pool: the bitrate the host
// chose, or 0 when it kept the bitrate or did not answer.
int runFeedbackRequest(const HostEndpoint& host, const BitrateControl::FeedbackSample& sample,
                       double rttMs, double decodeFps, int currentBitrateKbps)
{
    // Any exception from building the client or sending the request ends in 0. The posted answer
    // therefore still reaches onFeedbackAnswer, which clears the in-flight flag.
    try {
        const std::unique_ptr<NvHTTP> http = hostHttp(host, true);
        const QJsonObject body{{"packetLoss", sample.packetLoss},
                               {"rttMs", rttMs},
                               {"decodeFps", decodeFps},
                               {"droppedFrames", sample.droppedFrames},
                               {"currentBitrate", currentBitrateKbps}};
        const QJsonObject reply =
            http->requestJson(http->httpsBaseUrl(), QStringLiteral("api/abr/feedback"), body, true,
                              kAbrRequestTimeoutMs);
        // A missing or non-numeric newBitrate reads as 0. Zero and negative values fail the check
        // below, and each of them means the bitrate stays as it is.
        const int newBitrate = reply.value(QStringLiteral("newBitrate")).toInt(0);
        if (newBitrate > 0) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Duduveri ABR adjusted bitrate to %d Kbps: %s", newBitrate,
                        qUtf8Printable(reply.value(QStringLiteral("reason")).toString()));
            return newBitrate;
        }
    }
    catch (const std::exception& e) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR feedback failed: %s", e.what());
    }
    catch (...) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR feedback failed: unknown error");
    }
    return 0;
}

// The body of a runtime bitrate thread: the kbps the host took, or -1.
// NvHTTP names this client (its pair name) in every request it makes.
int runRuntimeBitrateRequest(const HostEndpoint& host, int requested, int timeoutMs)
{
    // The reply text is only logged. Any reply that throws nothing counts as the host having taken
    // the requested value.
    try {
        const std::unique_ptr<NvHTTP> http = hostHttp(host, true);
        const QString reply = http->requestText(http->httpsBaseUrl(), QStringLiteral("bitrate"),
                                                QStringLiteral("bitrate=%1").arg(requested),
                                                timeoutMs, NvHTTP::Verbose);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Runtime bitrate change to %d kbps: %s",
                    requested, qUtf8Printable(reply));
        return requested;
    }
    catch (const GfeHttpResponseException& e) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Runtime bitrate change failed (HTTP): %s",
                     qUtf8Printable(e.describe()));
    }
    catch (const QtNetworkReplyException& e) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Runtime bitrate change failed (Network): %s",
                     qUtf8Printable(e.describe()));
    }
    catch (...) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Runtime bitrate change failed: unknown error");
    }
    // -1 fails the applied > 0 check in onRuntimeBitrateResult, so nothing is stored or shown.
    return -1;
}

}  // namespace

SessionBitrate::SessionBitrate(Context context) : m_Context(std::move(context)) {}

// Runs on the connection-start thread and can block it for up to two request timeouts. disable()
// first resets the state an earlier connection left, and the generation bump voids that
// connection's answers still in flight.
void SessionBitrate::enableAdaptiveBitrate()
{
    m_Abr.disable();
    ++m_AbrGeneration;
    // A new connection streams at the configured bitrate until the host
    // says otherwise.
    m_Abr.bitrateKbps()->store(0);
    // With ABR off in the preferences or no host record, the state stays disabled and the stored
    // bitrate stays 0.
    if (!m_Context.preferences->enableDuduveriAbr || m_Context.computer == nullptr) {
        return;
    }
    const HostEndpoint host = HostEndpoint::of(m_Context.computer);
    try {
        const std::unique_ptr<NvHTTP> http = hostHttp(host, !host.vendorSoftware);
        const QJsonObject capabilities =
            http->requestJson(http->httpsBaseUrl(), QStringLiteral("api/abr/capabilities"),
                              QJsonObject(), false, kAbrRequestTimeoutMs);
        if (!capabilities.value(QStringLiteral("supported")).toBool(false)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Host does not advertise Duduveri ABR support");
            return;
        }
        const QJsonObject reply =
            http->postAbrSettings(true, m_Context.preferences->bitrateKbps,
                                  QStringLiteral("balanced"), kAbrRequestTimeoutMs);
        if (!reply.value(QStringLiteral("success")).toBool(false)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR configure rejected by host");
            return;
        }
        // A reply without initialBitrate falls back to the stream's configured bitrate.
        const int initial =
            reply.value(QStringLiteral("initialBitrate")).toInt(m_Context.streamBitrateKbps());
        // Reached only after both the capability check and the configure succeeded; any exception
        // above leaves the state disabled.
        m_Abr.enable(SDL_GetTicks(), readVideoCounters(), initial);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Duduveri ABR enabled: initial=%d Kbps, max=%d Kbps, hostMax=%d Kbps", initial,
                    reply.value(QStringLiteral("maxBitrate")).toInt(0),
                    capabilities.value(QStringLiteral("hostMaxBitrate")).toInt(0));
    }
    catch (const std::exception& e) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR unavailable: %s", e.what());
    }
    catch (...) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR unavailable: unknown error");
    }
}

// Called at every pass start and idle. takeDueTick decides whether a sample is due now, and the
// request then leaves the main thread at once.
void SessionBitrate::tickFeedback()
{
    if (m_Context.computer == nullptr || !m_Abr.takeDueTick(SDL_GetTicks())) {
        return;
    }
    const BitrateControl::FeedbackSample sample = m_Abr.takeSample(readVideoCounters());
    uint32_t rttMs = 0;
    if (!ZrGetControlRttInfo(&rttMs, nullptr)) {
        rttMs = 0;  // the control channel is not connected
    }
    const HostEndpoint host = HostEndpoint::of(m_Context.computer);
    const double decodeFps = m_Context.videoFrameRate();
    const int current = m_Abr.bitrateKbps()->load();
    // Captured now, so onFeedbackAnswer can recognise an answer for a connection that has since
    // been interrupted or ended.
    const uint64_t generation = m_AbrGeneration;
    // The pool task never touches this itself; it only posts. The shared queue it holds drops the
    // post once closed and otherwise runs it on the main thread.
    QThreadPool::globalInstance()->start(
        [this, results = m_Context.results, host, sample, rttMs, decodeFps, current, generation] {
            const int chosen = runFeedbackRequest(host, sample, rttMs, decodeFps, current);
            results->post([this, generation, chosen] { onFeedbackAnswer(generation, chosen); });
        });
}

// Main thread, from the queue's drain.
void SessionBitrate::onFeedbackAnswer(uint64_t generation, int newBitrateKbps)
{
    if (generation != m_AbrGeneration) {
        return;  // an answer for an earlier connection
    }
    // Cleared for every answer of the current generation, 0 included. For example, a 6000 answer
    // is stored and then reported through bitrateChanged.
    m_Abr.requestInFlight()->store(false);
    if (newBitrateKbps > 0) {
        m_Abr.bitrateKbps()->store(newBitrateKbps);
        reportBitrate(newBitrateKbps);
    }
}

// For example, the value 0 stored at a fresh connection yields the configured bitrate; after the
// host adjusted to 8000 it yields 8000.
int SessionBitrate::currentBitrateKbps() const
{
    const int reported = m_Abr.bitrateKbps()->load();
    return reported > 0 ? reported : m_Context.streamBitrateKbps();
}

// bitrateChanged is optional; an empty function is skipped.
void SessionBitrate::reportBitrate(int kbps)
{
    if (m_Context.bitrateChanged) {
        m_Context.bitrateChanged(kbps);
    }
}

// The bump comes before the check, so answers in flight are voided even when the host is not told.
// The host is told only when disable() returns true.
void SessionBitrate::disableAdaptiveBitrate()
{
    ++m_AbrGeneration;
    if (!m_Abr.disable() || m_Context.computer == nullptr) {
        return;
    }
    try {
        const HostEndpoint host = HostEndpoint::of(m_Context.computer);
        hostHttp(host, !host.vendorSoftware)
            ->postAbrSettings(false, 0, QString(), kAbrDisableTimeoutMs);
    }
    catch (const std::exception& e) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR disable failed: %s", e.what());
    }
    catch (...) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR disable failed: unknown error");
    }
}

// The preferences are written and saved first, so the choice is kept even when there is no host
// record.
void SessionBitrate::onRuntimeBitrateRequested(int kbps)
{
    // An in-stream choice becomes the fixed bitrate of later streams.
    m_Context.preferences->autoAdjustBitrate = false;
    m_Context.preferences->bitrateKbps = kbps;
    m_Context.preferences->save();

    if (m_Context.computer == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cannot change runtime bitrate: no m_Computer");
        return;
    }
    // A worker starts only when request() returns true.
    if (m_RuntimeBitrate.request(kbps)) {
        startRuntimeBitrateWorker();
    }
    // Otherwise the running request's result handler starts the next one.
}

// takePending yields the value to send now. The thread object deletes itself through deleteLater
// once it has finished.
void SessionBitrate::startRuntimeBitrateWorker()
{
    const HostEndpoint host = HostEndpoint::of(m_Context.computer);
    const int requested = m_RuntimeBitrate.takePending();
    // The timeout is copied at start, so setRuntimeBitrateTimeoutMs affects only later requests.
    QThread* worker = QThread::create([this, results = m_Context.results, host, requested,
                                       timeoutMs = m_RuntimeBitrateTimeoutMs] {
        const int applied = runRuntimeBitrateRequest(host, requested, timeoutMs);
        results->post([this, applied] { onRuntimeBitrateResult(applied); });
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::InheritPriority);
}

// Main thread. A successful change overwrites the adaptive value in m_Abr, so currentBitrateKbps
// returns it from now on.
void SessionBitrate::onRuntimeBitrateResult(int applied)
{
    if (applied > 0) {
        // The next feedback sample reports it.
        m_Abr.bitrateKbps()->store(applied);
        reportBitrate(applied);
        m_Context.toast(Text::tr("Bitrate: %1").arg(OverlayMenuPanel::formatBitrate(applied)),
                        kBitrateToastMs);
    }
    // When finishRun returns true, a choice made while this request ran is sent now, one request
    // at a time.
    if (m_RuntimeBitrate.finishRun()) {
        startRuntimeBitrateWorker();
    }
}
