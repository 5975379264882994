.pragma library

// A settings page made outside the window (a LegacySettingsPage or the like),
// driven as a user meets it. driver(test, support, page) gives the helpers
// for a TestCase `test` with the harness's `support`; `page` gives the page
// under test, which each test makes anew.
function driver(test, support, page) {
    const ui = {}

    ui.named = function (name) {
        const found = support.findObject(page(), name)
        test.verify(found !== null, "no object named " + name)
        return found
    }

    ui.rowSwitch = function (rowName) {
        return support.findObject(ui.named(rowName), "toggleSwitch")
    }

    ui.rowBox = function (rowName) {
        return support.findObject(ui.named(rowName), "choiceBox")
    }

    // The object names of the cards shown, in the page's order.
    ui.shownCards = function () {
        const shown = []
        const children = page().children
        for (let i = 0; i < children.length; i++) {
            const card = children[i]
            if (card.visible && card.title !== undefined)
                shown.push(card.objectName)
        }
        return shown
    }

    // The object names of a card's rows shown, in its order.
    ui.shownRows = function (cardName) {
        const content = support.findObject(ui.named(cardName), "cardContent")
        const shown = []
        for (let i = 0; i < content.children.length; i++) {
            if (content.children[i].visible)
                shown.push(content.children[i].objectName)
        }
        return shown
    }

    // Switches a row by a user's Space on its switch.
    ui.toggleByKey = function (rowName) {
        const control = ui.rowSwitch(rowName)
        control.forceActiveFocus(Qt.TabFocusReason)
        test.keyClick(Qt.Key_Space)
    }

    // Picks an entry as a user does: opens the list, moves, accepts.
    ui.pickEntry = function (rowName, index) {
        const box = ui.rowBox(rowName)
        box.forceActiveFocus(Qt.TabFocusReason)
        box.popup.open()
        test.tryVerify(() => box.popup.opened)
        while (box.highlightedIndex < index)
            test.keyClick(Qt.Key_Down)
        while (box.highlightedIndex > index)
            test.keyClick(Qt.Key_Up)
        test.keyClick(Qt.Key_Return)
        test.tryVerify(() => !box.popup.visible)
    }

    return ui
}

// Every key of the settings store with its value as text. Given the
// preferences, they are written to the store first; without, the store is
// read as the program left it.
function storeSnapshot(support, preferences) {
    if (preferences)
        preferences.save()
    const snapshot = {}
    for (const key of support.storedSettingKeys())
        snapshot[key] = String(support.readSetting(key))
    return snapshot
}
