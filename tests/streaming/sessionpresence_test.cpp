// Rich presence during real streams from the local test host. The session
// runs inside this test program, so "the program's folder" is this
// program's: one build of these cases has the stand-in library beside it
// (PRESENCE_LIBRARY_BESIDE), the other has none there.
#include "recordingclipboardclient.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/presence/richpresence.h"
#include "streamloopdriver.h"
#include "testpaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <mutex>
#include <string>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

using namespace streamloop;

struct Call {
    long thread = 0;
    QString name;
    QString arguments;
};

class SessionPresenceTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        m_HostControl = true;
        // The id in use is kept here and put back in TearDown, so the fixed id below does not
        // carry over into later tests in this program.
        m_PreviousId = RichPresence::applicationId();
        // The first case checks the initialize call's recorded arguments against this id.
        RichPresence::setApplicationId("123456789012345678");
    }
    void TearDown() override { RichPresence::setApplicationId(m_PreviousId); }

    // What the stand-in recorded, oldest first; nothing when it never loaded.
    QList<Call> calls() const
    {
        QFile file(m_RecordPath);
        QList<Call> result;
        if (!file.open(QIODevice::ReadOnly)) {
            return result;
        }
        // Each line reads "<thread> <name> <arguments>". Lines with fewer than two space-separated
        // parts are skipped, including the empty piece after the last newline. For "4242 update
        // x=1", the arguments start after 4 + 6 + 2 = 12 bytes, which leaves "x=1".
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() < 2) {
                continue;
            }
            Call call;
            call.thread = parts[0].toLong();
            call.name = QString::fromUtf8(parts[1]);
            call.arguments = QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + 2));
            result << call;
        }
        return result;
    }

    // Streams until the window shows, then ends.
    void shortStream()
    {
        runStream([&](TestHostProcess& host) { ASSERT_FALSE(findStreamWindow(host).isEmpty()); });
    }

    // m_RecordPath is declared before m_Record because m_Record's initializer reads it, and
    // members are initialized in declaration order.
    const QString m_RecordPath = m_Dir.filePath(QStringLiteral("presence-calls.txt"));
    // Puts the record path in the environment under this name, so the library loaded during the
    // stream writes its calls to the file that calls() reads.
    ScopedEnvironment m_Record{"CORVANTIS_PRESENCE_STANDIN_LOG", m_RecordPath.toLocal8Bit()};
    QByteArray m_PreviousId;
};

#ifdef PRESENCE_LIBRARY_BESIDE

TEST_F(SessionPresenceTest, PresenceIsPublishedForTheStreamAndKeptOverAReconnect)
{
    SdlLogCapture log;
    // The kernel thread id of the test's main thread; every recorded call must carry it.
    const long mainThread = syscall(SYS_gettid);
    // before and after bracket the stream in whole seconds, and the published start time must fall
    // between them.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    runStream([&](TestHostProcess& host) {
        // Only a stream that showed video is reconnected.
        const QString window = findStreamWindow(host);
        ASSERT_TRUE(eventually([&] { return pictureScore(window, m_Picture) > 30; }));
        // The loop's waits run the library's callbacks, and with them the handlers.
        ASSERT_TRUE(eventually([&] { return log.contains(QStringLiteral("Discord integration error:")); }));
        // Ends the connection with a termination that the session reconnects from; the presence
        // must survive it.
        ASSERT_TRUE(host.cue({{"kind", "termination"}, {"reason", 10054}}));
        EXPECT_TRUE(eventually([&] { return log.count(QStringLiteral("Reconnected")) == 1; }));
    });
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const QList<Call> recorded = calls();
    QStringList names;
    for (const Call& call : recorded) {
        EXPECT_EQ(call.thread, mainThread) << qPrintable(call.name);
        // Consecutive repeats of a name are folded into one. For example, loaded, update,
        // run_callbacks, run_callbacks, clear becomes loaded, update, run_callbacks, clear, so the
        // timing-dependent number of callback runs does not matter.
        if (names.isEmpty() || names.last() != call.name) {
            names << call.name;
        }
    }
    EXPECT_EQ(names, (QStringList{"loaded", "initialize", "update", "run_callbacks", "clear", "shutdown"}));

    ASSERT_GE(recorded.size(), 3);
    EXPECT_EQ(recorded[1].arguments,
              QStringLiteral("id=123456789012345678 autoRegister=0 steamId=(null) handlers=111000"));
    // One presence for the whole stream: the reconnect keeps it and its start.
    const QStringList fields = recorded[2].arguments.split('|');
    // The update's arguments hold seven '|'-separated fields; fields[2] is "start=" followed by
    // seconds, so mid(6) leaves only the number.
    ASSERT_EQ(fields.size(), 7) << qPrintable(recorded[2].arguments);
    EXPECT_EQ(fields[0], QStringLiteral("state=Streaming Desktop"));
    EXPECT_EQ(fields[1], QStringLiteral("details=(null)"));
    const qint64 start = fields[2].mid(6).toLongLong();
    EXPECT_GE(start, before);
    EXPECT_LE(start, after);
    EXPECT_EQ(fields.mid(3), (QStringList{"end=0", "largeImageKey=icon", "smallImageKey=(null)", "instance=0"}));
    // A single update in the whole record shows the reconnect did not publish a second presence.
    EXPECT_EQ(std::count_if(recorded.begin(), recorded.end(), [](const Call& c) { return c.name == "update"; }), 1);

    // Each handler's log line appears exactly once, at the priority its kind is logged with.
    EXPECT_EQ(log.count(QStringLiteral("Discord integration ready for user: tester"), SDL_LOG_PRIORITY_INFO), 1);
    EXPECT_EQ(log.count(QStringLiteral("Discord integration disconnected: 2 gone"), SDL_LOG_PRIORITY_INFO), 1);
    EXPECT_EQ(log.count(QStringLiteral("Discord integration error: 3 oops"), SDL_LOG_PRIORITY_WARN), 1);
}

// A stream loop that throws lets go of what the stream holds before the
// exception leaves it (the application's end that follows would leave the
// presence shown): the presence is cleared and the clipboard client released.
TEST_F(SessionPresenceTest, PresenceAndClipboardAreLetGoWhenTheLoopThrows)
{
    Session* streaming = nullptr;
    // The session is kept so the hook and the loop task below can reach its clipboard and result
    // queue.
    m_Prepare = [&](Session& session) { streaming = &session; };
    std::mutex frameLock;
    std::vector<std::string> frames;
    QStringList namesWhenThrown;
    m_OnLoopThrew = [&] {
        // The library's callbacks may or may not have run by then.
        for (const Call& call : calls()) {
            if (call.name != QLatin1String("run_callbacks")) {
                namesWhenThrown << call.name;
            }
        }
        // A frame queued after the throw must not reach the client, so the expected frames hold
        // only "held".
        streaming->clipboard()->queueHostFrame("late", 4);
    };
    runStream([&](TestHostProcess& host) {
        ASSERT_FALSE(findStreamWindow(host).isEmpty());
        // Three recorded calls mean loaded, initialize and update have all happened.
        ASSERT_TRUE(eventually([&] { return calls().size() >= 3; })) << "no presence was published";
        // The client is attached and fed on the loop's own thread.
        ASSERT_TRUE(runInStreamLoop(*streaming, [&] {
            streaming->clipboard()->attachClient(std::make_unique<RecordingClipboardClient>(&frameLock, &frames));
            streaming->clipboard()->queueHostFrame("held", 4);
        }));
        // A task that throws, posted to the result queue, makes the stream loop throw.
        streaming->resultQueue()->post([] { throw StreamLoopFault(); });
        EXPECT_TRUE(eventually([&] { return m_LoopThrew.load(); }));
    });
    ASSERT_TRUE(m_LoopThrew);
    EXPECT_EQ(namesWhenThrown.join(QLatin1Char(' ')).toStdString(), "loaded initialize update clear shutdown");
    std::lock_guard<std::mutex> guard(frameLock);
    EXPECT_EQ(frames, std::vector<std::string>{"held"});
}

TEST_F(SessionPresenceTest, PresenceOffLoadsNothing)
{
    // With presence off, the library is never loaded: nothing is recorded and no integration line
    // is logged.
    SP::get()->richPresence = false;
    SdlLogCapture log;
    shortStream();
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("Discord integration")), 0);
}

#else

TEST_F(SessionPresenceTest, WithoutTheLibraryTheStreamRunsAsBefore)
{
    SdlLogCapture log;
    double score = 0;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        EXPECT_TRUE(eventually([&] { return (score = pictureScore(window, m_Picture)) > 30; })) << score;
    });
    EXPECT_EQ(log.count(QStringLiteral("Discord integration is off: libdiscord-rpc.so not found beside the program"),
                        SDL_LOG_PRIORITY_INFO),
              1);
    // Exactly one integration line is logged in total, which is the "off" notice above.
    EXPECT_EQ(log.count(QStringLiteral("Discord integration")), 1);
}

TEST_F(SessionPresenceTest, LibraryInTheWorkingFolderIsNotLoaded)
{
    QTemporaryDir working;
    // The library is copied into a temporary working folder under the file name the loader asks
    // for. It must still not be loaded, because only the program's folder counts.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(corvantisTestBuildPath(PRESENCE_STANDIN_FILE)),
                            working.filePath(RichPresence::libraryFileName())));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    SdlLogCapture log;
    shortStream();
    // The previous folder is restored before the checks, so later tests do not run inside the
    // temporary folder.
    QDir::setCurrent(previous);
    EXPECT_TRUE(calls().isEmpty()) << "the library was loaded from the working folder";
    EXPECT_EQ(log.count(QStringLiteral("Discord integration is off: libdiscord-rpc.so not found beside the program")),
              1);
}

#endif

} // namespace
