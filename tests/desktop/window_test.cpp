// Window placement of a real window on a private X display with a window
// manager (maximising and frames need one). Each case uses its own
// placement folder.
#include "desktop/windowplacement.h"

#include "logcapture.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Paints its whole area one solid colour, so the window stands out in the root grabs taken below.
class FilledWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), QColor(0x2a, 0x6f, 0xdb));
    }
};

// Waits for a condition, handling events; false when it never came.
bool waitFor(const std::function<bool()>& condition, int limitMs = 5000)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Each pass handles events for at most 20 ms, so exposure and move notifications arrive
        // between checks of the condition.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// SetUp points CORVANTIS_WINDOW_PLACEMENT_DIR at a fresh temporary folder, and TearDown removes
// the variable again. The folder itself goes away with the fixture's QTemporaryDir.
class WindowPlacementOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the case before the variable is set when no temporary folder could be made.
        ASSERT_TRUE(m_Folder.isValid());
        qputenv("CORVANTIS_WINDOW_PLACEMENT_DIR", m_Folder.path().toUtf8());
    }
    void TearDown() override { qunsetenv("CORVANTIS_WINDOW_PLACEMENT_DIR"); }

    // Opens window-placement.ini in the test folder as INI on each call, so the checks read what
    // the placement wrote there.
    QSettings stored() const { return QSettings(m_Folder.filePath("window-placement.ini"), QSettings::IniFormat); }

    // A placement kept for a shown window, as the application does it.
    static bool showPlaced(WindowPlacement& placement, QWindow& window, bool defaultMaximized = false)
    {
        // The window is attached and enabled before restore, and restore's result picks
        // showMaximized or show. The helper returns true only once the window is exposed.
        placement.setWindow(&window);
        placement.setEnabled(true);
        const bool maximized = placement.restore(defaultMaximized);
        if (maximized) {
            window.showMaximized();
        }
        else {
            window.show();
        }
        return waitFor([&] { return window.isExposed(); });
    }

    QTemporaryDir m_Folder;
};

// This is the start of the info line written for each save; the tests count saves by counting the
// lines that contain it.
const char kSaveLine[] = "Window placement save screen=";

// The whole display as the user sees it, for review under
// build/screenshots/desktop/.
void saveRootGrab(QWindow& window, const char* name)
{
    const QString folder = QString::fromStdString(corvantisTestBuildPath("screenshots/desktop"));
    QDir().mkpath(folder);
    // Asks for a repaint and handles events first. grabWindow(0) then takes the whole root window,
    // not just this one.
    window.requestUpdate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.screen()->grabWindow(0).save(folder + QLatin1Char('/') + name + ".png")) << name;
}

} // namespace

TEST_F(WindowPlacementOnDisplay, DragSavesOnceAfterTheLastMoveAndComesBackThere)
{
    QRect savedFrame;
    {
        FilledWindow window;
        window.resize(640, 400);
        WindowPlacement placement;
        LogCapture log;
        ASSERT_TRUE(showPlaced(placement, window));
        // Showing the window is a change too: its save comes first.
        ASSERT_TRUE(waitFor([&] { return log.count(kSaveLine) == 1; }));

        QElapsedTimer sinceLastMove;
        for (int step = 0; step < 10; ++step) {
            // The last step is 9, so 300 + 180 = 480 and 200 + 90 = 290, which is the top-left
            // checked after the save.
            window.setFramePosition(QPoint(300 + step * 20, 200 + step * 10));
            QCoreApplication::processEvents();
        }
        // The timer starts after the last move, so at least 250 ms elapsed means the save waited
        // out a quiet time after the moves.
        sinceLastMove.start();
        ASSERT_TRUE(waitFor([&] { return log.count(kSaveLine) == 2; }));
        // Ten moves, one save, and not before the quiet time after the last.
        EXPECT_GE(sinceLastMove.elapsed(), 250);
        savedFrame = window.frameGeometry();
        saveRootGrab(window, "placement-moved");
        EXPECT_EQ(savedFrame.topLeft(), QPoint(480, 290));
        // Index 1 is the second save line, the one from the drag. A missing line gives an empty
        // string and fails the checks below.
        const QString line = log.messages(QtInfoMsg).filter(kSaveLine).value(1);
        EXPECT_TRUE(line.contains(QStringLiteral("native=[480,290 ")) &&
                    line.contains(QStringLiteral("relativeLogical=[480,290 ")) &&
                    line.contains(QStringLiteral("scale=1")))
            << line.toStdString();
        EXPECT_FALSE(line.contains('"'));
        EXPECT_EQ(stored().value("mainwindow/screen").toString(), window.screen()->name());
        // Writes out before this placement is destroyed at the end of the block.
        placement.flush();
    }

    FilledWindow window;
    // The size differs from the saved one, so matching savedFrame shows that the saved size was
    // applied.
    window.resize(200, 100);
    WindowPlacement placement;
    LogCapture log;
    ASSERT_TRUE(showPlaced(placement, window));
    // The frame is polled rather than checked once, because it settles through window-manager
    // events.
    ASSERT_TRUE(waitFor([&] { return window.frameGeometry() == savedFrame; }))
        << "frame at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    saveRootGrab(window, "placement-restored");
    EXPECT_TRUE(log.contains("Window placement state restore saved=windowed fallbackMaximized=0 "
                             "selectedMaximized=0"));
    EXPECT_TRUE(log.contains(QStringLiteral("saved=[480,290 %1x%2]").arg(savedFrame.width()).arg(savedFrame.height())))
        << log.lines().join('\n').toStdString();
}

TEST_F(WindowPlacementOnDisplay, MaximiseIsRememberedMinimiseAndFullScreenWriteNothing)
{
    {
        FilledWindow window;
        window.resize(500, 300);
        window.setFramePosition(QPoint(100, 120));
        WindowPlacement placement;
        ASSERT_TRUE(showPlaced(placement, window));
        // The first save after showing writes the normal geometry. It is kept here to show that
        // later state changes leave it untouched.
        ASSERT_TRUE(waitFor([&] { return stored().contains("mainwindow/windowsOuterGeometry"); }));
        const QRect normal = stored().value("mainwindow/windowsOuterGeometry").toRect();

        LogCapture log;
        window.showMaximized();
        ASSERT_TRUE(waitFor([&] { return window.visibility() == QWindow::Maximized; }));
        EXPECT_TRUE(stored().value("mainwindow/maximized").toBool());
        EXPECT_TRUE(log.contains("Window placement state save maximized=1 visibility=maximized"));
        EXPECT_EQ(stored().value("mainwindow/windowsOuterGeometry").toRect(), normal);

        window.showMinimized();
        ASSERT_TRUE(waitFor([&] { return window.visibility() == QWindow::Minimized; }));
        window.showFullScreen();
        // Not asserted: only the save count below matters, whether or not full screen was reached.
        waitFor([&] { return window.visibility() == QWindow::FullScreen; });
        // Exactly one state save, the maximise. Minimise and full screen add none and leave
        // maximized true.
        EXPECT_EQ(log.count("Window placement state save"), 1) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(stored().value("mainwindow/maximized").toBool());

        window.showMaximized();
        ASSERT_TRUE(waitFor([&] { return window.visibility() == QWindow::Maximized; }));
        // Closing while maximised: the state stays, no geometry is written.
        placement.flush();
        EXPECT_EQ(stored().value("mainwindow/windowsOuterGeometry").toRect(), normal);
    }
    FilledWindow window;
    WindowPlacement placement;
    placement.setWindow(&window);
    placement.setEnabled(true);
    // A fresh placement on the same folder reports maximised from the stored state, even with
    // false as the default.
    EXPECT_TRUE(placement.restore(false));
}

TEST_F(WindowPlacementOnDisplay, DisabledIgnoresSavedValuesButFitsTheWindow)
{
    {
        QSettings settings = stored();
        settings.setValue("meta/version", 1);
        settings.setValue("mainwindow/windowsOuterGeometry", QRect(700, 500, 400, 300));
        settings.setValue("mainwindow/maximized", true);
        settings.sync();
    }
    FilledWindow window;
    window.resize(4000, 3000);
    WindowPlacement placement;
    placement.setWindow(&window);
    // The placement is left disabled, so restore returns false despite the stored maximized true.
    // The 4000 x 3000 window is still fit into the available area and is not moved to 700, 500.
    EXPECT_FALSE(placement.restore(false));
    const QRect area = window.screen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), area.width());
    EXPECT_LE(window.frameGeometry().height(), area.height());
    EXPECT_NE(window.frameGeometry().topLeft(), QPoint(700, 500));
}

TEST_F(WindowPlacementOnDisplay, UnknownSavedScreenFallsBackToTheCurrentOneAtTheSameOffset)
{
    {
        QSettings settings = stored();
        settings.setValue("meta/version", 1);
        settings.setValue("mainwindow/windowsOuterGeometry", QRect(250, 150, 600, 400));
        settings.setValue("mainwindow/windowsScreen", "\\\\.\\DISPLAY9");
        settings.setValue("mainwindow/screen", "GONE-1");
        settings.sync();
    }
    FilledWindow window;
    window.resize(200, 100);
    WindowPlacement placement;
    LogCapture log;
    ASSERT_TRUE(showPlaced(placement, window));
    // Neither stored screen name matches a present screen, so the saved offset 250, 150 and size
    // 600 x 400 are expected relative to the current screen's top-left.
    const QPoint origin = window.screen()->geometry().topLeft();
    ASSERT_TRUE(waitFor([&] { return window.frameGeometry() == QRect(origin + QPoint(250, 150), QSize(600, 400)); }))
        << log.lines().join('\n').toStdString();
}

TEST_F(WindowPlacementOnDisplay, OversizedSavedRectShrinksIntoTheWorkArea)
{
    {
        QSettings settings = stored();
        settings.setValue("meta/version", 1);
        settings.setValue("mainwindow/windowsOuterGeometry", QRect(1500, 900, 3000, 2000));
        settings.sync();
    }
    FilledWindow window;
    window.resize(200, 100);
    WindowPlacement placement;
    ASSERT_TRUE(showPlaced(placement, window));
    const QRect area = window.screen()->availableGeometry();
    // The saved 3000 x 2000 frame at 1500, 900 is expected to end up equal to the whole available
    // geometry, shrunk and moved inside it.
    ASSERT_TRUE(waitFor([&] { return window.frameGeometry() == area; }))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}
