// Whole streams in a window for the session loop's tests: the session driven
// the way the stream page drives it (initialize, start, wait for
// readyForDeletion) against the local test host's streaming side, on an X
// display of the case's own. The stream loop holds the main thread for the
// whole stream, so everything a test does meanwhile runs on a driver thread,
// which also owns the test host: typing and clicking with xdotool, grabbing
// the window with ffmpeg, reading the host's log of decoded input.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmttest.h"
#include "overlay/overlaytoast.h"
#include "scopedenvironment.h"
#include "sdllogcapture.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/base/sessionresults.h"
#include "streaming/features/overlaymenu/sessionoverlaymenu.h"
#include "streaming/session/session.h"
#include "streamingprefs.h"
#include "xwindows.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

namespace streamloop {

using SP = StreamingPreferences;

constexpr int kStreamWidth = 1280;
constexpr int kStreamHeight = 720;
// How long the driver waits for what it waits for (a picture, a window, an
// event at the host, a program's end). Reached only when something is wrong:
// on two cores shared with other work a picture took over 30 s to come.
constexpr std::chrono::seconds kDriverWait{120};
// How often a wait looks again at a condition nothing announces. The driver
// sleeps in between instead of spinning: a spinning waiter takes a core from
// the stream it waits for.
constexpr std::chrono::milliseconds kPollInterval{10};

// Virtual keys as the host decodes them (with the client's 0x8000 bit).
inline constexpr int kVkA = 0x8041;
constexpr int kVkB = 0x8042;
constexpr int kVkM = 0x804D;
constexpr int kVkO = 0x804F;
constexpr int kVkR = 0x8052;
constexpr int kVkEscape = 0x801B;

// Output of a program run to its end; nullopt when it failed.
inline std::optional<QString> runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(int(std::chrono::milliseconds(kDriverWait).count())) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAll());
}

inline bool xdotool(const QStringList& arguments)
{
    return runProgram(QStringLiteral("xdotool"), arguments).has_value();
}

// Repeats a check until it holds or the bound is over.
inline bool eventuallyWithin(std::chrono::steady_clock::duration bound, const std::function<bool()>& check)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!check()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// Repeats a check until it holds or the driver's wait is over.
inline bool eventually(const std::function<bool()>& check)
{
    return eventuallyWithin(kDriverWait, check);
}

inline bool waitForHostEvent(TestHostProcess& host, const std::function<bool(const QJsonObject&)>& match);

// Waits until a condition over the host's whole log holds (a count, an order
// of events). It is checked again each time more of the log has been read,
// not once for every event: a long stream logs thousands of events, and a
// whole-log check per event made each wait quadratic.
inline bool waitForHostLog(TestHostProcess& host, const std::function<bool()>& holds);

// The X window of the stream, found by its title once the first decoder
// asked the host for a key frame: SDL makes the X window anew when the first
// renderer needs other visuals.
inline QString findStreamWindow(TestHostProcess& host)
{
    if (!waitForHostEvent(host, [](const QJsonObject& event) {
            return event.value("event").toString() == QLatin1String("key_frame_requested");
        })) {
        return QString();
    }
    QString id;
    eventually([&] {
        id = XWindows::viewableWindow(QStringLiteral(".* - Corvantis"));
        return !id.isEmpty();
    });
    return id;
}

// Gives the window the keyboard focus; false when it does not get it.
inline bool focusWindow(const QString& window)
{
    return eventually([&] { return XWindows::focus(window); });
}

// The window's client area on screen.
inline QRect windowArea(const QString& window)
{
    const QString info = runProgram(QStringLiteral("xwininfo"), {"-id", window}).value_or(QString());
    const auto field = [&](const char* name) {
        return QRegularExpression(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// xdotool's coordinates of the centre of a row of the overlay menu opened at
// the top edge of the stream area without an anchor: 36 px of header and
// inset, 38 px rows.
inline QStringList menuRowCentre(const QRect& area, int row)
{
    return QStringList{QString::number(area.x() + area.width() / 2), QString::number(area.y() + 36 + 38 * row + 19)};
}

// ffmpeg's PSNR of the window's content against the picture, in dB; 0 when
// it could not be measured.
inline double pictureScore(const QString& windowId, const QString& picture)
{
    const auto geometry = runProgram(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", windowId});
    if (!geometry) {
        return 0;
    }
    const QRegularExpressionMatch x = QRegularExpression("X=(\\d+)").match(*geometry);
    const QRegularExpressionMatch y = QRegularExpression("Y=(\\d+)").match(*geometry);
    const QString grab = QStringLiteral("%1+%2,%3").arg(qEnvironmentVariable("DISPLAY"), x.captured(1), y.captured(1));
    const auto report = runProgram(QStringLiteral("ffmpeg"),
                                   {"-nostdin", "-hide_banner", "-f", "x11grab", "-video_size",
                                    QStringLiteral("%1x%2").arg(kStreamWidth).arg(kStreamHeight), "-i", grab, "-i",
                                    picture, "-frames:v", "1", "-lavfi",
                                    "[0:v]format=rgb24[a];[1:v]format=rgb24[b];[a][b]psnr", "-f", "null", "-"});
    if (!report) {
        return 0;
    }
    const QRegularExpressionMatch average = QRegularExpression("average:([0-9.]+|inf)").match(*report);
    if (!average.hasMatch()) {
        return 0;
    }
    return average.captured(1) == QLatin1String("inf") ? 100 : average.captured(1).toDouble();
}

// The mean difference per colour channel (0..255) between a grab of the
// stream's area and the host's picture over a region of both; 255 when the
// region is not within both.
inline double regionDifference(const QImage& shot, const QImage& picture, const QRect& region)
{
    if (region.isEmpty() || !shot.rect().contains(region) || !picture.rect().contains(region)) {
        return 255;
    }
    double sum = 0;
    for (int y = region.top(); y <= region.bottom(); y++) {
        for (int x = region.left(); x <= region.right(); x++) {
            const QRgb a = shot.pixel(x, y);
            const QRgb b = picture.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * region.width() * region.height());
}

// Whether a picture of the stream's area shows the session's toast at the
// foot of the stream: its panel ends 60 px above the stream's bottom and is
// centred, so on that row its left edge, accent bar and panel follow each
// other.
// The toast's left edge on row y of a picture as wide as the stream (its
// border, accent bar and panel side by side); -1 when no toast shows there.
inline int toastLeftEdge(const QImage& shot, int y)
{
    if (shot.isNull() || y < 0 || y >= shot.height()) {
        return -1;
    }
    for (int left = 0; left + 10 < std::min(shot.width(), kStreamWidth / 2); left++) {
        if (shot.pixelColor(left, y) == QColor(0x2B, 0x30, 0x38) &&
            shot.pixelColor(left + 2, y) == QColor(0x39, 0xC5, 0xBB) &&
            shot.pixelColor(left + 10, y) == QColor(0x17, 0x1A, 0x20)) {
            return left;
        }
    }
    return -1;
}

inline bool pictureShowsToast(const QImage& shot)
{
    return toastLeftEdge(shot, kStreamHeight - 60 - 10) >= 0;
}

// Whether the window's grab shows the session's toast.
inline bool showsToast(const QString& windowId, const QString& path)
{
    XWindows::grab(windowId, path);
    return pictureShowsToast(QImage(path));
}

// The whole display recorded as numbered PNG frames while it lives, for what
// shows too briefly for one grab at a time on a loaded machine (a toast that
// comes before the window is found). Made, read and ended on one thread.
class ScreenRecording
{
public:
    explicit ScreenRecording(const QString& folder, int framesPerSecond = 4) : m_Folder(folder)
    {
        QDir().mkpath(folder);
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Process.start(QStringLiteral("ffmpeg"),
                        {"-hide_banner", "-loglevel", "error", "-y", "-f", "x11grab", "-framerate",
                         QString::number(framesPerSecond), "-i", qEnvironmentVariable("DISPLAY"),
                         QDir(folder).filePath("frame-%05d.png")});
        m_Process.waitForStarted();
    }
    ~ScreenRecording() { stop(); }

    // Ends the recording (ffmpeg's own quit key, so the last frame is whole).
    void stop()
    {
        if (m_Process.state() == QProcess::NotRunning) {
            return;
        }
        m_Process.write("q");
        m_Process.closeWriteChannel();
        if (!m_Process.waitForFinished(int(std::chrono::milliseconds(kDriverWait).count()))) {
            m_Process.kill();
            m_Process.waitForFinished();
        }
    }

    // The frames written so far, oldest first; while recording, without the
    // newest, which may be half written.
    QStringList frames() const
    {
        QStringList names = QDir(m_Folder).entryList({"frame-*.png"}, QDir::Files, QDir::Name);
        if (m_Process.state() != QProcess::NotRunning && !names.isEmpty()) {
            names.removeLast();
        }
        for (QString& name : names) {
            name = QDir(m_Folder).filePath(name);
        }
        return names;
    }

private:
    QString m_Folder;
    QProcess m_Process;
};

// Runs fn on the main thread inside the stream loop, which runs what was
// posted to the session's result queue on each pass; false when it never ran.
inline bool runInStreamLoop(Session& session, const std::function<void()>& fn)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    session.resultQueue()->post([fn, done] {
        fn();
        *done = true;
    });
    return eventually([&] { return done->load(); });
}

// The session's toast as the loop sees it: its text (shown or last shown,
// empty before the first) and the milliseconds until it starts to fade (-1
// when none is shown or fading).
struct ToastSeen {
    QString message;
    int msUntilFade = -1;
};

inline ToastSeen currentToast(Session& session)
{
    auto seen = std::make_shared<ToastSeen>();
    const bool read = runInStreamLoop(session, [seen] {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* toast = qobject_cast<OverlayToast*>(window)) {
                *seen = ToastSeen{toast->message(), toast->msUntilFade()};
            }
        }
    });
    return read ? *seen : ToastSeen{QStringLiteral("(the stream loop did not answer)"), -1};
}

inline QString toastText(Session& session)
{
    return currentToast(session).message;
}

// The input messages the host decoded, oldest first.
inline QList<QJsonObject> hostInputs(TestHostProcess& host)
{
    QList<QJsonObject> inputs;
    for (const QJsonObject& event : host.events()) {
        if (event.value("event").toString() == QLatin1String("input")) {
            inputs << event;
        }
    }
    return inputs;
}

inline bool isKey(const QJsonObject& input, const char* kind, int keyCode)
{
    return input.value("kind").toString() == QLatin1String(kind) && input.value("key_code").toInt() == keyCode;
}

inline int countKeys(const QList<QJsonObject>& inputs, qsizetype from, const char* kind, int keyCode)
{
    int n = 0;
    for (qsizetype i = from; i < inputs.size(); i++) {
        n += isKey(inputs[i], kind, keyCode) ? 1 : 0;
    }
    return n;
}

// Waits until the host logged an event that matches, reading its log as it
// grows (it logs pings meanwhile).
inline bool waitForHostEvent(TestHostProcess& host, const std::function<bool(const QJsonObject&)>& match)
{
    const auto end = std::chrono::steady_clock::now() + kDriverWait;
    qsizetype checked = 0; // the log only grows: each event is looked at once
    for (;;) {
        // A copy: reading the log appends to the host's list.
        const QList<QJsonObject> events = host.events();
        for (; checked < events.size(); checked++) {
            if (match(events[checked])) {
                return true;
            }
        }
        if (std::chrono::steady_clock::now() >= end ||
            host.waitForEvent([](const QJsonObject&) { return true; }).isEmpty()) {
            return false;
        }
    }
}

inline bool waitForHostLog(TestHostProcess& host, const std::function<bool()>& holds)
{
    const auto end = std::chrono::steady_clock::now() + kDriverWait;
    while (!holds()) {
        const qsizetype known = host.events().size();
        while (host.events().size() == known) {
            if (std::chrono::steady_clock::now() >= end ||
                host.waitForEvent([](const QJsonObject&) { return true; }).isEmpty()) {
                return false;
            }
        }
    }
    return true;
}

// The host's answers held so far by "hold" faults.
inline int heldAnswers(TestHostProcess& host)
{
    int held = 0;
    for (const QJsonObject& event : host.events()) {
        held += event.value("event") == QLatin1String("fault") && event.value("kind") == QLatin1String("hold") ? 1 : 0;
    }
    return held;
}

// The same for an input the host decoded after its first `from` inputs.
inline bool waitForInput(TestHostProcess& host, qsizetype from, const std::function<bool(const QJsonObject&)>& match)
{
    return waitForHostLog(host, [&] {
        const QList<QJsonObject> inputs = hostInputs(host);
        for (qsizetype i = from; i < inputs.size(); i++) {
            if (match(inputs[i])) {
                return true;
            }
        }
        return false;
    });
}

inline bool waitForKey(TestHostProcess& host, qsizetype from, const char* kind, int keyCode)
{
    return waitForInput(host, from, [&](const QJsonObject& input) { return isKey(input, kind, keyCode); });
}

inline std::string describe(const QList<QJsonObject>& inputs)
{
    std::string text;
    for (const QJsonObject& input : inputs) {
        text += QJsonDocument(input).toJson(QJsonDocument::Compact).toStdString() + "\n";
    }
    return text;
}

// What a script makes the stream loop throw (posted to the session's result
// queue): runStream catches it where the loop's caller would meet it.
struct StreamLoopFault {
};

// Pushes events into the loop's queue in one step, so that the loop sees
// them back to back.
inline void pushEvents(std::vector<SDL_Event> events)
{
    SDL_PeepEvents(events.data(), int(events.size()), SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

class StreamLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
        resetStreamingPreferences(*SP::get());
        SP* prefs = SP::get();
        prefs->width = kStreamWidth;
        prefs->height = kStreamHeight;
        prefs->fps = 30;
        prefs->windowMode = SP::WM_WINDOWED;
        prefs->videoDecoderSelection = SP::VDS_FORCE_SOFTWARE;
        // Capture from the first decoder on: clicks reach the host at once.
        prefs->absoluteMouseMode = true;
        prefs->enableVsync = false;

        ASSERT_TRUE(m_Dir.isValid());
        m_Picture = m_Dir.filePath("picture.png");
        ASSERT_TRUE(runProgram(
            QStringLiteral("ffmpeg"),
            {"-nostdin", "-hide_banner", "-f", "lavfi", "-i",
             // Mid-grey contrast: the test host encodes limited range
             // whatever range the client asks for, which would cost
             // saturated colours several dB.
             QStringLiteral("testsrc2=size=%1x%2,eq=contrast=0.3:saturation=0.3").arg(kStreamWidth).arg(kStreamHeight),
             "-frames:v", "1", m_Picture}));
    }

    // Runs one stream: the driver thread starts the host, then runs `script`
    // while the stream loop holds the main thread, then `afterEnd` once the
    // session is ready for deletion. The script ends the stream itself; when
    // it returns early the stream is interrupted.
    void runStream(const std::function<void(TestHostProcess&)>& script,
                   const std::function<void(TestHostProcess&)>& afterEnd = {}, QQuickWindow* interfaceWindow = nullptr)
    {
        // What the stream writes under home (the host-files diagnostics log
        // and snapshots) goes to a folder of the stream's own.
        m_HomeVariable.reset();
        m_Home.emplace();
        ASSERT_TRUE(m_Home->isValid());
        m_HomeVariable.emplace("HOME", m_Home->path().toLocal8Bit());

        QSemaphore hostReady, streamStarted, streamEnded;
        std::unique_ptr<NvComputer> record;
        std::atomic<Session*> session{nullptr};
        std::atomic<bool> hostStarted{false};
        NvEndpoint address;
        QSslCertificate cert;
        QString uuid;

        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::atomic<bool> scriptEnded{false};
        std::thread driver([&] {
            TestHostOptions options;
            options.pairedWithUs = true;
            options.streaming = true;
            options.control = m_HostControl;
            options.stateDir = m_HostStateDir;
            QJsonObject stream{{"video_source", m_Picture}, {"video_replay_frames", 10}, {"send_audio", false}};
            for (auto it = m_StreamAdditions.begin(); it != m_StreamAdditions.end(); ++it) {
                stream.insert(it.key(), it.value());
            }
            options.scenario = m_ScenarioAdditions;
            options.scenario.insert("rtsp_port", 0);
            options.scenario.insert("stream", stream);
            TestHostProcess host(options);
            hostStarted = host.started();
            address = host.address();
            cert = host.cert();
            uuid = host.uuid();
            hostReady.release();
            if (!hostStarted) {
                return;
            }
            streamStarted.acquire();
            if (session != nullptr) {
                script(host);
                // Whatever the script did, the stream ends.
                if (!finished->load()) {
                    session.load()->interrupt();
                }
            }
            scriptEnded = true;
            streamEnded.acquire();
            if (afterEnd) {
                afterEnd(host);
            }
        });

        hostReady.acquire();
        if (hostStarted) {
            NvHTTP http(address, 0, cert, true, nullptr, uuid);
            record = std::make_unique<NvComputer>(http, http.fetchServerInfo(NvHTTP::Error));
        }
        std::unique_ptr<Session> owned;
        if (record != nullptr && record->pairState == NvComputer::PairStatus::Paired) {
            owned = std::make_unique<Session>(record.get(), makeApp(1, QStringLiteral("Desktop")), SP::get());
            QObject::connect(
                owned.get(), &Session::readyForDeletion, owned.get(), [finished] { *finished = true; },
                Qt::DirectConnection);
            if (m_Prepare) {
                m_Prepare(*owned);
            }
            if (owned->initialize(interfaceWindow)) {
                owned->start();
                session = owned.get();
            }
        }
        streamStarted.release();
        if (session != nullptr) {
            // The stream loop runs inside this wait and holds the thread for
            // as long as the script runs, whose waits have bounds of their
            // own; the time-out for the stream's end counts from the script's.
            try {
                waitFor([&] { return finished->load() || scriptEnded.load(); }, std::numeric_limits<int>::max());
            }
            catch (const StreamLoopFault&) {
                // It left the loop as it would leave the application's event
                // loop; the clean-up the loop would have started runs here.
                if (m_OnLoopThrew) {
                    m_OnLoopThrew();
                }
                owned->runDeferredCleanup();
                owned->finishDeferredCleanup();
                m_LoopThrew = true;
            }
            EXPECT_TRUE(waitFor([&] { return finished->load(); }, 120000));
        }
        streamEnded.release();
        driver.join();
        ASSERT_TRUE(hostStarted);
        ASSERT_NE(session.load(), nullptr) << "the session did not start";
    }

    QTemporaryDir m_Dir;
    QString m_Picture;
    bool m_HostControl = false;              // the script may cue host messages
    QString m_HostStateDir;                  // the host's state folder (its identity); empty: one of its own
    std::function<void(Session&)> m_Prepare; // runs on the session before it starts
    // Members of the host's scenario beside the stream ("json_api" answers
    // by path, request "faults"), and members of its "stream" settings
    // ("faults" of the stream's datagrams, ...), which replace the driver's own.
    QJsonObject m_ScenarioAdditions;
    QJsonObject m_StreamAdditions;
    // Runs on the main thread when a StreamLoopFault left the loop, before
    // the clean-up; m_LoopThrew is set once that clean-up is done.
    std::function<void()> m_OnLoopThrew;
    std::atomic<bool> m_LoopThrew{false};
    // HOME during the last stream, kept until the next one or the case's end.
    std::optional<QTemporaryDir> m_Home;
    std::optional<ScopedEnvironment> m_HomeVariable;
    ScopedEnvironment m_Audio{"SDL_AUDIODRIVER", "dummy"};
    ScopedEnvironment m_LocalOnly{"CORVANTIS_LOCAL_ONLY", "1"};
};

} // namespace streamloop
