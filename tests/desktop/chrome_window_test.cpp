// The chrome away from Windows drives a real window under a window manager:
// the caption commands maximise, restore and minimise it, and `maximized`
// follows.
#include "desktop/windowswindowchrome.h"

#include "logcapture.h"

#include <QRasterWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// Needs a display with a window manager, since every step waits for the real window to change
// state.
TEST(WindowChromeOnDisplay, CaptionCommandsDriveTheWindow)
{
    LogCapture log;
    QRasterWindow window;
    window.resize(640, 400);
    // Built without a driver argument, so commands go to the platform and not to a recorder.
    WindowsWindowChrome chrome;
    chrome.setWindow(&window);
    chrome.activate();
    window.show();
    // Caption commands are sent only once the window is exposed, so the manager has mapped it
    // before anything is asked of it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changes(&chrome, &WindowsWindowChrome::maximizedChanged);

    chrome.toggleMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.visibility() == QWindow::Maximized; }, 5000));
    // maximizedChanged follows the window's visibility and arrives separately from it, so the test
    // waits for it on its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 1; }, 5000));
    EXPECT_TRUE(chrome.isMaximized());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return log.contains(QStringLiteral("action=maximize phase=button-after")); }, 5000));
    // The diagnostics line shows Qt's visibility and the native maximised state taken after the
    // command.
    EXPECT_TRUE(log.contains(
        QStringLiteral("Window action=maximize phase=button-after qtVisibility=maximized nativeMaximized=1")))
        << log.lines().join('\n').toStdString();

    chrome.toggleMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.visibility() == QWindow::Windowed; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 2; }, 5000));
    EXPECT_FALSE(chrome.isMaximized());
    // Toggling while maximised logs the restore action, not maximise.
    EXPECT_TRUE(log.contains(QStringLiteral("Window action=restore phase=button-before")));

    chrome.minimize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.visibility() == QWindow::Minimized; }, 5000));
    // Minimising does not change the maximised state, so no third change is published.
    EXPECT_EQ(changes.count(), 2);

    chrome.close();
    // Close hides the window; the wait ends once it is no longer visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}
