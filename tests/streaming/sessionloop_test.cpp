// Whole streams in a window from the local test host: the picture, keys and
// clicks at the host, the quit combination and the routing of keys and
// window events, each case on a display of its own.
#include "streaming/features/hostfiles/sessionhostfiles.h"
#include "streamloopdriver.h"

namespace {

using namespace streamloop;

// The AddressSanitizer build runs the same cases under a suite name of its own.
#ifdef STREAM_LOOP_SUITE
using STREAM_LOOP_SUITE = StreamLoopTest;
#define StreamLoopTest STREAM_LOOP_SUITE
#endif

// Typing and clicking need the window's timing; under the sanitizer's
// slowdown xdotool outruns the focus, so only the plain build types.
#ifndef STREAM_LOOP_SUITE
// The host-files probe once the stream is up: the test host's capability
// answer makes the Host Files row "Ready", and the diagnostics log under the
// home folder holds the probe's steps and the clean-up at the end, with the
// host's uuid and the session's host-files id.
TEST_F(StreamLoopTest, HostFilesAreProbedAtConnectionAndCleanedUpAtTheEnd)
{
    m_ScenarioAdditions[QStringLiteral("json_api")] = QJsonObject{
        {"api/v1/file-mapping/capability",
         QJsonObject{
             {"status", 200},
             {"body",
              QJsonObject{
                  {"ok", true}, {"enabled", true}, {"listening", true}, {"port", 4000}, {"session_token", "t-1"}}}}}};
    QString sessionId;
    m_Prepare = [&](Session& session) { sessionId = session.hostFiles()->sessionId(); };
    SdlLogCapture log;
    QStringList lines;
    QString uuid;
    runStream(
        [&](TestHostProcess&) {
            EXPECT_TRUE(eventually([&] {
                return log.contains("File mapping UX probe: state=3 detail=Ready message=Host files are ready. "
                                    "Shared folders are read-only in this session.");
            }));
        },
        [&](TestHostProcess& host) {
            uuid = host.uuid();
            QFile file(m_Home->filePath("Corvantis Host Files/Corvantis File Mapping Diagnostics.log"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
                // Without the time stamp.
                lines << line.section(' ', 1);
            }
        });
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(
        lines[0],
        QStringLiteral("event=ux_probe.request host=%1 session=%2 detail=current_state=unknown").arg(uuid, sessionId));
    EXPECT_EQ(lines[1], QStringLiteral("event=ux_probe.start host=%1 session= detail=timeout_ms=2500").arg(uuid));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("event=ux_probe.result host=%1 session= detail=ok=true "
                                                   "enabled=true listening=true port=4000 token=present detail=Ready")
                                        .arg(uuid)));
    EXPECT_EQ(lines[3],
              QStringLiteral("event=mount.cleanup host=%1 session=%2 detail=mount_path=").arg(uuid, sessionId));
}

TEST_F(StreamLoopTest, StreamsThePictureTakesKeysAndClicksAndQuitsOnTheCombination)
{
    SdlLogCapture log;
    double score = 0;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty()) << "no stream window";
        EXPECT_TRUE(eventually([&] { return (score = pictureScore(window, m_Picture)) > 30; }))
            << "PSNR of the window against the picture: " << score;

        ASSERT_TRUE(focusWindow(window));
        qsizetype from = hostInputs(host).size();
        ASSERT_TRUE(xdotool({"key", "a"}));
        EXPECT_TRUE(waitForKey(host, from, "key_up", kVkA)) << describe(hostInputs(host));
        EXPECT_EQ(countKeys(hostInputs(host), from, "key_down", kVkA), 1);

        from = hostInputs(host).size();
        ASSERT_TRUE(xdotool({"mousemove", "--window", window, "200", "150", "click", "3"}));
        EXPECT_TRUE(waitForInput(host, from, [](const QJsonObject& input) {
            return input.value("kind") == QLatin1String("mouse_release") && input.value("button").toInt() == 3;
        })) << describe(hostInputs(host).mid(from));

        // B stays held while the combination ends the stream.
        from = hostInputs(host).size();
        ASSERT_TRUE(xdotool({"keydown", "b"}));
        EXPECT_TRUE(waitForKey(host, from, "key_down", kVkB));
        ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+q"}));
        EXPECT_TRUE(waitForKey(host, from, "key_up", kVkB)) << describe(hostInputs(host));
        xdotool({"keyup", "b"});
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    EXPECT_EQ(log.count("Detected quit key combo"), 1);
    EXPECT_EQ(log.count("Quit event received"), 1);
    EXPECT_EQ(Session::activeSession(), nullptr);
    EXPECT_EQ(Session::sessionSemaphore.available(), 1);
}

#endif

TEST_F(StreamLoopTest, QuitAppAfterSendsTheCancelRequestAfterTheCombination)
{
    SP::get()->quitAppAfter = true;
    std::atomic<bool> quitStarting{false};
    m_Prepare = [&](Session& session) {
        QObject::connect(
            &session, &Session::quitStarting, &session, [&] { quitStarting = true; }, Qt::DirectConnection);
    };
    int cancels = -1;
    runStream(
        [&](TestHostProcess& host) {
            const QString window = findStreamWindow(host);
            ASSERT_FALSE(window.isEmpty());
            ASSERT_TRUE(focusWindow(window));
            ASSERT_TRUE(xdotool({"key", "ctrl+alt+shift+q"}));
            // The interrupt after the script only ends a stream that is still on.
        },
        [&](TestHostProcess& host) {
            // A stream that ended with a termination error (no video within
            // the core's first-packet limit on a loaded machine) asks for no
            // quit, and the host's log would never show one.
            ASSERT_TRUE(quitStarting.load()) << "the stream ended with an error before the combination";
            host.waitForResponses("/cancel", 1);
            cancels = host.answered("/cancel");
        });
    EXPECT_EQ(cancels, 1);
}

#ifndef STREAM_LOOP_SUITE
// Key events each pushed on the stream window or typed, followed by a marker
// key; the host's log between the two shows what passed.
TEST_F(StreamLoopTest, KeysAreRoutedBetweenTheMenuTheLoopAndTheHost)
{
    struct Case {
        const char* name;
        std::function<void(const QString& window)> act;
        int keyCode;
        int downs; // expected at the host
        int ups;
    };
    auto repeatedKey = [](SDL_Scancode scancode) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = 1;
        event.key.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        return event;
    };
    // The overlay combination opens the menu, which keeps Escape: it comes last.
    const Case cases[] = {
        {"Escape without a menu",
         [](const QString&) {
             xdotool({"key", "Escape"});
         },
         kVkEscape, 1, 1},
        {"repeated key-down dropped", [&](const QString&) { pushEvents({repeatedKey(SDL_SCANCODE_R)}); }, kVkR, 0, 0},
        {"overlay combination: press kept, release passed",
         [](const QString&) {
             xdotool({"key", "ctrl+alt+shift+o"});
         },
         kVkO, 0, 1},
        {"Escape while the menu shows",
         [](const QString&) {
             xdotool({"key", "Escape"});
         },
         kVkEscape, 0, 0},
    };
    std::vector<std::string> failures;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(focusWindow(window));
        for (const Case& c : cases) {
            const qsizetype from = hostInputs(host).size();
            c.act(window);
            xdotool({"key", "m"});
            if (!waitForKey(host, from, "key_up", kVkM)) {
                failures.push_back(std::string(c.name) + ": the marker never arrived");
                continue;
            }
            const QList<QJsonObject> inputs = hostInputs(host);
            const int downs = countKeys(inputs, from, "key_down", c.keyCode);
            const int ups = countKeys(inputs, from, "key_up", c.keyCode);
            if (downs != c.downs || ups != c.ups) {
                failures.push_back(std::string(c.name) + ": " + std::to_string(downs) + " down, " +
                                   std::to_string(ups) + " up\n" + describe(inputs.mid(from)));
            }
        }
    });
    for (const std::string& failure : failures) {
        ADD_FAILURE() << failure;
    }
}

#endif

TEST_F(StreamLoopTest, SizeChangeDuringAFlushIsDroppedAndAFastStreamRunsWithoutVsync)
{
    // Xvfb's display counts as 60 Hz.
    SP::get()->fps = 120;
    SP::get()->enableVsync = true;
    SdlLogCapture log;
    runStream([&](TestHostProcess& host) {
        ASSERT_FALSE(findStreamWindow(host).isEmpty());
        ASSERT_TRUE(eventually([&] { return log.count("Recreating renderer for window event: 1") == 1; }));
        // That line comes before the first renderer is built, and building it
        // discards the resets already queued: a reset pushed before its
        // V-sync choice would be swallowed and the size change handled
        // outside any flush.
        ASSERT_TRUE(eventually([&] { return log.count("Disabling V-sync because refresh rate limit exceeded") == 1; }));

        SDL_Event reset{};
        reset.type = SDL_RENDER_DEVICE_RESET;
        SDL_Event resize{};
        resize.type = SDL_WINDOWEVENT;
        resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        resize.window.data1 = 1000;
        resize.window.data2 = 600;
        pushEvents({reset, resize});
        EXPECT_TRUE(eventually([&] { return log.contains("Dropping window event during flush: 6 (1000 600)"); }));
    });
    EXPECT_EQ(log.count("Recreating renderer by internal request: 8193"), 1);
    EXPECT_EQ(log.count("Disabling V-sync because refresh rate limit exceeded"), 2);
    EXPECT_EQ(log.count("Recreating renderer for window event"), 1);
}

} // namespace
