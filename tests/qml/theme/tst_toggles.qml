import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"
import "../../support/qml"
import "../../support/qml/Find.js" as Find

// HardCheckBox and HardSwitch: pointer paths, the switch gesture, focus
// display and the look table, with screenshots.
Item {
    id: root
    width: 1300
    height: 700

    Component {
        id: checkBoxComponent
        HardCheckBox {
            x: 40
            y: 40
            text: "Mute the stream in the background"
            hoverEnabled: true
        }
    }

    Component {
        id: switchComponent
        HardSwitch {
            x: 40
            y: 40
            hoverEnabled: true
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: frameComponent
        ShotFrame {}
    }

    Component {
        id: contactSheetComponent
        ContactSheet {}
    }

    TestCase {
        name: "Toggles"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function spies(control) {
            return {
                toggled: createTemporaryObject(spyComponent, root, { target: control, signalName: "toggled" }),
                clicked: createTemporaryObject(spyComponent, root, { target: control, signalName: "clicked" })
            }
        }

        // Positions relative to the painted box (18 x 18).
        function test_check_box_paths_data() {
            return [
                { tag: "press and release on the box", press: [9, 9], release: [9, 9], checked: true, toggled: 1, clicked: 1 },
                { tag: "5 px outside, released inside the grown area", press: [-5, 9], release: [20, 9], checked: true, toggled: 1, clicked: 1 },
                { tag: "released more than 6 px outside", press: [9, 9], release: [9, 30], checked: false, toggled: 0, clicked: 0 },
                { tag: "on the label", label: true, checked: true, toggled: 1, clicked: 1 },
                { tag: "Space", key: Qt.Key_Space, checked: true, toggled: 1, clicked: 1 },
                { tag: "disabled box", disabled: true, press: [9, 9], release: [9, 9], checked: false, toggled: 0, clicked: 0 },
                { tag: "disabled label", disabled: true, label: true, checked: false, toggled: 0, clicked: 0 }
            ]
        }

        function test_check_box_paths(data) {
            const box = createTemporaryObject(checkBoxComponent, root)
            const spy = spies(box)
            box.enabled = !data.disabled
            const indicator = box.indicator
            if (data.label) {
                mouseClick(box, box.width - 20, box.height / 2)
            } else if (data.key) {
                box.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            } else {
                mousePress(indicator, data.press[0], data.press[1])
                verify(!box.down, "the own path leaves down false")
                mouseMove(indicator, data.release[0], data.release[1])
                mouseRelease(indicator, data.release[0], data.release[1])
            }
            compare(box.checked, data.checked)
            compare(spy.toggled.count, data.toggled)
            compare(spy.clicked.count, data.clicked)
        }

        function test_switch_paths_data() {
            return [
                { tag: "tap on the track", press: true, checked: true, toggled: 1 },
                { tag: "on the label", label: true, checked: true, toggled: 1 },
                { tag: "Space", key: Qt.Key_Space, checked: true, toggled: 1 },
                { tag: "disabled", disabled: true, press: true, checked: false, toggled: 0 }
            ]
        }

        function test_switch_paths(data) {
            const control = createTemporaryObject(switchComponent, root, { text: data.label ? "Gamepads in the background" : "" })
            if (data.label)
                control.width = 300
            const spy = spies(control)
            control.enabled = !data.disabled
            if (data.label)
                mouseClick(control, control.width - 20, control.height / 2)
            else if (data.key) {
                control.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            } else
                mouseClick(control.indicator, 11, 11)
            compare(control.checked, data.checked)
            compare(spy.toggled.count, data.toggled)
            if (data.press)
                compare(spy.clicked.count, 0, "a pointer toggle of the switch emits no clicked()")
        }

        // Press on the handle's centre (x 11 when off), then moves in track coordinates.
        function test_switch_gesture_data() {
            return [
                { tag: "moved 3 px is a tap", moves: [14], release: 14, checked: true, toggled: 1 },
                { tag: "4 px, same side", moves: [15], release: 15, checked: false, toggled: 0 },
                { tag: "released at dragPosition 0.5", moves: [16, 22], release: 22, position: 0.5, checked: true, toggled: 1 },
                { tag: "far beyond the on end", moves: [20, 400], release: 400, handleX: 25, checked: true, toggled: 1 },
                { tag: "far beyond the off end", moves: [7, -400], release: -400, handleX: 3, checked: false, toggled: 0 },
                { tag: "released outside without 4 px", moves: [], release: 11, releaseY: 60, checked: true, toggled: 1 },
                { tag: "cancelled", moves: [20, 40], cancel: true, checked: false, toggled: 0 }
            ]
        }

        function test_switch_gesture(data) {
            const control = createTemporaryObject(switchComponent, root)
            const spy = spies(control)
            const track = control.indicator
            const area = Find.childByName(track, "pointerArea")
            const handle = Find.childByName(track, "handle")
            mousePress(track, 11, 11)
            for (const x of data.moves)
                mouseMove(track, x, 11)
            if (data.position !== undefined)
                compare(area.dragPosition, data.position)
            if (data.handleX !== undefined)
                compare(handle.x, data.handleX, "the handle holds at the end while pressed")
            if (data.cancel) {
                control.visible = false
                control.visible = true
                verify(!area.dragging)
                mouseRelease(track, 40, 11)
            } else {
                mouseRelease(track, data.release, data.releaseY !== undefined ? data.releaseY : 11)
            }
            compare(control.checked, data.checked)
            compare(spy.toggled.count, data.toggled)
            tryCompare(handle, "x", data.checked ? 25 : 3, 1000)
        }

        function test_switch_handle_follows_pointer_without_animation() {
            const control = createTemporaryObject(switchComponent, root)
            const handle = Find.childByName(control.indicator, "handle")
            mousePress(control.indicator, 11, 11)
            mouseMove(control.indicator, 16, 11)
            mouseMove(control.indicator, 21, 11)
            compare(handle.x, 13, "under the pointer at once")
            const frame = createTemporaryObject(switchFrameComponent, root, { x: 400, y: 300 })
            mousePress(frame.control.indicator, 11, 11)
            mouseMove(frame.control.indicator, 16, 11)
            mouseMove(frame.control.indicator, 23, 11)
            grabImage(frame).save(QmlTestSupport.screenshotPath("theme", "switch-mid-drag"))
            mouseRelease(frame.control.indicator, 23, 11)
            mouseRelease(control.indicator, 21, 11)
        }

        function test_restoring_checked_emits_no_toggled() {
            for (const component of [checkBoxComponent, switchComponent]) {
                const control = createTemporaryObject(component, root)
                const spy = spies(control)
                control.checked = true
                control.checked = false
                compare(spy.toggled.count, 0)
            }
        }

        function test_focus_ring_by_tab_not_click_data() {
            return [ { tag: "check box", component: checkBoxComponent }, { tag: "switch", component: switchComponent } ]
        }

        function test_focus_ring_by_tab_not_click(data) {
            const control = createTemporaryObject(data.component, root)
            const ring = Array.prototype.find.call(control.indicator.children, function (child) { return child.inset === 3 })
            mouseClick(control.indicator, 9, 9)
            verify(control.activeFocus)
            verify(!ring.visible, "a click shows no ring")
            control.focus = false
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible, "Tab shows the ring")
        }

        function test_switch_track_position() {
            const plain = createTemporaryObject(switchComponent, root, { width: 100 })
            compare(plain.indicator.x, 28)
            const labelled = createTemporaryObject(switchComponent, root, { width: 300, text: "Label" })
            compare(labelled.indicator.x, labelled.leftPadding)
        }

        // The look table, each row with and without the focus ring.
        function test_look_table() {
            const rows = [
                { tag: "off", checked: false },
                { tag: "off-hovered", checked: false, hover: true },
                { tag: "on", checked: true },
                { tag: "disabled-off", checked: false, disabled: true },
                { tag: "disabled-on", checked: true, disabled: true },
                { tag: "focus-off", checked: false, focus: true },
                { tag: "focus-on", checked: true, focus: true }
            ]
            const expected = {
                "off": [Theme.surface2, Theme.lineStrong, 1.0],
                "off-hovered": [Theme.surface2, Theme.accent, 1.0],
                "on": [Theme.accent, Theme.accent, 1.0],
                "disabled-off": [Theme.surface2, Theme.line, 0.45],
                "disabled-on": [Theme.accent, Theme.line, 0.45],
                "focus-off": [Theme.surface2, Theme.lineStrong, 1.0],
                "focus-on": [Theme.accent, Theme.accent, 1.0]
            }
            const shots = []
            for (const kind of ["checkbox", "switch"]) {
                for (const row of rows) {
                    const frame = createTemporaryObject(kind === "checkbox" ? checkFrameComponent : switchFrameComponent,
                                                        root, { x: 0, y: 400 })
                    const control = frame.control
                    control.checked = row.checked
                    control.enabled = !row.disabled
                    if (row.hover)
                        mouseMove(control.indicator, 5, 5)
                    if (row.focus)
                        control.forceActiveFocus(Qt.TabFocusReason)
                    const e = expected[row.tag]
                    tryVerify(function () { return Qt.colorEqual(control.indicator.color, e[0]) }, 1000, kind + " " + row.tag)
                    verify(Qt.colorEqual(control.indicator.border.color, e[1]), kind + " " + row.tag + " border")
                    compare(control.indicator.opacity, e[2])
                    if (kind === "switch") {
                        const handle = Find.childByName(control.indicator, "handle")
                        verify(Qt.colorEqual(handle.color, row.checked ? Theme.ink : Theme.textDim))
                        tryCompare(handle, "x", row.checked ? 25 : 3)
                    } else {
                        tryCompare(Find.childByName(control.indicator, "tick"), "opacity", row.checked ? 1 : 0)
                    }
                    const path = QmlTestSupport.screenshotPath("theme", kind + "-" + row.tag)
                    grabImage(frame).save(path)
                    shots.push({ label: kind + " " + row.tag, path: path })
                    frame.destroy()
                    mouseMove(root, root.width - 1, root.height - 1)
                }
            }
            const sheet = createTemporaryObject(contactSheetComponent, root, { shots: shots, columns: 7 })
            tryVerify(function () { return sheet.ready })
            grabImage(sheet).save(QmlTestSupport.screenshotPath("theme", "toggles"))
        }
    }

    Component {
        id: checkFrameComponent
        ShotFrame {
            property alias control: checkBox
            HardCheckBox {
                id: checkBox
                text: "Option"
                hoverEnabled: true
            }
        }
    }

    Component {
        id: switchFrameComponent
        ShotFrame {
            property alias control: toggle
            HardSwitch {
                id: toggle
                hoverEnabled: true
            }
        }
    }
}
