pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import "../theme"

// The list of settings categories: a vertical rail, or a tab strip across
// the top while `compact`. Moving the focus never switches the category; a
// click picks one, a confirmation picks it and asks for the content. The
// current category (bar and soft fill) and the focus (outline) look apart.
Item {
    id: rail

    // Records {key, icon, title} in display order.
    property var categories: []
    // Written by the owner only.
    property string currentCategory: ""
    property bool compact: false
    // The list view is a focus scope: it has active focus while an item has.
    readonly property bool railFocused: list.activeFocus
    // The item whose focus was last drawn (keyboard or gamepad), -1 after a
    // click.
    property int drawnFocusIndex: -1

    signal categoryPicked(string category)
    // Always right after the categoryPicked of the same confirmation.
    signal contentRequested

    implicitHeight: compact ? 46 : 0

    function indexOf(key: string): int {
        for (let i = 0; i < categories.length; i++) {
            if (categories[i].key === key)
                return i
        }
        return -1
    }

    // Wraps for steps of one: anything before the start goes to the last
    // entry and anything past the end to the first, never a remainder.
    function step(delta: int) {
        const index = indexOf(currentCategory)
        if (index < 0)
            return
        let next = index + delta
        if (next < 0)
            next = categories.length - 1
        else if (next >= categories.length)
            next = 0
        categoryPicked(categories[next].key)
    }

    // Never moves the focus: a list view that holds the focus hands it to
    // its new current item, so while an item is focused it stays the
    // current one and the view only scrolls. A switch of the layout takes
    // the focus off the item and gives it back without a reason; a keyboard
    // user gets the outline back here.
    function ensureCurrentVisible() {
        const focused = list.currentItem as ItemDelegate
        if (railFocused && focused !== null && focused.activeFocus && !focused.visualFocus
                && list.currentIndex === drawnFocusIndex)
            focused.focusReason = Qt.TabFocusReason
        const index = indexOf(currentCategory)
        if (index < 0)
            return
        if (!railFocused)
            list.currentIndex = index
        list.positionViewAtIndex(index, ListView.Contain)
    }

    function focusIndex(index: int): bool {
        const item = list.itemAtIndex(index) as ItemDelegate
        if (item === null)
            return false
        item.forceActiveFocus(Qt.TabFocusReason)
        // Becoming the view's current item may have focused it already, with
        // no reason, which would hide the outline.
        item.focusReason = Qt.TabFocusReason
        return true
    }

    // The view makes its items on demand; right after the page is entered (or
    // before the owner has handed over its list) the item may not exist yet,
    // so one more try on the next turn.
    function focusCurrent() {
        const index = Math.max(0, indexOf(currentCategory))
        list.currentIndex = index
        list.positionViewAtIndex(index, ListView.Contain)
        if (!focusIndex(index)) {
            focusRetry.index = index
            focusRetry.start()
        }
    }

    // Any number of requests within one turn make one call on the next.
    function scheduleEnsureCurrentVisible() {
        ensureVisibleLater.start()
    }

    // Icon and title of an item: the title wraps on the rail and stays on one
    // line on the strip; the icon's opacity alone tells the current one apart.
    component CategoryLabel: Item {
        id: label

        property url icon
        property string title
        property bool current: false
        property bool singleLine: false

        implicitWidth: Theme.spaceMd + 18 + Theme.spaceSm + categoryText.implicitWidth
        implicitHeight: Math.max(18, categoryText.implicitHeight)

        Image {
            id: categoryIcon
            objectName: "categoryIcon"
            x: Theme.spaceMd
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            sourceSize.width: 18
            sourceSize.height: 18
            source: label.icon
            opacity: label.current ? 1.0 : 0.6

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.durFast
                }
            }
        }

        Text {
            id: categoryText
            objectName: "categoryText"
            x: categoryIcon.x + 18 + Theme.spaceSm
            width: Math.max(0, label.width - x)
            anchors.verticalCenter: parent.verticalCenter
            text: label.title
            textFormat: Text.PlainText
            // The start side: mirrored with the layout, whatever the text.
            horizontalAlignment: Text.AlignLeft
            font.family: Theme.fontSans
            font.pointSize: Theme.fontRowTitle
            font.weight: label.current ? Font.ExtraBold : Font.Medium
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.tracking(Theme.fontRowTitle, 0.06)
            color: label.current ? Theme.text : Theme.textDim
            wrapMode: label.singleLine ? Text.NoWrap : Text.Wrap
            elide: Text.ElideRight
        }
    }

    onCurrentCategoryChanged: scheduleEnsureCurrentVisible()
    onCompactChanged: scheduleEnsureCurrentVisible()
    onCategoriesChanged: scheduleEnsureCurrentVisible()

    Timer {
        id: ensureVisibleLater
        interval: 0
        onTriggered: rail.ensureCurrentVisible()
    }

    // The one retry of focusCurrent(); after it the focus stays where it was.
    Timer {
        id: focusRetry
        property int index: 0
        interval: 0
        onTriggered: rail.focusIndex(index)
    }

    ListView {
        id: list
        objectName: "categoryList"
        anchors.fill: parent
        orientation: rail.compact ? ListView.Horizontal : ListView.Vertical
        spacing: Theme.spaceXs
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        model: rail.categories

        onWidthChanged: {
            if (rail.compact)
                rail.scheduleEnsureCurrentVisible()
        }

        delegate: ItemDelegate {
            id: item

            required property var modelData
            required property int index
            readonly property bool current: modelData.key === rail.currentCategory
            // The background draws the focus look.
            readonly property Item __focusFrameTarget: null
            // The confirming key pressed here and not yet released, 0 if none.
            property int confirmKey: 0

            objectName: "category-" + modelData.key
            Accessible.name: modelData.title
            padding: Theme.spaceSm
            focusPolicy: Qt.StrongFocus
            width: rail.compact ? Math.max(96, implicitContentWidth + Theme.spaceXl + Theme.spaceLg) : list.width
            height: rail.compact ? list.height : Math.max(44, implicitContentHeight + topPadding + bottomPadding)

            function activate() {
                rail.categoryPicked(modelData.key)
                rail.contentRequested()
            }

            function moveFocus(forward: bool) {
                const next = item.nextItemInFocusChain(forward)
                if (next !== null)
                    next.forceActiveFocus(Qt.TabFocusReason)
            }

            onVisualFocusChanged: {
                if (visualFocus)
                    rail.drawnFocusIndex = index
            }
            onActiveFocusChanged: {
                if (!activeFocus) {
                    confirmKey = 0
                    return
                }
                if (focusReason === Qt.MouseFocusReason)
                    rail.drawnFocusIndex = -1
                list.currentIndex = index
            }
            onClicked: rail.categoryPicked(modelData.key)

            // Each of the seven keys is taken in both layouts, also where it
            // does nothing, so it never reaches the page behind.
            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_Up:
                    if (!rail.compact)
                        item.moveFocus(false)
                    break
                case Qt.Key_Down:
                    if (rail.compact)
                        item.activate()
                    else
                        item.moveFocus(true)
                    break
                case Qt.Key_Left:
                    if (rail.compact)
                        item.moveFocus(false)
                    break
                case Qt.Key_Right:
                    if (rail.compact)
                        item.moveFocus(true)
                    else
                        item.activate()
                    break
                case Qt.Key_Return:
                case Qt.Key_Enter:
                case Qt.Key_Space:
                    // Confirmed when the key comes up: the page's first row
                    // takes the focus, and a release reaching it there
                    // would press it (a drop-down opens its list on the
                    // release of Space, which is also a gamepad's A).
                    if (!event.isAutoRepeat)
                        item.confirmKey = event.key
                    break
                default:
                    return
                }
                event.accepted = true
            }
            Keys.onReleased: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return
                event.accepted = true
                if (event.isAutoRepeat || event.key !== item.confirmKey)
                    return
                item.confirmKey = 0
                item.activate()
            }

            background: Rectangle {
                objectName: "categoryBackground"
                radius: 0
                color: item.current ? Theme.accentSoft : (item.hovered || item.visualFocus ? Theme.surface2 : "transparent")
                border.width: item.visualFocus ? 2 : 0
                border.color: Theme.accent

                Behavior on color {
                    ColorAnimation {
                        duration: Theme.durFast
                    }
                }

                Rectangle {
                    objectName: "categoryAccentBar"
                    x: 0
                    y: rail.compact ? parent.height - height : 0
                    width: rail.compact ? parent.width : (item.current ? Theme.accentBar : 0)
                    height: rail.compact ? (item.current ? Theme.accentBar : 0) : parent.height
                    visible: rail.compact ? height > 0 : width > 0
                    color: Theme.accent
                }
            }

            contentItem: CategoryLabel {
                icon: item.modelData.icon
                title: item.modelData.title
                current: item.current
                singleLine: rail.compact
            }
        }
    }
}
