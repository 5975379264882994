#include "logging/logging.h"
#include "logging/logformat.h"

#include "paths/apppaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

extern "C" {
#include <libavutil/log.h>
}

#include <climits>
#include <cstdio>
#include <memory>

const QString kLogSizeLimitMessage = QStringLiteral("Log size limit reached!");

QTextStream logStream(stderr, QIODevice::ReadWrite);
QMutex loggerMutex;
QThreadPool loggerPool;
QElapsedTimer logClock;
std::atomic<quint64> loggedCharacters{0};
QAtomicInt asyncLoggingCount;
bool quietLogging = false;

namespace {

const QRegularExpression s_RikeyPattern(QStringLiteral("&rikey=\\w+"));
const QRegularExpression s_RikeyIdPattern(QStringLiteral("&rikeyid=[\\d-]+"));

// Never destroyed: lines may still be written while static objects go away.
QFile* s_LogFile = nullptr;

SDL_LogOutputFunction s_PreviousSdlOutput = nullptr;
void* s_PreviousSdlUserdata = nullptr;

// FFmpeg formats one logical stream of messages: its print-prefix flag says
// whether the next text starts a new line. The lock keeps the flag and the
// formatting of concurrent decoder threads consistent.
QMutex s_FfmpegPrefixMutex;
int s_FfmpegPrintPrefix = 1;

} // namespace

QString redactLogLine(const QString& line)
{
    // Both patterns start with "&rikey"; most lines have neither, and a plain
    // search is far cheaper than two regular expressions.
    if (!line.contains(QLatin1String("&rikey"))) {
        return line;
    }
    QString result = line;
    result.replace(s_RikeyPattern, QStringLiteral("&rikey=REDACTED"));
    result.replace(s_RikeyIdPattern, QStringLiteral("&rikeyid=REDACTED"));
    return result;
}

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

static QString currentLogTime()
{
    return formatLogTime(logClock.isValid() ? logClock.elapsed() : 0);
}

void LoggerTask::run()
{
    QMutexLocker locker(&loggerMutex);
    logStream << m_Line;
    logStream.flush();
}

void writeLogLine(const QString& line)
{
    QString redacted = redactLogLine(line);

    quint64 length = static_cast<quint64>(redacted.length());
    quint64 before = loggedCharacters.fetch_add(length);
    if (before >= kLogSizeLimit) {
        return;
    }
    if (before + length >= kLogSizeLimit) {
        redacted = kLogSizeLimitMessage;
    }

    if (asyncLoggingCount.loadAcquire() > 0) {
        // The pool deletes the task after running it.
        loggerPool.start(new LoggerTask(redacted));
    }
    else {
        LoggerTask task(redacted);
        task.setAutoDelete(false);
        task.run();
    }
}

void sdlLogHandler(void*, int category, SDL_LogPriority priority, const char* message)
{
    if (quietLogging && priority >= SDL_LOG_PRIORITY_VERBOSE && priority <= SDL_LOG_PRIORITY_WARN) {
        return;
    }
    writeLogLine(QStringLiteral("%1 - SDL %2 (%3): %4\n")
                     .arg(currentLogTime(), QLatin1String(sdlPriorityName(priority)))
                     .arg(category)
                     .arg(QString::fromUtf8(message != nullptr ? message : "")));
}

void qtLogHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (quietLogging && (type == QtDebugMsg || type == QtWarningMsg || type == QtInfoMsg)) {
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
    if (quietLogging && messageLevel > AV_LOG_WARNING) {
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

    QDir fallback(QDir(QDir::tempPath()).filePath(QCoreApplication::applicationName() + QStringLiteral("/logs")));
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

    fprintf(stderr, "Redirecting log output to %s\n", qPrintable(QDir::toNativeSeparators(file->fileName())));
    fflush(stderr);

    QMutexLocker locker(&loggerMutex);
    logStream.flush();
    logStream.setDevice(file.get());
    s_LogFile = file.release();
    return true;
}

QFile* logFile()
{
    return s_LogFile;
}

void startLogging()
{
    loggerPool.setMaxThreadCount(1);
    logClock.start();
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
}

void restoreDefaultLogHandlers()
{
    if (s_PreviousSdlOutput != nullptr) {
        SDL_LogSetOutputFunction(s_PreviousSdlOutput, s_PreviousSdlUserdata);
    }
    qInstallMessageHandler(nullptr);
    av_log_set_callback(av_log_default_callback);
}

void drainLoggerPool()
{
    loggerPool.waitForDone();
}

void removeOldLogFiles(const QString& logDirectory)
{
    constexpr int kLogFilesKept = 10;
    const QFileInfoList logs = QDir(logDirectory).entryInfoList(
        {QStringLiteral("Corvantis-*.log")}, QDir::Files, QDir::Time);
    for (int i = kLogFilesKept; i < logs.size(); i++) {
        qInfo() << "Removing old log file:" << logs[i].fileName();
        QFile::remove(logs[i].absoluteFilePath());
    }
}
