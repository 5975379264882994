// The toast over a stream: the stream stand-in's window on the test's own X
// display shows the local test host's picture, and the toast is laid out,
// faded, grabbed and clicked through over it. The choice of screen needs two
// screens side by side, which Xvfb cannot give Qt: that case runs this
// program again on Qt's offscreen platform with two configured screens.
#include "overlaystream.h"

#include "overlay/overlaytoast.h"
#include "style/interfacestyle.h"

#include "qtprinters.h"
#include "sdlvideoenvironment.h"
#include "selfrun.h"
#include "testfiles.h"
#include "xwindows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const auto* const kSdlVideo = SdlVideoEnvironment::install();

using OverlayStream::kWaitMs;
using OverlayStream::xId;
const char kTwoScreensVariable[] = "CORVANTIS_TOAST_TWO_SCREENS";

// The toast's own font, to find texts of a known width.
QFont toastFont()
{
    QFont font(QStringLiteral("Manrope"));
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A one-line text whose advance in the toast's font is exactly `advance`;
// empty when the search finds none.
QString textOfAdvance(int advance)
{
    const QFontMetrics metrics(toastFont());
    const QString fillers = QStringLiteral("i.l r,t");
    for (int wide = 0; wide < 60; wide++) {
        for (QChar filler : fillers) {
            for (int narrow = 0; narrow < 8; narrow++) {
                const QString text = QString(wide, 'n') + QString(narrow, filler);
                if (metrics.horizontalAdvance(text) == advance) {
                    return text;
                }
            }
        }
    }
    return QString();
}

// A text wraps at the same width whatever it says: a one-line text takes
// one line however its advance falls between two pixels, so a countdown
// ("(60s)", "(59s)", ...) never jumps between one line and two.
TEST(ToastLayout, AOneLineTextTakesOneLineWhateverItsAdvance)
{
    Style::applyInterfaceFonts(StreamingPreferences::LANG_EN);
    OverlayToast toast;
    const QRect screenArea(0, 0, 1920, 1080);
    toast.showMessage(QStringLiteral("OK"), 5000, screenArea);
    const int oneLine = toast.geometry().height();
    const QFontMetricsF metrics(toastFont());
    int fractional = 0;
    // The countdown's texts, with up to six dots more to vary where their
    // advances fall.
    for (int seconds = 60; seconds >= 1; seconds--) {
        const QString text = QStringLiteral("Connection interrupted. Reconnecting... (%1s) ").arg(seconds) +
                             QString(seconds % 7, QLatin1Char('.'));
        const qreal advance = metrics.horizontalAdvance(text);
        fractional += advance != std::floor(advance) ? 1 : 0;
        toast.showMessage(text, 5000, screenArea);
        EXPECT_EQ(toast.geometry().height(), oneLine) << text.toStdString() << " (advance " << advance << ")";
        EXPECT_GE(toast.geometry().width() - 6 - 36, advance) << text.toStdString();
    }
    // The font's advances fall between pixels for some of these texts, the
    // cases that wrapped.
    EXPECT_GT(fractional, 0);
}

class ToastOverStream : public OverlayStream::Fixture
{
protected:
    void releaseWindows() override { m_Toast.reset(); }

    // The toast's fade starts at the tick before a Qt pass, while ticking.
    void beforeQtPass() override
    {
        if (m_Ticking && m_Toast) {
            m_Toast->tick();
        }
    }

    bool pump(const std::function<bool()>& done, bool tick = true, int timeoutMs = kWaitMs)
    {
        m_Ticking = tick;
        const bool reached = Fixture::pump(done, timeoutMs);
        m_Ticking = true;
        return reached;
    }

    QImage grab(const QString& windowId, const QString& name)
    {
        return Fixture::grab(windowId, QStringLiteral("toast-grabs/") + name);
    }

    std::unique_ptr<OverlayToast> m_Toast;
    bool m_Ticking = true;
};

TEST_F(ToastOverStream, LayoutFadeGrabAndClickThrough)
{
    m_Toast = std::make_unique<OverlayToast>();
    OverlayToast& toast = *m_Toast;
    EXPECT_EQ(toast.state(), OverlayToast::Hidden);
    EXPECT_FALSE(toast.isVisible());
    EXPECT_EQ(toast.msUntilFade(), -1);

    // Layout: the smallest panel, the example of a known width, the cut.
    const QRect screenArea(0, 0, 1920, 1080);
    EXPECT_EQ(QFontInfo(toastFont()).family(), QStringLiteral("Manrope"));
    toast.showMessage(QStringLiteral("OK"), 5000, screenArea);
    EXPECT_EQ(toast.geometry().width(), 166);
    // One line of the bundled font with its padding; at least the minimum.
    const int oneLine = toast.geometry().height() - 6;
    EXPECT_GE(oneLine, 36);
    EXPECT_LT(oneLine, 36 + QFontMetrics(toastFont()).height());

    const QString knownWidth = textOfAdvance(300 - 36);
    ASSERT_FALSE(knownWidth.isEmpty());
    toast.showMessage(knownWidth, 5000, screenArea);
    EXPECT_EQ(toast.geometry(), QRect(810, 1080 - oneLine - 60, 306, oneLine + 6));

    const QString many = QStringLiteral("A message that goes on and on ").repeated(12);
    toast.showMessage(many, 5000, screenArea);
    EXPECT_EQ(toast.geometry().size(), QSize(566, 146));
    EXPECT_EQ(toast.geometry().topLeft(), QPoint((1920 - 560) / 2, 1080 - 140 - 60));

    // An invalid area leaves the toast on screen as it is.
    toast.showMessage(QStringLiteral("Elsewhere"), 5000, QRect());
    EXPECT_EQ(toast.message(), many);
    EXPECT_EQ(toast.geometry().size(), QSize(566, 146));

    // Over the stream: grabbed with its colours, and clicked through.
    const QRect area = windowArea();
    toast.showMessage(QStringLiteral("Reconnected"), 60000, area);
    // The X server reports the earlier sizes of the window on its way here.
    const QRect expected(area.x() + (area.width() - 160) / 2, area.bottom() + 1 - 60 - oneLine, 166, oneLine + 6);
    EXPECT_TRUE(pump([&] { return toast.isExposed() && toast.geometry() == expected; }))
        << ::testing::PrintToString(toast.geometry());
    const QString streamId = XWindows::viewableWindowTitled(QStringLiteral("Corvantis stream stand-in"));
    ASSERT_FALSE(streamId.isEmpty());
    QImage shot;
    ASSERT_TRUE(pump(every([&] {
        shot = grab(xId(toast), QStringLiteral("toast.png"));
        return !shot.isNull() && shot.pixelColor(10, 3) == QColor(0x17, 0x1A, 0x20);
    })));
    const int panelBottom = shot.height() - 7;
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0x2B, 0x30, 0x38)) << "border";
    EXPECT_EQ(shot.pixelColor(shot.width() - 7, panelBottom), QColor(0x2B, 0x30, 0x38)) << "border";
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(0x39, 0xC5, 0xBB)) << "accent bar";
    EXPECT_EQ(shot.pixelColor(4, panelBottom - 1), QColor(0x39, 0xC5, 0xBB)) << "accent bar";
    EXPECT_EQ(shot.pixelColor(5, panelBottom - 1), QColor(0x17, 0x1A, 0x20)) << "panel";
    EXPECT_EQ(shot.pixelColor(shot.width() - 8, panelBottom - 1), QColor(0x17, 0x1A, 0x20)) << "panel";
    grab(streamId, QStringLiteral("stream-with-toast.png"));

    const QPoint inside = toast.geometry().center();
    ASSERT_EQ(
        runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(inside.x()),
                                            QString::number(inside.y()), QStringLiteral("click"), QStringLiteral("1")})
            .exitCode,
        0);
    ASSERT_TRUE(pump([&] { return !m_Clicks.empty(); })) << "the click stayed on the toast";
    EXPECT_EQ(m_Clicks.front(), inside - area.topLeft());

    // The fade starts at the first tick after the deadline, not before.
    toast.showMessage(QStringLiteral("Fading"), 300, area);
    EXPECT_TRUE(toast.needsContinuousPumping()) << "its paints come as Qt events while it shows";
    toast.tick();
    EXPECT_EQ(toast.state(), OverlayToast::Visible);
    EXPECT_TRUE(toast.needsContinuousPumping()) << "its paints come as Qt events while it shows";
    EXPECT_GT(toast.msUntilFade(), 0);
    EXPECT_LE(toast.msUntilFade(), 300);
    ASSERT_TRUE(pump([&] { return toast.msUntilFade() == 0; }, false));
    EXPECT_EQ(toast.state(), OverlayToast::Visible);
    EXPECT_TRUE(toast.needsContinuousPumping());

    std::vector<double> opacities;
    QObject::connect(&toast, &QWindow::opacityChanged, [&](qreal opacity) { opacities.push_back(opacity); });
    QElapsedTimer fading;
    fading.start();
    toast.tick();
    EXPECT_EQ(toast.state(), OverlayToast::Fading);
    EXPECT_TRUE(toast.needsContinuousPumping());
    EXPECT_EQ(toast.msUntilFade(), -1);
    ASSERT_TRUE(pump([&] { return toast.state() == OverlayToast::Hidden; }));
    EXPECT_GE(fading.elapsed(), OverlayToast::kFadeMs);
    EXPECT_FALSE(toast.isVisible());
    EXPECT_DOUBLE_EQ(toast.opacity(), 1.0) << "restored for the next message";
    ASSERT_GE(opacities.size(), 3u);
    EXPECT_DOUBLE_EQ(opacities[opacities.size() - 2], 0.0);
    EXPECT_DOUBLE_EQ(opacities.back(), 1.0);
    for (size_t i = 1; i + 1 < opacities.size(); i++) {
        EXPECT_LE(opacities[i], opacities[i - 1]) << "step " << i;
    }

    // A new message during the fade: full opacity and its whole time.
    toast.showMessage(QStringLiteral("First"), 0, area);
    toast.tick();
    ASSERT_TRUE(pump([&] { return toast.opacity() < 1.0; }));
    toast.showMessage(QStringLiteral("Second"), 60000, area);
    EXPECT_EQ(toast.state(), OverlayToast::Visible);
    EXPECT_DOUBLE_EQ(toast.opacity(), 1.0);
    EXPECT_EQ(toast.message(), QStringLiteral("Second"));
    EXPECT_GT(toast.msUntilFade(), 59000);
    toast.tick();
    EXPECT_EQ(toast.state(), OverlayToast::Visible);

    // hideNow during a fade stops the animation for good.
    toast.showMessage(QStringLiteral("Third"), -5, area);
    toast.tick();
    EXPECT_EQ(toast.state(), OverlayToast::Fading) << "a negative duration fades at once";
    auto* animation = toast.findChild<QPropertyAnimation*>();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(pump([&] { return toast.opacity() < 1.0; }));
    toast.hideNow();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(toast.state(), OverlayToast::Hidden);
    EXPECT_FALSE(toast.isVisible());
    EXPECT_DOUBLE_EQ(toast.opacity(), 1.0);
    EXPECT_FALSE(toast.needsContinuousPumping());
}

// A window of the base class that paints itself in a colour that changes
// with every repaint and notes how much of itself each repaint could reach.
class ProbeWindow : public OverlayRasterWindow
{
public:
    int paints = 0;
    QRect reached;

protected:
    void paintContent(QPainter& painter) override
    {
        paints++;
        reached = painter.hasClipping() ? painter.clipBoundingRect().toRect() : QRect(QPoint(0, 0), size());
        painter.fillRect(QRect(QPoint(0, 0), size()), paints % 2 ? Qt::red : Qt::blue);
    }
};

TEST(OverlayWindowBase, RepaintsDrawTheWholeWindowAndOpacityAnimates)
{
    ProbeWindow window;
    window.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isExposed() && window.paints > 0; }, kWaitMs));

    const int before = window.paints;
    window.update(QRect(3, 3, 2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.paints > before; }, kWaitMs));
    EXPECT_TRUE(window.reached.contains(QRect(0, 0, 120, 80)))
        << "reached only " << ::testing::PrintToString(window.reached);

    std::vector<double> opacities;
    QObject::connect(&window, &QWindow::opacityChanged, [&](qreal opacity) { opacities.push_back(opacity); });
    QPropertyAnimation fadeIn(&window, "opacity");
    fadeIn.setDuration(200);
    fadeIn.setStartValue(0.0);
    fadeIn.setEndValue(1.0);
    fadeIn.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fadeIn.state() == QAbstractAnimation::Stopped; }, kWaitMs));
    ASSERT_GE(opacities.size(), 3u) << "no steps between the ends";
    EXPECT_DOUBLE_EQ(opacities.front(), 0.0);
    EXPECT_DOUBLE_EQ(opacities.back(), 1.0);
    EXPECT_DOUBLE_EQ(window.opacity(), 1.0);
    for (size_t i = 1; i < opacities.size(); i++) {
        EXPECT_GE(opacities[i], opacities[i - 1]) << "step " << i;
    }
}

// Runs in the child on the offscreen platform with two screens side by side;
// the parent writes the screens and starts it.
TEST(ToastScreens, AreaOnTheRightScreenMovesTheToast)
{
    if (qEnvironmentVariableIsSet(kTwoScreensVariable)) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        ASSERT_EQ(screens.size(), 2);
        QScreen* right = screens[0]->geometry().x() > screens[1]->geometry().x() ? screens[0] : screens[1];
        ASSERT_EQ(right->geometry().x(), 1920);
        OverlayToast toast;
        toast.showMessage(QStringLiteral("Left"), 1000, QRect(100, 100, 1280, 720));
        EXPECT_NE(toast.screen(), right);
        toast.showMessage(QStringLiteral("Right"), 1000, QRect(2000, 100, 1280, 720));
        EXPECT_EQ(toast.screen(), right);
        const QRect placed = toast.geometry();
        EXPECT_EQ(placed.topLeft(), QPoint(2000 + (1280 - 160) / 2, 100 + 720 - (placed.height() - 6) - 60));
        // A centre on no screen falls back to the primary one.
        toast.showMessage(QStringLiteral("Nowhere"), 1000, QRect(-5000, -5000, 100, 100));
        EXPECT_EQ(toast.screen(), QGuiApplication::primaryScreen());
        return;
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    writeFile(config, R"({"screens": [
        {"name": "Left", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
        {"name": "Right", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kTwoScreensVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    const SelfRun child = runSelf(environment, QStringLiteral("ToastScreens.AreaOnTheRightScreenMovesTheToast"), 60000);
    ASSERT_TRUE(child.finished);
    const QByteArray& output = child.output;
    EXPECT_EQ(child.exitCode, 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

} // namespace
