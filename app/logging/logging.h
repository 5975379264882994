// The one log sink of the process: SDL, Qt and FFmpeg output all end up in
// writeLogLine(), which masks launch keys, enforces the size cap and writes
// either on the calling thread or, while a stream runs, on a one-thread pool.
#pragma once

#include <QAtomicInt>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <SDL_log.h>

#include <cstdarg>

class QIODevice;

// Log size cap, counted in UTF-16 code units of the redacted lines.
constexpr quint64 kLogSizeLimit = 10485760;
extern const QString kLogSizeLimitMessage;  // "Log size limit reached!"

// Held by a stream loop while it runs: meanwhile lines are handed to a
// one-thread logger pool, so that writing never stalls the loop, and keep
// their order. Scopes nest and may overlap on several threads; once the last
// one ends, lines are written on the calling thread again.
class StreamLoggingScope
{
public:
    StreamLoggingScope();
    ~StreamLoggingScope();
    StreamLoggingScope(const StreamLoggingScope&) = delete;
    StreamLoggingScope& operator=(const StreamLoggingScope&) = delete;
};

// How many stream logging scopes are alive; read by the crash handler, which
// waits for the pool's queued lines while it is above zero.
const QAtomicInt* streamLoggingScopeCount();

// Quiet mode, set at start-up for the list action: routine lines are dropped
// and only errors remain.
void setQuietLogging(bool quiet);

// Running total of every line offered to the sink, written or dropped; the
// size cap is checked against it.
quint64 loggedCharacters();
void setLoggedCharacters(quint64 total);

// Points the sink at device (standard error until openLogFile() succeeds),
// after writing out what the previous one buffered.
void setLogDevice(QIODevice* device);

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
// Opens "Corvantis-<unix seconds>.log" in logDirectory and points the sink
// at it. Returns false (lines stay on standard error) when it cannot be opened.
bool openLogFile(const QString& logDirectory);
// The open log file, or null when lines go to standard error.
QFile* logFile();

// Limits the logger pool to one thread and starts the clock behind each line's
// time field.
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
