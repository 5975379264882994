// The one log sink of the process: SDL, Qt and FFmpeg output all end up in
// writeLogLine(), which masks launch keys, enforces the size cap and writes
// either on the calling thread or, while a stream runs, on a one-thread pool.
#pragma once

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRunnable>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QThreadPool>

#include <SDL_log.h>

#include <atomic>
#include <cstdarg>

// Log size cap, counted in UTF-16 code units of the redacted lines.
constexpr quint64 kLogSizeLimit = 10485760;
extern const QString kLogSizeLimitMessage; // "Log size limit reached!"

// Where lines go: standard error, or the log file once openLogFile() succeeds.
extern QTextStream logStream;
// Held while one line is written and flushed.
extern QMutex loggerMutex;
// Runs the writes while a stream loop is active; limited to one thread by
// startLogging(), so queued lines keep their order.
extern QThreadPool loggerPool;
// Time base of every line's time field.
extern QElapsedTimer logClock;
// Running total of every line offered to the sink, written or dropped.
extern std::atomic<quint64> loggedCharacters;
// Number of stream loops running; while above zero writes go through loggerPool.
extern QAtomicInt asyncLoggingCount;
// Set once at start-up for the list action: routine lines are dropped.
extern bool quietLogging;

// One finished line, written under loggerMutex.
class LoggerTask : public QRunnable
{
public:
    explicit LoggerTask(const QString& line) : m_Line(line) {}
    void run() override;

private:
    QString m_Line;
};

// Common entry of the three handlers; the line carries its own line end.
void writeLogLine(const QString& line);

void sdlLogHandler(void* userdata, int category, SDL_LogPriority priority, const char* message);
void qtLogHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
void ffmpegLogHandler(void* avcl, int level, const char* format, va_list args);

// Absolute folder for log files: AppPaths::logDirectory(), created when
// missing, else "<temp>/<application name>/logs", else the temporary folder.
QString prepareLogDirectory();

// Name of a new log file for this start: "Corvantis-<unix seconds>.log".
QString logFileNameForStart();
// Opens "Corvantis-<unix seconds>.log" in logDirectory and points logStream
// at it. Returns false (lines stay on standard error) when it cannot be opened.
bool openLogFile(const QString& logDirectory);
// The open log file, or null when lines go to standard error.
QFile* logFile();

// Limits loggerPool to one thread and starts logClock.
void startLogging();

// Installs the handlers; each remembers the output it replaces so that
// restoreDefaultLogHandlers() can put it back.
void installSdlLogHandler();
void installQtLogHandler();
void installFfmpegLogHandler();
void restoreDefaultLogHandlers();

// Blocks until every queued line is written.
void drainLoggerPool();

// Keeps the ten newest "Corvantis-*.log" files of the folder (by
// modification time), deleting the rest.
void removeOldLogFiles(const QString& logDirectory);
