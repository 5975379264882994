#include "overlay/overlaytoast.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor kShadowColor(0, 0, 0, 140);
const QColor kPanelColor(0x17, 0x1A, 0x20);
const QColor kBorderColor(0x2B, 0x30, 0x38);
const QColor kAccentColor(0x39, 0xC5, 0xBB);
const QColor kTextColor(0xEE, 0xF0, 0xEC);

constexpr int kMeasureHeight = 200;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

QScreen* screenContaining(const QPoint& point)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(point)) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

OverlayToast::OverlayToast(QWindow* parent) : OverlayRasterWindow(parent)
{
    m_Font.setFamily(QStringLiteral("Manrope"));
    m_Font.setPixelSize(15);
    m_Font.setWeight(QFont::DemiBold);
    m_Font.setStyleHint(QFont::SansSerif);

    setFlags(kOverlayWindowFlags | Qt::WindowTransparentForInput);
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);

    m_FadeAnimation = new QPropertyAnimation(this, "opacity", this);
    m_FadeAnimation->setDuration(kFadeMs);
    m_FadeAnimation->setStartValue(1.0);
    m_FadeAnimation->setEndValue(0.0);
    connect(m_FadeAnimation, &QPropertyAnimation::finished, this, &OverlayToast::onFadeFinished);

    m_Clock.start();
}

OverlayToast::~OverlayToast()
{
    hideNow();
}

void OverlayToast::showMessage(const QString& text, int durationMs, const QRect& area)
{
    if (!area.isValid()) {
        return;
    }
    m_Message = text;

    QScreen* target =
        screenContaining(area.topLeft() + QPoint(area.width() / 2, area.height() / 2));
    if (target != nullptr && target != screen()) {
        setScreen(target);
    }

    m_FadeAnimation->stop();
    m_State = Visible;
    m_FadeAt = m_Clock.elapsed() + std::max(durationMs, 0);
    setOpacity(1.0);

    // The text wraps at one width whatever it says; a text that fits on one
    // line gets a panel of its width, rounded up. Wrapping at the text's own
    // rounded advance broke a line that was a fraction of a pixel wider, so
    // a text whose figures change (a countdown) jumped between one line and
    // two.
    const QFontMetricsF metrics(m_Font);
    const int side = 2 * (m_HorizontalPadding + 2);
    m_TextWidth = kMaxWidth - side;
    const qreal advance = std::min(metrics.horizontalAdvance(m_Message), qreal(m_TextWidth));
    const int width = std::clamp(int(std::ceil(advance)) + side, kMinWidth, kMaxWidth);
    const qreal textHeight =
        metrics.boundingRect(QRectF(0, 0, m_TextWidth, kMeasureHeight), kTextFlags, m_Message)
            .height();
    const int height =
        std::clamp(int(std::ceil(textHeight)) + 2 * m_VerticalPadding, kMinHeight, kMaxHeight);

    setGeometry(area.x() + (area.width() - width) / 2,
                area.y() + area.height() - height - kBottomMargin, width + kShadowOffset,
                height + kShadowOffset);
    show();
    raise();
    update();
}

void OverlayToast::tick()
{
    if (m_State == Visible && m_Clock.elapsed() >= m_FadeAt) {
        m_State = Fading;
        startFadeOut();
    }
}

bool OverlayToast::needsContinuousPumping() const
{
    // While it shows, not only when its text changes: the paint of a new
    // text and the repaint after the window's resize come as Qt events (the
    // update timer, the X server's expose) some time after showMessage, and
    // only a pass that processes Qt events delivers them; a frozen picture
    // brings no other pass. A toast shows for seconds at a time.
    return m_State != Hidden;
}

int OverlayToast::msUntilFade() const
{
    if (m_State != Visible) {
        return -1;
    }
    const qint64 left = std::max<qint64>(m_FadeAt - m_Clock.elapsed(), 0);
    return static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max()));
}

void OverlayToast::hideNow()
{
    m_FadeAnimation->stop();
    onFadeFinished();
}

void OverlayToast::startFadeOut()
{
    if (m_State == Fading) {
        m_FadeAnimation->start();
    }
}

void OverlayToast::onFadeFinished()
{
    m_State = Hidden;
    m_FadeAt = 0;
    hide();
    setOpacity(1.0);
}

void OverlayToast::paintContent(QPainter& painter)
{
    const int w = width();
    const int h = height();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, w, h), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    painter.fillRect(QRect(kShadowOffset, kShadowOffset, w - kShadowOffset, h - kShadowOffset),
                     kShadowColor);
    painter.fillRect(QRect(0, 0, w - kShadowOffset, h - kShadowOffset), kPanelColor);

    QPen border(kBorderColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, w - kShadowOffset - 1, h - kShadowOffset - 1));

    painter.fillRect(QRect(1, 1, 4, h - kShadowOffset - 2), kAccentColor);

    painter.setFont(m_Font);
    painter.setPen(kTextColor);
    // Laid out at the width it was measured at; the panel is as wide as its
    // longest line.
    const QRect textArea(m_HorizontalPadding + 4, m_VerticalPadding, m_TextWidth,
                         h - 2 * m_VerticalPadding - 6);
    painter.setClipRect(
        textArea.intersected(QRect(0, 0, w - m_HorizontalPadding - 6, h - kShadowOffset)));
    painter.drawText(textArea, kTextFlags, m_Message);
}
