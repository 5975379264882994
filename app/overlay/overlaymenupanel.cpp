/*
 * Builds the overlay menu's pages as lists of MenuItem rows from the panel's current state and
 * keeps their subtitles and flags in step with it. rebuildPages replaces every page, so a mark
 * from markMenuPosition or setToggleActive is lost until it is set again; bitrate marks are redone
 * by the rebuild itself. Pages sit at fixed indices, and the USB page is built only when USB is
 * available. Bitrate changes snap to BitrateScale points and reach onBitrateChanged after
 * commitTimer's delay, or at once for a preset. Activating a row either handles USB itself or
 * hides the menu and forwards the action.
 */
#include "overlay/overlaymenupanel.h"

#include <algorithm>
#include <cmath>

QString OverlayMenuPanel::gamepadStatsCombo() const
{
    // Uses face button 2, or 3 when face buttons are swapped.
    const int face = swapFaceButtons ? 3 : 2;
    return gamepadSelectButtonName(gamepadUiStyle) + '+' + gamepadLeftShoulderName(gamepadUiStyle) +
           '+' + gamepadRightShoulderName(gamepadUiStyle) + '+' +
           gamepadFaceButtonGlyph(gamepadUiStyle, face);
}

OverlayMenuPanel::MenuPage OverlayMenuPanel::buildMainPage() const
{
    MenuPage built{tr("Overlay Menu"), {}};
    built.items << MenuItem{tr("Quick Actions"), {}, MIK_SUBMENU, MA_NAVIGATE, kQuickActionsPage};
    built.items << MenuItem{tr("Menu Position"), {}, MIK_SUBMENU, MA_NAVIGATE, kPositionPage};
    built.items << MenuItem{tr("Bitrate"), {}, MIK_SUBMENU, MA_NAVIGATE, kBitratePage};

    MenuItem hostFiles{tr("Host Files"), hostFilesStatus, MIK_ACTION, MA_HOST_FILES};
    hostFiles.active = hostFilesState == 3 || hostFilesState == 5;
    // The separator goes after Host Files when no USB row follows, otherwise after the USB row.
    hostFiles.separatorAfter = !usbAvailable;
    built.items << hostFiles;

    if (usbAvailable) {
        // The subtitle prompts activation when a device is ready; otherwise it shows the USB
        // status text.
        MenuItem usb{tr("USB Devices"), usbReadyToActivate ? tr("Activate device") : usbStatusText,
                     MIK_SUBMENU, MA_NAVIGATE, kUsbPage};
        usb.separatorAfter = true;
        built.items << usb;
    }

    built.items << MenuItem{tr("Toggle Fullscreen"), {}, MIK_ACTION, MA_TOGGLE_FULLSCREEN};
    MenuItem microphone{tr("Microphone"), microphoneNote, MIK_TOGGLE, MA_TOGGLE_MICROPHONE};
    // The separator goes after Microphone when no Gamepad Mouse row follows it.
    microphone.separatorAfter = !gamepadConnected;
    built.items << microphone;
    if (gamepadConnected) {
        MenuItem gamepadMouse{tr("Gamepad Mouse"), {}, MIK_TOGGLE, MA_TOGGLE_GAMEPAD_MOUSE};
        gamepadMouse.separatorAfter = true;
        built.items << gamepadMouse;
    }
    // The quit combination hint is shown only while a gamepad is connected.
    built.items << MenuItem{tr("Disconnect"), gamepadConnected ? quitComboHint : QString(),
                            MIK_ACTION, MA_DISCONNECT};
    return built;
}

OverlayMenuPanel::MenuPage OverlayMenuPanel::buildQuickActionsPage() const
{
    QString statsShortcut = QStringLiteral("Ctrl+Alt+Shift+S");
    if (gamepadConnected) {
        // The keyboard shortcut is always shown; the gamepad combination is appended after a dot
        // when a gamepad is connected.
        statsShortcut += QStringLiteral(" · ") + gamepadStatsCombo();
    }
    struct Row
    {
        QString title;
        QString shortcut;
        MenuAction action;
        bool separatorAfter;
    };
    // The table's order is the page's row order, and separatorAfter splits the rows into groups.
    const Row rows[] = {
        {tr("Quit Corvantis"), QStringLiteral("Ctrl+Alt+Shift+E"), MA_QUIT_AND_EXIT, true},
        {tr("Performance Stats"), statsShortcut, MA_TOGGLE_STATS, true},
        {tr("Mouse Mode"), QStringLiteral("Ctrl+Alt+Shift+M"), MA_TOGGLE_MOUSE_MODE, false},
        {tr("Show/Hide Cursor"), QStringLiteral("Ctrl+Alt+Shift+C"), MA_TOGGLE_CURSOR, false},
        {tr("Minimize"), QStringLiteral("Ctrl+Alt+Shift+D"), MA_MINIMIZE, true},
        {tr("Ungrab Mouse"), QStringLiteral("Ctrl+Alt+Shift+Z"), MA_TOGGLE_MOUSE_CAPTURE, false},
        {tr("Paste Clipboard"), QStringLiteral("Ctrl+Alt+Shift+V"), MA_PASTE_CLIPBOARD, false},
        {tr("Pointer Region Lock"), QStringLiteral("Ctrl+Alt+Shift+L"),
         MA_TOGGLE_POINTER_REGION_LOCK, false},
    };
    MenuPage built{tr("Quick Actions"), {}};
    for (const Row& row : rows) {
        MenuItem item{row.title, row.shortcut, MIK_ACTION, row.action};
        item.separatorAfter = row.separatorAfter;
        built.items << item;
    }
    return built;
}

OverlayMenuPanel::MenuPage OverlayMenuPanel::buildBitratePage() const
{
    MenuPage built{tr("Bitrate"), {}};
    // The header row holds the slider, and sliderRowIndex finds it by its MIK_HEADER kind. Its
    // action is not MA_SET_BITRATE, so refreshBitrateLabels never gives it a check mark.
    MenuItem slider{{}, {}, MIK_HEADER, MA_NAVIGATE};
    slider.separatorAfter = true;
    built.items << slider;
    for (int preset : BitrateScale::kPresets) {
        MenuItem item{formatBitrate(preset), {}, MIK_ACTION, MA_SET_BITRATE};
        // data keeps the preset's kbps as text; refreshBitrateLabels and selectBitratePreset read
        // it back with toInt.
        item.data = QString::number(preset);
        built.items << item;
    }
    return built;
}

OverlayMenuPanel::MenuPage OverlayMenuPanel::buildPositionPage() const
{
    MenuPage built{tr("Menu Position"), {}};
    built.items << MenuItem{tr("Top edge"), {}, MIK_ACTION, MA_POSITION_TOP_EDGE};
    built.items << MenuItem{tr("Right edge"), {}, MIK_ACTION, MA_POSITION_RIGHT_EDGE};
    built.items << MenuItem{tr("Left edge"), {}, MIK_ACTION, MA_POSITION_LEFT_EDGE};
    built.items << MenuItem{tr("Floating button"), {}, MIK_ACTION, MA_POSITION_FLOATING_BUTTON};
    built.items << MenuItem{tr("Disabled"), {}, MIK_ACTION, MA_POSITION_DISABLED};
    return built;
}

OverlayMenuPanel::MenuPage OverlayMenuPanel::buildUsbPage() const
{
    MenuPage built{tr("USB Devices"), {}};
    // With no devices, one disabled row says whether a scan is still running.
    if (usbDevices.isEmpty()) {
        MenuItem placeholder{tr("USB Devices"),
                             usbState == UMS_SCANNING ? tr("Scanning") : tr("No devices found"),
                             MIK_ACTION, MA_NAVIGATE};
        placeholder.enabled = false;
        built.items << placeholder;
        return built;
    }

    const bool busy = usbState == UMS_CONNECTING || usbState == UMS_CONNECTED;
    // A connected device keeps every other one from being chosen.
    const bool otherConnected = usbState == UMS_CONNECTED && !activeUsbBusId.isEmpty();
    for (const UsbDeviceRow& device : usbDevices) {
        const bool inUse = !activeUsbBusId.isEmpty() && activeUsbBusId == device.busId;
        MenuItem item{device.description, device.vidPid, MIK_ACTION,
                      inUse && busy ? MA_USB_RELEASE : MA_USB_ACTIVATE};
        item.data = device.busId;
        item.active = inUse;
        if (inUse) {
            switch (usbState) {
            case UMS_CONNECTING: item.subtitle = tr("Connecting — select to cancel"); break;
            case UMS_CONNECTED: item.subtitle = tr("Connected — select to release"); break;
            case UMS_RELEASING: item.subtitle = tr("Releasing"); break;
            default: break;
            }
        }
        // For supported devices, the activation prompt replaces any in-use subtitle set above.
        if (usbReadyToActivate && device.supported) {
            item.subtitle = tr("Select to activate");
            if (!device.vidPid.isEmpty()) {
                item.subtitle += QStringLiteral(" · ") + device.vidPid;
            }
        }
        // The device in use stays selectable so it can be cancelled or released. Others need
        // support, no connect or release in progress, and no other device connected.
        if (inUse && busy) {
            item.enabled = true;
        }
        else {
            item.enabled = device.supported && usbState != UMS_CONNECTING &&
                           usbState != UMS_RELEASING && !otherConnected;
        }
        built.items << item;
    }
    return built;
}

void OverlayMenuPanel::rebuildPages()
{
    pages.clear();
    pages << buildMainPage() << buildQuickActionsPage() << buildBitratePage()
          << buildPositionPage();
    if (usbAvailable) {
        pages << buildUsbPage();
    }
    // A page index that no longer exists, such as the USB page after USB became unavailable, falls
    // back to the main page.
    if (page >= pages.size()) {
        page = kMainPage;
    }
    refreshBitrateLabels();
    // onRebuilt runs after the bitrate labels are refreshed, so it sees finished pages.
    if (onRebuilt) {
        onRebuilt();
    }
}

void OverlayMenuPanel::markMenuPosition(MenuAction action)
{
    // Does nothing until the position page has been built.
    if (pages.size() <= kPositionPage) {
        return;
    }
    QString marked;
    for (MenuItem& item : pages[kPositionPage].items) {
        const bool chosen = item.action == action;
        // Only the chosen row gets a check mark. If no row matches, marked stays empty and the
        // main row's subtitle is cleared.
        item.subtitle = chosen ? QStringLiteral("✓") : QString();
        if (chosen) {
            marked = item.title;
        }
    }
    MenuItem* positionRow = findMainRow([](const MenuItem& item) {
        return item.kind == MIK_SUBMENU && item.value == kPositionPage;
    });
    if (positionRow != nullptr) {
        positionRow->subtitle = marked;
    }
    repaintNow();
}

OverlayMenuPanel::MenuItem* OverlayMenuPanel::findMainRow(
    const std::function<bool(const MenuItem&)>& matches)
{
    if (pages.isEmpty()) {
        return nullptr;
    }
    for (MenuItem& item : pages[kMainPage].items) {
        if (matches(item)) {
            return &item;
        }
    }
    return nullptr;
}

void OverlayMenuPanel::refreshBitrateLabels()
{
    MenuItem* bitrateRow = findMainRow([](const MenuItem& item) {
        return item.kind == MIK_SUBMENU && item.value == kBitratePage;
    });
    if (bitrateRow != nullptr) {
        bitrateRow->subtitle = formatBitrate(bitrateKbps);
    }
    // The check marks need the bitrate page, third in rebuildPages' order.
    if (pages.size() < 3) {
        return;
    }
    for (MenuItem& item : pages[kBitratePage].items) {
        if (item.action == MA_SET_BITRATE) {
            item.subtitle = item.data.toInt() == bitrateKbps ? QStringLiteral("✓") : QString();
        }
    }
}

void OverlayMenuPanel::setMicrophoneActive(bool active)
{
    setToggleActive(MA_TOGGLE_MICROPHONE, active);
}

void OverlayMenuPanel::setGamepadMouseActive(bool active)
{
    setToggleActive(MA_TOGGLE_GAMEPAD_MOUSE, active);
}

void OverlayMenuPanel::setToggleActive(MenuAction action, bool active)
{
    MenuItem* row = findMainRow([action](const MenuItem& item) { return item.action == action; });
    if (row != nullptr) {
        row->active = active;
        repaintNow();
    }
}

QString OverlayMenuPanel::formatBitrate(int kbps)
{
    // One decimal is shown only when the value is not whole. Examples: 1500000 gives "1.5 Gbps",
    // 2000000 gives "2 Gbps", 2500 gives "2.5 Mbps", and 800 gives "800 kbps".
    if (kbps >= 1000000) {
        return QStringLiteral("%1 Gbps").arg(kbps / 1000000.0, 0, 'f', kbps % 1000000 != 0 ? 1 : 0);
    }
    if (kbps < 1000) {
        return QStringLiteral("%1 kbps").arg(kbps);
    }
    return QStringLiteral("%1 Mbps").arg(kbps / 1000.0, 0, 'f', kbps % 1000 != 0 ? 1 : 0);
}

void OverlayMenuPanel::setBitrate(int kbps)
{
    // Snaps to the nearest scale point; an unchanged value returns without restarting the commit
    // timer.
    const int value = BitrateScale::nearestPoint(kbps);
    if (value == bitrateKbps) {
        return;
    }
    bitrateKbps = value;
    refreshBitrateLabels();
    // Restarting the timer delays the commit, so a burst of slider moves commits once, after the
    // last one.
    commitTimer.start(kCommitDelayMs);
    repaintNow();
}

void OverlayMenuPanel::setSliderFraction(double fraction)
{
    // The fraction is clamped and scaled to the scale's positions before bitrateAt picks the
    // point.
    setBitrate(
        BitrateScale::bitrateAt(std::clamp(fraction, 0.0, 1.0) * BitrateScale::kLastPosition));
}

void OverlayMenuPanel::stepSlider(int direction, int count)
{
    const double position = BitrateScale::positionOf(bitrateKbps);
    // From between two scale points, a step lands on the neighbour first.
    const double base = direction <= 0 ? std::ceil(position) : std::floor(position);
    // A count below 2 still moves one step.
    const int steps = count < 2 ? 1 : count;
    setBitrate(BitrateScale::bitrateAt(base + direction * steps));
}

void OverlayMenuPanel::adjustBitrate(int direction)
{
    const int slider = sliderRowIndex();
    if (!menuVisible || slider < 0) {
        return;
    }
    disarmAutoHide();
    // Moving the selection to the slider resets the repeat count, so the first step there is
    // always one point.
    if (selection != slider) {
        selection = slider;
        m_RepeatCount = 0;
        repaintNow();
    }

    const qint64 now = stepClock();
    // Presses within kRepeatWindowMs accelerate: the first two move 1 point, the next two 2, the
    // next two 4, and any further presses 8.
    if (m_LastStepMs >= 0 && now - m_LastStepMs <= kRepeatWindowMs) {
        m_RepeatCount++;
    }
    else {
        m_RepeatCount = 0;
    }
    m_LastStepMs = now;

    int step = 8;
    if (m_RepeatCount < 2) {
        step = 1;
    }
    else if (m_RepeatCount < 4) {
        step = 2;
    }
    else if (m_RepeatCount < 6) {
        step = 4;
    }
    const double position = BitrateScale::positionOf(bitrateKbps);
    // As in stepSlider, a position between points steps to the neighbour first.
    const double base = direction < 0 ? std::ceil(position) : std::floor(position);
    setBitrate(BitrateScale::bitrateAt(base + direction * step));
}

void OverlayMenuPanel::commitBitrate()
{
    commitTimer.stop();
    // The timer is stopped either way; an unchanged value calls no callback.
    if (bitrateKbps == committedBitrateKbps) {
        return;
    }
    committedBitrateKbps = bitrateKbps;
    if (onBitrateChanged) {
        onBitrateChanged(committedBitrateKbps);
    }
}

void OverlayMenuPanel::selectBitratePreset(const MenuItem& item)
{
    disarmAutoHide();
    // Unreadable data counts as 0; every preset is a point of the scale.
    bitrateKbps = BitrateScale::clamp(item.data.toInt());
    refreshBitrateLabels();
    // A preset commits at once rather than waiting for commitTimer.
    commitBitrate();
    repaintNow();
}

void OverlayMenuPanel::activateItem(const MenuItem& item)
{
    // USB rows leave the menu open and only stop its auto-hide. Every other action hides the menu
    // before onAction runs.
    switch (item.action) {
    case MA_USB_ACTIVATE:
        disarmAutoHide();
        if (onUsbActivate) {
            onUsbActivate(item.data);
        }
        break;
    case MA_USB_RELEASE:
        disarmAutoHide();
        if (onUsbRelease) {
            onUsbRelease();
        }
        break;
    default:
        // The action may change the stream window: the menu is out of the way first.
        hideMenu();
        if (onAction) {
            onAction(item.action);
        }
        break;
    }
}

void OverlayMenuPanel::disarmAutoHide()
{
    // Clearing the flag and stopping the timer together keeps a pending timeout from hiding the
    // menu.
    autoHideArmed = false;
    autoHideTimer.stop();
}

int OverlayMenuPanel::sliderRowIndex() const
{
    // Returns -1 for an invalid page or a page with no header row; adjustBitrate then does
    // nothing.
    if (page < 0 || page >= pages.size()) {
        return -1;
    }
    const QList<MenuItem>& items = pages[page].items;
    for (int i = 0; i < items.size(); i++) {
        if (items[i].kind == MIK_HEADER) {
            return i;
        }
    }
    return -1;
}
