// The microphone worker with a capture device in memory and a recording sink
// in the streaming core's place; real Opus encodes every frame.
#include "bridging/microphone/micstream.h"
#include "logcapture.h"
#include "nosoundserver.h"
#include "scopedenvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// kFrame is 1920 bytes, as the summary checks show (3840 B for two frames): 960 16-bit samples,
// which is 20 ms at the tone's 48000 Hz.
constexpr int kFrame = MicStreamWorker::kFrameBytes;

// A capture device in memory: what is fed is read at once.
class CaptureStandIn : public QIODevice
{
public:
    // Opened at construction because reads on a closed QIODevice fail, so the worker can read as
    // soon as it is handed this device.
    CaptureStandIn() { open(QIODevice::ReadOnly); }
    // The tests check the worker's counters straight after feed, so whatever the worker does on
    // readyRead is expected to be finished by then.
    void feed(const QByteArray& pcm)
    {
        m_Pending.append(pcm);
        emit readyRead();
    }
    bool isSequential() const override { return true; }
    // QIODevice may keep bytes it has already pulled through readData, so those are added to what
    // is still pending here.
    qint64 bytesAvailable() const override { return m_Pending.size() + QIODevice::bytesAvailable(); }

protected:
    // Takes from the front and returns 0 once everything has been read, which for a sequential
    // device means there is no data for now.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, m_Pending.size());
        std::memcpy(data, m_Pending.constData(), size_t(count));
        m_Pending.remove(0, count);
        return count;
    }
    // Read-only device: -1 reports every write as an error.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Pending;
};

// A 1000 Hz tone, so that every frame encodes into a real packet.
QByteArray tone(int frames)
{
    // The peak of 8000 stays well inside int16, and at 48000 Hz a 1000 Hz cycle is 48 samples, so
    // no frame is ever silent.
    QByteArray pcm(frames * kFrame, Qt::Uninitialized);
    auto* samples = reinterpret_cast<int16_t*>(pcm.data());
    for (int i = 0; i < frames * MicStreamWorker::kFrameSamples; i++) {
        samples[i] = int16_t(8000 * std::sin(2 * M_PI * 1000 * i / 48000.0));
    }
    return pcm;
}

// The sink's callbacks capture this, so a RecordingSink must outlive every worker that was given
// its sink.
struct RecordingSink {
    int opens = 0;
    int closes = 0;
    // Returned by the open callback; 0 lets the start succeed, and -1 makes it fail in the start
    // test below.
    int openResult = 0;
    // Returned for each packet; 1 is taken as sent and -1 as refused.
    int sendResult = 1;
    QList<int> sentLengths;

    MicrophoneSink sink()
    {
        return {[this] {
                    opens++;
                    return openResult;
                },
                [this](const uint8_t*, int length) {
                    sentLengths << length;
                    return sendResult;
                },
                [this] { closes++; }};
    }
};

class MicStreamWorkerTest : public ::testing::Test
{
protected:
    // m_Sink.openResult is still 0 here, so the core stream opens and the start has to succeed.
    void SetUp() override { ASSERT_TRUE(m_Worker.startWithInput(&m_Capture)); }

    // One pass of the worker's queued encoding.
    void runQueuedPass() { QCoreApplication::sendPostedEvents(&m_Worker); }

    RecordingSink m_Sink;
    CaptureStandIn m_Capture;
    LogCapture m_Log;
    // Declared last so that it is destroyed first, before the sink, log and capture device its
    // callbacks and input refer to.
    MicStreamWorker m_Worker{m_Sink.sink()};
};

TEST_F(MicStreamWorkerTest, BacklogAboveTwoHundredMillisecondsDropsWholeOldFrames)
{
    struct Case {
        int bytes;
        quint32 dropped;
    };
    // 19200 bytes is exactly ten frames (200 ms), so nothing is dropped; 19201 goes one byte over
    // and costs one whole frame; 23040 is twelve frames, so two go.
    for (const Case& c : {Case{19200, 0}, Case{19201, 1}, Case{23040, 2}}) {
        // A fresh worker and device for each case, so drops from one case do not add up in the
        // next.
        MicStreamWorker worker(m_Sink.sink());
        CaptureStandIn capture;
        ASSERT_TRUE(worker.startWithInput(&capture));
        // For 19201 this builds 19201 / 1920 + 1 = 11 frames and cuts them to exactly 19201 bytes.
        capture.feed(tone(c.bytes / kFrame + 1).left(c.bytes));
        EXPECT_EQ(worker.counters().pcmDroppedFrames, c.dropped) << c.bytes << " bytes";
        // Every byte fed ends up in exactly one place: still buffered, encoded, or inside a
        // dropped frame.
        EXPECT_EQ(worker.bufferedBytes() + worker.counters().pcmBytes + c.dropped * kFrame, c.bytes);
    }
}

TEST_F(MicStreamWorkerTest, TenFramesAreEncodedInPassesOfFourFourAndTwo)
{
    // The feed itself encodes 4 frames, and each queued pass encodes at most 4 more: 4, then 8,
    // then 10.
    m_Capture.feed(tone(10));
    EXPECT_EQ(m_Worker.queuedPackets(), 4);
    runQueuedPass();
    EXPECT_EQ(m_Worker.queuedPackets(), 8);
    runQueuedPass();
    EXPECT_EQ(m_Worker.queuedPackets(), 10);
    EXPECT_EQ(m_Worker.bufferedBytes(), 0);
    EXPECT_EQ(m_Worker.counters().pcmBytes, 10 * kFrame);
    EXPECT_GT(m_Worker.counters().opusBytes, 0);
}

TEST_F(MicStreamWorkerTest, EleventhPacketDropsTheOldest)
{
    m_Capture.feed(tone(10));
    runQueuedPass();
    runQueuedPass();
    ASSERT_EQ(m_Worker.queuedPackets(), 10);
    // With the queue full at ten packets, the new packet replaces the oldest, so the length stays
    // 10 and one drop is counted.
    m_Capture.feed(tone(1));
    EXPECT_EQ(m_Worker.queuedPackets(), 10);
    EXPECT_EQ(m_Worker.counters().opusDroppedPackets, 1u);
}

TEST_F(MicStreamWorkerTest, SendTickSendsAtMostFourPacketsAndAnEmptyOneOnlyCountsIdle)
{
    // With an empty queue the tick counts as idle and calls the sink not at all.
    m_Worker.sendPending();
    EXPECT_EQ(m_Worker.counters().idleTicks, 1u);
    EXPECT_EQ(m_Worker.counters().sentPackets, 0u);
    EXPECT_TRUE(m_Sink.sentLengths.isEmpty());

    m_Capture.feed(tone(6));
    runQueuedPass();
    ASSERT_EQ(m_Worker.queuedPackets(), 6);
    m_Worker.sendPending();
    EXPECT_EQ(m_Sink.sentLengths.size(), 4);
    EXPECT_EQ(m_Worker.queuedPackets(), 2);
    EXPECT_EQ(m_Worker.counters().sentPackets, 4u);
    qint64 sentBytes = 0;
    for (int length : m_Sink.sentLengths) {
        sentBytes += length;
    }
    EXPECT_EQ(m_Worker.counters().sentBytes, sentBytes);
    EXPECT_EQ(m_Worker.counters().idleTicks, 1u);

    // A refused packet is gone and not counted.
    m_Sink.sendResult = -1;
    // Both of the 2 remaining packets are refused, yet only one failure line is logged for them.
    m_Worker.sendPending();
    EXPECT_EQ(m_Worker.queuedPackets(), 0);
    EXPECT_EQ(m_Worker.counters().sentPackets, 4u);
    EXPECT_EQ(m_Log.count("[MicStream] sendMicrophoneOpusData failed rc= -1"), 1);
}

TEST_F(MicStreamWorkerTest, AnOutageIsLoggedOnceHoweverManyPacketsItDrops)
{
    // Two outages of 3 and 30 ticks (a reconnect refuses every packet for
    // its whole window), each followed by working sends.
    for (const int ticks : {3, 30}) {
        // Each tick encodes 2 frames during the feed and both are refused, so 3 ticks drop 6
        // packets and 30 ticks drop 60.
        m_Sink.sendResult = -1;
        for (int i = 0; i < ticks; i++) {
            m_Capture.feed(tone(2));
            runQueuedPass();
            m_Worker.sendPending();
        }
        m_Sink.sendResult = 1;
        // The first successful send after the outage logs the number of packets it dropped.
        m_Capture.feed(tone(1));
        m_Worker.sendPending();
        m_Capture.feed(tone(1));
        m_Worker.sendPending();
    }
    EXPECT_EQ(m_Log.count("[MicStream] sendMicrophoneOpusData failed rc= -1"), 2)
        << qPrintable(m_Log.lines().join('\n'));
    EXPECT_EQ(m_Log.count("[MicStream] sending again after 6 dropped packets"), 1);
    EXPECT_EQ(m_Log.count("[MicStream] sending again after 60 dropped packets"), 1);
}

TEST_F(MicStreamWorkerTest, CountersRestartAfterEverySummaryAlsoTheOneOfStop)
{
    // Both frames are encoded during the feed and sent by the tick, which gives pcm=3840B and
    // sent=2.
    m_Capture.feed(tone(2));
    m_Worker.sendPending();
    m_Worker.logSummary();
    EXPECT_EQ(m_Log.count("[MicStream] 5s summary pcm=3840B opus="), 1) << qPrintable(m_Log.lines().join('\n'));
    EXPECT_EQ(m_Log.count("sent=2/"), 1);
    EXPECT_EQ(m_Worker.counters().pcmBytes, 0);
    EXPECT_EQ(m_Worker.counters().sentPackets, 0u);

    m_Capture.feed(tone(1));
    // Stop logs a last summary for the one frame fed since the previous one and closes the sink
    // once.
    m_Worker.stop();
    EXPECT_EQ(m_Log.count("[MicStream] 5s summary pcm=1920B"), 1);
    EXPECT_EQ(m_Log.count("state=-1 error=-1"), 2) << "no audio source in this test";
    EXPECT_EQ(m_Worker.counters().pcmBytes, 0);
    EXPECT_EQ(m_Sink.closes, 1);
    EXPECT_FALSE(m_Worker.capturing());

    m_Worker.stop();
    EXPECT_EQ(m_Log.count("[MicStream] stop"), 1) << "stopping twice does nothing";
    EXPECT_EQ(m_Sink.closes, 1);
    m_Capture.feed(tone(1));
    EXPECT_EQ(m_Worker.counters().pcmBytes, 0) << "a stopped worker reads nothing";
}

// A failed open leaves no capture running, so later feeds are not read and stop has nothing to
// close.
TEST(MicStreamWorkerStart, CoreStreamThatDoesNotOpenLeavesNothingRunning)
{
    RecordingSink sink;
    sink.openResult = -1;
    LogCapture log;
    MicStreamWorker worker(sink.sink());
    CaptureStandIn capture;
    EXPECT_FALSE(worker.startWithInput(&capture));
    EXPECT_FALSE(worker.capturing());
    EXPECT_EQ(log.count("[MicStream] initializeMicrophoneStream failed"), 1);
    capture.feed(tone(1));
    EXPECT_EQ(worker.counters().pcmBytes, 0);
    worker.stop();
    EXPECT_EQ(sink.closes, 0);
}

// No sound server: the default input is missing, the start fails on the
// microphone thread and nothing of it remains.
TEST(MicStreamStart, WithoutASoundServerNothingRuns)
{
    NoSoundServer noServer;
    ASSERT_TRUE(noServer.ready());

    RecordingSink sink;
    LogCapture log;
    MicStream stream(nullptr, sink.sink());
    EXPECT_FALSE(stream.start());
    EXPECT_FALSE(stream.running());
    EXPECT_EQ(log.count("[MicStream] No default audio input device available"), 1)
        << qPrintable(log.lines().join('\n'));
    EXPECT_EQ(log.count("[MicStream] Failed to start microphone worker"), 1);
    // The start fails before the core stream is opened, and the two stops afterwards must do
    // nothing harmful.
    EXPECT_EQ(sink.opens, 0);
    stream.stop();
    stream.stop();
}

} // namespace
