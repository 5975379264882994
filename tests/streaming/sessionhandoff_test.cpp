// The session's hand-offs from the core's threads to the main thread, with
// threads of the test in the core's place calling the listener table while
// the main thread does the loop's part: host cursors under the cursor lock,
// clipboard frames under the clipboard feature's lock while the client is
// released, controller feedback through SDL's queue, the connection-quality
// notice and the HDR switch; and the host-files probe that the connection
// thread asks for while the main thread handles Host Files clicks. Built
// twice: plainly and under ThreadSanitizer.
#include "fixturehost.h"
#include "hostfilesfeaturefixture.h"
#include "hostmgmttest.h"
#include "recordingclipboardclient.h"
#include "scopedenvironment.h"
#include "streamingprefs.h"

#include "bridging/filemapping/hostfilestasks.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/base/sessionresults.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/features/hostfiles/sessionhostfiles.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/session.h"
#include "streaming/session/sessioncallbacks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifndef SESSION_HANDOFF_SUITE
#error "SESSION_HANDOFF_SUITE names the suite of this build"
#endif

namespace {

constexpr int kRounds = 300;

TEST(SESSION_HANDOFF_SUITE, CoreThreadsHandOverToTheLoop)
{
    ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    resetStreamingPreferences(*StreamingPreferences::get());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // A host with no address: the connection start fails at once. The
    // session stays the active one until its loop and clean-up run, which
    // wait for Qt's event loop at the end of the test.
    NvComputer host;
    Session session(&host, NvApp(), StreamingPreferences::get());
    std::atomic<bool> done{false};
    QObject::connect(
        &session, &Session::readyForDeletion, &session, [&] { done = true; }, Qt::DirectConnection);
    session.start();
    ASSERT_EQ(Session::activeSession(), &session);

    std::mutex framesLock;
    std::vector<std::string> frames;
    session.clipboard()->attachClient(std::make_unique<RecordingClipboardClient>(&framesLock, &frames));

    const CONNECTION_LISTENER_CALLBACKS& core = SessionCallbacks::listener();
    std::atomic<int> running{3};
    // The control receive thread: cursors and clipboard frames.
    std::thread receive([&] {
        const uint8_t image[16] = {};
        for (int i = 1; i <= kRounds; i++) {
            HOST_CURSOR_UPDATE update{};
            update.flags = CURSOR_HAS_IMAGE | CURSOR_VISIBLE;
            update.cursorId = static_cast<uint32_t>(i);
            update.width = 2;
            update.height = 2;
            update.image = image;
            update.imageSize = sizeof(image);
            core.remoteCursorUpdate(&update);
            const std::string frame = std::to_string(i);
            core.hostClipboardData(frame.data(), static_cast<int>(frame.size()));
        }
        running--;
    });
    // The control callback thread: controller feedback.
    std::thread callback([&] {
        uint8_t left[10] = {1}, right[10] = {2};
        for (int i = 0; i < kRounds; i++) {
            core.rumble(static_cast<uint16_t>(i % 4), 100, 200);
            core.setControllerLed(0, 1, 2, 3);
            core.setAdaptiveTriggers(0, 0x0C, 1, 2, left, right);
        }
        running--;
    });
    // The core's other reports.
    std::thread status([&] {
        for (int i = 0; i < kRounds; i++) {
            core.connectionStatusUpdate(i % 2 == 0 ? CONN_STATUS_POOR : CONN_STATUS_OKAY);
            core.setHdrMode(i % 2 == 0, nullptr);
        }
        running--;
    });

    // The loop's part, until every thread is through and the queue is empty;
    // the clipboard client goes away halfway.
    int cursorEvents = 0;
    int feedbackEvents = 0;
    uint32_t lastCursor = 0;
    bool released = false;
    size_t framesAtRelease = 0;
    for (;;) {
        const bool threadsDone = running == 0;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type != SDL_USEREVENT) {
                continue;
            }
            if (event.user.code == static_cast<Sint32>(StreamUserEvent::RemoteCursorChanged)) {
                cursorEvents++;
                if (const auto update = session.remoteCursor().take()) {
                    EXPECT_GT(update->shapeId, lastCursor);
                    lastCursor = update->shapeId;
                }
            }
            else {
                feedbackEvents++;
                session.handleUserEvent(event.user); // frees the trigger blocks
            }
        }
        if (!released && lastCursor >= kRounds / 2) {
            session.clipboard()->releaseClient();
            released = true;
            std::lock_guard<std::mutex> guard(framesLock);
            framesAtRelease = frames.size();
        }
        // SDL_PollEvent stops at the mark that the wait below (or the poll
        // cycle's start) left at the end of the queue; events the threads
        // pushed after it are still queued for the next round.
        if (threadsDone && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) == 0) {
            break;
        }
        SDL_WaitEventTimeout(nullptr, 10);
    }
    receive.join();
    callback.join();
    status.join();

    EXPECT_EQ(lastCursor, static_cast<uint32_t>(kRounds));
    EXPECT_GE(cursorEvents, 1);
    EXPECT_EQ(session.remoteCursor().take(), nullptr);
    EXPECT_EQ(feedbackEvents, 3 * kRounds);
    {
        // Frames arrive in order, and none after the release.
        std::lock_guard<std::mutex> guard(framesLock);
        ASSERT_TRUE(released);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.size(), framesAtRelease);
        for (size_t i = 0; i < frames.size(); i++) {
            EXPECT_EQ(frames[i], std::to_string(i + 1));
        }
    }

    EXPECT_TRUE(waitFor([&] { return done.load(); }));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A reconnect asks for the host-files probe from the connection thread while
// the main thread handles Host Files actions and runs the loop's host-files
// step. The request is a flag the loop takes: the probe starts, and the
// host-files state changes, on the main thread only; the probes' outcomes
// come back through the result queue the loop drains. The probes
// ask an in-process host that shares nothing, under an identity made in
// this process (the ThreadSanitizer run starts no programs) that the host
// record pins.
TEST(SESSION_HANDOFF_SUITE, HostFilesProbeRequestDuringActions)
{
    QTemporaryDir home;
    ScopedEnvironment homeVariable("HOME", home.path().toLocal8Bit());
    HostFilesFeatureFixture fixture(home.path(), [](const QByteArray&) {
        return FixtureResponse{200, R"({"ok":true,"enabled":false})"};
    });
    SessionHostFiles& hostFiles = *fixture.hostFiles;
    const auto loopStep = [&] { fixture.loopStep(); };

    // The connection thread asks for a probe once, as the first connection
    // does, and again, as a reconnect would, right after each click that
    // probes again, so that its request meets the main thread's work.
    std::atomic<int> retryClicks{0};
    std::atomic<bool> requesting{true};
    std::thread connection([&] {
        hostFiles.onConnectionStarted();
        int answered = 0;
        while (requesting.load()) {
            const int clicks = retryClicks.load();
            if (clicks != answered) {
                answered = clicks;
                hostFiles.onConnectionStarted();
            }
            else {
                std::this_thread::yield();
            }
        }
    });
    // A click in each state the row passes through: before the first probe,
    // while it checks, and on its outcome, where the click probes again.
    const auto outcome = [&] {
        return waitFor([&] {
            loopStep();
            return hostFiles.state() == FileMappingUx::Unavailable;
        });
    };
    int actions = 0;
    hostFiles.handleAction();
    actions++;
    loopStep();
    for (int retries = 1; retries <= 3; retries++) {
        hostFiles.handleAction();
        actions++;
        EXPECT_TRUE(outcome()) << "retry " << retries;
        hostFiles.handleAction();
        actions++;
        retryClicks = retries;
    }
    requesting = false;
    connection.join();

    // Every probe started comes to its outcome; the last one sets the row.
    QFile log(home.filePath(QStringLiteral("Corvantis Host Files/Corvantis File Mapping Diagnostics.log")));
    QByteArray lines;
    const auto count = [&](const char* event) {
        return lines.count(QByteArray("event=") + event + " host=host-uuid ");
    };
    EXPECT_TRUE(waitFor([&] {
        loopStep();
        if (!log.open(QIODevice::ReadOnly)) {
            return false;
        }
        lines = log.readAll();
        log.close();
        return count("ux_probe.result") == count("ux_probe.request") && hostFiles.state() == FileMappingUx::Unavailable;
    }));
    EXPECT_EQ(hostFiles.statusText(), QStringLiteral("Not shared"));
    EXPECT_EQ(count("overlay.click_host_files"), actions);
    EXPECT_GE(lines.count("event=ux_probe.request host=host-uuid session=" + hostFiles.sessionId().toUtf8() +
                          " detail=current_state=unavailable"),
              3);
    EXPECT_EQ(count("ux_probe.start"), count("ux_probe.request"));
}

} // namespace
