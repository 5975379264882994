// The microphone stream: the default audio input captured as 48000 Hz mono
// 16-bit PCM on a thread of its own, encoded into 20 ms Opus packets and
// handed to the streaming core's microphone sender, which sends them to the
// host. The session keeps one MicStream while the microphone is on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QtMultimedia/QAudio>

#include <cstdint>
#include <functional>

class QAudioSource;
class QIODevice;
class QThread;
class QTimer;
struct OpusEncoder;

// Where the packets go: the streaming core's microphone stream by default.
// Tests put their own in.
struct MicrophoneSink
{
    std::function<int()> open;                                 // 0: ready (also when it was open)
    std::function<int(const uint8_t* data, int length)> send;  // negative: failed
    std::function<void()> close;

    static MicrophoneSink streamingCore();
};

// Lives on the microphone thread; every function runs there.
class MicStreamWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kFrameSamples = 960;  // 20 ms
    static constexpr int kFrameBytes = kFrameSamples * 2;
    static constexpr int kMaxBufferedBytes = 10 * kFrameBytes;  // 200 ms
    static constexpr int kSourceBufferBytes = 7680;             // 80 ms
    static constexpr int kMaxFramesPerPass = 4;
    static constexpr int kMaxQueuedPackets = 10;
    static constexpr int kMaxPacketsPerTick = 4;
    static constexpr int kSendIntervalMs = 20;
    static constexpr int kSummaryIntervalMs = 5000;
    static constexpr int kOpusBitrate = 64000;

    // The counters of one summary period.
    struct Counters
    {
        qint64 pcmBytes = 0;
        qint64 opusBytes = 0;
        qint64 sentBytes = 0;
        quint32 sentPackets = 0;
        quint32 idleTicks = 0;
        quint32 pcmDroppedFrames = 0;
        quint32 opusDroppedPackets = 0;
        qint64 maxReadMs = 0;
    };

    explicit MicStreamWorker(MicrophoneSink sink = MicrophoneSink::streamingCore());
    ~MicStreamWorker() override;

    // Captures from the system's default input; false when anything failed
    // (then nothing of it remains) or when it captures already.
    bool start();
    // Captures from a device already open for reading, which stays the
    // caller's: the same path as start() after the audio source.
    bool startWithInput(QIODevice* input);
    void stop();
    // Opens the core's microphone stream again (after a reconnect closed
    // it); nothing when not capturing.
    void reopenStream();

    void onAudioReady();
    void encodePending();
    void sendPending();
    void logSummary();

    const Counters& counters() const { return m_Counters; }
    int queuedPackets() const { return int(m_PacketQueue.size()); }
    int bufferedBytes() const { return int(m_PcmBuffer.size()); }
    bool capturing() const { return m_Encoder != nullptr; }

private:
    void scheduleEncode();
    void onAudioStateChanged(QAudio::State state);
    void releaseAudio();
    bool createEncoder();
    bool openStream();

    MicrophoneSink m_Sink;
    QAudioSource* m_Source = nullptr;
    QIODevice* m_Input = nullptr;
    OpusEncoder* m_Encoder = nullptr;
    QTimer* m_SendTimer = nullptr;
    QTimer* m_SummaryTimer = nullptr;
    QList<QByteArray> m_PacketQueue;
    bool m_StreamOpen = false;
    bool m_EncodeScheduled = false;
    // Sends refused in a row: a lost connection refuses every packet until
    // it is back, and the outage is logged once, not per packet.
    quint32 m_FailedSendsInRow = 0;
    Counters m_Counters;
    QByteArray m_PcmBuffer;
};

// Main thread only.
class MicStream : public QObject
{
    Q_OBJECT

public:
    explicit MicStream(QObject* parent = nullptr,
                       MicrophoneSink sink = MicrophoneSink::streamingCore());
    ~MicStream() override;

    // False when it runs already or when the start failed (nothing remains then).
    bool start();
    void stop();
    bool running() const { return m_Thread != nullptr; }
    // After a reconnect: the core's stop closed the microphone stream, which
    // is opened again on the worker's thread.
    void reopenStream();

private:
    MicrophoneSink m_Sink;
    QThread* m_Thread = nullptr;
    MicStreamWorker* m_Worker = nullptr;
};
