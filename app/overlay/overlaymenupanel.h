// The overlay menu panel: a small paged menu over the stream. This file holds
// its content model (the pages and rows built from the state the session
// writes in, the actions reported back, and the bitrate slider with its
// delayed commit); the model works without the window ever being shown.
#pragma once

#include "gamepad/gamepadlabels.h"
#include "overlay/overlayrasterwindow.h"
#include "overlay/usbmenustate.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class OverlayMenuPanel : public OverlayRasterWindow
{
    Q_OBJECT

public:
    // The value identifies the action in every callback.
    enum MenuAction : int32_t {
        MA_DISCONNECT = 0,
        MA_QUIT_AND_EXIT = 1,
        MA_TOGGLE_FULLSCREEN = 2,
        MA_TOGGLE_STATS = 3,
        MA_TOGGLE_MOUSE_MODE = 4,
        MA_TOGGLE_CURSOR = 5,
        MA_MINIMIZE = 6,
        MA_TOGGLE_MOUSE_CAPTURE = 7,
        MA_PASTE_CLIPBOARD = 8,
        MA_TOGGLE_POINTER_REGION_LOCK = 9,
        MA_HOST_FILES = 10,
        MA_USB_ACTIVATE = 11,  // reported through onUsbActivate only
        MA_USB_RELEASE = 12,   // reported through onUsbRelease only
        MA_TOGGLE_MICROPHONE = 13,
        MA_TOGGLE_GAMEPAD_MOUSE = 14,
        MA_SET_BITRATE = 15,  // handled inside the panel
        MA_POSITION_TOP_EDGE = 16,
        MA_POSITION_RIGHT_EDGE = 17,
        MA_POSITION_LEFT_EDGE = 18,
        MA_POSITION_FLOATING_BUTTON = 19,
        MA_POSITION_DISABLED = 20,
        MA_NAVIGATE = 21,  // rows handled inside the panel
    };

    enum MenuItemKind : int32_t {
        MIK_ACTION = 0,
        MIK_SUBMENU = 1,  // opens the page numbered by `value`
        MIK_TOGGLE = 2,
        MIK_HEADER = 4,  // the bitrate slider row
    };

    struct MenuItem
    {
        QString title;
        QString subtitle;  // one to three characters draw as a badge
        MenuItemKind kind = MIK_ACTION;
        MenuAction action = MA_NAVIGATE;
        int32_t value = 0;  // target page of a submenu row
        bool enabled = true;
        bool active = false;
        bool separatorAfter = false;
        QString data;  // a preset's kbps, or a USB device's bus id
    };

    struct MenuPage
    {
        QString title;
        QList<MenuItem> items;
    };

    // Page indexes.
    enum : int {
        kMainPage = 0,
        kQuickActionsPage = 1,
        kBitratePage = 2,
        kPositionPage = 3,
        kUsbPage = 4
    };

    static constexpr int kMinBitrateKbps = 500;
    static constexpr int kMaxBitrateKbps = 800000;
    static constexpr int kSliderPositions = 68;
    static constexpr int kCommitDelayMs = 450;
    static constexpr int kRepeatWindowMs = 350;
    static const int kBitratePresets[8];

    explicit OverlayMenuPanel(QWindow* parent = nullptr);
    ~OverlayMenuPanel() override;

    // Builds every page again from the state below; keeps the page index
    // unless that page no longer exists.
    void rebuildPages();
    void refreshBitrateLabels();
    void setMicrophoneActive(bool active);
    void setGamepadMouseActive(bool active);

    static QString formatBitrate(int kbps);
    static double bitrateToPosition(int kbps);
    static int positionToBitrate(double position);

    // Moves the slider to the scale value nearest kbps and schedules the
    // commit; nothing when that value is already shown.
    void setBitrate(int kbps);
    void setSliderFraction(double fraction);
    void stepSlider(int direction, int count);
    // One keyboard or gamepad step on the Bitrate page; steps held in quick
    // succession grow.
    void adjustBitrate(int direction);
    void commitBitrate();
    void selectBitratePreset(const MenuItem& item);
    void activateItem(const MenuItem& item);

    void hideMenu();
    void repaintNow();

    // State the session writes before it calls rebuildPages.
    bool gamepadConnected = false;
    GamepadUiStyle gamepadUiStyle = GUS_XBOX;
    bool swapFaceButtons = false;
    QString quitComboHint;
    int hostFilesState = 0;  // the host-files state: 3 available, 5 open
    QString hostFilesStatus;
    bool usbAvailable = false;
    bool usbReadyToActivate = false;
    UsbMenuState usbState = UMS_UNAVAILABLE;
    QList<UsbDeviceRow> usbDevices;
    QString activeUsbBusId;
    QString usbStatusText;

    int bitrateKbps = 10000;
    int committedBitrateKbps = 10000;
    QTimer commitTimer;

    QList<MenuPage> pages;
    int currentPage = kMainPage;
    int selectedIndex = 0;
    bool menuVisible = false;
    bool autoHideArmed = false;
    QTimer autoHideTimer;

    // Empty callbacks are skipped.
    std::function<void(MenuAction)> onAction;
    std::function<void()> onClosed;
    std::function<void(const QString& busId)> onUsbActivate;
    std::function<void()> onUsbRelease;
    std::function<void(int kbps)> onBitrateChanged;

    // Milliseconds of a monotonic clock for the step acceleration; tests
    // put their own clock here.
    std::function<qint64()> stepClock;

protected:
    void paintContent(QPainter& painter) override;

private:
    void disarmAutoHide();
    void setToggleActive(MenuAction action, bool active);
    int sliderRowIndex() const;
    QString gamepadStatsCombo() const;
    MenuPage buildMainPage() const;
    MenuPage buildQuickActionsPage() const;
    MenuPage buildBitratePage() const;
    MenuPage buildPositionPage() const;
    MenuPage buildUsbPage() const;
    MenuItem* findMainRow(const std::function<bool(const MenuItem&)>& matches);

    QElapsedTimer m_OwnClock;
    qint64 m_LastStepMs = -1;  // -1: no step yet
    int m_RepeatCount = 0;
};
