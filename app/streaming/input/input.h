// The input side of one stream: turns the local keyboard, mouse, touch, pen,
// touchpads and gamepads into the streaming core's input messages, keeps what
// is needed to undo input on the host (held keys and buttons), owns mouse
// capture, keyboard grab and the local cursor, and runs the Ctrl+Alt+Shift
// key combos. Main thread only; its SDL timer callbacks only call the core's
// senders or push SDL events.
//
// One class split by concern:
//   input.cpp          construction, destruction, setWindow, releasing touch input
//   keyboard.cpp       keys, held keys, focus loss, system-key capture
//   keycombos.cpp      the Ctrl+Alt+Shift combos
//   mouse.cpp          capture, motion, buttons, wheel, pointer confinement
//   gamepad.cpp        gamepad slots, state, arrival, feedback from the host
//   gamepadbuttons.cpp gamepad buttons, gamepad combos, mouse emulation
//   touch.cpp          absolute and relative touch
//   touchpad.cpp       the native touchpad transports
//   cursor.cpp         the host's cursor drawn locally
//   pen.cpp            pen pointer messages (penpointer.h: their rules; the window
//                      subclass and pointer queries in pen_win.cpp)
//   rawtouchpad.cpp    precision-touchpad Raw Input (hidtouchpad.h: the HID rules;
//                      registration and the hook in rawtouchpad_win.cpp)
//   ime_win.cpp / ime_linux.cpp  the input method editor of the stream window
// The state is grouped the same way, one struct per device named for its
// file: m_Keyboard, m_Mouse, m_Gamepad, m_Cursor, m_Touch, m_Touchpad, m_Pen.
#pragma once

#include "gamepad/gamepadlabels.h"
#include "settings/streamingpreferences.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

struct RemoteCursorUpdate;
struct TouchpadRawInputContext;
struct PenSubclassContext;
struct PenPointerSample;

// The special key combos, pressed as Ctrl+Alt+Shift plus a key; also the
// index of StreamInputHandler's combo table.
enum KeyCombo : int {
    KC_QUIT = 0,
    KC_TOGGLE_MOUSE_CAPTURE,
    KC_TOGGLE_FULLSCREEN,
    KC_TOGGLE_STATS,
    KC_TOGGLE_MOUSE_MODE,
    KC_TOGGLE_CURSOR,
    KC_MINIMIZE,
    KC_TYPE_CLIPBOARD_TEXT,
    KC_TOGGLE_POINTER_REGION_LOCK,
    KC_QUIT_AND_EXIT,
    KC_TOGGLE_KEYBOARD_GRAB,
    KC_MAX
};

// Sent in the controller arrival message.
enum ControllerType : uint8_t {
    CT_UNKNOWN = 0,
    CT_XBOX = 1,
    CT_PLAYSTATION = 2,
    CT_NINTENDO = 3,
    CT_VALVE = 4,
};

enum ControllerCapability : uint32_t {
    CC_ANALOG_TRIGGERS = 0x01,
    CC_RUMBLE = 0x02,
    CC_TRIGGER_RUMBLE = 0x04,
    CC_TOUCHPAD = 0x08,
    CC_ACCELEROMETER = 0x10,
    CC_GYRO = 0x20,
    CC_BATTERY = 0x40,
    CC_RGB_LED = 0x80,
    CC_MULTIPLE_TOUCHPADS = 0x100,
    CC_DUALSENSE_HAPTICS = 0x200,
};

// One gamepad slot; all zero when free.
struct GamepadState
{
    SDL_GameController* controller;  // null: free slot
    SDL_JoystickID joystickId;
    int16_t controllerNumber;   // as the host knows the pad; also SDL's player index
    uint32_t supportedButtons;  // protocol button flags the pad has
    uint32_t capabilities;      // ControllerCapability flags
    uint8_t type;               // ControllerType

    // Mouse emulation and the gamepad combos.
    SDL_TimerID mouseEmulationTimer;  // 0: emulation off
    int mouseEmulationDeadzone;       // percent
    uint32_t emulatedMouseButtons;
    bool quitComboLatched;
    bool statsComboLatched;
    uint32_t startDownTicks;

    // Back+Guide sent as the misc button on pads without a touchpad binding.
    bool backGuideAsMisc;
    bool backGuideAsMiscActive;

    // Motion sensors, at the rate the host asked for.
    uint16_t gyroReportIntervalMs;  // 0: no reports
    float lastGyro[3];
    uint32_t lastGyroTimestamp;
    uint16_t accelReportIntervalMs;  // 0: no reports
    float lastAccel[3];
    uint32_t lastAccelTimestamp;

    // Current state as sent; Y axes point up.
    uint32_t buttons;
    int16_t leftStickX, leftStickY, rightStickX, rightStickY;
    uint8_t leftTrigger, rightTrigger;
};

constexpr int kMaxGamepads = 16;

// How touchpad contacts reach the host; chosen from the host's feature bits.
enum TouchpadTransport : int {
    TT_NONE = 0,  // not chosen yet
    TT_FRAME = 1,
    TT_INDIVIDUAL = 2,
    TT_SOFTWARE_POINTER = 3,
};

// One touchpad contact as the transports send it.
struct TouchpadContact
{
    uint8_t eventType;  // TOUCH_EVENT_*
    uint32_t pointerId;
    float x, y;      // 0..1 on the pad
    float pressure;  // 0..1
};

constexpr int kMaxTouchpadContacts = 5;

// The class of the host's cursor, shown as a system cursor when recognised.
enum RemoteCursorShape : int {
    RCS_UNKNOWN = 0,  // colour cursor from the bitmap
    RCS_ARROW,
    RCS_WAIT_ARROW,
    RCS_WAIT,
    RCS_IBEAM,
    RCS_HAND,
    RCS_SIZE_WE,
    RCS_SIZE_NS,
    RCS_SIZE_NWSE,
    RCS_SIZE_NESW,
};

// The measures of one cursor bitmap; all zero and valid false when the bitmap
// is not analysed.
struct RemoteCursorMetrics
{
    bool valid = false;
    int boxWidth = 0, boxHeight = 0;
    double fill = 0;
    double hotX = 0, hotY = 0;
    double symV = 0, symH = 0, symRot180 = 0;
    double corr = 0;
    double centerFill = 0;
    double topRowsRatio = 0;
    double firstRowRatio = 0;
    double widestRowPosition = 0;
    int violations = 0;
};

RemoteCursorMetrics analyzeRemoteCursorImage(int width, int height, int hotspotX, int hotspotY,
                                             const QByteArray& image);
RemoteCursorShape classifyRemoteCursorShape(const RemoteCursorMetrics& metrics);

// True when the stream shows full screen: the active session's Qt window when
// it has one, else its SDL window (or the given window without a session).
bool isStreamWindowFullScreen(SDL_Window* window);

class StreamInputHandler
{
public:
    // Reads the preferences during construction only. Brings up SDL's
    // joystick and game-controller subsystems with the controller mappings.
    StreamInputHandler(StreamingPreferences* preferences, int streamWidth, int streamHeight,
                       bool dualSenseHapticsForwarding);
    ~StreamInputHandler();

    StreamInputHandler(const StreamInputHandler&) = delete;
    StreamInputHandler& operator=(const StreamInputHandler&) = delete;

    // Attaches the stream window; again each time the renderer is recreated.
    void setWindow(SDL_Window* window);

    // ---- keyboard and combos (keyboard.cpp, keycombos.cpp)
    // Any key event of the stream window; SDL's auto-repeats are dropped here.
    void handleKeyEvent(const SDL_KeyboardEvent& event);
    // The combo a key press asks for: Ctrl+Alt+Shift held and the key of an
    // enabled combo, by symbol first, then by position.
    std::optional<KeyCombo> specialKeyCombo(const SDL_KeyboardEvent& event) const;
    // Only ids below KC_MAX; also called for the overlay menu's actions.
    void performSpecialKeyCombo(KeyCombo combo);
    // Sends a key-up for every held key; releaseLocally forgets the keys that
    // were released, otherwise they stay marked for a later retry.
    void raiseAllKeys(bool releaseLocally);
    int heldKeyCount() const { return static_cast<int>(m_Keyboard.heldKeys.size()); }
    static uint32_t heldKeyId(uint16_t keyCode, uint8_t modifiers, uint8_t flags);
    void notifyFocusLost();
    void disableIme();
    bool isSystemKeyCaptureActive();
    void updateKeyboardGrab();

    // The host's key for an SDL scancode: Windows virtual-key code, whether
    // it is an extended key and the flags byte. False for keys without one.
    struct HostKey
    {
        uint16_t keyCode;
        bool extended;
        uint8_t flags;
    };
    static bool mapScancode(SDL_Scancode scancode, bool swapWinAltKeys, HostKey& key);

    // ---- mouse and capture (mouse.cpp)
    void setCaptureActive(bool active);
    bool isCaptureActive();
    bool absoluteCaptureActive() const { return m_Mouse.absoluteCaptureActive; }
    void handleMouseMotionEvent(const SDL_MouseMotionEvent& event);
    void handleMouseButtonEvent(const SDL_MouseButtonEvent& event);
    void handleMouseWheelEvent(SDL_MouseWheelEvent& event);
    // Sizes below 0 stand for the window's current size.
    bool isMouseInVideoRegion(int x, int y, int windowWidth = -1, int windowHeight = -1);
    void updatePointerRegionLock();
    void updateMouseAutoCapture();
    void syncLocalCursorMode();
    // Whether the client draws the cursor (absolute mouse with the local cursor shown).
    bool localCursorMode() const { return m_Cursor.localCursorMode; }
    // The video's place in a window of the given size, letter- or pillar-boxed.
    static SDL_Rect videoRectangle(int windowWidth, int windowHeight, int streamWidth,
                                   int streamHeight);

    // ---- touch (touch.cpp)
    void handleTouchFingerEvent(const SDL_TouchFingerEvent& event);  // the routing
    bool isPenTouchDevice(SDL_TouchID touchId);
    void handleAbsoluteFingerEvent(const SDL_TouchFingerEvent& event);
    void handleRelativeFingerEvent(const SDL_TouchFingerEvent& event);
    void disableTouchFeedbackVisuals();
    static Uint32 longPressTimerCallback(Uint32 interval, void* param);
    static Uint32 relativeLongPressTimerCallback(Uint32 interval, void* param);
    static Uint32 leftReleaseTimerCallback(Uint32 interval, void* param);
    static Uint32 rightReleaseTimerCallback(Uint32 interval, void* param);

    // ---- gamepads (gamepad.cpp)
    GamepadState* findGamepadState(SDL_JoystickID joystickId);
    GamepadUiStyle gamepadUiStyle();
    // The gamepad quit combination, when switched on, and the mouse
    // emulation's deadzone, as the preferences gave them.
    std::optional<StreamingPreferences::GamepadQuitCombo> gamepadQuitCombo() const
    {
        return m_Gamepad.quitComboEnabled ? std::optional(m_Gamepad.gamepadQuitCombo)
                                          : std::nullopt;
    }
    int gamepadDeadzone() const { return m_Gamepad.gamepadDeadzone; }
    int getAttachedGamepadMask();
    static QString getUnmappedGamepads();
    // Whether a DualSense (PS5) controller is attached now.
    static bool dualSenseAttached();
    void handleControllerDeviceEvent(const SDL_ControllerDeviceEvent& event, bool sendToHost);
    void handleJoystickArrivalEvent(const SDL_JoyDeviceEvent& event);  // unmapped-joystick report
    void handleControllerAxisEvent(const SDL_ControllerAxisEvent& event);
    void handleControllerSensorEvent(const SDL_ControllerSensorEvent& event);
    void handleControllerTouchpadEvent(const SDL_ControllerTouchpadEvent& event);
    void sendGamepadState(GamepadState& state);
    void sendGamepadArrival(GamepadState& state, int powerLevel);
    void sendGamepadBatteryState(GamepadState& state, int powerLevel);
    // Tells a new connection about every open pad with its battery level, or
    // sends one neutral state for controller 0 when none is open.
    void announceGamepadsAgain();
    void stopRumble();
    void applyRumble(uint16_t controllerNumber, uint16_t lowFrequency, uint16_t highFrequency);
    void applyTriggerRumble(uint16_t controllerNumber, uint16_t left, uint16_t right);
    void setMotionReportRate(uint16_t controllerNumber, uint8_t sensorType, uint16_t rateHz);
    // The host's motion report rate, capped by SENSOR_REPORT_RATE_LIMIT_HZ when
    // that holds a lower integer (logged on every capped request).
    static uint16_t limitedMotionReportRate(uint16_t rateHz);
    void applyControllerLed(uint16_t controllerNumber, uint8_t red, uint8_t green, uint8_t blue);
    // Takes the SDL_malloc'ed 47-byte effect and frees it in every case.
    void applyAdaptiveTriggers(uint16_t controllerNumber, uint8_t* effect);
    // The gamepad slots, read by the session (haptics target, reconnection).
    std::array<GamepadState, kMaxGamepads>& gamepadSlots() { return m_Gamepad.gamepads; }

    // ---- gamepad buttons, combos and mouse emulation (gamepadbuttons.cpp)
    void handleControllerButtonEvent(const SDL_ControllerButtonEvent& event);
    // Who switched a pad's mouse emulation; the log names it.
    enum class MouseEmulationSwitch { LongStartPress, OverlayMenu };
    // Switches the pad in slot into or out of mouse emulation, where its
    // sticks move the pointer and its buttons click and scroll instead of
    // reaching the host as a pad. Switching on tells the host the pad's state
    // first; switching off releases the clicks no other pad holds. The
    // session's gamepad-mouse notice counts each change. A free slot, or one
    // already in the state asked for, stays as it is. Returns whether the
    // slot emulates the mouse afterwards.
    bool setMouseEmulation(GamepadState& slot, bool on, MouseEmulationSwitch by);
    static bool isMouseEmulationActive(const GamepadState& slot)
    {
        return slot.mouseEmulationTimer != 0;
    }
    static Uint32 mouseEmulationTimerCallback(Uint32 interval, void* param);
    void releaseEmulatedMouseButtons(GamepadState& state);
    bool isEmulatedMouseButtonHeldElsewhere(const GamepadState& state, uint32_t bit) const;

    // ---- native touchpad transports (touchpad.cpp)
    void handleTouchpadFingerEvent(const SDL_TouchFingerEvent& event);
    // device is the Raw Input device handle (null on other systems).
    void handleRawTouchpadReport(void* device, const uint32_t* contactIds, const float* x,
                                 const float* y, const float* pressure, const bool* down, int count,
                                 bool hasContacts, bool buttonDown, uint16_t widthMm,
                                 uint16_t heightMm);
    void sendTouchpadContacts(const TouchpadContact* contacts, int count, bool resyncOnDowngrade,
                              uint8_t buttons, uint16_t widthMm, uint16_t heightMm);
    void flushTouchpadFrame();
    // The session loop's answer to StreamUserEvent TouchpadFlush.
    void handleTouchpadFlushEvent();
    void resetNativeTouchpad();
    void releaseRawTouchpadContacts(void* device);
    void resyncTouchpadContacts();
    // Mouse input the system made from a recent native touchpad gesture.
    bool isTouchpadGestureRecent(int mouseId);

    // ---- the host's cursor (cursor.cpp)
    bool shouldShowLocalCursor();
    void updateCursorVisibility();
    void setRemoteCursor(SDL_Cursor* cursor);
    // The session loop's answer to StreamUserEvent RemoteCursorChanged, with
    // the update it took under its cursor lock.
    void applyRemoteCursorUpdate(const RemoteCursorUpdate& update);
    static Uint32 cursorHideTimerCallback(Uint32 interval, void* param);
    void onCursorHideTimer();

    // ---- pen (pen.cpp; pointer messages only reach it on Windows)
    bool cancelPenInput();
    void resetPenState(bool keepSuppressed);
    void detachPenInput(bool keepSuppressed);
    // True when the message was the pen's and must not reach SDL.
    bool handlePenPointerMessage(unsigned int message, uintptr_t wParam);
    // The native window whose pointer messages come in; the pen step of
    // setWindow sets it on Windows, tests set it to drive the pen path.
    void setPenWindow(void* nativeWindow);
    void logPenHistoryStats(uint32_t available, uint32_t replayed);

private:
    // A shared step of focus loss, capture release and destruction.
    void releaseTouchInput();
    // The touchpad and pen steps of setWindow (Windows only; nothing elsewhere).
    void attachRawTouchpadInput();
    // Registers the window for touch pad Raw Input and installs the hook;
    // null when that failed (logged).
    TouchpadRawInputContext* registerRawTouchpadInput(void* window);
    void attachPenInput();
    // The Windows part of detachPenInput: the subclass removed or left to
    // free itself when the window goes.
    void removePenSubclass();

    // The samples of one pointer message share the window's video rectangle;
    // a failed sample says why.
    struct PenSampleContext
    {
        SDL_Rect rect{};
        unsigned int message = 0;
        bool positionUnavailable = false;
        bool queueRejected = false;
    };
    bool sendPenSample(PenSampleContext& context, const PenPointerSample& sample);
    // The part of the destructor that belongs to the gamepads: emulation
    // timers, emulated buttons and the open controllers.
    void closeGamepads();
    // Keyboard and combos.
    void sendKey(bool down, uint16_t keyCode, uint8_t modifiers, uint8_t flags);
    void toggleFullScreen();
    void typeClipboardText();

    // Private helpers of gamepad.cpp and gamepadbuttons.cpp.
    // A long Start press: toggles the pad's mouse emulation, or opens the
    // overlay menu when gamepad mouse is off.
    void handleLongStartPress(GamepadState& state);
    // Ends a pad's mouse emulation (no-op when it is off): its timer, the
    // clicks no other pad holds, the session's notice.
    void stopMouseEmulation(GamepadState& state);

    // Private helpers of touch.cpp and touchpad.cpp.

    // Private helpers of cursor.cpp.

    struct KeyComboEntry
    {
        KeyCombo id;
        SDL_Keycode keyCode;
        SDL_Scancode scanCode;
        bool enabled;
    };

    // Window and stream.
    SDL_Window* m_Window = nullptr;
    int m_StreamWidth;
    int m_StreamHeight;

    // Keyboard (keyboard.cpp, keycombos.cpp).
    struct Keyboard
    {
        // From the preferences; the keyboard-grab combo changes captureSysKeysMode.
        bool swapWinAltKeys = false;
        StreamingPreferences::CaptureSysKeysMode captureSysKeysMode = StreamingPreferences::CSK_OFF;

        // The keys pressed toward the host and not yet released, by heldKeyId.
        QSet<uint32_t> heldKeys;
        std::array<KeyComboEntry, KC_MAX> keyCombos{};
        bool keyboardGrabbed = false;  // SDL was asked to grab the keyboard
    };
    Keyboard m_Keyboard;

    // Mouse and capture (mouse.cpp).
    struct Mouse
    {
        // From the preferences; the mouse-mode combo changes absoluteMouseMode.
        bool swapMouseButtons = false;
        bool reverseScrollDirection = false;
        bool absoluteMouseMode = false;

        bool autoCaptureDisabled = false;  // SDL's own auto-capture is off
        bool absoluteCaptureActive = false;
        bool mouseInVideo = false;        // at the last motion
        bool captureHeldOutside = false;  // a drag that left the video
        bool pointerRegionLock = false;
        bool pointerRegionLockToggled = false;  // set by the combo, no longer by the window mode
        uint32_t suppressedMouseButtons = 0;    // SDL button masks of presses withheld
    };
    Mouse m_Mouse;

    // Gamepads (gamepad.cpp, gamepadbuttons.cpp).
    struct Gamepad
    {
        // From the preferences and the constructor's arguments.
        bool multiController = false;
        bool gamepadMouse = false;
        bool dualSenseHapticsForwarding = false;
        bool swapFaceButtons = false;
        StreamingPreferences::GamepadQuitCombo gamepadQuitCombo = StreamingPreferences::GQC_DEFAULT;
        bool quitComboEnabled = false;
        int gamepadDeadzone = 0;  // percent, 0..30

        int activeGamepadMask = 0;  // one bit per controller number
        std::array<GamepadState, kMaxGamepads> gamepads{};
        // SDL's device filter hints as found, given back by the destructor.
        QString savedIgnoreDevices;
        QString savedIgnoreDevicesExcept;
        QStringList ignoredDeviceGuids;
    };
    Gamepad m_Gamepad;

    // The local cursor and the host's (cursor.cpp).
    struct Cursor
    {
        // From the preferences; the cursor combo changes it.
        bool showLocalCursor = false;

        bool localCursorMode = false;
        bool remoteCursorVisible = true;
        SDL_Cursor* remoteCursor = nullptr;  // owned
        RemoteCursorShape remoteCursorShape = RCS_UNKNOWN;
        SDL_TimerID cursorHideTimer = 0;
    };
    Cursor m_Cursor;

    // Touch screens and touch devices (touch.cpp).
    struct Touch
    {
        // From the preferences.
        bool absoluteTouchMode = false;

        // Absolute touch.
        SDL_TouchFingerEvent lastTouchDown{};
        SDL_TouchFingerEvent lastTouchUp{};
        SDL_TimerID touchLongPressTimer = 0;
        // The window's touch and pen feedback visuals are off; setWindow clears it.
        bool touchFeedbackDisabled = false;

        // Relative touch, where the surface works like a trackpad.
        std::array<SDL_TouchFingerEvent, 2> relativeFingers{};
        int relativeFingerCount = 0;
        SDL_TimerID relativeLongPressTimer = 0;
        int8_t relativeHeldButton = 0;
        SDL_TimerID leftReleaseTimer = 0;
        SDL_TimerID rightReleaseTimer = 0;
    };
    Touch m_Touch;

    // Native touchpads (touchpad.cpp; Raw Input in rawtouchpad.cpp and
    // rawtouchpad_win.cpp).
    struct RawInputContextDeleter
    {
        void operator()(TouchpadRawInputContext* context) const;
    };
    struct Touchpad
    {
        // The SDL hint that puts touchpads on this path, read once.
        bool touchpadRawInputEnabled = false;

        TouchpadTransport touchpadTransport = TT_NONE;
        bool touchpadFlushPending = false;

        // The frame being gathered.
        SDL_TouchID frameTouchId = 0;
        uint32_t frameTimestamp = 0;
        std::array<TouchpadContact, kMaxTouchpadContacts> frameContacts{};
        int frameContactCount = 0;

        // SDL's touchpad fingers.
        SDL_TouchID activeTouchpadId = 0;
        QHash<SDL_FingerID, TouchpadContact> touchpadContacts;
        QSet<SDL_FingerID> ignoredTouchpadFingers;
        uint32_t lastMultiFingerTicks = 0;

        // Raw Input contacts.
        QHash<uint32_t, TouchpadContact> rawContacts;
        void* rawDevice = nullptr;  // Raw Input device handle
        uint32_t lastTouchpadActivityTicks = 0;
        bool rawButtonDown = false;
        bool rawClickHeld = false;
        uint16_t rawWidthMm = 0;
        uint16_t rawHeightMm = 0;
        std::unique_ptr<TouchpadRawInputContext, RawInputContextDeleter> rawInputContext;
    };
    Touchpad m_Touchpad;

    // Pen, from Windows pointer messages (pen.cpp, pen_win.cpp).
    struct Pen
    {
        // The subclassed window.
        void* penHwnd = nullptr;
        PenSubclassContext* penSubclassContext = nullptr;  // freed by pen.cpp's detach
        bool penSubclassed = false;

        // The pointers: the pen forwarded to the host, one left to SDL until
        // it leaves, one swallowed until it ends or touches down again.
        uint32_t activePenPointerId = 0;
        bool penActive = false;
        int32_t passThroughPointerId = -1;
        int32_t suppressedPointerId = -1;
        bool penCancelPending = false;  // a cancel-all still to be sent
        uint32_t lastPenState = 0;      // state bits of the last sample sent
        bool hasLastPenState = false;

        // History replay statistics, logged at most every few seconds.
        uint32_t penStatsLastLogTicks = 0;
        uint32_t penStatsUpdates = 0;
        uint32_t penStatsAvailable = 0;
        uint32_t penStatsReplayed = 0;
        uint32_t penStatsDropped = 0;
        uint32_t penStatsMaxDepth = 0;
    };
    Pen m_Pen;
};
