// The chrome object with a recording driver in place of the system: what
// is posted and logged, when, and how maximised-state changes are published.
#include "desktop/windowswindowchrome.h"

#include "logcapture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Everything the driver callbacks see or record; the tests set its fields to steer the chrome and
// read them back to check what it did.
struct Recorder {
    std::vector<unsigned> posted;
    int takenHandles = 0;
    int framesApplied = 0;
    bool maximized = false;
    unsigned long postError = 0;
};

// Points at the running test's recorder only between SetUp and TearDown; the driver lambdas reach
// it through this pointer because they capture nothing.
Recorder* recorder = nullptr;

// Stands in for the system calls: taking the handle counts and returns a fixed handle, applying
// the frame counts, the maximised query and the report both read recorder->maximized, and posting
// a command records it.
const WindowChromeDriver recordingDriver{
    false,
    [](QWindow*) -> std::uintptr_t {
        recorder->takenHandles++;
        return 42;
    },
    [](std::uintptr_t) { recorder->framesApplied++; },
    [](std::uintptr_t, QWindow*) { return recorder->maximized; },
    [](std::uintptr_t, QWindow*, unsigned command) {
        recorder->posted.push_back(command);
        // The post returns the recorder's error, zero by default; a non-zero value makes the
        // chrome treat the post as failed.
        return recorder->postError;
    },
    [](std::uintptr_t, QWindow*, WindowChrome::WindowActionReport& report) {
        // Fills only two report fields, so the logged lines can be checked for nativeMaximized=1
        // and monitor=DISPLAY1.
        report.nativeMaximized = recorder->maximized;
        report.monitorName = "DISPLAY1";
    },
    nullptr,
    nullptr,
};

class WindowChromeObject : public ::testing::Test
{
protected:
    // TearDown clears the pointer again, because m_Recorder goes away with the fixture.
    void SetUp() override { recorder = &m_Recorder; }
    void TearDown() override { recorder = nullptr; }

    Recorder m_Recorder;
    QWindow m_Window;
    LogCapture m_Log;
};

} // namespace

TEST_F(WindowChromeObject, InertBeforeActivate)
{
    WindowsWindowChrome chrome(recordingDriver);
    // Without a window, activate takes no handle; the later setWindow alone does not take one
    // either, so isMaximized stays false and no command is posted or logged.
    chrome.activate(); // no window yet
    EXPECT_EQ(m_Recorder.takenHandles, 0);
    chrome.setWindow(&m_Window);
    m_Recorder.maximized = true;
    EXPECT_FALSE(chrome.isMaximized());
    chrome.minimize();
    chrome.toggleMaximized();
    chrome.close();
    EXPECT_TRUE(m_Recorder.posted.empty());
    EXPECT_TRUE(m_Log.lines().isEmpty()) << m_Log.lines().join('\n').toStdString();
}

TEST_F(WindowChromeObject, CommandsPostTheSystemCommandsAndLogBeforeAndAfter)
{
    WindowsWindowChrome chrome(recordingDriver);
    chrome.setWindow(&m_Window);
    chrome.activate();
    chrome.activate();
    // The frame styles are applied on each activate call, so two calls give a count of 2.
    EXPECT_EQ(m_Recorder.framesApplied, 2) << "styles again on every activate";

    // For toggleMaximized the recorder's maximised state picks the command: false posts the
    // maximise command, true the restore one.
    struct {
        bool maximized;
        void (WindowsWindowChrome::*call)();
        unsigned command;
        const char* action;
    } const cases[] = {
        {false, &WindowsWindowChrome::minimize, 0xF020, "minimize"},
        {false, &WindowsWindowChrome::toggleMaximized, 0xF030, "maximize"},
        {true, &WindowsWindowChrome::toggleMaximized, 0xF120, "restore"},
        {true, &WindowsWindowChrome::close, 0xF060, "close"},
    };
    for (const auto& c : cases) {
        m_Recorder.maximized = c.maximized;
        m_Recorder.posted.clear();
        const QString before = QStringLiteral("Window action=%1 phase=button-before").arg(c.action);
        const QString after = QStringLiteral("Window action=%1 phase=button-after").arg(c.action);
        QElapsedTimer clock;
        clock.start();
        (chrome.*c.call)();
        ASSERT_EQ(m_Recorder.posted, std::vector<unsigned>{c.command}) << c.action;
        EXPECT_EQ(m_Log.count(before), 1) << c.action;
        // The button-before line is logged at once and the button-after line only later from the
        // event loop, so right after the call only the first is there.
        EXPECT_EQ(m_Log.count(after), 0) << c.action;
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Log.count(after) == 1; }, 5000)) << c.action;
        // qWaitFor runs the event loop for up to 5000 ms; at least 100 ms must pass before the
        // after-line shows up.
        EXPECT_GE(clock.elapsed(), 100) << c.action;
    }
    EXPECT_TRUE(m_Log.contains(QStringLiteral("nativeMaximized=1")));
    EXPECT_TRUE(m_Log.contains(QStringLiteral("monitor=DISPLAY1 ")));
}

TEST_F(WindowChromeObject, FailedPostIsAWarningWithoutFollowUp)
{
    WindowsWindowChrome chrome(recordingDriver);
    chrome.setWindow(&m_Window);
    chrome.activate();
    m_Recorder.postError = 5;
    chrome.close();
    // A non-zero post result gives exactly one warning naming the action in quotes with the error
    // code 5 after it.
    EXPECT_EQ(m_Log.messages(QtWarningMsg),
              QStringList{QStringLiteral("Failed to post native window command \"close\" 5")});
    // A later command's follow-up comes after the failed one's would have.
    m_Recorder.postError = 0;
    chrome.minimize();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_Log.contains(QStringLiteral("action=minimize phase=button-after")); }, 5000));
    // Minimize's after-line has arrived and close's still has not, so the failed post scheduled no
    // follow-up of its own.
    EXPECT_EQ(m_Log.count(QStringLiteral("action=close phase=button-after")), 0);
}

TEST_F(WindowChromeObject, BurstOfTriggersPublishesOneChange)
{
    WindowsWindowChrome chrome(recordingDriver);
    chrome.setWindow(&m_Window);
    chrome.activate();
    QSignalSpy changes(&chrome, &WindowsWindowChrome::maximizedChanged);
    m_Recorder.maximized = true;
    for (int i = 0; i < 10; i++) {
        // Ten visibility notifications in a row; the chrome handles them later through the event
        // loop, not inside the emit.
        emit m_Window.visibilityChanged(QWindow::Maximized);
    }
    EXPECT_EQ(changes.count(), 0) << "queued until the trigger has been handled";
    ASSERT_TRUE(changes.wait(1000));
    // After the first change arrives, processEvents flushes any other queued handling; the count
    // staying at 1 shows the burst was folded into one publication.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(chrome.isMaximized());

    // The same state again publishes nothing.
    emit m_Window.visibilityChanged(QWindow::Maximized);
    QCoreApplication::processEvents();
    // The state is compared with the one last published, so a repeated maximised state emits
    // nothing.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(WindowChromeObject, NewWindowForgetsTheHandleUntilTheNextActivate)
{
    WindowsWindowChrome chrome(recordingDriver);
    QSignalSpy windowChanges(&chrome, &WindowsWindowChrome::windowChanged);
    chrome.setWindow(&m_Window);
    chrome.setWindow(&m_Window);
    // Passing the window already set emits no second windowChanged.
    EXPECT_EQ(windowChanges.count(), 1);
    chrome.activate();
    m_Recorder.maximized = true;
    EXPECT_TRUE(chrome.isMaximized());

    QWindow other;
    chrome.setWindow(&other);
    // Switching windows drops the native handle, so isMaximized is false and close posts nothing
    // until activate runs again.
    EXPECT_FALSE(chrome.isMaximized());
    chrome.close();
    EXPECT_TRUE(m_Recorder.posted.empty());
    // The old window's notifications no longer reach the chrome.
    QSignalSpy changes(&chrome, &WindowsWindowChrome::maximizedChanged);
    // The old window's visibility signal is no longer connected to the chrome, so no change is
    // published.
    emit m_Window.visibilityChanged(QWindow::Maximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 0);
}
