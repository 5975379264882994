// Drives the interface with a game controller outside a stream: while
// enabled and the main window has focus, every attached controller is
// polled on a 50 ms timer and its buttons, D-pad and left stick become key
// events for the focused window, with key repeat for held directions.
#pragma once

#include "gamepad/gamepadlabels.h"

#include <QEvent>
#include <QList>
#include <QObject>

#include <SDL.h>

class QTimer;
class StreamingPreferences;

class SdlGamepadKeyNavigation : public QObject
{
    Q_OBJECT

public:
    explicit SdlGamepadKeyNavigation(StreamingPreferences* prefs, QObject* parent = nullptr);
    ~SdlGamepadKeyNavigation() override;

    // Delivers a key event synchronously to the focused window; dropped
    // when no window has focus.
    static void sendKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers);

private slots:
    void onPollingTimerFired();

public:
    Q_INVOKABLE void enable();
    Q_INVOKABLE void disable();
    Q_INVOKABLE void notifyWindowFocus(bool hasFocus);
    // Settings pages move between fields with Tab and toggle with Space.
    Q_INVOKABLE void setUiNavMode(bool settingsMode);
    // Pop-ups on a settings page (drop-down lists, the on-screen keyboard)
    // want plain arrows and Return while they are open.
    Q_INVOKABLE void suspendUiNavMode();
    Q_INVOKABLE void resumeUiNavMode();
    Q_INVOKABLE int getConnectedGamepads();
    Q_INVOKABLE bool gamepadQuitComboEnabled();
    Q_INVOKABLE int gamepadUiStyle();
    Q_INVOKABLE QString faceButtonGlyph(int logicalButton);
    Q_INVOKABLE QString startButtonName();
    Q_INVOKABLE QString selectButtonName();
    Q_INVOKABLE QString leftShoulderName();
    Q_INVOKABLE QString rightShoulderName();

private:
    enum StickDirection { StickNone = 0, StickUp, StickDown, StickLeft, StickRight };

    struct GamepadRepeatState
    {
        bool held;
        Uint32 pressTicks;
        Uint32 lastRepeatTicks;
    };

    struct MappedKey
    {
        int key;  // 0: the button sends nothing
        Qt::KeyboardModifiers modifiers;
    };

    bool settingsModeInForce() const;
    MappedKey keyForButton(int button) const;
    MappedKey keyForDirection(int direction) const;
    void sendButton(int button, bool pressed) const;
    void sendPressAndRelease(const MappedKey& key) const;
    void repeatIfDue(const MappedKey& key, Uint32 pressTicks, Uint32& lastRepeatTicks,
                     Uint32 now) const;
    void resynchroniseHeldButtons();
    int readStickDirection() const;
    void updatePollingTimer();

    StreamingPreferences* m_Prefs;
    QTimer* m_PollingTimer;
    QList<SDL_GameController*> m_Gamepads;
    bool m_Enabled = false;
    bool m_SettingsMode = false;
    int m_UiNavSuspendCount = 0;
    bool m_HasFocus = false;
    bool m_FirstPoll = false;
    int m_StickDirection = StickNone;
    Uint32 m_StickPressTime = 0;
    Uint32 m_StickLastRepeatTime = 0;
    // D-pad up, down, left, right.
    GamepadRepeatState m_DpadRepeat[4] = {};
};
