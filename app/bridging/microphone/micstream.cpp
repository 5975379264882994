/*
 * Captures PCM audio, encodes it with Opus and sends it through a MicrophoneSink, all on a thread
 * of its own. MicStream creates that thread, moves a MicStreamWorker onto it and calls the
 * worker's start, reopenStream and stop there through blocking queued calls. Inside the worker,
 * audio moves through three steps. onAudioReady appends the input's bytes to m_PcmBuffer.
 * encodePending cuts 1920-byte frames from it into Opus packets on m_PacketQueue. sendPending, on
 * a 20 ms timer, hands queued packets to the sink. Both buffers drop their oldest data when full,
 * and the counters are logged and reset every five seconds.
 */
#include "bridging/microphone/micstream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDebug>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <opus.h>
#include <zrcore.h>

namespace {

// The size of the output buffer passed to opus_encode; each packet is truncated to its real length
// afterwards.
constexpr int kMaxOpusPacketBytes = 4000;
// Packets are padded up to a multiple of this many bytes before they are handed to the sink.
constexpr int kSendAlignment = 16;

}  // namespace

MicrophoneSink MicrophoneSink::streamingCore()
{
    // Each member forwards straight to the streaming core's C functions.
    return {[] { return initializeMicrophoneStream(); },
            [](const uint8_t* data, int length) { return sendMicrophoneOpusData(data, length); },
            [] { stopMicrophoneStream(); }};
}

// ---- worker -------------------------------------------------------------------

MicStreamWorker::MicStreamWorker(MicrophoneSink sink) : m_Sink(std::move(sink)) {}

MicStreamWorker::~MicStreamWorker()
{
    // Releases the audio and closes the sink if a stop has not already done so.
    stop();
}

bool MicStreamWorker::createEncoder()
{
    int error = OPUS_OK;
    // Mono, at the 48000 Hz the capture format also uses.
    m_Encoder = opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK || m_Encoder == nullptr) {
        m_Encoder = nullptr;
        return false;
    }
    // The bitrate setting's result is not checked; the default is kept if it is refused.
    opus_encoder_ctl(m_Encoder, OPUS_SET_BITRATE(kOpusBitrate));
    return true;
}

bool MicStreamWorker::start()
{
    // An encoder or source that is still held means capture is running, so a second start is
    // refused.
    if (m_Source != nullptr || m_Encoder != nullptr) {
        return false;
    }
    if (!createEncoder()) {
        return false;
    }

    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Only the system default input is tried; there is no fallback device.
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        qWarning() << "[MicStream] No default audio input device available";
        releaseAudio();
        return false;
    }
    // There is no resampling, so a device that cannot deliver 48000 Hz mono Int16 stops the start.
    if (!device.isFormatSupported(format)) {
        const QAudioFormat preferred = device.preferredFormat();
        qWarning() << "[MicStream] Default audio input does not support required format: 48000 Hz "
                      "mono Int16"
                   << "device=" << device.description() << "preferred=" << preferred.sampleRate()
                   << "Hz" << preferred.channelCount() << "channels"
                   << "sampleFormat=" << preferred.sampleFormat();
        releaseAudio();
        return false;
    }

    qInfo() << "[MicStream] Using audio input device:" << device.description()
            << "format=" << kSampleRate << "Hz" << 1 << "channels";
    // Parented to the worker, so it lives on the worker's thread.
    m_Source = new QAudioSource(device, format, this);
    // 7680 bytes is 80 ms at 96000 bytes per second, which is 48000 samples of 2 bytes.
    m_Source->setBufferSize(kSourceBufferBytes);
    connect(m_Source, &QAudioSource::stateChanged, this, &MicStreamWorker::onAudioStateChanged);
    // Pull mode: the returned device is owned by the source, and readyRead tells when to read it.
    m_Input = m_Source->start();
    if (m_Input == nullptr || m_Source->error() != QAudio::NoError) {
        qWarning() << "[MicStream] Failed to start audio device error=" << m_Source->error();
        releaseAudio();
        return false;
    }
    qInfo() << "[MicStream] Audio device initialized successfully";
    // Connected only after the start succeeded; releaseAudio deletes the source, and its device
    // with it, on any later failure.
    connect(m_Input, &QIODevice::readyRead, this, &MicStreamWorker::onAudioReady);
    if (!openStream()) {
        releaseAudio();
        return false;
    }
    return true;
}

bool MicStreamWorker::startWithInput(QIODevice* input)
{
    if (m_Source != nullptr || m_Encoder != nullptr || input == nullptr) {
        return false;
    }
    if (!createEncoder()) {
        return false;
    }
    // The caller's device is neither opened nor deleted here.
    m_Input = input;
    connect(m_Input, &QIODevice::readyRead, this, &MicStreamWorker::onAudioReady);
    if (!openStream()) {
        // Needed because releaseAudio only clears the pointer, and the device would otherwise keep
        // signalling this worker.
        disconnect(m_Input, nullptr, this, nullptr);
        releaseAudio();
        return false;
    }
    return true;
}

bool MicStreamWorker::openStream()
{
    // The sink's open comes last, so every failure before it leaves the sink untouched.
    if (m_Sink.open() != 0) {
        qWarning() << "[MicStream] initializeMicrophoneStream failed";
        return false;
    }
    m_StreamOpen = true;
    // Counters, buffers and the encode flag start empty for each stream.
    m_Counters = Counters();
    m_PcmBuffer.clear();
    m_PacketQueue.clear();
    m_EncodeScheduled = false;

    // Created here, on the worker's thread, as children of the worker; the send timer paces
    // packets at one tick per 20 ms.
    m_SendTimer = new QTimer(this);
    m_SendTimer->setInterval(kSendIntervalMs);
    connect(m_SendTimer, &QTimer::timeout, this, &MicStreamWorker::sendPending);
    m_SendTimer->start();
    m_SummaryTimer = new QTimer(this);
    m_SummaryTimer->setInterval(kSummaryIntervalMs);
    connect(m_SummaryTimer, &QTimer::timeout, this, &MicStreamWorker::logSummary);
    m_SummaryTimer->start();
    qInfo() << "[MicStream] start thread=" << QThread::currentThread()->objectName();
    return true;
}

void MicStreamWorker::reopenStream()
{
    // Only after a successful open; a failed reopen is only logged, and capture keeps going while
    // sends may fail.
    if (m_StreamOpen && m_Sink.open() != 0) {
        qWarning() << "[MicStream] initializeMicrophoneStream failed";
    }
}

void MicStreamWorker::releaseAudio()
{
    if (m_Source != nullptr) {
        m_Source->stop();
        delete m_Source;
        m_Source = nullptr;
    }
    // The input belongs either to the source, just deleted, or to the caller, so it is only
    // forgotten here.
    m_Input = nullptr;
    if (m_Encoder != nullptr) {
        opus_encoder_destroy(m_Encoder);
        m_Encoder = nullptr;
    }
}

void MicStreamWorker::onAudioReady()
{
    // Ignores signals that arrive after release.
    if (m_Input == nullptr || m_Encoder == nullptr) {
        return;
    }
    QElapsedTimer readTime;
    readTime.start();
    const QByteArray data = m_Input->readAll();
    if (!data.isEmpty()) {
        m_PcmBuffer.append(data);
        if (m_PcmBuffer.size() > kMaxBufferedBytes) {
            // The oldest whole frames go: latency stays bounded.
            const qsizetype excess = m_PcmBuffer.size() - kMaxBufferedBytes;
            // Rounds the excess up to whole frames, but never removes more frames than are
            // buffered. For example, 20000 bytes is 800 over the 19200-byte limit, so 1 frame
            // (1920 bytes) goes and 18080 bytes remain.
            const qsizetype frames = std::min((excess + kFrameBytes - 1) / kFrameBytes,
                                              m_PcmBuffer.size() / kFrameBytes);
            m_PcmBuffer.remove(0, frames * kFrameBytes);
            m_Counters.pcmDroppedFrames += quint32(frames);
        }
        encodePending();
    }
    // Tracks the slowest read of the period, including the encoding it triggered.
    m_Counters.maxReadMs = std::max(m_Counters.maxReadMs, readTime.elapsed());
}

void MicStreamWorker::encodePending()
{
    if (m_Encoder == nullptr) {
        return;
    }
    // At most four frames, or 80 ms of audio, per pass; a partial frame stays in the buffer for
    // the next read.
    for (int pass = 0; pass < kMaxFramesPerPass && m_PcmBuffer.size() >= kFrameBytes; pass++) {
        const QByteArray frame = m_PcmBuffer.left(kFrameBytes);
        m_PcmBuffer.remove(0, kFrameBytes);
        m_Counters.pcmBytes += kFrameBytes;

        QByteArray packet(kMaxOpusPacketBytes, Qt::Uninitialized);
        const int length = opus_encode(
            m_Encoder, reinterpret_cast<const opus_int16*>(frame.constData()), kFrameSamples,
            reinterpret_cast<unsigned char*>(packet.data()), kMaxOpusPacketBytes);
        // A frame that fails to encode is already removed from the buffer and is lost.
        if (length < 1) {
            qWarning() << "[MicStream] opus_encode failed len=" << length;
            continue;
        }
        packet.truncate(length);
        // The queue holds at most 10 packets, or 200 ms, and the oldest ones give way to a new
        // packet.
        while (m_PacketQueue.size() >= kMaxQueuedPackets) {
            m_PacketQueue.removeFirst();
            m_Counters.opusDroppedPackets++;
        }
        m_PacketQueue.append(packet);
        m_Counters.opusBytes += length;
    }
    if (m_PcmBuffer.size() >= kFrameBytes && !m_EncodeScheduled) {
        // The rest in a later pass, so that the thread's events are not held up.
        m_EncodeScheduled = true;
        // m_EncodeScheduled keeps at most one follow-up pass pending at a time.
        QTimer::singleShot(0, this, &MicStreamWorker::scheduleEncode);
    }
}

void MicStreamWorker::scheduleEncode()
{
    // Cleared first, so the pass may schedule one more if frames are still left.
    m_EncodeScheduled = false;
    encodePending();
}

void MicStreamWorker::sendPending()
{
    if (m_PacketQueue.isEmpty()) {
        m_Counters.idleTicks++;
        return;
    }
    // Up to four packets per 20 ms tick, so a backlog drains faster than one packet per tick
    // arrives.
    for (int i = 0; i < kMaxPacketsPerTick && !m_PacketQueue.isEmpty(); i++) {
        QByteArray packet = m_PacketQueue.takeFirst();
        const int length = int(packet.size());
        // The sender encrypts in whole cipher blocks and may read up to the
        // next one.
        packet.resize((length + kSendAlignment - 1) / kSendAlignment * kSendAlignment, '\0');
        const int rc = m_Sink.send(reinterpret_cast<const uint8_t*>(packet.constData()), length);
        if (rc < 0) {
            if (m_FailedSendsInRow++ == 0) {
                qWarning() << "[MicStream] sendMicrophoneOpusData failed rc=" << rc
                           << "; packets are dropped until sending works again";
            }
            // A refused packet is dropped, not queued again.
            continue;
        }
        if (m_FailedSendsInRow > 0) {
            qInfo() << "[MicStream] sending again after" << m_FailedSendsInRow << "dropped packets";
            m_FailedSendsInRow = 0;
        }
        m_Counters.sentPackets++;
        m_Counters.sentBytes += length;
    }
}

void MicStreamWorker::logSummary()
{
    // -1 stands for no audio source, which is the case with a caller's device.
    const int state = m_Source != nullptr ? int(m_Source->state()) : -1;
    const int error = m_Source != nullptr ? int(m_Source->error()) : -1;
    qInfo().nospace() << "[MicStream] 5s summary pcm=" << m_Counters.pcmBytes
                      << "B opus=" << m_Counters.opusBytes << "B sent=" << m_Counters.sentPackets
                      << "/" << m_Counters.sentBytes << "B idle=" << m_Counters.idleTicks
                      << " queue=" << m_PacketQueue.size()
                      << " pcmDrop=" << m_Counters.pcmDroppedFrames
                      << " opusDrop=" << m_Counters.opusDroppedPackets
                      << " maxAudioMs=" << m_Counters.maxReadMs << " state=" << state
                      << " error=" << error;
    // Each summary covers only the period since the last one.
    m_Counters = Counters();
}

void MicStreamWorker::onAudioStateChanged(QAudio::State state)
{
    qInfo() << "[MicStream] Audio state changed state=" << state
            << "error=" << (m_Source != nullptr ? m_Source->error() : QAudio::NoError);
}

void MicStreamWorker::stop()
{
    // Does nothing when nothing was started, so a second stop, or the destructor after stop, is
    // harmless.
    if (m_Source == nullptr && m_Encoder == nullptr && !m_StreamOpen) {
        return;
    }
    if (m_SendTimer != nullptr) {
        m_SendTimer->stop();
    }
    if (m_SummaryTimer != nullptr) {
        m_SummaryTimer->stop();
    }
    // The last partial period is logged before everything is torn down.
    logSummary();
    if (m_Input != nullptr && m_Source == nullptr) {
        // A device of the caller's: it only stops being read.
        disconnect(m_Input, nullptr, this, nullptr);
    }
    releaseAudio();
    if (m_StreamOpen) {
        // The sink is closed only if this worker opened it.
        m_Sink.close();
        m_StreamOpen = false;
    }
    m_PcmBuffer.clear();
    m_PacketQueue.clear();
    m_EncodeScheduled = false;
    qInfo() << "[MicStream] stop";
}

// ---- stream ---------------------------------------------------------------------

MicStream::MicStream(QObject* parent, MicrophoneSink sink)
    : QObject(parent), m_Sink(std::move(sink))
{
}

MicStream::~MicStream()
{
    stop();
}

bool MicStream::start()
{
    if (m_Thread != nullptr) {
        return false;
    }
    // A child of MicStream; the worker has no parent, because a QObject with a parent cannot be
    // moved to another thread.
    m_Thread = new QThread(this);
    m_Thread->setObjectName(QStringLiteral("Microphone Streaming Thread"));
    m_Worker = new MicStreamWorker(m_Sink);
    m_Worker->moveToThread(m_Thread);
    // The worker is deleted on its own thread once the thread's event loop ends.
    connect(m_Thread, &QThread::finished, m_Worker, &QObject::deleteLater);
    m_Thread->start(QThread::InheritPriority);

    bool started = false;
    // Waits for the worker's start on its thread; a blocking queued call from that same thread
    // would deadlock, hence main thread only.
    const bool called = QMetaObject::invokeMethod(
        m_Worker, [this] { return m_Worker->start(); }, Qt::BlockingQueuedConnection, &started);
    // If the call could not be made or the start failed, the thread is ended at once, which also
    // deletes the worker.
    if (!called || !started) {
        qWarning() << "[MicStream] Failed to start microphone worker";
        m_Thread->quit();
        m_Thread->wait();
        delete m_Thread;
        m_Thread = nullptr;
        m_Worker = nullptr;
        return false;
    }
    return true;
}

void MicStream::reopenStream()
{
    // Skipped when nothing runs; the call blocks until the worker has tried to reopen.
    if (m_Worker != nullptr && m_Thread->isRunning()) {
        MicStreamWorker* worker = m_Worker;
        QMetaObject::invokeMethod(
            worker, [worker] { worker->reopenStream(); }, Qt::BlockingQueuedConnection);
    }
}

void MicStream::stop()
{
    if (m_Thread == nullptr) {
        return;
    }
    // The worker is stopped on its own thread before that thread's loop ends.
    if (m_Worker != nullptr && m_Thread->isRunning()) {
        MicStreamWorker* worker = m_Worker;
        QMetaObject::invokeMethod(
            worker, [worker] { worker->stop(); }, Qt::BlockingQueuedConnection);
    }
    m_Thread->quit();
    m_Thread->wait();
    delete m_Thread;  // the worker goes with the thread's finished signal
    m_Thread = nullptr;
    m_Worker = nullptr;
}
