// The log sink: line forms, redaction, size cap, quiet mode, the logger pool
// under load, the log folder fallback, log files and their pruning.
#include "logging/logformat.h"
#include "logging/logging.h"
#include "logging/redaction.h"
#include "paths/apppaths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <SDL.h>
extern "C" {
#include <libavutil/log.h>
}

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace {

class AppcoreLogSink : public ::testing::Test
{
protected:
    // Each test starts with a fresh in-memory buffer as the log device, a zero character count for
    // the size cap and quiet mode off, so no test inherits another's state.
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        // The fallback log folder and the log file names checked below are built from this
        // application name.
        QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
        m_Buffer.open(QIODevice::ReadWrite);
        setLogDevice(&m_Buffer);
        setLoggedCharacters(0);
        setQuietLogging(false);
        startLogging();
    }

    void TearDown() override
    {
        // Draining first lets lines still queued by the pool land in this test's buffer before the
        // handlers are restored and the device is detached.
        drainLoggerPool();
        restoreDefaultLogHandlers();
        setLogDevice(nullptr);
    }

    // Returns all that the buffer holds so far, decoded as UTF-8, once the pool has written its
    // queued lines.
    QString written()
    {
        // Every line is flushed as it is written.
        drainLoggerPool();
        return QString::fromUtf8(m_Buffer.data());
    }

    QTemporaryDir m_Dir;
    QBuffer m_Buffer;
};

TEST(AppcoreLogFormat, RedactsLaunchKeys)
{
    // A value is redacted only when its key follows ? or &, and it runs up to the next &, space,
    // quote or #; signs and underscores stay part of it, as in -98765 and abc_DEF. Repeated keys
    // are each redacted, while keys after a space or a comma are left alone.
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"GET /launch?appid=7&rikey=00ff11EE22&rikeyid=1234567&mode=1920x1080x60",
         "GET /launch?appid=7&rikey=REDACTED&rikeyid=REDACTED&mode=1920x1080x60"},
        {"resume?x=1&rikeyid=-98765&rikey=abc_DEF", "resume?x=1&rikeyid=REDACTED&rikey=REDACTED"},
        {"launch?rikey=secret&rikeyid=5", "launch?rikey=REDACTED&rikeyid=REDACTED"},
        {"&rikey=a&rikey=b", "&rikey=REDACTED&rikey=REDACTED"},
        // Every pairing stage's secret, wherever the URL stands in the line;
        // the client's certificate is public and stays.
        {"Executing request: \"http://h:47989/pair?uniqueid=1&phrase=getservercert&salt=a1b2&clientcert=3031\"",
         "Executing request: \"http://h:47989/pair?uniqueid=1&phrase=getservercert&salt=REDACTED&clientcert=3031\""},
        {"/pair?clientchallenge=c3d4 next", "/pair?clientchallenge=REDACTED next"},
        {"Error transferring https://h/pair?serverchallengeresp=e5f6&x=1 - server replied: Not Found",
         "Error transferring https://h/pair?serverchallengeresp=REDACTED&x=1 - server replied: Not Found"},
        {"pair?a=1&clientpairingsecret=0a0b#frag", "pair?a=1&clientpairingsecret=REDACTED#frag"},
        {"not a parameter: salt=1, rikey=2", "not a parameter: salt=1, rikey=2"},
        {"no keys here", "no keys here"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(redactSecrets(QString::fromLatin1(c.line)), QString::fromLatin1(c.expected)) << c.line;
    }
}

TEST(AppcoreLogFormat, TimeFieldIsTimeOfDayAndEmptyPastADay)
{
    // The argument is milliseconds into the day: 67000 ms is 67 s, so 00:01:07. From 86400000, one
    // full day, the field is empty instead of wrapping round.
    EXPECT_EQ(formatLogTime(0), QStringLiteral("00:00:00"));
    EXPECT_EQ(formatLogTime(67000), QStringLiteral("00:01:07"));
    EXPECT_EQ(formatLogTime(86399999), QStringLiteral("23:59:59"));
    EXPECT_EQ(formatLogTime(86400000), QString());
    EXPECT_EQ(formatLogTime(25LL * 3600 * 1000), QString());
}

TEST(AppcoreLogFormat, PriorityAndTypeNames)
{
    // Priorities 1 to 6 have names; 0 and 7 lie outside SDL's range and both read Unknown.
    const char* sdlNames[] = {"Unknown", "Verbose", "Debug", "Info", "Warn", "Error", "Critical", "Unknown"};
    for (int priority = 0; priority < 8; priority++) {
        EXPECT_STREQ(sdlPriorityName(priority), sdlNames[priority]);
    }
    EXPECT_STREQ(qtMessageTypeName(QtDebugMsg), "Debug");
    EXPECT_STREQ(qtMessageTypeName(QtWarningMsg), "Warning");
    EXPECT_STREQ(qtMessageTypeName(QtCriticalMsg), "Critical");
    EXPECT_STREQ(qtMessageTypeName(QtFatalMsg), "Fatal");
    EXPECT_STREQ(qtMessageTypeName(QtInfoMsg), "Info");
}

TEST_F(AppcoreLogSink, LinesOfEachSourceHaveTheirForm)
{
    installSdlLogHandler();
    installQtLogHandler();
    installFfmpegLogHandler();
    av_log_set_level(AV_LOG_INFO);

    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "launch %s&rikey=abcdef", "http://host/launch?a=1");
    qCritical("decoder %d failed", 3);
    av_log(nullptr, AV_LOG_WARNING, "first half, ");
    av_log(nullptr, AV_LOG_WARNING, "second half\n");

    // Each source has its own form: SDL gives its priority name and category number (0 here), Qt
    // its message type, FFmpeg no level. The two FFmpeg pieces, the first without a newline, come
    // out as one line.
    QRegularExpression expected(
        QStringLiteral("^\\d\\d:\\d\\d:\\d\\d - SDL Warn \\(0\\): launch http://host/launch\\?a=1&rikey=REDACTED\n"
                       "\\d\\d:\\d\\d:\\d\\d - Qt Critical: decoder 3 failed\n"
                       "\\d\\d:\\d\\d:\\d\\d - FFmpeg: first half, second half\n$"));
    QString text = written();
    EXPECT_TRUE(expected.match(text).hasMatch()) << text.toStdString();
}

TEST_F(AppcoreLogSink, RestoringTheHandlersStopsTheSink)
{
    installSdlLogHandler();
    installQtLogHandler();
    installFfmpegLogHandler();
    // Restoring right after installing must leave none of the three handlers writing to the sink.
    restoreDefaultLogHandlers();

    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "after restore");
    qCritical("after restore");
    av_log(nullptr, AV_LOG_ERROR, "after restore\n");
    EXPECT_EQ(written(), QString());
}

TEST_F(AppcoreLogSink, FfmpegMessagesAboveTheLibraryLevelAreDropped)
{
    installFfmpegLogHandler();
    av_log_set_level(AV_LOG_WARNING);
    av_log(nullptr, AV_LOG_INFO, "too chatty\n");
    av_log(nullptr, AV_LOG_ERROR | 0x100, "kept\n"); // bits above the low 8 are not the level
    // The library level is process-wide, so it is set back for the tests that follow.
    av_log_set_level(AV_LOG_INFO);
    QString text = written();
    EXPECT_FALSE(text.contains(QStringLiteral("too chatty")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" - FFmpeg: kept\n"))) << text.toStdString();
}

TEST_F(AppcoreLogSink, QuietLoggingKeepsOnlyErrors)
{
    installFfmpegLogHandler();
    av_log_set_level(AV_LOG_INFO);
    // Quiet mode sets a different floor for each source: SDL from Error, Qt only Critical, FFmpeg
    // from Warning, as the dropped and kept lists below check.
    setQuietLogging(true);

    // The handlers are called directly, so the SDL and Qt lines do not pass through those
    // libraries' own filters first.
    sdlLogHandler(nullptr, 0, SDL_LOG_PRIORITY_VERBOSE, "sdl verbose");
    sdlLogHandler(nullptr, 0, SDL_LOG_PRIORITY_INFO, "sdl info");
    sdlLogHandler(nullptr, 0, SDL_LOG_PRIORITY_WARN, "sdl warn");
    sdlLogHandler(nullptr, 0, SDL_LOG_PRIORITY_ERROR, "sdl error");
    sdlLogHandler(nullptr, 0, SDL_LOG_PRIORITY_CRITICAL, "sdl critical");
    QMessageLogContext context;
    qtLogHandler(QtDebugMsg, context, QStringLiteral("qt debug"));
    qtLogHandler(QtInfoMsg, context, QStringLiteral("qt info"));
    qtLogHandler(QtWarningMsg, context, QStringLiteral("qt warning"));
    qtLogHandler(QtCriticalMsg, context, QStringLiteral("qt critical"));
    av_log(nullptr, AV_LOG_INFO, "ffmpeg info\n");
    av_log(nullptr, AV_LOG_WARNING, "ffmpeg warning\n");
    av_log(nullptr, AV_LOG_ERROR, "ffmpeg error\n");

    QString text = written();
    for (const char* dropped :
         {"sdl verbose", "sdl info", "sdl warn", "qt debug", "qt info", "qt warning", "ffmpeg info"}) {
        EXPECT_FALSE(text.contains(QLatin1String(dropped))) << dropped;
    }
    for (const char* kept : {"SDL Error (0): sdl error", "SDL Critical (0): sdl critical", "Qt Critical: qt critical",
                             "FFmpeg: ffmpeg warning", "FFmpeg: ffmpeg error"}) {
        EXPECT_TRUE(text.contains(QLatin1String(kept))) << kept;
    }
}

TEST_F(AppcoreLogSink, SizeCapReplacesTheCrossingLineAndDropsTheRest)
{
    const struct {
        quint64 before;
        const char* line;
        const char* expected;
    } cases[] = {
        {kLogSizeLimit - 10, "123456789", "123456789"},
        {kLogSizeLimit - 10, "1234567890", "Log size limit reached!"},
        {kLogSizeLimit - 10, "12345678901", "Log size limit reached!"},
        {kLogSizeLimit, "x", ""},
        {kLogSizeLimit + 5000, "x", ""},
    };
    for (const auto& c : cases) {
        m_Buffer.buffer().clear();
        m_Buffer.seek(0);
        setLoggedCharacters(c.before);
        writeLogLine(QString::fromLatin1(c.line));
        EXPECT_EQ(written(), QString::fromLatin1(c.expected)) << c.before << " " << c.line;
        // The count grows by the line's full length even when the line is replaced or dropped, so
        // later lines stay past the cap.
        EXPECT_EQ(loggedCharacters(), c.before + strlen(c.line));
    }
}

TEST_F(AppcoreLogSink, SizeCapCountsRealLinesAndSilencesEverySource)
{
    installFfmpegLogHandler();
    av_log_set_level(AV_LOG_INFO);
    av_log(nullptr, AV_LOG_INFO, "an unfinished FFmpeg line ");

    // Redaction shortens the line before it is counted.
    QString big = QString(kLogSizeLimit - 100, QLatin1Char('a')) + QStringLiteral("&rikey=") +
                  QString(500, QLatin1Char('k')) + QLatin1Char('\n');
    // After redaction the 500 k's become REDACTED, so this line counts as the limit minus 100 plus
    // 16 and fits; unredacted, it would have crossed the cap.
    writeLogLine(big);
    // This 101-character line crosses the cap and becomes the notice; every source after it is
    // silenced, and so is the rest of the open FFmpeg line.
    writeLogLine(QString(100, QLatin1Char('b')) + QLatin1Char('\n'));

    sdlLogHandler(nullptr, 0, SDL_LOG_PRIORITY_ERROR, "late sdl");
    qtLogHandler(QtCriticalMsg, QMessageLogContext(), QStringLiteral("late qt"));
    av_log(nullptr, AV_LOG_INFO, "continued\n");
    av_log(nullptr, AV_LOG_INFO, "new ffmpeg\n");

    QString text = written();
    EXPECT_TRUE(text.endsWith(QStringLiteral("&rikey=REDACTED\nLog size limit reached!")))
        << text.right(80).toStdString();
    // The total is the open FFmpeg line's text as it stood, then the big line with its
    // 16-character redacted tail, then the 23-character notice. A time field is eight characters
    // at any hour, so the length is the same whatever time is written.
    EXPECT_EQ(text.length(), QStringLiteral("00:00:00 - FFmpeg: an unfinished FFmpeg line ").length() +
                                 (kLogSizeLimit - 100) + 16 + 23);
}

// Many threads at once, on the direct path and through the logger pool: every
// line arrives exactly once and whole, and each thread's lines keep their order.
TEST_F(AppcoreLogSink, BurstFromManyThreadsLosesNoLineAndSplitsNone)
{
    constexpr int kThreads = 16;
    constexpr int kLinesPerThread = 2000;
    // Long lines make a torn or interleaved write show up as a line that fails the pattern below.
    const QString padding(120, QLatin1Char('p'));

    // With 0 the lines are written directly; with 1 a stream scope is open, so they go through the
    // logger pool.
    for (int asyncCount : {0, 1}) {
        m_Buffer.buffer().clear();
        m_Buffer.seek(0);
        std::optional<StreamLoggingScope> streamScope;
        if (asyncCount > 0) {
            streamScope.emplace();
        }

        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; t++) {
            threads.emplace_back([t, &padding] {
                for (int l = 0; l < kLinesPerThread; l++) {
                    writeLogLine(QStringLiteral("T%1 L%2 %3 end\n").arg(t).arg(l).arg(padding));
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        // Closing the scope stops new queuing, and written() then drains whatever the pool still
        // holds.
        streamScope.reset();

        // SkipEmptyParts drops the empty piece after the last newline, so the count equals the
        // number of lines written.
        const QStringList lines = written().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), kThreads * kLinesPerThread) << "async " << asyncCount;
        std::vector<int> nextLine(kThreads, 0);
        QRegularExpression form(QStringLiteral("^T(\\d+) L(\\d+) p{120} end$"));
        for (const QString& line : lines) {
            auto match = form.match(line);
            ASSERT_TRUE(match.hasMatch()) << line.left(200).toStdString();
            int t = match.captured(1).toInt();
            int l = match.captured(2).toInt();
            // nextLine holds each thread's next expected index, so a line that is out of order,
            // repeated or missing fails here; with the total checked above, every line arrived
            // exactly once.
            ASSERT_EQ(l, nextLine[t]) << "thread " << t;
            nextLine[t]++;
        }
    }
}

TEST_F(AppcoreLogSink, PoolLinesAreAllWrittenAfterDrain)
{
    {
        // Lines written inside the scope may still be queued when it ends, and the drain must
        // still write all 500 in order.
        StreamLoggingScope streamScope;
        for (int i = 0; i < 500; i++) {
            writeLogLine(QStringLiteral("queued %1\n").arg(i));
        }
    }
    drainLoggerPool();
    EXPECT_EQ(m_Buffer.data().count('\n'), 500);
    EXPECT_TRUE(m_Buffer.data().endsWith("queued 499\n"));
}

// The crash handler reads the count to know whether lines may still be queued.
TEST_F(AppcoreLogSink, StreamScopesNestAndOverlapAcrossThreads)
{
    // All threads share the count: two nested scopes here give 2, a third on another thread gives
    // 3, and each scope's end lowers it by one.
    const QAtomicInt* scopes = streamLoggingScopeCount();
    EXPECT_EQ(scopes->loadAcquire(), 0);
    {
        StreamLoggingScope outer;
        {
            StreamLoggingScope inner;
            std::thread([scopes] {
                StreamLoggingScope onAnotherThread;
                EXPECT_EQ(scopes->loadAcquire(), 3);
            }).join();
            EXPECT_EQ(scopes->loadAcquire(), 2);
        }
        EXPECT_EQ(scopes->loadAcquire(), 1);
        // A line written while a scope is open still reaches the buffer once the pool is drained.
        writeLogLine(QStringLiteral("queued while one scope is left\n"));
    }
    EXPECT_EQ(scopes->loadAcquire(), 0);
    EXPECT_EQ(written(), QStringLiteral("queued while one scope is left\n"));
}

TEST_F(AppcoreLogSink, LogFolderIsCreated)
{
    // The folder is made below the path given to AppPaths, and a second call returns the same path
    // once the folder exists.
    AppPaths::initialize(true, m_Dir.path());
    QString folder = prepareLogDirectory();
    EXPECT_EQ(folder, QDir(m_Dir.path()).filePath(QStringLiteral("logs")));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(prepareLogDirectory(), folder);
}

TEST_F(AppcoreLogSink, LogFolderFallsBackToTheTemporaryFolder)
{
    installQtLogHandler();

    // A plain file where the portable folder should be: "logs" cannot be made
    // below it, whoever runs the test.
    QString blocker = m_Dir.filePath(QStringLiteral("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly);
    AppPaths::initialize(true, blocker);

    QString temp = m_Dir.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    // On Unix, QDir::tempPath reads TMPDIR, so the fallback lands inside this test's own folder.
    qputenv("TMPDIR", temp.toUtf8());

    QString folder = prepareLogDirectory();
    EXPECT_EQ(folder, QDir(temp).filePath(QStringLiteral("Corvantis/logs")));
    EXPECT_TRUE(QDir(folder).exists());
    // Installing the Qt handler lets this warning, which names both the failed folder and the
    // chosen one, reach the buffer.
    QString expectedWarning =
        QStringLiteral(" - Qt Warning: Failed to create log directory: \"%1\" Falling back to: \"%2\"\n")
            .arg(QDir(blocker).filePath(QStringLiteral("logs")), folder);
    EXPECT_TRUE(written().endsWith(expectedWarning)) << written().toStdString();

    // When the application's temporary folder cannot be made either, the
    // temporary folder itself is used.
    QString temp2 = m_Dir.filePath(QStringLiteral("tmp2"));
    QDir().mkpath(temp2);
    // A plain file takes the application folder's name, so only tmp2 itself is left.
    QFile(QDir(temp2).filePath(QStringLiteral("Corvantis"))).open(QIODevice::WriteOnly);
    qputenv("TMPDIR", temp2.toUtf8());
    EXPECT_EQ(prepareLogDirectory(), temp2);
    // TMPDIR is process-wide, so it is removed again for later tests.
    qunsetenv("TMPDIR");
}

TEST_F(AppcoreLogSink, LogFileIsOpenedAndOldFilesArePrunedToTen)
{
    installQtLogHandler();
    QDir folder(m_Dir.path());
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-30);
    for (int i = 0; i < 12; i++) {
        QFile old(folder.filePath(QStringLiteral("Corvantis-%1.log").arg(1600000000 + i)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\n");
        old.flush();
        // Oldest first: names and times agree. With the new file that makes
        // thirteen, so the three oldest must go.
        ASSERT_TRUE(old.setFileTime(past.addSecs(i * 60), QFileDevice::FileModificationTime));
    }
    // A name outside the pattern, a different extension and a folder whose name matches must all
    // survive pruning; QDir::Files also keeps the folder out of the count below.
    QFile(folder.filePath(QStringLiteral("notes.log"))).open(QIODevice::WriteOnly);
    QFile(folder.filePath(QStringLiteral("Corvantis-keep.txt"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Corvantis-folder.log")));

    // Opening the log file also makes it the device lines go to, in place of the buffer.
    ASSERT_TRUE(openLogFile(folder.path()));
    ASSERT_NE(logFile(), nullptr);
    EXPECT_TRUE(QFileInfo(logFile()->fileName()).fileName().startsWith(QStringLiteral("Corvantis-")));

    // Pruning keeps the newest ten, the file just opened among them, and reports each removal as a
    // Qt Info line.
    removeOldLogFiles(folder.path());
    sdlLogHandler(nullptr, 0, SDL_LOG_PRIORITY_INFO, "after pruning");

    QStringList logs = folder.entryList({QStringLiteral("Corvantis-*.log")}, QDir::Files);
    EXPECT_EQ(logs.size(), 10);
    EXPECT_TRUE(logs.contains(QFileInfo(logFile()->fileName()).fileName()));
    EXPECT_FALSE(logs.contains(QStringLiteral("Corvantis-1600000000.log")));
    EXPECT_FALSE(logs.contains(QStringLiteral("Corvantis-1600000001.log")));
    EXPECT_FALSE(logs.contains(QStringLiteral("Corvantis-1600000002.log")));
    EXPECT_TRUE(logs.contains(QStringLiteral("Corvantis-1600000003.log")));
    EXPECT_TRUE(folder.exists(QStringLiteral("notes.log")));
    EXPECT_TRUE(folder.exists(QStringLiteral("Corvantis-keep.txt")));
    EXPECT_TRUE(folder.exists(QStringLiteral("Corvantis-folder.log")));

    // The lines went to the new file, not to the earlier device.
    QFile file(logFile()->fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Qt Info: Removing old log file: \"Corvantis-1600000000.log\"\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Qt Info: Removing old log file: \"Corvantis-1600000001.log\"\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Qt Info: Removing old log file: \"Corvantis-1600000002.log\"\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("SDL Info (0): after pruning\n")));
    // Nothing reached the buffer once the file was open, though the fixture started logging into
    // it.
    EXPECT_EQ(m_Buffer.data(), QByteArray());
}

TEST_F(AppcoreLogSink, UnopenableLogFileLeavesLinesWhereTheyWere)
{
    QString blocker = m_Dir.filePath(QStringLiteral("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly);
    QFile* before = logFile();
    // A path that is a plain file cannot hold a log file, so opening fails, the current file
    // pointer stays as it was, and lines keep going to the buffer.
    EXPECT_FALSE(openLogFile(blocker));
    EXPECT_EQ(logFile(), before);
    writeLogLine(QStringLiteral("still here\n"));
    EXPECT_EQ(written(), QStringLiteral("still here\n"));
}

} // namespace
