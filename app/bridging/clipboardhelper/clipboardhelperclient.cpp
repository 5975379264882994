/*
 * Supervises one helper process per stream. enable() records the path and calls start(), which
 * launches the helper and sends a configure message. The session loop then calls pump() on the
 * main thread. Each pump starts a missing helper once its restart delay passes, reaps one that
 * exited, flushes queued stdin, and feeds stdout lines to handleMessage and stderr lines to the
 * log. It also enforces the response timeout and the ping interval, and once the helper is ready
 * it forwards host frames that queueHostFrame stored under hostFramesLock. Failures go through
 * restartHelper or scheduleRestart, which count attempts and finally set disabled.
 */
#include "bridging/clipboardhelper/clipboardhelperclient.h"

#include "hostcomm/hostendpoint.h"
#include "hostcomm/identity.h"
#include "logging/outsidetext.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>

#include <SDL.h>
#include <zrcore.h>

namespace {

// An error code is a short word; a longer one is cut sooner than a text.
constexpr qsizetype kMaxErrorCodeLength = 64;

// a - b in milliseconds, read across the wrap of the tick counter.
int32_t elapsed(uint32_t a, uint32_t b)
{
    // Unsigned subtraction wraps modulo 2^32 and the cast reads the result as signed. So a=5,
    // b=0xFFFFFFFE gives 7, not a huge number. The result is meaningful only while the two times
    // are less than about 24.8 days apart.
    return static_cast<int32_t>(a - b);
}

// Base64 output is plain ASCII, so the Latin-1 conversion loses nothing; the helper decodes it
// with readBase64Field.
QString base64Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// SDL_GetTicks is cut to 32 bits here; every comparison goes through elapsed, so the wrap does no
// harm.
ClipboardHelperClient::ClipboardHelperClient(NvComputer* hostRecord)
    : host(hostRecord), m_Clock([] { return static_cast<uint32_t>(SDL_GetTicks()); }),
      m_HostSender(&ZrSendClipboardData)
{
}

ClipboardHelperClient::~ClipboardHelperClient()
{
    // The flags are cleared first so nothing that shutdown triggers starts a new helper:
    // scheduleRestart returns early while stopping is set, and pump does too.
    stopping = true;
    ready = false;
    enabled = false;
    restartAt = 0;
    if (isHelperRunning()) {
        // The helper ends on "stop" and the end of its input; one that does
        // not within the wait is killed.
        sendMessage(MessageType::Stop);
        if (process != nullptr) {
            process->closeWriteChannel();
            if (!process->waitForFinished(kExitWaitMs)) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                            "Clipboard helper did not exit cleanly; killing it");
                process->kill();
                // The second wait lets the kill complete before deleteProcess destroys the
                // QProcess.
                process->waitForFinished(kExitWaitMs);
            }
        }
    }
    // This also runs when the helper already exited, so an exited process object that pump has not
    // reaped yet is freed.
    deleteProcess();
}

void ClipboardHelperClient::enable(const QString& path)
{
    if (enabled) {
        return;
    }
    // enabled stays true even when the path is empty or start fails, so later calls return at once
    // and a helper that has been disabled is not retried through here.
    enabled = true;
    disabled = false;
    stopping = false;
    restartAttempts = 0;
    restartAt = 0;
    helperPath = path;
    // With an empty path the helper is disabled for the stream; pump also returns early on an
    // empty path.
    if (helperPath.isEmpty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Clipboard helper executable not found; clipboard sync disabled");
        disabled = true;
        return;
    }
    start();
}

bool ClipboardHelperClient::isHelperRunning() const
{
    // An exited process keeps its QProcess object until pump reaps it, so a non-null process alone
    // does not mean the helper is running.
    return process != nullptr && process->state() != QProcess::NotRunning;
}

bool ClipboardHelperClient::start()
{
    // Any existing process object, running or not, blocks a new start; pump deletes an exited one
    // before it starts again.
    if (!enabled || disabled || process != nullptr) {
        return false;
    }
    // The program itself, no shell and no arguments: it is handed the key.
    process = new QProcess(this);
    // An absolute path makes the launch independent of a PATH search.
    process->setProgram(QFileInfo(helperPath).absoluteFilePath());
    process->setArguments({});
    // Separate channels keep the JSON lines on stdout apart from the log lines on stderr.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(QIODevice::ReadWrite);
    // Blocks for up to kStartWaitMs. A failure here counts as a restart attempt like any other.
    if (!process->waitForStarted(kStartWaitMs)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper failed to start: %s",
                    qPrintable(process->errorString()));
        deleteProcess();
        scheduleRestart("start failed");
        return false;
    }
    // A fresh helper starts not ready and with empty buffers, so nothing left from a previous
    // helper is parsed or sent to it.
    ready = false;
    stdoutBuffer.clear();
    stderrBuffer.clear();
    stdinBacklog.clear();
    stdoutFlooded = stderrFlooded = false;
    // Between pumps, Qt's event loop can fill QProcess's buffers. These handlers skip a channel's
    // pending bytes once buffered plus pending bytes pass the limit, and they record the flood for
    // processStdout and processStderr.
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this] { stdoutFlooded |= dropFlood(QProcess::StandardOutput, kMaxStdoutBacklog); });
    connect(process, &QProcess::readyReadStandardError, this,
            [this] { stderrFlooded |= dropFlood(QProcess::StandardError, kMaxStderrBytes); });
    // All three times start at the launch, so the timeout and ping checks in pump count from here.
    lastMessageAt = lastPingAt = configuredAt = now();
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper started: %s",
                qPrintable(helperPath));
    // If the configuration is not available yet, nothing is sent. configuredAt already started the
    // window, though, so a helper that never gets configured is restarted after
    // kResponseTimeoutMs.
    sendConfigure();
    return true;
}

bool ClipboardHelperClient::sendConfigure()
{
    const HostEndpoint endpoint = HostEndpoint::of(host);
    const QString& address = endpoint.address.host;
    const quint16 httpsPort = endpoint.httpsPort;
    const QByteArray serverCertPem =
        endpoint.serverCert.isNull() ? QByteArray() : endpoint.serverCert.toPem();
    ClientIdentityStore* identity = ClientIdentityStore::instance();
    const QByteArray clientCertPem = identity->certificatePem();
    const QByteArray clientKeyPem = identity->privateKeyPem();
    // Every piece is fetched first and then checked together. If any one is missing, the call
    // returns false with nothing sent and ready left as it was.
    if (host == nullptr || address.isEmpty() || httpsPort == 0 || serverCertPem.isEmpty() ||
        clientCertPem.isEmpty() || clientKeyPem.isEmpty()) {
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper config is not available yet");
        return false;
    }

    ready = false;
    // The sequence is kept so that handleMessage accepts only the ready that answers this
    // configure, not one for an earlier configure.
    configureSequence = nextSequence.take();
    // Resetting configuredAt restarts the window in which pump expects the ready.
    configuredAt = now();
    QJsonObject hostMembers;
    hostMembers.insert(QStringLiteral("address"), address);
    hostMembers.insert(QStringLiteral("httpsPort"), httpsPort);
    // The PEM texts travel Base64 encoded because the helper reads them with readBase64Field.
    hostMembers.insert(QStringLiteral("serverCertPem"), base64Text(serverCertPem));
    hostMembers.insert(QStringLiteral("clientCertPem"), base64Text(clientCertPem));
    hostMembers.insert(QStringLiteral("clientKeyPem"), base64Text(clientKeyPem));
    QJsonObject message = createMessage(MessageType::Configure, configureSequence);
    message.insert(QStringLiteral("host"), hostMembers);
    return sendLine(serializeMessage(message));
}

void ClipboardHelperClient::pump()
{
    if (process == nullptr) {
        // With no process there is nothing to do while the helper is off, disabled, stopping or
        // without a path; otherwise it starts once any scheduled restart time has come.
        if (!enabled || disabled || stopping || helperPath.isEmpty()) {
            return;
        }
        // elapsed(restartAt, now) > 0 means restartAt is still ahead: restartAt 1500 at now 1200
        // gives 300, so pump waits. restartAt 0 means no restart is scheduled, and the start
        // happens at once.
        if (restartAt != 0 && elapsed(restartAt, now()) > 0) {
            return;
        }
        restartAt = 0;
        start();
        return;
    }

    if (process->state() == QProcess::NotRunning) {
        // Whatever it wrote before it ended still counts.
        processStdout();
        processStderr();
        if (process != nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Clipboard helper exited: exitCode=%d error=%s", process->exitCode(),
                        qPrintable(process->errorString()));
            deleteProcess();
            ready = false;
            stdinBacklog.clear();
            if (!stopping) {
                scheduleRestart("unexpected exit");
            }
        }
        return;
    }

    // A write failure inside flushStdin restarts the helper and leaves process null, so the rest
    // of the pump must not run.
    if (!flushStdin()) {
        return;
    }
    // Zero-time waits read what each pipe holds (and notice an exit).
    process->setReadChannel(QProcess::StandardError);
    process->waitForReadyRead(0);
    process->setReadChannel(QProcess::StandardOutput);
    process->waitForReadyRead(0);
    processStdout();
    processStderr();
    // Output handling may have failed the protocol and deleted the process.
    if (process == nullptr) {
        return;
    }

    // Closes a finished second of local-frame counting even when no local frame arrives, so that
    // drops still get reported.
    endLocalFrameSecond();
    const uint32_t current = now();
    // Restarts when the helper has sent no valid message for kResponseTimeoutMs, or has not
    // answered the current configure with ready within that time. Pongs to the pings below keep
    // lastMessageAt fresh.
    if (elapsed(current, lastMessageAt) >= static_cast<int32_t>(kResponseTimeoutMs) ||
        (!ready && elapsed(current, configuredAt) >= static_cast<int32_t>(kResponseTimeoutMs))) {
        restartHelper("helper response timeout");
        return;
    }

    if (elapsed(current, lastPingAt) >= static_cast<int32_t>(kPingIntervalMs)) {
        lastPingAt = current;
        // A failed send may already have restarted the helper, so the pump stops here.
        if (!sendMessage(MessageType::Ping)) {
            return;
        }
    }

    if (!ready) {
        return;  // frames wait in the queue
    }
    QList<QByteArray> frames;
    uint32_t dropped = 0;
    {
        // The queue is swapped out under the lock, so the receive thread can keep queueing while
        // these frames are sent without holding it.
        QMutexLocker locker(&hostFramesLock);
        frames.swap(hostFrames);
        dropped = droppedFrames;
        droppedFrames = 0;
    }
    if (dropped != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Dropped %d queued clipboard frames while helper was busy",
                    static_cast<int>(dropped));
    }
    for (const QByteArray& frame : frames) {
        QJsonObject members;
        members.insert(QStringLiteral("payload"), base64Text(frame));
        // On failure the helper was restarted or found not running; the frames already swapped out
        // are lost, not requeued.
        if (!sendMessage(MessageType::HostFrame, members)) {
            return;  // the rest is dropped
        }
    }
}

void ClipboardHelperClient::queueHostFrame(const char* data, int length)
{
    // Runs on the core's receive thread and touches only the queue and droppedFrames, both under
    // hostFramesLock.
    if (data == nullptr || length <= 0) {
        return;
    }
    QMutexLocker locker(&hostFramesLock);
    // At kMaxQueuedHostFrames the oldest frame makes room, so the queue holds the 32 newest
    // frames; pump reports how many were dropped.
    if (hostFrames.size() >= kMaxQueuedHostFrames) {
        hostFrames.removeFirst();
        droppedFrames++;
    }
    // The bytes are copied because data belongs to the caller.
    hostFrames.append(QByteArray(data, length));
}

// A negative limit drops whatever the channel holds.
bool ClipboardHelperClient::dropFlood(QProcess::ProcessChannel channel, qsizetype limit)
{
    if (process == nullptr) {
        return false;
    }
    // bytesAvailable and skip act on the current read channel, so the caller's channel is restored
    // afterwards.
    const QProcess::ProcessChannel previous = process->readChannel();
    process->setReadChannel(channel);
    const QByteArray& kept = channel == QProcess::StandardOutput ? stdoutBuffer : stderrBuffer;
    // Bytes already buffered count toward the limit. With 3 MiB kept and 2 MiB pending against 4
    // MiB, the pending 2 MiB are skipped. With limit -1 the test always holds, so whatever is
    // pending is dropped.
    const bool flooded = kept.size() + process->bytesAvailable() > limit;
    if (flooded) {
        process->skip(process->bytesAvailable());
    }
    process->setReadChannel(previous);
    return flooded;
}

void ClipboardHelperClient::processStdout()
{
    if (process == nullptr) {
        return;
    }
    // If a handler already dropped stdout bytes since the last pump, the line stream has a hole.
    // Limit -1 then forces the flood path; otherwise the normal backlog check applies.
    if (dropFlood(QProcess::StandardOutput, stdoutFlooded ? -1 : kMaxStdoutBacklog)) {
        stdoutFlooded = false;
        // failProtocol restarts the helper, which also clears the buffers.
        failProtocol(QStringLiteral("helper stdout backlog exceeded protocol limit"));
        return;
    }
    takeHelperOutput(process->readAllStandardOutput());
}

void ClipboardHelperClient::takeHelperOutput(const QByteArray& bytes)
{
    stdoutBuffer += bytes;
    // Line by line until the buffer holds no complete one, or until a
    // protocol failure, which restarts the helper and drops the rest.
    for (;;) {
        QByteArray line;
        // The default limit, kMaxLineBytes, refuses a line over 1 MiB even before its line feed
        // arrives.
        const LineResult result = takeLine(stdoutBuffer, line);
        if (result == LineResult::TooLong) {
            failProtocol(QStringLiteral("helper stdout line exceeded protocol limit"));
            return;
        }
        if (result == LineResult::None) {
            return;
        }
        Message message;
        QString error;
        if (!parseMessageLine(line, message, error)) {
            failProtocol(error);
            return;
        }
        // Only a message that parsed counts as a sign of life for the response timeout.
        lastMessageAt = now();
        handleMessage(message);
    }
}

void ClipboardHelperClient::handleMessage(const Message& message)
{
    switch (message.type) {
    // A pong matters only for the lastMessageAt update the caller already made.
    case MessageType::Pong: break;
    case MessageType::Ready:
        // A ready that answers an earlier configure, sent before sendConfigure ran again, does not
        // make the helper ready.
        if (message.sequence == configureSequence) {
            ready = true;
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper is ready");
        }
        else {
            SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION,
                         "Clipboard helper READY for stale config sequence %u", message.sequence);
        }
        break;
    case MessageType::LocalFrame:
        // Local frames that arrive before ready are dropped without taking a turn, so they do not
        // count against the per-second limit.
        if (ready && takeLocalFrameTurn()) {
            const int result =
                m_HostSender(message.payload.constData(), static_cast<int>(message.payload.size()));
            // A send failure is only logged; the frame is not retried.
            if (result != 0) {
                SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION,
                             "ZrSendClipboardData(helper, %d bytes) -> %d",
                             static_cast<int>(message.payload.size()), result);
            }
        }
        break;
    case MessageType::Error:
        // Both helper-supplied texts pass through lineSafeText before logging, and the code is cut
        // at kMaxErrorCodeLength.
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper error [%s]: %s",
                    lineSafeText(message.errorCode, kMaxErrorCodeLength).toUtf8().constData(),
                    lineSafeText(message.errorText).toUtf8().constData());
        break;
    // Types only the client sends, such as configure, hostFrame, ping or stop, land here.
    default:
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper sent unexpected message type");
        break;
    }
}

void ClipboardHelperClient::endLocalFrameSecond()
{
    const uint32_t current = now();
    // Windows are fixed one-second spans starting at localFramesSince, not a sliding window, so a
    // burst across a boundary can pass up to twice kMaxLocalFramesPerSecond in a short time.
    if (elapsed(current, localFramesSince) < 1000) {
        return;
    }
    if (localFramesDropped != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Dropped %d local clipboard frames: the helper sent more than %d a second",
                    localFramesDropped, kMaxLocalFramesPerSecond);
    }
    localFramesSince = current;
    localFramesSent = 0;
    localFramesDropped = 0;
}

bool ClipboardHelperClient::takeLocalFrameTurn()
{
    endLocalFrameSecond();
    // With 32 frames already sent in the current second, the 33rd is counted as dropped and
    // refused.
    if (localFramesSent >= kMaxLocalFramesPerSecond) {
        localFramesDropped++;
        return false;
    }
    localFramesSent++;
    return true;
}

void ClipboardHelperClient::processStderr()
{
    if (process == nullptr) {
        return;
    }
    // What came after a dropped pile goes too: it may end a line cut there.
    const bool flooded = dropFlood(QProcess::StandardError, stderrFlooded ? -1 : kMaxStderrBytes);
    // The flood mark is cleared either way, because takeHelperLog discards the buffer whenever a
    // flood is passed in.
    stderrFlooded = false;
    // On a flood nothing is read, since dropFlood already skipped the channel's bytes.
    takeHelperLog(flooded ? QByteArray() : process->readAllStandardError(), flooded);
}

void ClipboardHelperClient::takeHelperLog(const QByteArray& bytes, bool flooded)
{
    stderrBuffer += bytes;
    // A partial line held past kMaxStderrBytes, or any flood, discards the whole buffer instead of
    // logging a cut line.
    if (flooded || stderrBuffer.size() > kMaxStderrBytes) {
        SDL_LogWarn(
            SDL_LOG_CATEGORY_APPLICATION,
            "Clipboard helper stderr line exceeded protocol limit; discarding buffered stderr");
        stderrBuffer.clear();
        return;
    }
    QByteArray line;
    // Limit -1 because the size check above already bounds the buffer, so takeLine never reports
    // TooLong here.
    while (takeLine(stderrBuffer, line, -1) == LineResult::Line) {
        if (line.isEmpty()) {
            continue;
        }
        SDL_LogPriority priority = SDL_LOG_PRIORITY_DEBUG;
        // Only the helper's own prefixes raise the priority; every other line is logged at debug.
        if (line.startsWith("ClipboardSync WARN:")) {
            priority = SDL_LOG_PRIORITY_WARN;
        }
        else if (line.startsWith("ClipboardSync INFO:")) {
            priority = SDL_LOG_PRIORITY_INFO;
        }
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "Clipboard helper: %s",
                       lineSafeText(line).toUtf8().constData());
    }
}

bool ClipboardHelperClient::sendMessage(MessageType type, const QJsonObject& members)
{
    // Each message takes a new sequence number. Members are inserted after type and sequence, so a
    // member with either key would replace it.
    QJsonObject message = createMessage(type, nextSequence.take());
    for (auto it = members.begin(); it != members.end(); ++it) {
        message.insert(it.key(), it.value());
    }
    return sendLine(serializeMessage(message));
}

bool ClipboardHelperClient::sendLine(const QByteArray& message)
{
    if (!isHelperRunning()) {
        return false;
    }
    const QByteArray line = message + '\n';
    // The cap counts QProcess's pending bytes, the local backlog and the new line together. Past 4
    // MiB the helper is treated as stuck and restarted, instead of buffering without end.
    if (process->bytesToWrite() + stdinBacklog.size() + line.size() > kMaxStdinBacklog) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Clipboard helper stdin backlog exceeded protocol limit");
        restartHelper("pipe backlog exceeded");
        return false;
    }
    // The line is appended before flushing, so it keeps its order behind any earlier bytes still
    // unsent.
    stdinBacklog += line;
    return flushStdin();
}

bool ClipboardHelperClient::flushStdin()
{
    if (!isHelperRunning()) {
        return false;
    }
    // Writes until the backlog is empty or QProcess accepts nothing more. A partial write removes
    // only the bytes that were taken.
    while (!stdinBacklog.isEmpty()) {
        const qint64 written = process->write(stdinBacklog);
        if (written < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper pipe write failed: %s",
                        qPrintable(process->errorString()));
            restartHelper("pipe write failed");
            return false;
        }
        if (written == 0) {
            break;
        }
        stdinBacklog.remove(0, written);
    }
    // A zero-time wait hands what QProcess holds to the pipe without blocking.
    process->waitForBytesWritten(0);
    return true;
}

void ClipboardHelperClient::failProtocol(const QString& error)
{
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Clipboard helper protocol error: %s",
                qPrintable(error));
    restartHelper("protocol error");
}

void ClipboardHelperClient::restartHelper(const char* reason)
{
    // The buffers go with the old helper, so nothing it wrote is parsed as output of the next one.
    ready = false;
    stdoutBuffer.clear();
    stderrBuffer.clear();
    stdinBacklog.clear();
    if (process != nullptr) {
        if (process->state() != QProcess::NotRunning) {
            // The old helper is killed, not asked to stop, and gets kExitWaitMs to end.
            process->kill();
            process->waitForFinished(kExitWaitMs);
        }
        deleteProcess();
    }
    scheduleRestart(reason);
}

void ClipboardHelperClient::scheduleRestart(const char* reason)
{
    ready = false;
    if (!enabled || disabled || stopping) {
        return;
    }
    // With kMaxRestartAttempts at 3, the fourth failure disables clipboard sync for the stream. A
    // successful start does not reset the count.
    if (restartAttempts >= kMaxRestartAttempts) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Clipboard helper disabled after %d restart attempts (%s)", restartAttempts,
                    reason);
        disabled = true;
        return;
    }
    restartAttempts++;
    // For example, now 2000 gives restartAt 3000, and the first pump from tick 3000 on starts the
    // helper.
    restartAt = now() + kRestartDelayMs;
    if (restartAt == 0) {
        restartAt = 1;  // 0 means none scheduled
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Clipboard helper will restart after %s (attempt %d/%d)", reason, restartAttempts,
                kMaxRestartAttempts);
}

void ClipboardHelperClient::deleteProcess()
{
    // Deleting the QProcess also drops the readyRead connections made in start. Callers rely on
    // process being null right away to know that no helper exists.
    delete process;
    process = nullptr;
}
