// The overlay menu panel: a small paged menu over the stream, in a window of
// its own that never takes the keyboard focus. Its content model (the pages
// and rows built from the state the session writes in, the actions reported
// back, the bitrate slider with its delayed commit) works without the window
// ever being shown; the window opens at an edge of the stream area or at the
// floating button with a short slide and fade, paints the current page and
// answers the pointer itself, while keys and gamepad buttons reach it through
// the session's navigation calls.
#pragma once

#include "gamepad/gamepadlabels.h"
#include "overlay/overlayrasterwindow.h"
#include "overlay/usbmenustate.h"
#include "settings/bitratescale.h"

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class QPropertyAnimation;
class QVariantAnimation;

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

    // The bitrate slider's range and points are BitrateScale's; these name
    // its bounds for the session.
    static constexpr int kMinBitrateKbps = BitrateScale::kMinKbps;
    static constexpr int kMaxBitrateKbps = BitrateScale::kMaxKbps;
    static constexpr int kCommitDelayMs = 450;
    static constexpr int kRepeatWindowMs = 350;

    // Where the panel opens, from the menu position preference.
    enum PanelPlacement : int32_t {
        PP_RIGHT_EDGE = 0,
        PP_LEFT_EDGE = 1,
        PP_TOP_EDGE = 2,
        PP_AT_BUTTON = 3,  // the body's top-left corner at the anchor
    };

    // The parts of the bitrate slider row.
    enum SliderPart : int32_t {
        SP_NONE = 0,
        SP_MINUS = 1,
        SP_TRACK = 2,
        SP_PLUS = 3,
    };

    struct SliderLayout
    {
        QRect value;
        QRect plus;
        QRect minus;
        QRect track;
    };

    // Geometry in logical pixels. The window is the body plus a transparent
    // margin on every side that holds the drop shadow.
    static constexpr int rowHeight = 38;
    static constexpr int rowInset = 4;
    static constexpr int panelWidth = 320;
    static constexpr int shadowMargin = 8;
    static constexpr int headerHeight = 32;
    static constexpr int iconIndent = 28;
    static constexpr int footerHeight = 30;

    static constexpr int kAnimationMs = 120;
    static constexpr int kPageSlideMs = 150;
    static constexpr int kSlideDistance = 8;
    static constexpr int kAutoHideMs = 300;
    static constexpr int kAutoHidePollMs = 150;

    // Selection values besides row indexes.
    enum : int { kNoSelection = -1, kBackSelection = -2, kCloseSelection = -3 };

    explicit OverlayMenuPanel(QWindow* parent = nullptr);
    ~OverlayMenuPanel() override;

    // Builds every page again from the state below; keeps the page index
    // unless that page no longer exists.
    void rebuildPages();
    void refreshBitrateLabels();
    // Marks the Menu Position row of this action with "✓" and names it on
    // the main page's Menu Position row; rebuilds clear the marks.
    void markMenuPosition(MenuAction action);
    void setMicrophoneActive(bool active);
    void setGamepadMouseActive(bool active);

    static QString formatBitrate(int kbps);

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

    // Opens the menu with the placement the session wrote; the session never
    // calls it while the menu is visible or closing.
    void showMenu();
    // Starts closing; onClosed follows when the fade-out ends.
    void hideMenu();
    void showPage(int index);
    void updatePlacement();
    void scheduleAutoHide();
    // The session's report of a pointer release at a global point.
    void hideIfOutside(const QPoint& globalPoint);
    // Repaints at once (synchronously) when the window is exposed.
    void repaintNow();
    void paintIcon(QPainter& painter, const QString& name, const QRect& rect, double opacity);

    // Rows plus header, insets and the footer of a connected gamepad.
    int contentHeight() const;

    // Hit tests in window coordinates: a row index, or one of the selection
    // values above (-1 for nothing).
    int rowAt(const QPoint& windowPoint) const;
    SliderPart sliderPartAt(const QPoint& windowPoint, int row) const;
    static SliderLayout sliderLayout(int bodyWidth, int rowTop);

    // Navigation by keys and gamepad buttons, through the session.
    void selectPrevious();
    void selectNext();
    void activateSelected();
    void goBack();

    // State the session writes before it calls rebuildPages.
    bool gamepadConnected = false;
    GamepadUiStyle gamepadUiStyle = GUS_XBOX;
    bool swapFaceButtons = false;
    QString quitComboHint;
    // The Microphone row's subtitle: why it cannot switch, or empty.
    QString microphoneNote;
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
    int page = kMainPage;
    int selection = kNoSelection;
    bool menuVisible = false;
    bool closing = false;

    // Written by the session before each opening; global logical coordinates.
    PanelPlacement placement = PP_RIGHT_EDGE;
    QRect area;
    QPoint anchor;
    bool anchored = false;
    // Opened by the pointer: closes soon after the pointer leaves it, until
    // the user interacts with it.
    bool autoHideArmed = false;
    QElapsedTimer openedAt;
    QTimer autoHideTimer;
    QPoint targetPosition;

    QPropertyAnimation* fadeAnimation = nullptr;
    QPropertyAnimation* slideAnimation = nullptr;
    QVariantAnimation* pageSlideAnimation = nullptr;
    double pageSlideOffset = 0;

    bool sliderDragging = false;
    SliderPart pressedPart = SP_NONE;
    SliderPart hoveredPart = SP_NONE;
    double wheelRemainder = 0;

    QFont textFont;
    QFont smallFont;
    QFont headerFont;

    // Empty callbacks are skipped.
    std::function<void(MenuAction)> onAction;
    std::function<void()> onClosed;
    std::function<void(const QString& busId)> onUsbActivate;
    std::function<void()> onUsbRelease;
    std::function<void(int kbps)> onBitrateChanged;
    // After every rebuild, for the state the rebuild does not keep.
    std::function<void()> onRebuilt;

    // Milliseconds of a monotonic clock for the step acceleration; tests
    // put their own clock here.
    std::function<qint64()> stepClock;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintContent(QPainter& painter) override;

private:
    void onAutoHideTimeout();
    void finishFadeOut();
    void endSliderDrag();
    void activateRow(int row);
    // Steps the selection, skipping disabled rows.
    void moveSelection(int (*step)(int selection, int rows, bool subPage));
    void dragSliderTo(const QPoint& windowPoint);
    const MenuItem* rowOfCurrentPage(int row) const;
    void paintRow(QPainter& painter, const MenuItem& item, int row, int bodyWidth);
    void paintSlider(QPainter& painter, int row, int bodyWidth);
    void paintFooter(QPainter& painter, int bodyWidth, int bodyHeight);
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

    QHash<QString, QIcon> m_Icons;
    QMetaObject::Connection m_FadeOutDone;
    QElapsedTimer m_OwnClock;
    qint64 m_LastStepMs = -1;  // -1: no step yet
    int m_RepeatCount = 0;
};
