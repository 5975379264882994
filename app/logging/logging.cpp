#include "logging/logging.h"
#include "logging/logformat.h"
#include "logging/redaction.h"

#include "paths/apppaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QRunnable>
#include <QTextStream>
#include <QThreadPool>
#include <QTime>

extern "C" {
#include <libavutil/log.h>
}

#include <atomic>
#include <climits>
#include <cstdio>
#include <memory>

const QString kLogSizeLimitMessage = QStringLiteral("Log size limit reached!");

namespace {

// Where lines go: standard error, or the log file once openLogFile() succeeds.
QTextStream s_LogStream(stderr, QIODevice::ReadWrite);
// Held while one line is written and flushed, and while the device changes.
QMutex s_LoggerMutex;
// Runs the writes while a stream logging scope is alive; limited to one
// thread by startLogging(), so queued lines keep their order.
QThreadPool s_LoggerPool;
// Time base of every line's time field.
QElapsedTimer s_LogClock;
std::atomic<quint64> s_LoggedCharacters{0};
// Stream logging scopes alive; while above zero writes go through the pool.
QAtomicInt s_StreamScopes;
std::atomic<bool> s_QuietLogging{false};

// Never destroyed: lines may still be written while static objects go away.
QFile* s_LogFile = nullptr;

SDL_LogOutputFunction s_PreviousSdlOutput = nullptr;
void* s_PreviousSdlUserdata = nullptr;
bool s_FfmpegHandlerInstalled = false;

// FFmpeg formats one logical stream of messages: its print-prefix flag says
// whether the next text starts a new line. The lock keeps the flag and the
// formatting of concurrent decoder threads consistent.
QMutex s_FfmpegPrefixMutex;
int s_FfmpegPrintPrefix = 1;

}  // namespace

QString formatLogTime(qint64 elapsedMilliseconds)
{
    // Past a day the value is no longer a time of day and Qt gives an
    // invalid time, which prints as nothing.
    if (elapsedMilliseconds < 0 || elapsedMilliseconds > INT_MAX) {
        return QString();
    }
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(elapsedMilliseconds)).toString();
}

const char* sdlPriorityName(int priority)
{
    switch (priority) {
    case SDL_LOG_PRIORITY_VERBOSE: return "Verbose";
    case SDL_LOG_PRIORITY_DEBUG: return "Debug";
    case SDL_LOG_PRIORITY_INFO: return "Info";
    case SDL_LOG_PRIORITY_WARN: return "Warn";
    case SDL_LOG_PRIORITY_ERROR: return "Error";
    case SDL_LOG_PRIORITY_CRITICAL: return "Critical";
    default: return "Unknown";
    }
}

const char* qtMessageTypeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "Debug";
    case QtWarningMsg: return "Warning";
    case QtCriticalMsg: return "Critical";
    case QtFatalMsg: return "Fatal";
    case QtInfoMsg: return "Info";
    }
    return "";
}

namespace {

QString currentLogTime()
{
    return formatLogTime(s_LogClock.isValid() ? s_LogClock.elapsed() : 0);
}

// One finished line, written under the logger mutex.
class LoggerTask : public QRunnable
{
public:
    explicit LoggerTask(const QString& line) : m_Line(line) {}

    void run() override
    {
        QMutexLocker locker(&s_LoggerMutex);
        s_LogStream << m_Line;
        s_LogStream.flush();
    }

private:
    QString m_Line;
};

}  // namespace

StreamLoggingScope::StreamLoggingScope()
{
    s_StreamScopes.ref();
}

StreamLoggingScope::~StreamLoggingScope()
{
    s_StreamScopes.deref();
}

const QAtomicInt* streamLoggingScopeCount()
{
    return &s_StreamScopes;
}

void setQuietLogging(bool quiet)
{
    s_QuietLogging.store(quiet, std::memory_order_relaxed);
}

quint64 loggedCharacters()
{
    return s_LoggedCharacters.load();
}

void setLoggedCharacters(quint64 total)
{
    s_LoggedCharacters.store(total);
}

void setLogDevice(QIODevice* device)
{
    QMutexLocker locker(&s_LoggerMutex);
    s_LogStream.flush();
    s_LogStream.setDevice(device);
}

void writeLogLine(const QString& line)
{
    QString redacted = redactSecrets(line);

    quint64 length = static_cast<quint64>(redacted.length());
    quint64 before = s_LoggedCharacters.fetch_add(length);
    if (before >= kLogSizeLimit) {
        return;
    }
    if (before + length >= kLogSizeLimit) {
        redacted = kLogSizeLimitMessage;
    }

    if (s_StreamScopes.loadAcquire() > 0) {
        // The pool deletes the task after running it.
        s_LoggerPool.start(new LoggerTask(redacted));
    }
    else {
        LoggerTask task(redacted);
        task.setAutoDelete(false);
        task.run();
    }
}

void sdlLogHandler(void*, int category, SDL_LogPriority priority, const char* message)
{
    if (s_QuietLogging.load(std::memory_order_relaxed) && priority >= SDL_LOG_PRIORITY_VERBOSE &&
        priority <= SDL_LOG_PRIORITY_WARN) {
        return;
    }
    writeLogLine(QStringLiteral("%1 - SDL %2 (%3): %4\n")
                     .arg(currentLogTime(), QLatin1String(sdlPriorityName(priority)))
                     .arg(category)
                     .arg(QString::fromUtf8(message != nullptr ? message : "")));
}

void qtLogHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (s_QuietLogging.load(std::memory_order_relaxed) &&
        (type == QtDebugMsg || type == QtWarningMsg || type == QtInfoMsg)) {
        return;
    }
    writeLogLine(QStringLiteral("%1 - Qt %2: %3\n")
                     .arg(currentLogTime(), QLatin1String(qtMessageTypeName(type)), message));
}

void ffmpegLogHandler(void* avcl, int level, const char* format, va_list args)
{
    int messageLevel = level & 0xFF;
    if (messageLevel > av_log_get_level()) {
        return;
    }
    if (s_QuietLogging.load(std::memory_order_relaxed) && messageLevel > AV_LOG_WARNING) {
        return;
    }

    char text[1024];
    bool startsLine;
    {
        QMutexLocker locker(&s_FfmpegPrefixMutex);
        startsLine = s_FfmpegPrintPrefix != 0;
        av_log_format_line(avcl, level, format, args, text, sizeof(text), &s_FfmpegPrintPrefix);
    }

    QString formatted = QString::fromUtf8(text);
    if (startsLine) {
        writeLogLine(QStringLiteral("%1 - FFmpeg: %2").arg(currentLogTime(), formatted));
    }
    else {
        writeLogLine(formatted);
    }
}

QString prepareLogDirectory()
{
    QDir logDirectory(AppPaths::logDirectory());
    if (logDirectory.exists() || logDirectory.mkpath(QStringLiteral("."))) {
        return logDirectory.absolutePath();
    }

    QDir fallback(QDir(QDir::tempPath())
                      .filePath(QCoreApplication::applicationName() + QStringLiteral("/logs")));
    if (!fallback.exists() && !fallback.mkpath(QStringLiteral("."))) {
        fallback = QDir(QDir::tempPath());
    }

    qWarning() << "Failed to create log directory:" << logDirectory.absolutePath()
               << "Falling back to:" << fallback.absolutePath();
    return fallback.absolutePath();
}

QString logFileNameForStart()
{
    return QStringLiteral("Corvantis-%1.log").arg(QDateTime::currentSecsSinceEpoch());
}

bool openLogFile(const QString& logDirectory)
{
    auto file = std::make_unique<QFile>(QDir(logDirectory).filePath(logFileNameForStart()));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }

    fprintf(stderr, "Redirecting log output to %s\n",
            qPrintable(QDir::toNativeSeparators(file->fileName())));
    fflush(stderr);

    setLogDevice(file.get());
    s_LogFile = file.release();
    return true;
}

QFile* logFile()
{
    return s_LogFile;
}

void startLogging()
{
    s_LoggerPool.setMaxThreadCount(1);
    s_LogClock.start();
}

void installSdlLogHandler()
{
    SDL_LogGetOutputFunction(&s_PreviousSdlOutput, &s_PreviousSdlUserdata);
    SDL_LogSetOutputFunction(sdlLogHandler, nullptr);
}

void installQtLogHandler()
{
    qInstallMessageHandler(qtLogHandler);
}

void installFfmpegLogHandler()
{
    av_log_set_callback(ffmpegLogHandler);
    s_FfmpegHandlerInstalled = true;
}

void restoreDefaultLogHandlers()
{
    if (s_PreviousSdlOutput != nullptr) {
        SDL_LogSetOutputFunction(s_PreviousSdlOutput, s_PreviousSdlUserdata);
    }
    qInstallMessageHandler(nullptr);
    // Only when installed: the program loads FFmpeg on first use, and a run
    // that never used it should not load it on the way out.
    if (s_FfmpegHandlerInstalled) {
        av_log_set_callback(av_log_default_callback);
        s_FfmpegHandlerInstalled = false;
    }
}

void drainLoggerPool()
{
    s_LoggerPool.waitForDone();
}

void removeOldLogFiles(const QString& logDirectory)
{
    constexpr int kLogFilesKept = 10;
    const QFileInfoList logs =
        QDir(logDirectory)
            .entryInfoList({QStringLiteral("Corvantis-*.log")}, QDir::Files, QDir::Time);
    for (int i = kLogFilesKept; i < logs.size(); i++) {
        qInfo() << "Removing old log file:" << logs[i].fileName();
        QFile::remove(logs[i].absoluteFilePath());
    }
}
