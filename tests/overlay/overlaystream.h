// The overlay windows' tests over a stream: the stream stand-in's window on
// the test's own X display shows the local test host's picture, and the
// overlay windows are shown, grabbed and clicked over it while the stream's
// SDL events and Qt's events are run together.
#pragma once

#include "streamstandin.h"

#include "style/interfacestyle.h"

#include "testfiles.h"
#include "xwindows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QWindow>

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

namespace OverlayStream {

constexpr int kWaitMs = 20000;
// Under a loaded machine the software decoder takes its time to start.
constexpr int kPictureWaitMs = 60000;

inline QString xId(const QWindow& window)
{
    return QStringLiteral("0x") + QString::number(window.winId(), 16);
}

// Runs xdotool with the arguments; true when it succeeded.
inline bool xdotool(const QStringList& arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments).exitCode == 0;
}

inline bool movePointer(const QPoint& global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

class Fixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Style::applyInterfaceFonts(StreamingPreferences::LANG_EN); }

    void SetUp() override
    {
        m_StandIn = std::make_unique<StreamStandIn>(StandInOptions{});
        ASSERT_TRUE(m_StandIn->hostStarted());
        ASSERT_EQ(m_StandIn->connect(), 0);
        m_StandIn->addEventHandler(SDL_MOUSEBUTTONDOWN, [this](const SDL_Event& event) {
            m_Clicks.push_back(QPoint(event.button.x, event.button.y));
            return false;
        });
        m_StandIn->addEventHandler(SDL_USEREVENT, [this](const SDL_Event& event) {
            m_FramesShown += StreamUserEvent(event.user.code) == StreamUserEvent::FrameReady ? 1 : 0;
            return false;
        });
        // The overlays go over a stream that shows the host's picture.
        ASSERT_TRUE(pump([this] { return m_FramesShown >= 10; }, kPictureWaitMs)) << "no picture came";
    }

    void TearDown() override
    {
        releaseWindows();
        m_StandIn.reset();
    }

    // Deletes the overlay windows before the stream goes.
    virtual void releaseWindows() {}
    // Runs before each pass of Qt's events, as the session loop does.
    virtual void beforeQtPass() {}

    // Runs the stream's SDL events and Qt's events until done() holds.
    bool pump(const std::function<bool()>& done, int timeoutMs = kWaitMs)
    {
        return m_StandIn->pumpUntil(
            [&] {
                beforeQtPass();
                QCoreApplication::processEvents();
                return done();
            },
            timeoutMs);
    }

    // A slow check (a grab) made at most every 200 ms, so that the stream's
    // events keep flowing between two checks.
    static std::function<bool()> every(std::function<bool()> check)
    {
        auto last = std::make_shared<QElapsedTimer>();
        return [check = std::move(check), last] {
            if (last->isValid() && last->elapsed() < 200) {
                return false;
            }
            last->start();
            return check();
        };
    }

    // The stream window's client area in global coordinates.
    QRect windowArea() const
    {
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(m_StandIn->window(), &x, &y);
        SDL_GetWindowSize(m_StandIn->window(), &width, &height);
        return QRect(x, y, width, height);
    }

    // Saves the window's picture on screen under the working folder.
    static QImage grab(const QString& windowId, const QString& path)
    {
        const QString file = QDir::current().absoluteFilePath(path);
        XWindows::grab(windowId, file);
        return QImage(file);
    }

    std::unique_ptr<StreamStandIn> m_StandIn;
    std::vector<QPoint> m_Clicks;
    int m_FramesShown = 0;
};

} // namespace OverlayStream
