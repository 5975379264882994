// A short message over the stream that fades out after its time. It has no
// timer of its own: the session loop calls tick() before it processes Qt
// events and keeps its waits short enough for the deadline (msUntilFade,
// needsContinuousPumping). The pointer passes through it.
#pragma once

#include "overlay/overlayrasterwindow.h"

#include <QElapsedTimer>
#include <QFont>
#include <QRect>
#include <QString>

class QPropertyAnimation;

class OverlayToast : public OverlayRasterWindow
{
    Q_OBJECT

public:
    enum State { Hidden = 0, Visible = 1, Fading = 2 };

    static constexpr int kFadeMs = 240;
    static constexpr int kShadowOffset = 6;
    static constexpr int kBottomMargin = 60;
    static constexpr int kMinWidth = 160;
    static constexpr int kMaxWidth = 560;
    static constexpr int kMinHeight = 36;
    static constexpr int kMaxHeight = 140;

    explicit OverlayToast(QWindow* parent = nullptr);
    ~OverlayToast() override;

    // Shows text for durationMs over the area (global logical coordinates),
    // replacing whatever shows; an invalid area changes nothing.
    void showMessage(const QString& text, int durationMs, const QRect& area);
    // Called just before the session processes Qt events: starts the fade
    // once the deadline has passed.
    void tick();
    bool needsContinuousPumping() const;
    // Milliseconds until the fade is due while waiting for it; -1 otherwise.
    int msUntilFade() const;
    void hideNow();

    State state() const { return m_State; }
    QString message() const { return m_Message; }

public slots:
    void startFadeOut();
    void onFadeFinished();

protected:
    void paintContent(QPainter& painter) override;

private:
    QString m_Message;
    QFont m_Font;
    QElapsedTimer m_Clock;
    State m_State = Hidden;
    qint64 m_FadeAt = 0;
    QPropertyAnimation* m_FadeAnimation = nullptr;
    int m_HorizontalPadding = 16;
    int m_VerticalPadding = 10;
    // The width the text is wrapped at, the same for every message.
    int m_TextWidth = kMaxWidth;
};
