// The interface window's state carried over to a windowed stream and back,
// on a display with a window manager (bare Xvfb neither maximises nor
// minimises).
#include "streamloopdriver.h"

#include <QQuickWindow>

namespace {

using namespace streamloop;

// The interface window's state carries over to a windowed stream and back.
class InterfaceWindowTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        m_Window.resize(640, 480);
    }

    static bool netWmState(const QString& window, const char* state)
    {
        const auto text = runProgram(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE"});
        return text && text->contains(QLatin1String(state));
    }

    QQuickWindow m_Window;
};

TEST_F(InterfaceWindowTest, MaximizedInterfaceWindowGivesAMaximizedStreamWindow)
{
    m_Window.showMaximized();
    ASSERT_TRUE(waitFor([&] { return (m_Window.windowStates() & Qt::WindowMaximized) != 0; }));
    bool maximized = false;
    runStream(
        [&](TestHostProcess& host) {
            const QString window = findStreamWindow(host);
            ASSERT_FALSE(window.isEmpty());
            maximized = eventually([&] { return netWmState(window, "_NET_WM_STATE_MAXIMIZED_VERT"); });
        },
        {}, &m_Window);
    EXPECT_TRUE(maximized);
}

TEST_F(InterfaceWindowTest, MinimizedStreamWindowLeavesTheInterfaceWindowMinimized)
{
    m_Window.show();
    ASSERT_TRUE(waitFor([&] { return m_Window.isExposed(); }));
    runStream(
        [&](TestHostProcess& host) {
            const QString window = findStreamWindow(host);
            ASSERT_FALSE(window.isEmpty());
            ASSERT_TRUE(xdotool({"windowminimize", "--sync", window}));
            ASSERT_TRUE(eventually([&] { return netWmState(window, "_NET_WM_STATE_HIDDEN"); }));
        },
        {}, &m_Window);
    EXPECT_NE(m_Window.windowStates() & Qt::WindowMinimized, 0);
}

} // namespace
