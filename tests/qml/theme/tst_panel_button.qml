import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"
import "../../support/qml"
import "../../support/qml/Find.js" as Find
import "../../support/qml/Pixels.js" as Pixels
import "../../support/qml/Shots.js" as Shots

// Panel lift and accent bar, HardButton's state table and focus display,
// FocusRing geometry; screenshots of each, the panels' checked in their
// pixels. The contact sheet of the buttons is for review only (`shots`).
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: panelComponent
        Panel {
            x: 20
            y: 20
            width: 160
            height: 80
        }
    }

    Component {
        id: buttonComponent
        ShotFrame {
            property alias button: button
            HardButton {
                id: button
                text: "Connect"
                hoverEnabled: true
            }
        }
    }

    Component {
        id: samplerComponent
        Timer {
            property Item panel
            property var samples: []
            interval: 5
            repeat: true
            running: true
            onTriggered: {
                const shadow = Find.childByName(panel, "shadow")
                const body = Find.childByName(panel, "body")
                samples.push({ shadowX: shadow.x, shadowY: shadow.y, bodyX: body.x, bodyY: body.y })
            }
        }
    }

    TestCase {
        id: testCase
        name: "PanelButton"
        when: windowShown

        function shadowOf(panel) { return Find.childByName(panel, "shadow") }
        function bodyOf(panel) { return Find.childByName(panel, "body") }

        function test_panel_lift_keeps_shadow_in_place() {
            const panel = createTemporaryObject(panelComponent, root)
            compare(shadowOf(panel).x, 6)
            compare(bodyOf(panel).x, 0)
            const sampler = createTemporaryObject(samplerComponent, root, { panel: panel })
            panel.lifted = true
            tryCompare(bodyOf(panel), "x", -3, 1000)
            tryVerify(function () { return sampler.samples.length > 0 })
            sampler.stop()
            let midway = 0
            for (const sample of sampler.samples) {
                fuzzyCompare(sample.shadowX, 6, 0.001)
                fuzzyCompare(sample.shadowY, 6, 0.001)
                if (sample.bodyX < -0.01 && sample.bodyX > -2.99)
                    midway++
            }
            verify(midway > 0, "a sample during the animation")
            compare(bodyOf(panel).y, -3)
            compare(shadowOf(panel).x, 6)
            compare(panel.shadowDepth, 9)
        }

        function test_panel_accent_bar_data() {
            return [ { tag: "no bar", width: 0, contentX: 0 }, { tag: "bar", width: 4, contentX: 4 } ]
        }

        function test_panel_accent_bar(data) {
            const panel = createTemporaryObject(panelComponent, root, { accentBarWidth: data.width })
            const bar = Find.childByName(panel, "accentBar")
            compare(bar.visible, data.width > 0)
            compare(bar.width, data.width)
            compare(Find.childByName(panel, "contentArea").x, data.contentX)
        }

        // Target values of the state table; animations are waited out.
        function test_button_states_data() {
            const rows = []
            const expected = {
                normal: {
                    rest: [Theme.surface, Theme.lineStrong, 1, 4, 0],
                    hovered: [Theme.surface2, Theme.accent, 1, 6, 0],
                    focus: [Theme.surface, Theme.accent, 2, 6, 0],
                    pressed: [Theme.accentDim, Theme.accent, 1, 2, 1],
                    disabled: [Theme.surface, Theme.lineStrong, 1, 4, 0]
                },
                primary: {
                    rest: [Theme.accent, Theme.ink, 1, 4, 0],
                    hovered: [Theme.accentStrong, Theme.ink, 1, 6, 0],
                    focus: [Theme.accent, Theme.ink, 2, 6, 0],
                    pressed: [Theme.accentDim, Theme.ink, 1, 2, 1],
                    disabled: [Theme.accent, Theme.ink, 1, 4, 0]
                }
            }
            for (const variant of ["normal", "primary"]) {
                for (const state of ["rest", "hovered", "focus", "pressed", "disabled"]) {
                    const e = expected[variant][state]
                    rows.push({ tag: variant + " " + state, primary: variant === "primary", state: state,
                                fill: e[0], border: e[1], borderWidth: e[2], shadow: e[3], shift: e[4] })
                }
            }
            return rows
        }

        function putInState(button, state) {
            if (state === "hovered") {
                mouseMove(button, button.width / 2, button.height / 2)
                tryVerify(function () { return button.hovered })
            } else if (state === "focus") {
                button.forceActiveFocus(Qt.TabFocusReason)
                verify(button.visualFocus)
            } else if (state === "pressed") {
                mousePress(button, button.width / 2, button.height / 2)
                verify(button.down)
            } else if (state === "disabled") {
                button.enabled = false
            }
        }

        function test_button_states(data) {
            const frame = createTemporaryObject(buttonComponent, root, { x: 0, y: 0 })
            const button = frame.button
            button.primary = data.primary
            putInState(button, data.state)
            const panel = button.background
            tryVerify(function () { return Qt.colorEqual(panel.fill, data.fill) }, 1000, "fill " + panel.fill)
            tryVerify(function () { return Qt.colorEqual(panel.borderColor, data.border) }, 1000,
                      "border " + panel.borderColor)
            compare(panel.borderWidth, data.borderWidth)
            tryCompare(panel, "shadowDepth", data.shadow, 1000)
            tryCompare(panel, "liftShift", data.shift, 1000)
            compare(panel.opacity, data.state === "disabled" ? 0.45 : 1.0)
            compare(button.palette.buttonText, data.primary ? Theme.ink : Theme.text)
            grabImage(frame).save(QmlTestSupport.screenshotPath("theme", "button-" + (data.primary ? "primary" : "normal")
                                                               + "-" + data.state))
            if (data.state === "pressed")
                mouseRelease(button, button.width / 2, button.height / 2)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_button_focus_from_mouse_versus_tab() {
            const frame = createTemporaryObject(buttonComponent, root, { x: 0, y: 0 })
            const button = frame.button
            button.focusPolicy = Qt.StrongFocus
            mouseClick(button)
            verify(button.activeFocus)
            verify(!button.visualFocus)
            compare(button.background.borderWidth, 1)
            button.focus = false
            const other = createTemporaryObject(buttonComponent, root, { x: 200, y: 0 })
            other.button.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            tryVerify(function () { return button.activeFocus })
            verify(button.visualFocus)
            compare(button.background.borderWidth, 2)
        }

        // The scene below in its pixels (scene coordinates): a panel at rest
        // at (20, 30) with its shadow 6 px down and right, a lifted one at
        // (220, 30) moved 3 px up and left with its shadow 9 px away, and a
        // focus ring 3 px around the square at (460, 45).
        function test_screenshots_panels_and_ring() {
            QmlTestSupport.drawFrame(panelScene)
            const image = grabImage(panelScene)
            image.save(QmlTestSupport.screenshotPath("theme", "panels"))
            const shadow = Pixels.over(Theme.shadowColor, Theme.ink)
            const probes = [
                [100, 100, Theme.surface, "resting body"], [21, 70, Theme.accent, "resting accent bar"],
                [179, 70, Theme.line, "resting border"], [183, 113, shadow, "resting shadow"],
                [183, 33, Theme.ink, "ground above the resting shadow"], [300, 104, Theme.surface, "lifted body"],
                [218, 70, Theme.accent, "lifted accent bar"], [376, 70, Theme.accent, "lifted border"],
                [216, 70, Theme.ink, "ground left of the lifted panel"], [384, 114, shadow, "lifted shadow"],
                [387, 114, Theme.ink, "ground right of the lifted shadow"],
                [455, 70, Theme.ink, "ground outside the ring"], [457, 70, Theme.accent, "ring"],
                [458, 70, Theme.accent, "ring, second pixel"], [459, 70, Theme.ink, "ring's inner line"],
                [460, 70, Theme.accent, "the ringed square"]
            ]
            for (const probe of probes)
                Pixels.expectAt(this, image, probe[0], probe[1], probe[2], probe[3])
        }
    }

    TestCase {
        name: "PanelButtonShots"
        optional: true
        when: windowShown && testCase.completed && Shots.wanted(QmlTestSupport)

        // Joins the button screenshots saved by the state table.
        function test_button_contact_sheet() {
            const shots = []
            for (const variant of ["normal", "primary"])
                for (const state of ["rest", "hovered", "focus", "pressed", "disabled"])
                    shots.push({ label: variant + " " + state,
                                 path: QmlTestSupport.screenshotPath("theme", "button-" + variant + "-" + state) })
            const sheet = createTemporaryObject(contactSheetComponent, root, { shots: shots })
            tryVerify(function () { return sheet.ready })
            grabImage(sheet).save(QmlTestSupport.screenshotPath("theme", "buttons"))
        }
    }

    Component {
        id: contactSheetComponent
        ContactSheet {}
    }

    Rectangle {
        id: panelScene
        y: 300
        width: 620
        height: 150
        color: Theme.ink
        Panel {
            x: 20
            y: 30
            width: 160
            height: 80
            accentBarWidth: Theme.accentBar
            MicroLabel {
                x: 12
                y: 10
                text: "At rest"
            }
        }
        Panel {
            x: 220
            y: 30
            width: 160
            height: 80
            lifted: true
            borderColor: Theme.accent
            accentBarWidth: Theme.accentBar
            MicroLabel {
                x: 12
                y: 10
                text: "Lifted"
            }
        }
        Rectangle {
            x: 460
            y: 45
            width: 50
            height: 50
            color: Theme.accent
            FocusRing {}
        }
    }
}
