import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"
import "../../support/qml"
import "../../support/qml/Find.js" as Find
import "../../support/qml/Shots.js" as Shots

// HardSlider: groove fill and handle at the ends, stepping by keys, the
// disabled colours and focus display, with screenshots.
Item {
    id: root
    width: 900
    height: 500

    Component {
        id: sliderFrameComponent
        ShotFrame {
            property alias control: slider
            HardSlider {
                id: slider
                width: 220
                from: 0
                to: 100
                stepSize: 5
            }
        }
    }

    Component {
        id: contactSheetComponent
        ContactSheet {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: mainCase
        name: "Slider"
        when: windowShown

        function test_ends_data() {
            return [ { tag: "from", value: 0 }, { tag: "to", value: 100 } ]
        }

        function test_ends(data) {
            const slider = createTemporaryObject(sliderFrameComponent, root).control
            slider.value = data.value
            const groove = slider.background
            const fill = Find.childByName(groove, "fill")
            compare(groove.height, 4)
            compare(fill.width, data.value === 0 ? 0 : groove.width)
            if (data.value === 0)
                compare(slider.handle.x, groove.x)
            else
                compare(slider.handle.x + slider.handle.width, groove.x + groove.width)
            compare(slider.handle.width, 12)
            compare(slider.handle.height, 26)
        }

        function test_keys_step_and_emit_moved_data() {
            return [ { tag: "Right", key: Qt.Key_Right, value: 55 }, { tag: "Left", key: Qt.Key_Left, value: 45 } ]
        }

        function test_keys_step_and_emit_moved(data) {
            const slider = createTemporaryObject(sliderFrameComponent, root).control
            slider.value = 50
            const moved = createTemporaryObject(spyComponent, root, { target: slider, signalName: "moved" })
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(slider.value, data.value)
            compare(moved.count, 1)
        }

        function test_disabled_colours() {
            const slider = createTemporaryObject(sliderFrameComponent, root).control
            slider.value = 50
            slider.enabled = false
            compare(Find.childByName(slider.background, "fill").color, Theme.textFaint)
            compare(Find.childByName(slider.handle, "body").opacity, 0.45)
            compare(Find.childByName(slider.handle, "shadow").opacity, 1.0)
        }

        function test_pressed_handle_brightens() {
            const slider = createTemporaryObject(sliderFrameComponent, root).control
            slider.value = 50
            const body = Find.childByName(slider.handle, "body")
            compare(body.color, Theme.accent)
            mousePress(slider.handle, 6, 13)
            compare(body.color, Theme.accentStrong)
            mouseRelease(slider.handle, 6, 13)
        }

        function test_focus_ring_on_handle_by_tab_not_click() {
            const slider = createTemporaryObject(sliderFrameComponent, root).control
            slider.focusPolicy = Qt.StrongFocus
            slider.value = 50
            let ring = null
            const children = slider.handle.children
            for (let i = 0; i < children.length; i++) {
                if (children[i].inset === 3)
                    ring = children[i]
            }
            mouseClick(slider.handle, 6, 13)
            verify(slider.activeFocus)
            verify(!ring.visible)
            slider.focus = false
            slider.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
        }
    }

    // For review only: the slider in each state and a contact sheet of them.
    TestCase {
        name: "SliderShots"
        optional: true
        when: windowShown && mainCase.completed && Shots.wanted(QmlTestSupport)

        function test_screenshots() {
            const rows = [
                { label: "from", value: 0 }, { label: "middle", value: 50 }, { label: "to", value: 100 },
                { label: "disabled", value: 40, disabled: true }, { label: "focus", value: 60, focus: true }
            ]
            const shots = []
            for (const row of rows) {
                const frame = createTemporaryObject(sliderFrameComponent, root)
                frame.control.value = row.value
                frame.control.enabled = !row.disabled
                if (row.focus)
                    frame.control.forceActiveFocus(Qt.TabFocusReason)
                const path = QmlTestSupport.screenshotPath("theme", "slider-" + row.label)
                grabImage(frame).save(path)
                shots.push({ label: "slider " + row.label, path: path })
                frame.destroy()
            }
            const sheet = createTemporaryObject(contactSheetComponent, root, { shots: shots, columns: 3 })
            tryVerify(function () { return sheet.ready })
            grabImage(sheet).save(QmlTestSupport.screenshotPath("theme", "sliders"))
        }
    }
}
