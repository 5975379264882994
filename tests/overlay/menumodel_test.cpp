// The overlay menu's content model without a window on screen: the rows of
// each page for the session's state, the bitrate slider's scale, and the
// timing of the slider's delayed commit and of its step acceleration.
#include "overlay/overlaymenupanel.h"
#include "settings/bitratescale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

namespace {

using Panel = OverlayMenuPanel;

// Upper bound for waits on the panel's real Qt timers. QTest::qWaitFor returns as soon as its
// condition holds, so the bound is reached only by a test that is about to fail.
constexpr int kWaitMs = 20000;

// A row as the tables below write it.
struct Row {
    std::string title;
    std::string subtitle;
    // Held as an int so the tables can mix MA_ values and kNav in one column.
    int action;
    bool enabled;
    bool separatorAfter;

    // Compares all five fields, so a table row fails on any difference in text, action, enabled
    // state or separator.
    bool operator==(const Row& other) const
    {
        return title == other.title && subtitle == other.subtitle && action == other.action &&
               enabled == other.enabled && separatorAfter == other.separatorAfter;
    }
};

// googletest finds this by argument-dependent lookup, so a mismatching vector prints readable rows
// instead of raw bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << "{\"" << row.title << "\", \"" << row.subtitle << "\", " << row.action << ", " << row.enabled << ", "
         << row.separatorAfter << "}";
}

// Copies only the five fields a Row holds. Kind, data and active are left out, and the tests that
// need them check them on the items directly.
std::vector<Row> rowsOf(const Panel::MenuPage& page)
{
    std::vector<Row> rows;
    for (const Panel::MenuItem& item : page.items) {
        rows.push_back({item.title.toStdString(), item.subtitle.toStdString(), int(item.action), item.enabled,
                        item.separatorAfter});
    }
    return rows;
}

// Bus id "1-2" is the one the USB cases set as activeBusId to pick this device; supported decides
// whether its row may be activated.
UsbDeviceRow mouseDevice(bool supported = true)
{
    return {QStringLiteral("1-2"), QStringLiteral("Receiver"), QStringLiteral("046D:C52B"), supported};
}

// Bus id "3-1" is the one the Connected case names, making this second device the active one.
UsbDeviceRow padDevice(bool supported = true)
{
    return {QStringLiteral("3-1"), QStringLiteral("Pad"), QStringLiteral("045E:028E"), supported};
}

struct MainPageCase {
    const char* name;
    bool usbAvailable;
    bool gamepadConnected;
    bool usbReadyToActivate;
    // Expected number of pages: four without USB, five once the USB page exists.
    int pageCount;
    std::vector<Row> rows;
};

class MainPage : public ::testing::TestWithParam<MainPageCase>
{
};

// Only the three flags vary between cases. The statuses and the quit hint are fixed so they can be
// recognised as subtitles in the expected rows.
TEST_P(MainPage, RowsFollowUsbAndGamepad)
{
    const MainPageCase& c = GetParam();
    Panel panel;
    panel.usbAvailable = c.usbAvailable;
    panel.gamepadConnected = c.gamepadConnected;
    panel.usbReadyToActivate = c.usbReadyToActivate;
    panel.usbStatusText = QStringLiteral("Idle");
    panel.hostFilesStatus = QStringLiteral("Available");
    // With this value the Host Files row is expected to be marked active, as the loop at the end
    // checks.
    panel.hostFilesState = 3;
    panel.quitComboHint = QStringLiteral("Start+Select+LB+RB");
    panel.rebuildPages();

    // ASSERT rather than EXPECT, so the test stops before pages is indexed when there are too few
    // pages.
    ASSERT_EQ(panel.pages.size(), c.pageCount);
    EXPECT_EQ(rowsOf(panel.pages[Panel::kMainPage]), c.rows);
    EXPECT_EQ(panel.pages[Panel::kMainPage].title, QStringLiteral("Overlay Menu"));
    for (const Panel::MenuItem& item : panel.pages[Panel::kMainPage].items) {
        if (item.action == Panel::MA_HOST_FILES) {
            EXPECT_TRUE(item.active);
        }
    }
}

// Rows that open a submenu carry MA_NAVIGATE rather than an action of their own.
const int kNav = Panel::MA_NAVIGATE;

// USB adds the USB Devices row after Host Files, and that row takes over the separator. A gamepad
// adds Gamepad Mouse after Microphone, which takes over its separator, and gives Disconnect the
// quit hint as its subtitle. UsbReady shows "Activate device" in place of the USB status text. The
// Bitrate subtitle is the panel's default of 10000 kbps, formatted; each instance is named after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainPage,
    ::testing::Values(MainPageCase{"Plain",
                                   false,
                                   false,
                                   false,
                                   4,
                                   {{"Quick Actions", "", kNav, true, false},
                                    {"Menu Position", "", kNav, true, false},
                                    {"Bitrate", "10 Mbps", kNav, true, false},
                                    {"Host Files", "Available", Panel::MA_HOST_FILES, true, true},
                                    {"Toggle Fullscreen", "", Panel::MA_TOGGLE_FULLSCREEN, true, false},
                                    {"Microphone", "", Panel::MA_TOGGLE_MICROPHONE, true, true},
                                    {"Disconnect", "", Panel::MA_DISCONNECT, true, false}}},
                      MainPageCase{"UsbAndGamepad",
                                   true,
                                   true,
                                   false,
                                   5,
                                   {{"Quick Actions", "", kNav, true, false},
                                    {"Menu Position", "", kNav, true, false},
                                    {"Bitrate", "10 Mbps", kNav, true, false},
                                    {"Host Files", "Available", Panel::MA_HOST_FILES, true, false},
                                    {"USB Devices", "Idle", kNav, true, true},
                                    {"Toggle Fullscreen", "", Panel::MA_TOGGLE_FULLSCREEN, true, false},
                                    {"Microphone", "", Panel::MA_TOGGLE_MICROPHONE, true, false},
                                    {"Gamepad Mouse", "", Panel::MA_TOGGLE_GAMEPAD_MOUSE, true, true},
                                    {"Disconnect", "Start+Select+LB+RB", Panel::MA_DISCONNECT, true, false}}},
                      MainPageCase{"UsbReady",
                                   true,
                                   false,
                                   true,
                                   5,
                                   {{"Quick Actions", "", kNav, true, false},
                                    {"Menu Position", "", kNav, true, false},
                                    {"Bitrate", "10 Mbps", kNav, true, false},
                                    {"Host Files", "Available", Panel::MA_HOST_FILES, true, false},
                                    {"USB Devices", "Activate device", kNav, true, true},
                                    {"Toggle Fullscreen", "", Panel::MA_TOGGLE_FULLSCREEN, true, false},
                                    {"Microphone", "", Panel::MA_TOGGLE_MICROPHONE, true, true},
                                    {"Disconnect", "", Panel::MA_DISCONNECT, true, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsbPageCase {
    const char* name;
    UsbMenuState state;
    std::vector<UsbDeviceRow> devices;
    // Converted to an empty QString when "", in which case no row may be active.
    const char* activeBusId;
    bool readyToActivate;
    std::vector<Row> rows;
};

class UsbPage : public ::testing::TestWithParam<UsbPageCase>
{
};

// usbAvailable is always set here so the USB page exists; only the state, the device list, the
// active id and the readiness vary.
TEST_P(UsbPage, RowsFollowTheDevicesAndTheState)
{
    const UsbPageCase& c = GetParam();
    Panel panel;
    panel.usbAvailable = true;
    panel.usbState = c.state;
    panel.usbDevices = QList<UsbDeviceRow>(c.devices.begin(), c.devices.end());
    panel.activeUsbBusId = QString::fromLatin1(c.activeBusId);
    panel.usbReadyToActivate = c.readyToActivate;
    panel.rebuildPages();

    ASSERT_EQ(panel.pages.size(), 5);
    EXPECT_EQ(panel.pages[Panel::kUsbPage].title, QStringLiteral("USB Devices"));
    EXPECT_EQ(rowsOf(panel.pages[Panel::kUsbPage]), c.rows);
    for (const Panel::MenuItem& item : panel.pages[Panel::kUsbPage].items) {
        // A row counts as active exactly when an active bus id is set and equals the row's data,
        // so with an empty id no row is active.
        EXPECT_EQ(item.active, !panel.activeUsbBusId.isEmpty() && item.data == panel.activeUsbBusId);
    }
}

const int kActivate = Panel::MA_USB_ACTIVATE;
const int kRelease = Panel::MA_USB_RELEASE;

// While scanning, or with no devices, the page holds one disabled placeholder row. Ready,
// supported devices show "Select to activate", joined to the device id by " · " when the id is not
// empty. An unsupported device shows its id alone and stays disabled. While connecting or
// connected, only the active device is enabled, and it carries MA_USB_RELEASE. While releasing,
// every row is disabled and keeps MA_USB_ACTIVATE.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsbPage,
    ::testing::Values(
        UsbPageCase{"Scanning", UMS_SCANNING, {}, "", false, {{"USB Devices", "Scanning", kNav, false, false}}},
        UsbPageCase{"NoDevices", UMS_IDLE, {}, "", false, {{"USB Devices", "No devices found", kNav, false, false}}},
        UsbPageCase{"ReadyToActivate",
                    UMS_IDLE,
                    {mouseDevice(), padDevice(false), {"4-4", "Stick", "", true}},
                    "",
                    true,
                    {{"Receiver", "Select to activate · 046D:C52B", kActivate, true, false},
                     {"Pad", "045E:028E", kActivate, false, false},
                     {"Stick", "Select to activate", kActivate, true, false}}},
        UsbPageCase{"Connecting",
                    UMS_CONNECTING,
                    {mouseDevice(), padDevice()},
                    "1-2",
                    false,
                    {{"Receiver", "Connecting — select to cancel", kRelease, true, false},
                     {"Pad", "045E:028E", kActivate, false, false}}},
        UsbPageCase{"ConnectedDisablesTheOthers",
                    UMS_CONNECTED,
                    {mouseDevice(), padDevice()},
                    "3-1",
                    false,
                    {{"Receiver", "046D:C52B", kActivate, false, false},
                     {"Pad", "Connected — select to release", kRelease, true, false}}},
        UsbPageCase{
            "Releasing",
            UMS_RELEASING,
            {mouseDevice(), padDevice()},
            "1-2",
            false,
            {{"Receiver", "Releasing", kActivate, false, false}, {"Pad", "045E:028E", kActivate, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One style and swap setting, with the Performance Stats subtitle expected for it.
struct StatsComboCase {
    GamepadUiStyle style;
    bool swap;
    const char* subtitle;
};

// With a gamepad, the stats subtitle is the keyboard shortcut, then " · ", then the style's
// gamepad combination. The swap flag picks Y instead of X on GUS_XBOX.
TEST(QuickActions, StatsSubtitleCarriesTheGamepadComboOfTheStyle)
{
    const StatsComboCase cases[] = {
        {GUS_XBOX, false, "Ctrl+Alt+Shift+S · Select+LB+RB+X"},
        {GUS_XBOX, true, "Ctrl+Alt+Shift+S · Select+LB+RB+Y"},
        {GUS_PLAYSTATION, false, "Ctrl+Alt+Shift+S · Share+L1+R1+\u25A1"},
        {GUS_NINTENDO, true, "Ctrl+Alt+Shift+S · \u2212+L+R+X"},
    };
    for (const StatsComboCase& c : cases) {
        Panel panel;
        panel.gamepadConnected = true;
        panel.gamepadUiStyle = c.style;
        panel.swapFaceButtons = c.swap;
        panel.rebuildPages();
        // Index 1 is the stats row, which the title check just below confirms.
        const Panel::MenuItem& stats = panel.pages[Panel::kQuickActionsPage].items[1];
        EXPECT_EQ(stats.title, QStringLiteral("Performance Stats"));
        EXPECT_EQ(stats.subtitle, QString::fromUtf8(c.subtitle)) << c.style << " swap " << c.swap;
    }

    // A fresh panel already has its pages without a call to rebuildPages. With no gamepad, the
    // subtitle is the shortcut alone.
    Panel withoutPad;
    EXPECT_EQ(withoutPad.pages[Panel::kQuickActionsPage].items[1].subtitle, QStringLiteral("Ctrl+Alt+Shift+S"));
}

// A default panel: the Quick Actions and Position pages don't depend on session state, and the
// Bitrate page is a header followed by one row per preset.
TEST(MenuPages, OtherPagesHoldTheirFixedRows)
{
    Panel panel;
    // separatorAfter closes the groups after Quit, Performance Stats and Minimize.
    EXPECT_EQ(rowsOf(panel.pages[Panel::kQuickActionsPage]),
              (std::vector<Row>{
                  {"Quit Corvantis", "Ctrl+Alt+Shift+E", Panel::MA_QUIT_AND_EXIT, true, true},
                  {"Performance Stats", "Ctrl+Alt+Shift+S", Panel::MA_TOGGLE_STATS, true, true},
                  {"Mouse Mode", "Ctrl+Alt+Shift+M", Panel::MA_TOGGLE_MOUSE_MODE, true, false},
                  {"Show/Hide Cursor", "Ctrl+Alt+Shift+C", Panel::MA_TOGGLE_CURSOR, true, false},
                  {"Minimize", "Ctrl+Alt+Shift+D", Panel::MA_MINIMIZE, true, true},
                  {"Ungrab Mouse", "Ctrl+Alt+Shift+Z", Panel::MA_TOGGLE_MOUSE_CAPTURE, true, false},
                  {"Paste Clipboard", "Ctrl+Alt+Shift+V", Panel::MA_PASTE_CLIPBOARD, true, false},
                  {"Pointer Region Lock", "Ctrl+Alt+Shift+L", Panel::MA_TOGGLE_POINTER_REGION_LOCK, true, false}}));
    // Each Position row carries its own position action, with no subtitle and no separator.
    EXPECT_EQ(rowsOf(panel.pages[Panel::kPositionPage]),
              (std::vector<Row>{{"Top edge", "", Panel::MA_POSITION_TOP_EDGE, true, false},
                                {"Right edge", "", Panel::MA_POSITION_RIGHT_EDGE, true, false},
                                {"Left edge", "", Panel::MA_POSITION_LEFT_EDGE, true, false},
                                {"Floating button", "", Panel::MA_POSITION_FLOATING_BUTTON, true, false},
                                {"Disabled", "", Panel::MA_POSITION_DISABLED, true, false}}));

    const Panel::MenuPage& bitrate = panel.pages[Panel::kBitratePage];
    // One header plus eight presets, which matches kPresets, as a later test checks.
    ASSERT_EQ(bitrate.items.size(), 9);
    EXPECT_EQ(bitrate.items[0].kind, Panel::MIK_HEADER);
    EXPECT_TRUE(bitrate.items[0].separatorAfter);
    QStringList presets;
    QStringList marked;
    // mid(1) skips the header; each preset row's data is its kbps value as text.
    for (const Panel::MenuItem& item : bitrate.items.mid(1)) {
        EXPECT_EQ(item.action, Panel::MA_SET_BITRATE);
        presets << item.title + '=' + item.data;
        // Only a row equal to the current bitrate has a subtitle, the check mark, so marked
        // collects data plus subtitle for those rows.
        if (!item.subtitle.isEmpty()) {
            marked << item.data + item.subtitle;
        }
    }
    EXPECT_EQ(presets.join(','), QStringLiteral("1 Mbps=1000,2 Mbps=2000,5 Mbps=5000,10 Mbps=10000,"
                                                "20 Mbps=20000,30 Mbps=30000,50 Mbps=50000,100 Mbps=100000"));
    // The default bitrate of 10000 is the only marked preset.
    EXPECT_EQ(marked, QStringList{QStringLiteral("10000✓")});
}

// The first rebuild, with USB and a gamepad, creates the USB page. That page is then opened, and
// both toggles are switched on.
TEST(MenuPages, RebuildFallsBackFromAVanishedPageAndClearsToggles)
{
    Panel panel;
    panel.usbAvailable = true;
    panel.gamepadConnected = true;
    panel.rebuildPages();
    panel.page = Panel::kUsbPage;
    panel.selection = 0;
    panel.setMicrophoneActive(true);
    panel.setGamepadMouseActive(true);

    // The USB page still exists, so this rebuild keeps it open, but every toggle row comes back
    // inactive.
    panel.rebuildPages();
    EXPECT_EQ(panel.page, Panel::kUsbPage);
    for (const Panel::MenuItem& item : panel.pages[Panel::kMainPage].items) {
        EXPECT_FALSE(item.kind == Panel::MIK_TOGGLE && item.active) << item.title.toStdString();
    }

    // Without USB the page is gone, so the rebuild moves the panel back to the main page.
    panel.usbAvailable = false;
    panel.rebuildPages();
    EXPECT_EQ(panel.pages.size(), 4);
    EXPECT_EQ(panel.page, Panel::kMainPage);
}

// Each stepSlider(+1, 1) call moves one scale point, so from kMinKbps, kLastPosition calls visit
// every point in turn.
TEST(BitrateScale, TheMenuSliderStopsAtThePointsOfTheSharedScale)
{
    // Step by step from the bottom: every point once, in order, as the
    // settings page's slider has them.
    Panel stepped;
    stepped.bitrateKbps = BitrateScale::kMinKbps;
    for (int position = 1; position <= BitrateScale::kLastPosition; position++) {
        stepped.stepSlider(+1, 1);
        EXPECT_EQ(stepped.bitrateKbps, BitrateScale::bitrateAt(position)) << "position " << position;
    }
    stepped.stepSlider(+1, 1);
    EXPECT_EQ(stepped.bitrateKbps, BitrateScale::kMaxKbps) << "the top stays the top";

    // The pointer anywhere on the track picks the point under it.
    for (int position = 0; position <= BitrateScale::kLastPosition; position++) {
        // A fraction of position / kLastPosition lands exactly on that point, so dragging and
        // stepping share one scale.
        Panel dragged;
        dragged.setSliderFraction(double(position) / BitrateScale::kLastPosition);
        EXPECT_EQ(dragged.bitrateKbps, BitrateScale::bitrateAt(position)) << "position " << position;
    }
}

// Row i + 1 carries kPresets[i] as its data, with the header at index 0.
TEST(BitrateScale, PresetRowsAreTheSharedPresets)
{
    Panel panel;
    const QList<Panel::MenuItem>& items = panel.pages[Panel::kBitratePage].items;
    ASSERT_EQ(items.size(), 1 + qsizetype(BitrateScale::kPresets.size()));
    for (size_t i = 0; i < BitrateScale::kPresets.size(); i++) {
        EXPECT_EQ(items[qsizetype(i) + 1].data, QString::number(BitrateScale::kPresets[i]));
    }
}

// setBitrate snaps the request to the nearest scale point and clamps it to the ends. For example,
// 7300 becomes 7000 and 7600 becomes 8000; 12345 becomes 12000; 450 and -5 become 500; 900000
// becomes 800000.
TEST(BitrateScale, SetBitrateStoresTheNearestScaleValue)
{
    const struct {
        int asked;
        int stored;
    } cases[] = {{7300, 7000}, {12345, 12000}, {450, 500}, {900000, 800000}, {-5, 500}, {7600, 8000}};
    for (const auto& c : cases) {
        Panel panel;
        // Starting from 1000 means every case changes the value and so arms the commit timer.
        panel.bitrateKbps = 1000;
        panel.setBitrate(c.asked);
        EXPECT_EQ(panel.bitrateKbps, c.stored) << c.asked;
        EXPECT_TRUE(panel.commitTimer.isActive());
    }

    // The default is already 10000, so asking for it again changes nothing.
    Panel unchanged;
    unchanged.setBitrate(10000);
    EXPECT_FALSE(unchanged.commitTimer.isActive()) << "the stored value starts no commit";
}

// 7300 lies between the points 7000 and 8000. One step down lands on 7000 and one step up on 8000,
// not on 6000 or 9000. A count of 0 still moves one point. Three steps up pass 8000 and 9000 to
// reach 10000; two steps down pass 7000 to reach 6000.
TEST(BitrateScale, StepsFromBetweenTwoPointsLandOnTheNeighbour)
{
    const struct {
        int direction;
        int count;
        int stored;
    } cases[] = {{-1, 1, 7000}, {+1, 1, 8000}, {+1, 0, 8000}, {+1, 3, 10000}, {-1, 2, 6000}};
    for (const auto& c : cases) {
        Panel panel;
        panel.bitrateKbps = 7300; // a configured value off the scale
        panel.stepSlider(c.direction, c.count);
        EXPECT_EQ(panel.bitrateKbps, c.stored) << c.direction << " x " << c.count;
    }
}

// Fractions outside 0 to 1 are clamped: 1.5 gives the top, 800000, and -1 gives the bottom, 500. A
// fraction of 24/67 is expected to land on 20000.
TEST(BitrateScale, SliderFractionCoversTheScale)
{
    Panel panel;
    panel.setSliderFraction(1.5);
    EXPECT_EQ(panel.bitrateKbps, 800000);
    panel.setSliderFraction(-1);
    EXPECT_EQ(panel.bitrateKbps, 500);
    panel.setSliderFraction(24.0 / 67);
    EXPECT_EQ(panel.bitrateKbps, 20000);
}

// Below 1000 the value stays in kbps, from 1000 it shows in Mbps, and from 1000000 in Gbps. A
// decimal appears only when needed: 2500 gives "2.5 Mbps" and 2000000 gives "2 Gbps".
TEST(BitrateScale, FormatBitrate)
{
    const struct {
        int kbps;
        const char* text;
    } cases[] = {{750, "750 kbps"},     {1000, "1 Mbps"},    {2500, "2.5 Mbps"}, {800000, "800 Mbps"},
                 {1500000, "1.5 Gbps"}, {2000000, "2 Gbps"}, {999, "999 kbps"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Panel::formatBitrate(c.kbps), QString::fromLatin1(c.text));
    }
}

// Ten changes in a row each restart the commit timer with kCommitDelayMs and report nothing. Only
// when the timer fires is the last value, 20000, reported, and it is reported once.
TEST(BitrateTiming, SliderChangesCommitOnceWithTheLastValue)
{
    Panel panel;
    std::vector<int> commits;
    panel.onBitrateChanged = [&](int kbps) { commits.push_back(kbps); };

    for (int i = 1; i <= 10; i++) {
        panel.setBitrate(10000 + i * 1000);
        ASSERT_TRUE(panel.commitTimer.isActive());
        EXPECT_EQ(panel.commitTimer.interval(), Panel::kCommitDelayMs);
        EXPECT_TRUE(commits.empty());
    }
    // Runs the event loop until the real timer has fired.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commits.empty(); }, kWaitMs));
    EXPECT_EQ(commits, std::vector<int>{20000});
    EXPECT_EQ(panel.committedBitrateKbps, 20000);
    EXPECT_FALSE(panel.commitTimer.isActive()) << "nothing more is on its way";

    // Back and forth to the committed value: the timer fires, nothing is reported.
    panel.setBitrate(30000);
    panel.setBitrate(20000);
    // Waits for the timer to stop rather than for a report, since no report is expected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.commitTimer.isActive(); }, kWaitMs));
    EXPECT_EQ(commits, std::vector<int>{20000});
}

TEST(BitrateTiming, HeldStepsAccelerateAndRestartAfterAPause)
{
    Panel panel;
    qint64 now = 1000;
    // stepClock is made to return now, so each press happens at a chosen time.
    panel.stepClock = [&] { return now; };
    panel.menuVisible = true;
    panel.autoHideArmed = true;
    panel.page = Panel::kBitratePage;
    panel.selection = 3;
    // The default of 10000 sits at scale position 14.
    EXPECT_DOUBLE_EQ(BitrateScale::positionOf(panel.bitrateKbps), 14);

    std::vector<double> positions;
    // Presses 100 ms apart accelerate, with steps of 1, 1, 2, 2 and 4 points: 14 goes to 15, 16,
    // 18, 20 and 24, and 24 is 20000.
    for (int press = 0; press < 5; press++) {
        panel.adjustBitrate(+1);
        positions.push_back(BitrateScale::positionOf(panel.bitrateKbps));
        now += 100;
    }
    EXPECT_EQ(positions, (std::vector<double>{15, 16, 18, 20, 24}));
    EXPECT_EQ(panel.bitrateKbps, 20000);
    // adjustBitrate also moves the selection to the slider row and disarms auto-hide.
    EXPECT_EQ(panel.selection, 0) << "the slider row is selected";
    EXPECT_FALSE(panel.autoHideArmed);

    // now is already 100 past the fifth press, so the next press comes 351 ms after it. After that
    // pause the step falls back to one point, from 24 to 23.
    now += 351 - 100;
    panel.adjustBitrate(-1);
    EXPECT_DOUBLE_EQ(BitrateScale::positionOf(panel.bitrateKbps), 23);

    // Only on the Bitrate page of a visible menu.
    panel.page = Panel::kMainPage;
    panel.adjustBitrate(-1);
    panel.page = Panel::kBitratePage;
    panel.menuVisible = false;
    panel.adjustBitrate(-1);
    // Neither press moved the value off 23.
    EXPECT_DOUBLE_EQ(BitrateScale::positionOf(panel.bitrateKbps), 23);
}

TEST(BitrateTiming, PresetCommitsAtOnceAndStaysOpen)
{
    Panel panel;
    std::vector<int> commits;
    panel.onBitrateChanged = [&](int kbps) { commits.push_back(kbps); };
    panel.menuVisible = true;
    // setBitrate arms the commit timer with 4000, and the preset below overtakes that pending
    // commit.
    panel.setBitrate(4000); // a pending slider commit is overtaken

    // Index 6 is the 30000 preset: after the header at 0 come 1000, 2000, 5000, 10000, 20000 and
    // 30000.
    const Panel::MenuItem preset = panel.pages[Panel::kBitratePage].items[6];
    ASSERT_EQ(preset.data, QStringLiteral("30000"));
    panel.selectBitratePreset(preset);

    // The preset is reported at once, the timer is stopped, and the menu stays open.
    EXPECT_EQ(commits, std::vector<int>{30000});
    EXPECT_FALSE(panel.commitTimer.isActive());
    EXPECT_TRUE(panel.menuVisible);
    // The check mark moves from the 10000 row at index 4 to the chosen row, and the main page's
    // Bitrate row shows the new value.
    EXPECT_EQ(panel.pages[Panel::kBitratePage].items[6].subtitle, QStringLiteral("✓"));
    EXPECT_EQ(panel.pages[Panel::kBitratePage].items[4].subtitle, QString());
    EXPECT_EQ(panel.pages[Panel::kMainPage].items[2].subtitle, QStringLiteral("30 Mbps"));

    // A preset whose data is not a number is expected to commit 500, the bottom of the scale.
    Panel::MenuItem broken = preset;
    broken.data = QStringLiteral("lots");
    panel.selectBitratePreset(broken);
    EXPECT_EQ(commits, (std::vector<int>{30000, 500}));
}

// USB rows call their callbacks with the menu still open. Disconnect, the last main-page row,
// first hides the menu, so action 0 is reported while menuVisible is already false. onClosed comes
// only after the fade-out, while closing stays true.
TEST(MenuActions, ActionRowsCloseTheMenuFirstUsbRowsKeepItOpen)
{
    Panel panel;
    std::vector<std::string> calls;
    panel.menuVisible = true;
    panel.onClosed = [&] { calls.push_back("closed"); };
    panel.onAction = [&](Panel::MenuAction action) {
        calls.push_back("action " + std::to_string(action) + (panel.menuVisible ? " open" : " closed"));
    };
    panel.onUsbActivate = [&](const QString& busId) { calls.push_back("activate " + busId.toStdString()); };
    panel.onUsbRelease = [&] { calls.push_back("release"); };

    // Fields in order: title, subtitle, kind, action.
    Panel::MenuItem usb{QStringLiteral("Receiver"), {}, Panel::MIK_ACTION, Panel::MA_USB_ACTIVATE};
    usb.data = QStringLiteral("1-2");
    panel.activateItem(usb);
    usb.action = Panel::MA_USB_RELEASE;
    panel.activateItem(usb);
    EXPECT_TRUE(panel.menuVisible);
    panel.activateItem(panel.pages[Panel::kMainPage].items.last());
    EXPECT_TRUE(panel.closing);

    // The fade-out ends after the action was reported.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.closing; }, kWaitMs));
    EXPECT_EQ(calls, (std::vector<std::string>{"activate 1-2", "release", "action 0 closed", "closed"}));
}

// No callback is set in this test. Committing, the USB rows and the quit row run without them: the
// bitrate is still recorded as committed, and the quit row still closes the menu.
TEST(MenuActions, EmptyCallbacksAreSkipped)
{
    Panel panel;
    panel.menuVisible = true;
    panel.setBitrate(20000);
    panel.commitBitrate();
    EXPECT_EQ(panel.committedBitrateKbps, 20000);
    Panel::MenuItem usb{QStringLiteral("Receiver"), {}, Panel::MIK_ACTION, Panel::MA_USB_ACTIVATE};
    panel.activateItem(usb);
    usb.action = Panel::MA_USB_RELEASE;
    panel.activateItem(usb);
    // Row 0 of Quick Actions is the quit row.
    panel.activateItem(panel.pages[Panel::kQuickActionsPage].items[0]);
    EXPECT_FALSE(panel.menuVisible);
}

} // namespace
