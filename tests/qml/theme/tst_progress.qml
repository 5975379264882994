import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"
import "../../support/qml"
import "../../support/qml/Find.js" as Find

// HardProgress: stripe count and shear, the one phase animation and what
// stops and restarts it (its own state, a hidden or minimised window, a
// modal veil over it), with screenshots. A second running bar is the clock:
// waits are on its progress, never on sleeps.
Item {
    id: root
    width: 700
    height: 300

    Component {
        id: barComponent
        HardProgress {
            x: 20
            y: 20
            width: 620
        }
    }

    Component {
        id: barFrameComponent
        ShotFrame {
            property alias bar: framedBar
            HardProgress {
                id: framedBar
                width: 260
            }
        }
    }

    // A window of its own, so that hiding it or veiling it leaves the clock
    // running: a bar, a modal popup with a veil and a bar of its own (as a
    // dialog's activity indicator), and a small popup without one.
    Component {
        id: windowComponent
        Window {
            property alias bar: windowBar
            property alias modalPopup: modalPopup
            property alias popupBar: popupBar
            property alias smallPopup: smallPopup

            width: 400
            height: 200
            visible: true

            Item {
                anchors.fill: parent

                HardProgress {
                    id: windowBar
                    x: 20
                    y: 20
                    width: 300
                }

                Popup {
                    id: modalPopup
                    modal: true
                    x: 100
                    y: 60
                    width: 200
                    height: 60
                    Overlay.modal: Rectangle {
                        color: "#a0000000"
                    }
                    HardProgress {
                        id: popupBar
                        width: 150
                    }
                }

                Popup {
                    id: smallPopup
                    x: 20
                    y: 120
                    width: 120
                    height: 40
                }
            }
        }
    }

    Component {
        id: contactSheetComponent
        ContactSheet {}
    }

    HardProgress {
        id: clockBar
        y: 280
        width: 100
    }

    function viewport(bar) { return Find.childByName(bar, "viewport") }
    function animation(bar) { return QmlTestSupport.findObject(bar, "phaseAnimation") }
    function stripes(bar) { return Find.childByName(bar, "stripes") }

    TestCase {
        name: "Progress"
        when: windowShown

        // Waits until the clock bar's animation has advanced by `cycles`
        // full pitches (520 ms each).
        function waitCycles(cycles) {
            const clock = root.viewport(clockBar)
            let passes = 0
            let last = clock.phase
            tryVerify(function () {
                if (clock.phase < last)
                    passes++
                last = clock.phase
                return passes >= cycles
            }, 5000)
        }

        function test_stripe_count_data() {
            return [
                { tag: "620 x 12", width: 620, height: 12, count: 38 },
                { tag: "width 0", width: 0, height: 12, count: 3 },
                { tag: "100 x 24", width: 100, height: 24, count: Math.ceil((100 + 21.6) / 18) + 2 }
            ]
        }

        function test_stripe_count(data) {
            const bar = createTemporaryObject(barComponent, root, { width: data.width, height: data.height })
            compare(root.stripes(bar).count, data.count)
        }

        function test_shear_data() {
            return [ { tag: "default height", height: 12, shear: 10.8 }, { tag: "height 24", height: 24, shear: 21.6 } ]
        }

        function test_shear(data) {
            const bar = createTemporaryObject(barComponent, root, { height: data.height, running: false })
            const stripe = root.stripes(bar).itemAt(3)
            const top = stripe.mapToItem(root.viewport(bar), 0, 0)
            const bottom = stripe.mapToItem(root.viewport(bar), 0, data.height)
            fuzzyCompare(top.x - bottom.x, data.shear, 0.001)
            compare(bottom.x, stripe.x, "the bottom edge stays in place")
        }

        function test_stopped_bar_freezes_and_dims() {
            const bar = createTemporaryObject(barComponent, root)
            const phaseHolder = root.viewport(bar)
            tryVerify(function () { return phaseHolder.phase > 2 })
            const stripe = root.stripes(bar).itemAt(2)
            compare(stripe.color, Theme.acid)
            compare(stripe.opacity, 0.9)
            bar.running = false
            const frozen = phaseHolder.phase
            compare(stripe.color, Theme.line)
            compare(stripe.opacity, 0.45)
            waitCycles(1)
            compare(phaseHolder.phase, frozen)
            bar.running = true
            verify(phaseHolder.phase < 1, "restarts from 0, was " + phaseHolder.phase)
        }

        function test_hidden_bar_stops_and_restarts_at_zero() {
            const bar = createTemporaryObject(barComponent, root)
            const phaseHolder = root.viewport(bar)
            tryVerify(function () { return phaseHolder.phase > 2 })
            const countWhileRunning = root.stripes(bar).count
            bar.visible = false
            const frozen = phaseHolder.phase
            waitCycles(2)
            compare(phaseHolder.phase, frozen, "constant while hidden")
            bar.visible = true
            verify(phaseHolder.phase < 1, "restarts from 0, was " + phaseHolder.phase)
            compare(root.stripes(bar).count, countWhileRunning)
        }

        // The bar's own window decides as well: hidden or minimised, nobody
        // sees the stripes, and each frame would repaint the whole window.
        function test_window_hidden_or_minimised_stops_the_bar() {
            const window = createTemporaryObject(windowComponent, root)
            const bar = window.bar
            tryVerify(() => root.animation(bar).running, 5000, "runs in a shown window")
            tryVerify(() => root.viewport(bar).phase > 2)
            const states = [
                { tag: "hidden", apply: () => window.hide() },
                { tag: "minimised", apply: () => window.showMinimized() },
            ]
            for (const state of states) {
                state.apply()
                tryVerify(() => !root.animation(bar).running, 5000, state.tag)
                const frozen = root.viewport(bar).phase
                waitCycles(1)
                compare(root.viewport(bar).phase, frozen, state.tag + ": constant")
                window.showNormal()
                tryVerify(() => root.animation(bar).running, 5000, state.tag + ": runs again when shown")
            }
        }

        // A modal veil over the window stops the bars beneath it, not the one
        // in the popup itself; a small popup without a veil stops nothing.
        function test_modal_veil_stops_the_bars_beneath() {
            const window = createTemporaryObject(windowComponent, root)
            const bar = window.bar
            tryVerify(() => root.animation(bar).running, 5000, "runs before any popup")
            window.smallPopup.open()
            tryVerify(() => window.smallPopup.opened)
            verify(root.animation(bar).running, "a small popup without a veil covers nothing")
            window.smallPopup.close()
            tryVerify(() => !window.smallPopup.visible)

            window.modalPopup.open()
            tryVerify(() => window.modalPopup.opened)
            tryVerify(() => !root.animation(bar).running, 5000, "stopped under the veil")
            verify(root.animation(window.popupBar).running, "the popup's own bar runs")
            const frozen = root.viewport(bar).phase
            waitCycles(1)
            compare(root.viewport(bar).phase, frozen, "constant under the veil")
            window.modalPopup.close()
            tryVerify(() => !window.modalPopup.visible)
            tryVerify(() => root.animation(bar).running, 5000, "runs again once the veil is gone")
            verify(!root.animation(window.popupBar).running, "a closed popup's bar stops")
        }

        function test_screenshots() {
            const frame = createTemporaryObject(barFrameComponent, root)
            const bar = frame.bar
            const phaseHolder = root.viewport(bar)
            tryVerify(function () { return phaseHolder.phase > 0 && phaseHolder.phase < 6 })
            const first = phaseHolder.phase
            const paths = ["progress-frame-1", "progress-frame-2", "progress-stopped"].map(function (name) {
                return QmlTestSupport.screenshotPath("theme", name)
            })
            grabImage(frame).save(paths[0])
            // 260 ms of animation is half a pitch: 9 px further.
            const target = (first + 9) % 18
            tryVerify(function () { return Math.abs(phaseHolder.phase - target) < 1.5 })
            grabImage(frame).save(paths[1])
            bar.running = false
            grabImage(frame).save(paths[2])
            const sheet = createTemporaryObject(contactSheetComponent, root, { columns: 1, shots: [
                { label: "running", path: paths[0] }, { label: "260 ms later", path: paths[1] },
                { label: "stopped", path: paths[2] } ] })
            tryVerify(function () { return sheet.ready })
            grabImage(sheet).save(QmlTestSupport.screenshotPath("theme", "progress"))
        }
    }
}
