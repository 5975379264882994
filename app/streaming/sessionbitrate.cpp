// The session's side of the bitrate: the host's adaptive bitrate (switched
// on with the connection, fed a sample of the stream's health every few
// seconds, switched off at the end) and bitrate changes chosen during the
// stream. The rules live in bitratecontroller.h; this file talks to the host.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "overlay/overlaymenupanel.h"
#include "settings/streamingpreferences.h"
#include "streaming/session.h"
#include "streaming/streamuserevent.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QJsonObject>
#include <QReadLocker>
#include <QRunnable>
#include <QThreadPool>

#include <SDL.h>
#include <zrcore.h>

namespace {

constexpr int kAbrRequestTimeoutMs = 2000;
constexpr int kAbrDisableTimeoutMs = 1000;
constexpr int kRuntimeBitrateTimeoutMs = 5000;
constexpr int kBitrateToastMs = 2000;

// What the bitrate requests need of the host record, copied under its read
// lock so that the requests never touch the record.
struct BitrateHost
{
    NvEndpoint address;
    quint16 httpsPort = 0;
    QSslCertificate cert;
    QString uuid;
    bool vendorSoftware = false;
};

BitrateHost copyBitrateHost(const NvComputer& computer)
{
    QReadLocker locker(&computer.lock);
    return {computer.activeAddress, computer.activeHttpsPort, computer.serverCert, computer.uuid,
            computer.nvidiaSoftware};
}

std::unique_ptr<NvHTTP> hostHttp(const BitrateHost& host, bool sendUniqueId)
{
    return std::make_unique<NvHTTP>(host.address, host.httpsPort, host.cert, sendUniqueId, nullptr,
                                    host.uuid);
}

BitrateControl::VideoCounters readVideoCounters()
{
    BitrateControl::VideoCounters counters{};
    ZrGetVideoPacketCounters(counters.data());
    return counters;
}

// Wakes the stream loop so that it delivers a result at once; no loop may
// be listening any more, which is harmless.
void wakeStreamLoop()
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(StreamUserEvent::OverlayWake);
    SDL_PushEvent(&event);
}

// One feedback request on the global pool. It holds its own copies and its
// own references to the shared flag and bitrate, so it may outlive the session.
class AbrFeedbackTask : public QRunnable
{
public:
    AbrFeedbackTask(BitrateHost host, const BitrateControl::FeedbackSample& sample, double rttMs,
                    double decodeFps, std::shared_ptr<std::atomic<bool>> inFlight,
                    std::shared_ptr<std::atomic<int32_t>> bitrate)
        : m_Host(std::move(host)), m_PacketLoss(sample.packetLoss), m_RttMs(rttMs),
          m_DecodeFps(decodeFps), m_DroppedFrames(sample.droppedFrames),
          m_InFlight(std::move(inFlight)), m_Bitrate(std::move(bitrate))
    {
    }

    void run() override
    {
        try {
            const std::unique_ptr<NvHTTP> http = hostHttp(m_Host, true);
            const QJsonObject body{{"packetLoss", m_PacketLoss},
                                   {"rttMs", m_RttMs},
                                   {"decodeFps", m_DecodeFps},
                                   {"droppedFrames", m_DroppedFrames},
                                   {"currentBitrate", int(m_Bitrate->load())}};
            const QJsonObject reply =
                http->requestJson(http->httpsBaseUrl(), QStringLiteral("api/abr/feedback"), body,
                                  true, kAbrRequestTimeoutMs);
            const int newBitrate = reply.value(QStringLiteral("newBitrate")).toInt(0);
            if (newBitrate > 0) {
                m_Bitrate->store(newBitrate);
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                            "Duduveri ABR adjusted bitrate to %d Kbps: %s", newBitrate,
                            qUtf8Printable(reply.value(QStringLiteral("reason")).toString()));
            }
        }
        catch (const std::exception& e) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR feedback failed: %s", e.what());
        }
        catch (...) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Duduveri ABR feedback failed: unknown error");
        }
        m_InFlight->store(false);
    }

private:
    BitrateHost m_Host;
    double m_PacketLoss;
    double m_RttMs;
    double m_DecodeFps;
    int32_t m_DroppedFrames;
    std::shared_ptr<std::atomic<bool>> m_InFlight;
    std::shared_ptr<std::atomic<int32_t>> m_Bitrate;
};

// The body of a runtime bitrate thread: the result is the kbps the host
// took, or stays -1.
void runRuntimeBitrateRequest(const BitrateHost& host, const QString& clientName, int requested,
                              std::atomic<int32_t>& result)
{
    try {
        const std::unique_ptr<NvHTTP> http = hostHttp(host, true);
        // The pair name is free text: encoded like every other query value.
        const QString reply = http->requestText(http->httpsBaseUrl(), QStringLiteral("bitrate"),
                                                QStringLiteral("bitrate=%1&clientname=%2")
                                                    .arg(requested)
                                                    .arg(NvHTTP::encodeQueryValue(clientName)),
                                                kRuntimeBitrateTimeoutMs, NvHTTP::Verbose);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Runtime bitrate change to %d kbps: %s",
                    requested, qUtf8Printable(reply));
        result = requested;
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
}

}  // namespace

void Session::enableDuduveriAbr()
{
    m_Abr.disable();
    if (!m_Preferences->enableDuduveriAbr || m_Computer == nullptr) {
        return;
    }
    const BitrateHost host = copyBitrateHost(*m_Computer);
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
        const QJsonObject reply = http->postAbrSettings(
            true, m_Preferences->bitrateKbps, QStringLiteral("balanced"), kAbrRequestTimeoutMs);
        if (!reply.value(QStringLiteral("success")).toBool(false)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Duduveri ABR configure rejected by host");
            return;
        }
        const int initial =
            reply.value(QStringLiteral("initialBitrate")).toInt(m_StreamConfig.bitrate);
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

void Session::tickDuduveriAbr()
{
    // The stream loop holds the main thread: calls queued to the session,
    // the runtime bitrate worker's result among them, are delivered here.
    QCoreApplication::sendPostedEvents(this);

    if (m_Computer == nullptr || !m_Abr.takeDueTick(SDL_GetTicks())) {
        return;
    }
    const BitrateControl::FeedbackSample sample = m_Abr.takeSample(readVideoCounters());
    uint32_t rttMs = 0;
    if (!ZrGetControlRttInfo(&rttMs, nullptr)) {
        rttMs = 0;  // the control channel is not connected
    }
    QThreadPool::globalInstance()->start(new AbrFeedbackTask(
        copyBitrateHost(*m_Computer), sample, double(rttMs), double(m_ActiveVideoFrameRate),
        m_Abr.requestInFlight(), m_Abr.bitrateKbps()));
}

void Session::disableDuduveriAbr()
{
    if (!m_Abr.disable() || m_Computer == nullptr) {
        return;
    }
    try {
        const BitrateHost host = copyBitrateHost(*m_Computer);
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

void Session::onRuntimeBitrateRequested(int kbps)
{
    // An in-stream choice becomes the fixed bitrate of later streams.
    m_Preferences->autoAdjustBitrate = false;
    m_Preferences->bitrateKbps = kbps;
    m_Preferences->save();

    if (m_Computer == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cannot change runtime bitrate: no m_Computer");
        return;
    }
    if (m_RuntimeBitrate.request(kbps)) {
        startRuntimeBitrateWorker();
    }
    // Otherwise the running request's result handler starts the next one.
}

void Session::startRuntimeBitrateWorker()
{
    const BitrateHost host = copyBitrateHost(*m_Computer);
    QString clientName = QHostInfo::localHostName();
    if (!host.uuid.isEmpty()) {
        const QString pairName = NvComputer::loadPairName(host.uuid);
        if (!pairName.isEmpty()) {
            clientName = pairName;
        }
    }
    const int requested = m_RuntimeBitrate.takePending();
    auto result = std::make_shared<std::atomic<int32_t>>(-1);

    QThread* worker = QThread::create([host, clientName, requested, result] {
        runRuntimeBitrateRequest(host, clientName, requested, *result);
        wakeStreamLoop();
    });
    connect(
        worker, &QThread::finished, this,
        [this, result] { onRuntimeBitrateResult(result->load()); }, Qt::QueuedConnection);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::InheritPriority);
}

void Session::onRuntimeBitrateResult(int applied)
{
    if (applied > 0) {
        // The next feedback sample reports it.
        m_Abr.bitrateKbps()->store(applied);
        showOverlayToast(tr("Bitrate: %1").arg(OverlayMenuPanel::formatBitrate(applied)),
                         kBitrateToastMs);
    }
    if (m_RuntimeBitrate.finishRun()) {
        startRuntimeBitrateWorker();
    }
}
