// An interrupted stream from the local test host: the session connects again
// in the same window, gives up after its window with the interruption's
// text, or ends at once for the terminations that no new connection mends;
// what its toasts tell meanwhile, watched on the screen.
#include "overlay/overlaytoast.h"
#include "streaming/features/stallnotice/sessionstallnotice.h"
#include "streamloopdriver.h"
#include "toastwatch.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <mutex>

namespace {

using namespace streamloop;

// The reconnect clock of the give-up case: four times real time, so the
// 60-second window passes in 15 seconds while a busy machine's delays of a
// few hundred milliseconds still fit the back-off checks below.
constexpr uint64_t kClockScale = 4;

// How long a case waits for the first reconnect attempt and for the stream's
// end after the host went silent: the window passes in 15 s, and a loaded
// machine adds its delays on top.
constexpr std::chrono::seconds kGiveUpWait = kDriverWait;

uint64_t fastClock()
{
    return SDL_GetTicks64() * kClockScale;
}

// The reconnect clock of the back-off case: the fast clock, held still from
// the start of each attempt (hold(), at the session's "Reconnect attempt"
// line) until the host's port took the attempt's connection (resume()). The
// time between attempts on it is the session's own back-off wait and its
// handling of the refused connection, without the start of a connection
// that a busy machine stretches, four times over on the fast clock.
class AttemptClock
{
public:
    uint64_t now()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return valueLocked();
    }
    void hold()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (!m_Held) {
            m_Base = valueLocked();
            m_Held = true;
        }
    }
    void resume()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (m_Held) {
            m_Held = false;
            m_Since = SDL_GetTicks64();
        }
    }

private:
    uint64_t valueLocked() const { return m_Held ? m_Base : m_Base + kClockScale * (SDL_GetTicks64() - m_Since); }

    std::mutex m_Lock;
    bool m_Held = false;
    uint64_t m_Base = 0;
    uint64_t m_Since = SDL_GetTicks64();
};

// Holds the clock whenever the session logs the start of an attempt; SDL's
// log goes on to the output installed before (a capture) as it is.
class HoldClockAtEachAttempt
{
public:
    explicit HoldClockAtEachAttempt(AttemptClock& clock) : m_Clock(clock)
    {
        SDL_LogGetOutputFunction(&m_Previous, &m_PreviousUserData);
        SDL_LogSetOutputFunction(&HoldClockAtEachAttempt::handle, this);
    }
    ~HoldClockAtEachAttempt() { SDL_LogSetOutputFunction(m_Previous, m_PreviousUserData); }

private:
    static void handle(void* userData, int category, SDL_LogPriority priority, const char* message)
    {
        auto* self = static_cast<HoldClockAtEachAttempt*>(userData);
        if (strncmp(message, kAttemptLine, strlen(kAttemptLine)) == 0) {
            self->m_Clock.hold();
        }
        if (self->m_Previous != nullptr) {
            self->m_Previous(self->m_PreviousUserData, category, priority, message);
        }
    }

    static constexpr const char* kAttemptLine = "Reconnect attempt after ";
    AttemptClock& m_Clock;
    SDL_LogOutputFunction m_Previous = nullptr;
    void* m_PreviousUserData = nullptr;
};

int countHostEvents(TestHostProcess& host, const char* name)
{
    int n = 0;
    for (const QJsonObject& event : host.events()) {
        n += event.value("event").toString() == QLatin1String(name) ? 1 : 0;
    }
    return n;
}

// The inputs the host decoded after its `count`-th event called `name`.
QList<QJsonObject> inputsAfter(TestHostProcess& host, const char* name, int count)
{
    QList<QJsonObject> inputs;
    int seen = 0;
    for (const QJsonObject& event : host.events()) {
        const QString kind = event.value("event").toString();
        if (kind == QLatin1String(name)) {
            seen++;
        }
        else if (seen >= count && kind == QLatin1String("input")) {
            inputs << event;
        }
    }
    return inputs;
}

// The process listening on a loopback TCP port; 0 when none is.
qint64 listeningProcess(quint16 port)
{
    const auto listing = runProgram(QStringLiteral("ss"), {"-Hltnp", QStringLiteral("sport = :%1").arg(port)});
    const QRegularExpression pid(QStringLiteral("pid=(\\d+)"));
    return listing ? pid.match(*listing).captured(1).toLongLong() : 0;
}

// Listens on a loopback port, notes when each connection came (on `clock`,
// the fast clock unless given) and closes it at once.
class RecordingListener
{
public:
    // silent: connections are kept open and never answered, as by a host
    // that stopped working without closing its sockets.
    explicit RecordingListener(quint16 port, bool silent = false, std::function<uint64_t()> clock = &fastClock)
        : m_Silent(silent), m_Clock(std::move(clock))
    {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_Listening =
            bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(m_Socket, 8) == 0;
        if (m_Listening) {
            m_Thread = std::thread([this] { run(); });
        }
    }
    ~RecordingListener()
    {
        m_Stop = true;
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
        for (int connection : m_Held) {
            close(connection);
        }
        close(m_Socket);
    }

    bool listening() const { return m_Listening; }
    std::vector<uint64_t> times()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Times;
    }

private:
    void run()
    {
        pollfd waiting{m_Socket, POLLIN, 0};
        while (!m_Stop) {
            if (poll(&waiting, 1, 20) == 1) {
                const int connection = accept(m_Socket, nullptr, nullptr);
                if (connection >= 0) {
                    std::lock_guard<std::mutex> guard(m_Lock);
                    m_Times.push_back(m_Clock());
                    if (m_Silent) {
                        m_Held.push_back(connection);
                    }
                    else {
                        close(connection);
                    }
                }
            }
        }
    }

    int m_Socket = -1;
    bool m_Silent = false;
    std::function<uint64_t()> m_Clock;
    std::vector<int> m_Held;
    bool m_Listening = false;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
    std::mutex m_Lock;
    std::vector<uint64_t> m_Times;
};

// Kills the host without a word and listens on its HTTPS port in its place
// (silent: taking connections and never answering);
// null when that fails. The freed port is in the ephemeral range: another
// program's outgoing connection may hold it as its local port for a moment,
// so the bind is tried again until it holds.
std::unique_ptr<RecordingListener> listenInPlaceOf(TestHostProcess& host, bool silent = false,
                                                   const std::function<uint64_t()>& clock = &fastClock)
{
    const quint16 httpsPort = host.httpsPort();
    const qint64 hostPid = listeningProcess(httpsPort);
    if (hostPid <= 0 || kill(static_cast<pid_t>(hostPid), SIGKILL) != 0 ||
        !eventually([&] { return listeningProcess(httpsPort) == 0; })) {
        return nullptr;
    }
    std::unique_ptr<RecordingListener> listener;
    eventually([&] {
        listener = std::make_unique<RecordingListener>(httpsPort, silent, clock);
        return listener->listening();
    });
    return listener->listening() ? std::move(listener) : nullptr;
}

int64_t msBetween(ToastWatch::Clock::time_point from, ToastWatch::Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// The moment a condition first held, looked at as often as the driver looks;
// nullopt when it never did within the driver's bound.
std::optional<ToastWatch::Clock::time_point> whenHolds(const std::function<bool()>& check)
{
    if (!eventually(check)) {
        return std::nullopt;
    }
    return ToastWatch::Clock::now();
}

// Keeps the toast panels of the looks, in the order they first showed, as
// <name>-1.png ... in the working folder, for a person to look at.
void keepPanels(const std::vector<ToastWatch::Look>& looks, const QString& name, int count)
{
    int kept = 0;
    for (const ToastWatch::Look& look : looks) {
        if (!look.panel.isNull() && kept < count) {
            look.panel.save(QDir::current().absoluteFilePath(QStringLiteral("%1-%2.png").arg(name).arg(++kept)));
        }
    }
}

class StreamReconnectTest : public StreamLoopTest
{
protected:
    // The stream window once it shows the host's picture: only a stream
    // that showed video is worth a new connection.
    QString waitForPicture(TestHostProcess& host)
    {
        const QString window = findStreamWindow(host);
        double score = 0;
        if (window.isEmpty() || !eventually([&] { return (score = pictureScore(window, m_Picture)) > 30; })) {
            ADD_FAILURE() << "no picture in the stream window; PSNR " << score;
            return QString();
        }
        return window;
    }

    StreamReconnectTest()
    {
        m_HostControl = true;
        m_Prepare = [this](Session& session) {
            QObject::connect(
                &session, &Session::displayLaunchError, &session,
                [this](const QString& text) {
                    std::lock_guard<std::mutex> guard(m_ErrorLock);
                    m_Errors << text;
                },
                Qt::DirectConnection);
            if (m_AttemptClock) {
                session.setReconnectClock([this] { return m_AttemptClock->now(); });
            }
            else if (m_FastClock) {
                session.setReconnectClock(&fastClock);
            }
        };
    }

    QStringList errors()
    {
        std::lock_guard<std::mutex> guard(m_ErrorLock);
        return m_Errors;
    }

    bool m_FastClock = false;
    AttemptClock* m_AttemptClock = nullptr;
    std::mutex m_ErrorLock;
    QStringList m_Errors;
};

TEST_F(StreamReconnectTest, InterruptedStreamGoesOnInTheSameWindow)
{
    SdlLogCapture log;
    QString before, after;
    double score = 0;
    runStream([&](TestHostProcess& host) {
        before = waitForPicture(host);
        ASSERT_FALSE(before.isEmpty());
        ASSERT_TRUE(focusWindow(before));
        qsizetype from = hostInputs(host).size();
        ASSERT_TRUE(xdotool({"keydown", "b"}));
        EXPECT_TRUE(waitForKey(host, from, "key_down", kVkB));

        // The toast after the reconnect shows for a moment only; a loaded
        // machine may grab too late for it, so the screen is recorded.
        QTemporaryDir frames;
        ScreenRecording recording(frames.filePath(QStringLiteral("recording")));
        const QRect area = windowArea(before);

        // A socket error is no reason to give the stream up.
        ASSERT_TRUE(host.cue({{"kind", "termination"}, {"reason", 10054}}));
        EXPECT_TRUE(host.waitForResponses("/resume", 1));
        EXPECT_TRUE(waitForHostLog(host, [&] { return countHostEvents(host, "rtsp_play") >= 2; }))
            << "no second RTSP handshake";

        // The toast tells the user, over the stream, while it shows (frames
        // from before the reconnect may show the attempt's toast instead).
        EXPECT_TRUE(eventually([&] { return log.count("Reconnected") == 1; }));
        qsizetype scanned = recording.frames().size();
        EXPECT_TRUE(eventually([&] {
            const QStringList recorded = recording.frames();
            for (; scanned < recorded.size(); scanned++) {
                const QImage frame = QImage(recorded[scanned]).copy(area);
                if (pictureShowsToast(frame)) {
                    frame.save(QDir::current().absoluteFilePath(QStringLiteral("reconnected.png")));
                    return true;
                }
            }
            return false;
        })) << "no toast in the stream window";
        recording.stop();

        // The new connection hears that B is up and that no pad is there.
        EXPECT_TRUE(waitForHostLog(host, [&] {
            const QList<QJsonObject> inputs = inputsAfter(host, "rtsp_play", 2);
            return countKeys(inputs, 0, "key_up", kVkB) == 1 &&
                   std::any_of(inputs.begin(), inputs.end(), [](const QJsonObject& input) {
                       return input.value("kind") == QLatin1String("controller") && input.value("buttons").toInt() == 0;
                   });
        })) << describe(inputsAfter(host, "rtsp_play", 2));
        xdotool({"keyup", "b"});

        after = findStreamWindow(host);
        EXPECT_TRUE(eventually([&] { return (score = pictureScore(after, m_Picture)) > 30; }))
            << "PSNR after the reconnect: " << score;
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(log.count("Connection interrupted (error 10054); attempting to reconnect"), 1);
    EXPECT_EQ(log.count("Reconnected"), 1);
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join('\n'));
}

// The core counts the connection lost only once its control stream went
// unanswered for ten seconds; a picture that stopped is told about as soon
// as no video came for the stall time, long before. A shorter hiccup tells
// nothing.
TEST_F(StreamReconnectTest, StalledPictureIsToldBeforeTheConnectionCountsAsLost)
{
    const struct {
        const char* name;
        QJsonValue silenceEnd; // seconds after the cut; null: for good
        bool controlToo;       // the control stream goes silent too
        bool told;
    } cases[] = {
        {"network cut", QJsonValue(), true, true},
        // The test host gives up a control stream that was silent for a
        // second: only the video pauses.
        {"one-second video hiccup", QJsonValue(1), false, false},
    };
    for (const auto& c : cases) {
        SdlLogCapture log;
        std::vector<ToastWatch::Look> looks;
        ToastWatch::Clock::time_point cut;
        std::optional<ToastWatch::Clock::time_point> lost, flowing;
        runStream([&](TestHostProcess& host) {
            const QString window = waitForPicture(host);
            ASSERT_FALSE(window.isEmpty()) << c.name;
            ToastWatch watch(windowArea(window));
            ASSERT_TRUE(watch.watching()) << c.name;
            // Nothing from the host reaches the client for a while: no video
            // and, for a cut, no answer on the control stream.
            QJsonArray windows;
            windows.append(QJsonArray{0, c.silenceEnd});
            const QJsonObject silence{{"silence", windows}};
            QJsonObject faults{{"video", silence}};
            if (c.controlToo) {
                faults.insert("control", silence);
            }
            cut = ToastWatch::Clock::now();
            ASSERT_TRUE(host.streamControl("faults", faults)) << c.name;
            if (c.told) {
                lost = whenHolds([&] { return log.count("attempting to reconnect") > 0; });
            }
            else {
                // Until the host has sent video for a second longer than the
                // stall time after the silence: a notice would have come by then.
                const auto sentAfterSilence = [&host, &c]() {
                    double silenceEnds = -1;
                    for (const QJsonObject& event : host.events()) {
                        const QString kind = event.value("event").toString();
                        if (kind == QLatin1String("faults_set")) {
                            silenceEnds = event.value("t").toDouble() + c.silenceEnd.toDouble();
                        }
                        else if (kind == QLatin1String("video_key_frame") && silenceEnds >= 0 &&
                                 event.value("t").toDouble() >=
                                     silenceEnds + SessionStallNotice::kStallMs / 1000.0 + 1) {
                            return true;
                        }
                    }
                    return false;
                };
                if (waitForHostLog(host, sentAfterSilence)) {
                    flowing = ToastWatch::Clock::now();
                }
            }
            looks = watch.looks();
        });
        if (HasFailure()) {
            fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
        }
        // The first toast after the cut.
        const auto notice = std::find_if(looks.begin(), looks.end(),
                                         [&](const ToastWatch::Look& look) { return look.at > cut && look.left >= 0; });
        if (!c.told) {
            ASSERT_TRUE(flowing) << c.name << ": the host sent no video after the silence";
            EXPECT_EQ(notice, looks.end())
                << c.name << ": a toast " << msBetween(cut, notice->at) << " ms after the cut";
            EXPECT_EQ(log.count("No video from the host for"), 0) << c.name;
            continue;
        }
        ASSERT_TRUE(lost) << c.name << ": the connection never counted as lost";
        ASSERT_NE(notice, looks.end()) << c.name << ": no toast before the connection counted as lost, "
                                       << msBetween(cut, *lost) << " ms after the cut";
        EXPECT_LT(notice->at, *lost) << c.name;
        fprintf(stderr, "%s: told after %lld ms, counted as lost after %lld ms\n", c.name,
                static_cast<long long>(msBetween(cut, notice->at)), static_cast<long long>(msBetween(cut, *lost)));
        EXPECT_EQ(log.count("No video from the host for"), 1) << c.name;
        keepPanels({*notice}, QStringLiteral("stalled-picture"), 1);
    }
}

// While an attempt hangs (the host's port takes the resume request and never
// answers), the toast keeps counting the window down: on the fast clock
// four seconds each real second.
TEST_F(StreamReconnectTest, CountdownKeepsCountingWhileAnAttemptHangs)
{
    m_FastClock = true;
    SdlLogCapture log;
    constexpr int kWatchedSeconds = 8;
    std::vector<ToastWatch::Look> looks;
    ToastWatch::Clock::time_point from;
    int attempts = 0;
    runStream([&](TestHostProcess& host) {
        const QString window = waitForPicture(host);
        ASSERT_FALSE(window.isEmpty());
        const QRect area = windowArea(window);
        const std::unique_ptr<RecordingListener> listener = listenInPlaceOf(host, true);
        ASSERT_TRUE(listener);
        eventuallyWithin(kGiveUpWait, [&] { return !listener->times().empty(); });
        ASSERT_FALSE(listener->times().empty()) << "no reconnect attempt";
        ToastWatch watch(area);
        ASSERT_TRUE(watch.watching());
        from = ToastWatch::Clock::now();
        // Well within the attempt, which holds until the window is over
        // (15 s of real time on the fast clock).
        eventually([&] {
            looks = watch.looks();
            return !looks.empty() && msBetween(from, looks.back().at) >= kWatchedSeconds * 1000;
        });
        attempts = log.count("Reconnect attempt after");
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    EXPECT_EQ(attempts, 1) << "the attempt did not hang through the watch";
    // Each second watched: whether the toast showed, and whether it changed.
    int shownSeconds = 0;
    int changedSeconds = 0;
    size_t lastPrint = 0;
    for (int second = 0; second < kWatchedSeconds; second++) {
        bool shown = false, changed = false;
        for (const ToastWatch::Look& look : looks) {
            const int64_t at = msBetween(from, look.at);
            if (at < second * 1000 || at >= (second + 1) * 1000 || look.left < 0) {
                continue;
            }
            shown = true;
            changed = changed || (lastPrint != 0 && look.print != lastPrint);
            lastPrint = look.print;
        }
        shownSeconds += shown ? 1 : 0;
        changedSeconds += changed ? 1 : 0;
    }
    EXPECT_EQ(shownSeconds, kWatchedSeconds);
    // A loaded machine may hold the loop a second now and then.
    EXPECT_GE(changedSeconds, kWatchedSeconds - 2) << "the countdown stood still";
    keepPanels(looks, QStringLiteral("reconnect-countdown"), 3);
}

// "Reconnected" stays its time though the host-files probe of the new
// connection answers at once: the probe's toast, less urgent, follows it.
TEST_F(StreamReconnectTest, ReconnectedStaysItsTimeBeforeTheHostFilesToast)
{
    m_ScenarioAdditions[QStringLiteral("json_api")] =
        QJsonObject{{QStringLiteral("api/v1/file-mapping/capability"),
                     QJsonObject{{"status", 200},
                                 {"body", QJsonObject{{"ok", true},
                                                      {"enabled", true},
                                                      {"listening", true},
                                                      {"port", 9},
                                                      {"session_url", "wss://127.0.0.1:9/api/v1/file-mapping/session"},
                                                      {"session_token", "t-1"}}}}}};
    const QString probeOutcome = QStringLiteral("File mapping UX probe: state=");
    // "Reconnected" fits the narrowest toast.
    const int narrowLeft = (kStreamWidth - OverlayToast::kMinWidth) / 2;
    SdlLogCapture log;
    std::vector<ToastWatch::Look> looks;
    runStream([&](TestHostProcess& host) {
        const QString window = waitForPicture(host);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(eventually([&] { return log.count(probeOutcome) >= 1; })) << "no probe at the start";
        ToastWatch watch(windowArea(window));
        ASSERT_TRUE(watch.watching());
        ASSERT_TRUE(host.cue({{"kind", "termination"}, {"reason", 10054}}));
        ASSERT_TRUE(eventually([&] { return log.count("Reconnected") == 1 && log.count(probeOutcome) >= 2; }))
            << "no reconnect with a probe";
        // Until a wider toast followed the narrow one and has stood half a
        // second (a picture of it for a person to look at).
        EXPECT_TRUE(eventually([&] {
            looks = watch.looks();
            const auto lastNarrow = std::find_if(looks.rbegin(), looks.rend(),
                                                 [&](const ToastWatch::Look& look) { return look.left == narrowLeft; });
            const auto wider = std::find_if(looks.rbegin(), lastNarrow, [&](const ToastWatch::Look& look) {
                return look.left >= 0 && look.left != narrowLeft;
            });
            return lastNarrow != looks.rend() && wider != lastNarrow && msBetween(lastNarrow->at, wider->at) >= 500;
        })) << "no toast after \"Reconnected\"";
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    std::vector<ToastWatch::Look> narrow;
    std::copy_if(looks.begin(), looks.end(), std::back_inserter(narrow),
                 [&](const ToastWatch::Look& look) { return look.left == narrowLeft; });
    ASSERT_FALSE(narrow.empty()) << "\"Reconnected\" never showed";
    // Its 1500 ms count from the moment it was asked for (the session logs
    // it as it asks), not from its first paint: the renderer made again
    // after the reconnect holds the main thread for a moment before the
    // toast's window is painted, longer on a loaded machine (350 ms on an
    // idle one). The watcher's last look at it may come up to 200 ms before
    // its fade on a busy machine.
    const auto requested = log.firstTimeOf(QStringLiteral("Reconnected"));
    ASSERT_TRUE(requested.has_value());
    EXPECT_GE(msBetween(*requested, narrow.back().at), 1300);
    // "Reconnected" and the toast that followed it, each as it stood (the
    // last change of its pixels).
    ToastWatch::Look reconnected = narrow.front();
    for (const ToastWatch::Look& look : narrow) {
        if (!look.panel.isNull()) {
            reconnected = look;
        }
    }
    keepPanels({reconnected}, QStringLiteral("reconnected"), 1);
    ToastWatch::Look followed = looks.back();
    followed.panel = QImage();
    for (const ToastWatch::Look& look : looks) {
        if (look.at > narrow.back().at && look.left >= 0 && !look.panel.isNull()) {
            followed = look;
        }
    }
    keepPanels({followed}, QStringLiteral("after-reconnected"), 1);
}

TEST_F(StreamReconnectTest, AttemptsBackOffAndGiveUpAfterTheWindow)
{
    AttemptClock clock;
    m_AttemptClock = &clock;
    SdlLogCapture log;
    const HoldClockAtEachAttempt holdAtAttempts(clock);
    std::vector<uint64_t> connections;
    runStream([&](TestHostProcess& host) {
        ASSERT_FALSE(waitForPicture(host).isEmpty());
        // A host that vanishes without a word: a stop would end the stream
        // gracefully, which is no interruption. Each attempt's connection
        // lets the clock run again.
        const std::unique_ptr<RecordingListener> listener = listenInPlaceOf(host, false, [&clock] {
            clock.resume();
            return clock.now();
        });
        ASSERT_TRUE(listener);
        // The stream ends by itself once the core noticed the host is gone
        // and the window is over.
        eventuallyWithin(kGiveUpWait, [&] { return log.count("Quit event received") > 0; });
        EXPECT_EQ(log.count("Quit event received"), 1);
        connections = listener->times();
    });
    // When each attempt started, on the session's own clock, as it logged it.
    std::vector<uint64_t> attempts;
    const QRegularExpression attemptLine(QStringLiteral("^Reconnect attempt after (\\d+) ms"));
    for (const QString& line : log.lines()) {
        const QRegularExpressionMatch match = attemptLine.match(line);
        if (match.hasMatch()) {
            attempts.push_back(match.captured(1).toULongLong());
        }
    }
    if (HasFailure() || attempts.size() < 6) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    ASSERT_GE(attempts.size(), 6u);
    // Every attempt reached the host's port, once.
    EXPECT_EQ(connections.size(), attempts.size());
    const uint64_t backoffs[] = {1000, 2000, 4000, 8000, 8000};
    for (size_t i = 0; i < std::size(backoffs); i++) {
        ASSERT_GT(attempts[i + 1], attempts[i]) << "attempt " << i + 2 << " before attempt " << i + 1;
        const uint64_t gap = attempts[i + 1] - attempts[i];
        // The refused connection's handling adds a little, scaled up by the
        // fast clock; a wait of the next doubling is always too long.
        EXPECT_GE(gap, backoffs[i]) << "gap before attempt " << i + 2;
        EXPECT_LT(gap, std::min<uint64_t>(2 * backoffs[i], backoffs[i] + 4000)) << "gap before attempt " << i + 2;
    }
    EXPECT_LT(attempts.back() - attempts.front(), 60000u);
    EXPECT_EQ(log.count("Connection interrupted ("), 1);
    EXPECT_EQ(log.count("Reconnected"), 0);
    ASSERT_EQ(errors().size(), 1) << qPrintable(errors().join('\n'));
    // The cause in words, with the address that went silent; no bare code.
    EXPECT_TRUE(errors()[0].startsWith(QStringLiteral("The host stopped answering (127.0.0.1:")))
        << qPrintable(errors()[0]);
    EXPECT_FALSE(errors()[0].contains(QStringLiteral("Error code"))) << qPrintable(errors()[0]);
}

TEST_F(StreamReconnectTest, HostThatRestartedWithoutTheAppEndsTheReconnectWithThatText)
{
    SdlLogCapture log;
    std::unique_ptr<TestHostProcess> restarted;
    runStream([&](TestHostProcess& host) {
        ASSERT_FALSE(waitForPicture(host).isEmpty());
        // The host dies without a word and comes back on the same ports with
        // the same identity, running no app: every resume is refused.
        const qint64 hostPid = listeningProcess(host.httpsPort());
        ASSERT_GT(hostPid, 0);
        ASSERT_EQ(kill(static_cast<pid_t>(hostPid), SIGKILL), 0);
        ASSERT_TRUE(eventually(
            [&] { return listeningProcess(host.httpsPort()) == 0 && listeningProcess(host.httpPort()) == 0; }));
        TestHostOptions options;
        options.stateDir = host.stateDir();
        options.uuid = host.uuid();
        options.httpPort = host.httpPort();
        options.httpsPort = host.httpsPort();
        options.pairedWithUs = true;
        // A freed port may be held a moment by another program's outgoing
        // connection: the start is tried again until the host listens.
        eventually([&] {
            restarted = std::make_unique<TestHostProcess>(options);
            return restarted->started();
        });
        ASSERT_TRUE(restarted->started());
        EXPECT_TRUE(restarted->waitForResponses("/resume", 1));
        eventually([&] { return log.count("Quit event received") > 0; });
        EXPECT_EQ(log.count("Quit event received"), 1);
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    ASSERT_TRUE(restarted);
    // The first refusal ends the reconnect: no attempt for the rest of the window.
    EXPECT_EQ(log.count("Reconnecting stopped after"), 1);
    EXPECT_EQ(log.count("Reconnected"), 0);
    EXPECT_EQ(log.count("Reconnecting gave up"), 0);
    ASSERT_EQ(errors().size(), 1) << qPrintable(errors().join('\n'));
    EXPECT_EQ(errors()[0], QStringLiteral("Desktop is no longer running on the host.\n\n"
                                          "Start it again from the host's app list to go on streaming."));
}

TEST_F(StreamReconnectTest, EscapeOrTheQuitComboWhileReconnectingEndsTheStreamWithoutAText)
{
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"Escape", "Escape"},
        {"quit combo", "ctrl+alt+shift+q"},
    };
    for (const auto& c : cases) {
        SdlLogCapture log;
        m_Errors.clear();
        size_t attempts = 0;
        runStream([&](TestHostProcess& host) {
            const QString window = waitForPicture(host);
            ASSERT_FALSE(window.isEmpty()) << c.name;
            ASSERT_TRUE(focusWindow(window)) << c.name;
            const std::unique_ptr<RecordingListener> listener = listenInPlaceOf(host);
            ASSERT_TRUE(listener) << c.name;
            eventuallyWithin(kGiveUpWait, [&] { return !listener->times().empty(); });
            ASSERT_FALSE(listener->times().empty()) << c.name << ": no reconnect attempt";
            ASSERT_TRUE(xdotool({"key", c.keys})) << c.name;
            EXPECT_TRUE(eventually([&] { return log.count("Quit event received") == 1; })) << c.name;
            attempts = listener->times().size();
        });
        if (HasFailure()) {
            fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
        }
        EXPECT_EQ(log.count("Reconnect ended by the user"), 1) << c.name;
        // The keys came within the first back-off wait of a second.
        EXPECT_LE(attempts, 2u) << c.name;
        EXPECT_TRUE(errors().isEmpty()) << c.name << ": " << qPrintable(errors().join('\n'));
    }
}

// A host that takes connections and never answers: the resume request of
// each attempt would wait for its own time-out of two minutes. The attempts
// end with the window all the same, and the user's quit ends one at once.
TEST_F(StreamReconnectTest, HostThatStopsAnsweringHoldsNoAttemptPastTheWindow)
{
    const struct {
        const char* name;
        bool userQuits;
    } cases[] = {
        {"window runs out", false},
        {"user quits during the request", true},
    };
    for (const auto& c : cases) {
        m_FastClock = !c.userQuits;
        m_Errors.clear();
        SdlLogCapture log;
        std::chrono::steady_clock::duration quitTook{};
        runStream([&](TestHostProcess& host) {
            const QString window = waitForPicture(host);
            ASSERT_FALSE(window.isEmpty()) << c.name;
            ASSERT_TRUE(focusWindow(window)) << c.name;
            const std::unique_ptr<RecordingListener> listener = listenInPlaceOf(host, true);
            ASSERT_TRUE(listener) << c.name;
            const auto end = std::chrono::steady_clock::now() + kGiveUpWait;
            eventuallyWithin(kGiveUpWait, [&] { return !listener->times().empty(); });
            ASSERT_FALSE(listener->times().empty()) << c.name << ": no reconnect attempt";
            if (c.userQuits) {
                const auto pressed = std::chrono::steady_clock::now();
                ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+q"})) << c.name;
                EXPECT_TRUE(eventually([&] { return log.count("Quit event received") == 1; })) << c.name;
                quitTook = std::chrono::steady_clock::now() - pressed;
                return;
            }
            eventuallyWithin(end - std::chrono::steady_clock::now(),
                             [&] { return log.count("Quit event received") > 0; });
            EXPECT_EQ(log.count("Quit event received"), 1) << c.name;
        });
        if (HasFailure()) {
            fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
        }
        if (c.userQuits) {
            EXPECT_EQ(log.count("Reconnect ended by the user"), 1) << c.name;
            // Far below the request's own time-out.
            EXPECT_LT(quitTook, std::chrono::seconds(10)) << c.name;
            EXPECT_TRUE(errors().isEmpty()) << c.name << ": " << qPrintable(errors().join('\n'));
            continue;
        }
        // On the fast clock: two seconds of real time past the window are
        // 8000 ms here, while one held request would be 480000.
        const QRegularExpression gaveUp(QStringLiteral("Reconnecting gave up after (\\d+) ms"));
        qint64 elapsed = -1;
        for (const QString& line : log.lines()) {
            const QRegularExpressionMatch match = gaveUp.match(line);
            if (match.hasMatch()) {
                elapsed = match.captured(1).toLongLong();
            }
        }
        EXPECT_GE(elapsed, 60000) << c.name;
        EXPECT_LT(elapsed, 68000) << c.name;
        ASSERT_EQ(errors().size(), 1) << c.name << ": " << qPrintable(errors().join('\n'));
    }
}

TEST_F(StreamReconnectTest, FatalTerminationsEndTheStreamWithTheirText)
{
    const struct {
        const char* name;
        qint64 reason;
        const char* text;
    } cases[] = {
        {"protected content", 0x800E9302, "Make sure you don't have any DRM-protected content open"},
        {"host encoder", 0x800E9403, "The host PC reported a fatal video encoding error."},
    };
    for (const auto& c : cases) {
        SdlLogCapture log;
        m_Errors.clear();
        int resumes = -1;
        runStream([&](TestHostProcess& host) {
            ASSERT_FALSE(waitForPicture(host).isEmpty()) << c.name;
            ASSERT_TRUE(host.cue({{"kind", "termination"}, {"reason", c.reason}, {"long_form", true}})) << c.name;
            EXPECT_TRUE(eventually([&] { return log.count("Quit event received") == 1; })) << c.name;
            resumes = host.answered("/resume");
        });
        EXPECT_EQ(resumes, 0) << c.name;
        EXPECT_EQ(log.count("attempting to reconnect"), 0) << c.name;
        ASSERT_EQ(errors().size(), 1) << c.name;
        EXPECT_TRUE(errors()[0].contains(QLatin1String(c.text))) << c.name << ": " << qPrintable(errors()[0]);
    }
}

} // namespace
