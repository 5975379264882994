// Keeps the clipboard helper program running for one stream: starts it,
// configures it with the host's endpoint and the client's identity, relays
// clipboard frames between it and the streaming core, restarts it when it
// hangs, dies or breaks the line protocol (at most three times), and stops it
// at the end. It has no threads or timers: the session's loop drives it
// through pump() on the main thread; only queueHostFrame comes from the
// core's control receive thread.
#pragma once

#include "bridging/clipboardhelper/clipboardclient.h"
#include "bridging/clipboardhelper/clipboardhelperprotocol.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <functional>

class NvComputer;

class ClipboardHelperClient : public QObject, public ClipboardHelperProtocol, public ClipboardClient
{
    Q_OBJECT

public:
    // Milliseconds, compared as signed differences so the wrap is harmless.
    using Clock = std::function<uint32_t()>;
    // Hands a local frame to the host; 0 when sent.
    using HostSender = std::function<int(const char* data, int length)>;

    static constexpr int kMaxRestartAttempts = 3;
    static constexpr uint32_t kStartWaitMs = 2000;
    static constexpr uint32_t kRestartDelayMs = 1000;
    static constexpr uint32_t kResponseTimeoutMs = 30000;
    static constexpr uint32_t kPingIntervalMs = 5000;
    static constexpr uint32_t kExitWaitMs = 1000;
    static constexpr int kMaxQueuedHostFrames = 32;
    static constexpr qsizetype kMaxStderrBytes = 1048576;
    static constexpr qsizetype kMaxStdinBacklog = 4194304;
    // What the helper's output may pile up between two pumps (Qt reads the
    // pipes whenever its event loop runs): past it the pile is dropped as it
    // comes, and the next pump deals with the helper.
    static constexpr qsizetype kMaxStdoutBacklog = 4194304;
    // Local frames go to the host's reliable queue, which holds them until
    // the host has them: a helper may hand on this many a second (one per
    // change of the desktop's clipboard), the rest are dropped.
    static constexpr int kMaxLocalFramesPerSecond = 32;

    // Starts nothing; host is the stream's host record (not owned).
    explicit ClipboardHelperClient(NvComputer* host);
    ~ClipboardHelperClient() override;

    // Starts the helper at helperPath; an empty path gives clipboard sync up
    // for the stream. Nothing when already enabled.
    void enable(const QString& helperPath);
    // ClipboardClient
    void pump() override;
    void queueHostFrame(const char* data, int length) override;
    bool sendConfigure() override;
    bool isHelperRunning() const override;

    // What the helper wrote on its standard output and its standard error,
    // as pump() reads it from the pipes; handed in directly by the fuzz
    // target. Complete lines are handled at once, the rest waits. flooded:
    // the pipe held more than the limit and was emptied, so what is buffered
    // goes too.
    void takeHelperOutput(const QByteArray& bytes);
    void takeHelperLog(const QByteArray& bytes, bool flooded = false);

    // SDL's ticks and the core's clipboard send unless replaced (tests).
    void setClock(Clock clock) { m_Clock = std::move(clock); }
    void setHostSender(HostSender sender) { m_HostSender = std::move(sender); }

private:
    bool start();
    void scheduleRestart(const char* reason);
    void restartHelper(const char* reason);
    void failProtocol(const QString& error);
    bool flushStdin();
    bool sendLine(const QByteArray& message);
    bool sendMessage(MessageType type, const QJsonObject& members = QJsonObject());
    void processStdout();
    void processStderr();
    // Drops what the channel holds once it passes the limit; true then.
    bool dropFlood(QProcess::ProcessChannel channel, qsizetype limit);
    void handleMessage(const Message& message);
    // True when a local frame may go to the host now; counts it either way.
    bool takeLocalFrameTurn();
    // Reports the frames dropped in the second that has ended, if it has.
    void endLocalFrameSecond();
    void deleteProcess();
    uint32_t now() const { return m_Clock(); }

    NvComputer* host;
    QProcess* process = nullptr;
    QString helperPath;
    QMutex hostFramesLock;
    QList<QByteArray> hostFrames;
    QByteArray stdoutBuffer;
    QByteArray stderrBuffer;
    QByteArray stdinBacklog;
    bool enabled = false;
    bool disabled = false;
    bool stopping = false;
    bool ready = false;
    uint32_t configureSequence = 0;
    ClipboardSequenceCounter nextSequence;
    uint32_t restartAt = 0;
    uint32_t lastMessageAt = 0;
    uint32_t lastPingAt = 0;
    uint32_t configuredAt = 0;
    int restartAttempts = 0;
    uint32_t droppedFrames = 0;
    // A pile was dropped since the last pump.
    bool stdoutFlooded = false;
    bool stderrFlooded = false;
    uint32_t localFramesSince = 0;  // start of the current second of local frames
    int localFramesSent = 0;        // local frames handed to the host in it
    int localFramesDropped = 0;     // and dropped in it

    Clock m_Clock;
    HostSender m_HostSender;
};
