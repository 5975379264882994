.pragma library
.import QmlTestSupport 1.0 as TestSupport
.import QtQuick 2.15 as Quick
.import "AppWindow.js" as AppWindow

// The app page in the real window against the paired local test host, for a
// TestCase `test` with the harness's `support`.

// A fresh uuid per run keeps box art cached by an earlier run out.
function freshUuid() {
    const hex = () => Math.floor(Math.random() * 0x10000).toString(16).padStart(4, "0")
    return hex() + hex() + "-" + hex() + "-4" + hex().slice(1) + "-8" + hex().slice(1) + "-" + hex() + hex() + hex()
}

// A control request to the test host (POST, or GET without a body); gives
// the parsed answer.
function control(test, port, body, path) {
    const request = new XMLHttpRequest()
    let done = false
    request.onreadystatechange = () => {
        if (request.readyState === XMLHttpRequest.DONE)
            done = true
    }
    request.open(body === undefined ? "GET" : "POST", "http://127.0.0.1:" + port + "/_testhost/" + (path || "state"))
    request.send(body === undefined ? "" : JSON.stringify(body))
    test.tryVerify(() => done, 5000, "control request answered")
    test.compare(request.status, 200, request.responseText)
    return JSON.parse(request.responseText)
}

// Creates the host's app page as the host page does and pushes it.
function openPage(test, stack, properties) {
    // A component of the engine, as the window's (AppWindow.create()).
    const component = TestSupport.QmlTestSupport.engineComponent(test, "qrc:/gui/AppView.qml")
    test.compare(component.status, Quick.Component.Ready, component.errorString())
    const page = component.createObject(stack, Object.assign({ computerIndex: 0, objectName: "Test Host" },
                                                             properties || {}))
    test.verify(page !== null)
    stack.push(page)
    test.tryCompare(stack, "busy", false)
    return page
}

function tileNamed(page, name) {
    for (let i = 0; i < page.count; i++) {
        const tile = page.itemAtIndex(i)
        if (tile !== null && tile.model.name === name)
            return tile
    }
    return null
}

// The tile once its cover has arrived from the host.
function waitForCover(test, support, page, name) {
    test.tryVerify(() => tileNamed(page, name) !== null, 15000, "tile of " + name)
    const icon = support.findObject(tileNamed(page, name), "appIcon")
    test.tryVerify(() => icon.source.toString().startsWith("file:") && icon.status === Quick.Image.Ready, 15000,
                   "cover of " + name)
    return tileNamed(page, name)
}

// The application window with the host page, windowed and active (set the
// preferences' display mode to windowed first).
function openShell(test) {
    const shell = AppWindow.create(test, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
    test.tryVerify(() => shell.visible)
    shell.requestActivate()
    test.tryVerify(() => shell.active, 5000, "window active")
    return shell
}
