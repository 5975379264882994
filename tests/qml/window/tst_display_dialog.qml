import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "qrc:/gui/theme"
import "../../support/qml/AppPage.js" as AppPage

// The app page's display dialog in the real window against the local test
// host, whose display list holds two displays of the same name: the chips,
// their selection and keys, the way down into the mode selector and back,
// closing, what a launch through the real stream page asks the host for,
// and the list fetched again when the host's answer changes or the host
// is gone.
//
// The functions share one window and host and run in the order of their
// numbers (Qt Quick Test runs them by name): 3 changes the host's answer
// and stops the host, so it comes last.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0
    readonly property string firstTarget: "{5d1c2f40-0000-4000-8000-0000000000a1}"
    readonly property string secondTarget: "{5d1c2f40-0000-4000-8000-0000000000a2}"

    TestCase {
        name: "DisplayDialog"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        // The dialog and its parts on the app page showing now: the page of
        // an earlier function may still be on its way out, with a dialog of
        // the same name.
        property Item shownPage: null

        function onPage(name) {
            const found = QmlTestSupport.findObject(shownPage, name)
            verify(found !== null, "no object named " + name + " on the current page")
            return found
        }

        function stack() {
            return named("stackView")
        }

        function initTestCase() {
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Test Host",
                apps: [{ id: 1, title: "Desktop", color: "#2f6fdf" }],
                json_api: { displays: { status: 200, body: { status_code: 200, status_message: "OK", displays: [
                    { display_name: "\\\\.\\DISPLAY1", friendly_name: "Studio", device_id: root.firstTarget },
                    { display_name: "\\\\.\\DISPLAY2", friendly_name: "Studio", device_id: root.secondTarget }
                ] } } }
            })
            verify(root.hostPort !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.screenCombinationMode = StreamingPreferences.SCM_FOLLOW_HOST
            root.shell = AppPage.openShell(this)
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        function cleanup() {
            const dialog = QmlTestSupport.findObject(shownPage, "displayDialog") as Popup
            if (dialog !== null && dialog.visible) {
                dialog.close()
                tryCompare(dialog, "visible", false)
            }
            while (stack().depth > 1)
                stack().pop(null)
            tryCompare(stack(), "busy", false)
        }

        function openPage() {
            const page = AppPage.openPage(this, stack())
            tryCompare(page, "count", 1, 15000, "the host's apps")
            shownPage = page
            return page
        }

        function openDialog(page) {
            page.openDisplayDialog()
            const dialog = onPage("displayDialog")
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function closeWithEscape(page) {
            const dialog = onPage("displayDialog")
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            tryVerify(() => page.activeFocus, 5000, "the grid has the focus back")
        }

        // Default, one per display, VDD, in their order.
        function chips() {
            const flow = onPage("displayChips")
            const found = []
            for (let i = 0; i < flow.children.length; i++) {
                if (flow.children[i].selectedFill !== undefined)
                    found.push(flow.children[i])
            }
            return found
        }

        function labels() {
            return chips().map(chip => chip.text)
        }

        function selector() {
            return onPage("combinationModeSelector")
        }

        function test_1_chips_selection_and_keys() {
            const page = openPage()
            const dialog = openDialog(page)
            compare(dialog.width, Math.min(500, page.width - 40))
            compare(labels(), ["Default", "Studio", "Studio", "VDD Display"])
            const [defaultChip, first, second, vdd] = chips()
            verify(defaultChip.selected, "a fresh page asks for no display")
            verify(defaultChip.activeFocus, "and the focus is on its chip")
            verify(QmlTestSupport.findObject(defaultChip, "chipFocusRing").visible)

            // Two displays of one name stay apart: selection goes by id.
            mouseClick(second)
            verify(second.selected && !first.selected && !defaultChip.selected)
            compare(page.selectedDisplayTarget, root.secondTarget)
            verify(dialog.opened, "a click leaves the dialog open")

            // Left and Right along the chips, Up eaten, Down to the first
            // option from every chip.
            defaultChip.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            verify(first.activeFocus)
            keyClick(Qt.Key_Left)
            verify(defaultChip.activeFocus)
            keyClick(Qt.Key_Up)
            verify(defaultChip.activeFocus, "nothing above the chips")
            for (const chip of chips()) {
                chip.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Down)
                compare(selector().firstItem.activeFocus, true, "Down from " + chip.text)
            }
            // Up from the first row of options returns to VDD.
            for (let i = 0; i < 3; i++) {
                selector().tileAt(i).forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Up)
                verify(vdd.activeFocus, "Up from option " + i)
            }
            // Return picks a chip as a click does.
            keyClick(Qt.Key_Return)
            verify(vdd.selected)
            compare(page.selectedDisplayTarget, "vdd")
            tryCompare(vdd.background, "color", Theme.acid, 5000, "VDD fills with acid")
            const label = QmlTestSupport.findObject(vdd, "chipLabel")
            compare(label.color, Theme.ink)
            verify(label.font.bold)
            closeWithEscape(page)

            // Reopened: the focus is on VDD.
            openDialog(page)
            verify(chips()[3].activeFocus, "the selected VDD chip takes the focus")
            verify(QmlTestSupport.findObject(chips()[3], "chipFocusRing").visible)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("window", "display-dialog")))

            // A press outside closes it too.
            mouseClick(root.shell.contentItem, 8, root.shell.contentItem.height - 8)
            tryCompare(onPage("displayDialog"), "visible", false)
            tryVerify(() => page.activeFocus, 5000, "the grid has the focus back")
        }

        // The launch of each row through the real stream page; this host
        // has no streaming side, so each stream ends with its error.
        function test_2_launch_carries_the_choice_data() {
            return [
                { tag: "second display, primary", chip: 2, option: 3, display: "display_name=" + encodeURIComponent(root.secondTarget),
                  present: ["customScreenMode=2"], absent: ["useVdd=1"] },
                { tag: "virtual display, secondary", chip: 3, option: 4, present: ["useVdd=1", "customScreenMode=4"],
                  absent: ["display_name="] },
                { tag: "default, follow host", chip: 0, option: 0, present: [], absent: ["customScreenMode", "useVdd=1", "display_name="] },
            ]
        }

        function test_2_launch_carries_the_choice(data) {
            const page = openPage()
            openDialog(page)
            mouseClick(chips()[data.chip])
            mouseClick(selector().tileAt(data.option))
            compare(StreamingPreferences.screenCombinationMode, selector().modes[data.option].modeValue)
            closeWithEscape(page)

            const before = QmlTestSupport.testHostRequests("launch").length
            const desktop = AppPage.waitForCover(this, QmlTestSupport, page, "Desktop")
            mouseClick(desktop)
            // The session checks the machine's decoders first, slowly here.
            tryVerify(() => QmlTestSupport.testHostRequests("launch").length > before, 60000, "the host is asked to launch")
            const query = QmlTestSupport.testHostRequests("launch")[before]
            if (data.display !== undefined)
                verify(query.indexOf(data.display) >= 0, query)
            for (const part of data.present)
                verify(query.indexOf(part) >= 0, part + " in " + query)
            for (const part of data.absent)
                verify(query.indexOf(part) < 0, part + " not in " + query)
            tryVerify(() => stack().currentItem === page && !stack().busy, 60000, "back on the app page")
            const error = named("streamSegueErrorDialog")
            if (error.visible)
                error.close()
            // Nothing runs for the next launch.
            AppPage.control(this, root.hostPort, { running_app: 0 })
            tryVerify(() => page.appModel.getRunningAppId() === 0, 15000)
        }

        function test_3_list_fetched_again() {
            const page = openPage()
            openDialog(page)
            mouseClick(chips()[2])
            closeWithEscape(page)
            // Still listed at the same place with the same target: kept.
            openDialog(page)
            verify(chips()[2].selected)
            compare(page.selectedDisplayTarget, root.secondTarget)
            closeWithEscape(page)

            // The host now lists that display first, and a display whose
            // name looks like markup: the selection falls back to Default.
            AppPage.control(this, root.hostPort, { kind: "body", command: "displays", times: 1,
                                                   content_type: "application/json", body: JSON.stringify({
                status_code: 200, status_message: "OK", displays: [
                    { display_name: "\\\\.\\DISPLAY2", friendly_name: "Studio", device_id: root.secondTarget },
                    { display_name: "\\\\.\\DISPLAY3", friendly_name: "<b>Main</b>", device_id: "{main}" } ] }) },
                            "fault")
            openDialog(page)
            compare(labels(), ["Default", "Studio", "<b>Main</b>", "VDD Display"])
            verify(chips()[0].selected, "the moved display is no longer the selection")
            compare(page.selectedDisplayId, "")
            compare(page.selectedDisplayTarget, "")
            const markup = QmlTestSupport.findObject(chips()[2], "chipLabel")
            compare(markup.textFormat, Text.PlainText)
            compare(markup.text, "<b>Main</b>", "the tags show as text")
            verify(!markup.font.bold)
            mouseClick(chips()[1])
            compare(page.selectedDisplayTarget, root.secondTarget)
            closeWithEscape(page)

            // A host whose list cannot be had: the two fixed chips, and the
            // physical selection goes back to Default. (The request fails, as
            // it does for a host that is gone; a stopped host would also take
            // the page away once the next poll misses it, at a moment a
            // loaded machine puts anywhere in these steps.)
            AppPage.control(this, root.hostPort, { kind: "http_status", command: "displays", status: 503, times: 1 },
                            "fault")
            openDialog(page)
            compare(labels(), ["Default", "VDD Display"])
            verify(chips()[0].selected)
            compare(page.selectedDisplayTarget, "")
        }
    }
}
