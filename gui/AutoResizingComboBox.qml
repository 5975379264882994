pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import "theme"

// The drop-down of the interface. Its implicit width follows its widest
// entry; Left/Right never change the value; with a navigation target set,
// Up/Down move the focus instead of the value; while the list is open the
// gamepad's settings mode is suspended so that its up/down walk the list.
// The style's content item and indicator stay: the width reads their sizes.
ComboBox {
    id: control

    // The background border shows the focus; no style focus frame.
    readonly property Item __focusFrameTarget: null

    property int textWidth: 0
    // The indicator's width is always added: the style counts it into
    // rightPadding only while it is visible, which flips while bindings
    // settle. The content item's own paddings keep an entry that ends right
    // at the limit from being clipped.
    property int desiredWidth: textWidth + leftPadding + rightPadding + (indicator ? indicator.width : 0)
                               + contentPadding(contentItem)
    property int maximumWidth: parent ? parent.width : 0

    property Item navUpItem: null
    property Item navDownItem: null
    readonly property bool arrowNavigation: navUpItem !== null || navDownItem !== null
    readonly property int popupItemHeight: 34

    // Whether this control holds one suspension of the gamepad's settings mode.
    property bool holdsNavSuspension: false

    // The entry of the stored choice (-1: none), for owners whose entries
    // are a list of translated texts. A language switch makes such a list
    // anew and the control then shows its first entry; a binding on
    // currentIndex would not be evaluated again, this is shown again.
    property int storedIndex: -1

    implicitWidth: desiredWidth < maximumWidth ? desiredWidth : maximumWidth
    font.family: Theme.fontSans

    function contentPadding(item) {
        if (!item || item.leftPadding === undefined)
            return 0
        return item.leftPadding + item.rightPadding
    }

    function recalculateWidth() {
        textMetrics.font = control.font
        popupMetrics.font = control.popup.font
        let widest = 0
        for (let i = 0; i < control.count; ++i) {
            const text = control.textAt(i)
            textMetrics.text = text
            popupMetrics.text = text
            widest = Math.max(widest, Math.ceil(textMetrics.advanceWidth), Math.ceil(popupMetrics.advanceWidth))
        }
        control.textWidth = widest
    }

    function suspendNavigation() {
        if (control.holdsNavSuspension)
            return
        control.holdsNavSuspension = true
        SdlGamepadKeyNavigation.suspendUiNavMode()
    }

    function resumeNavigation() {
        if (!control.holdsNavSuspension)
            return
        control.holdsNavSuspension = false
        SdlGamepadKeyNavigation.resumeUiNavMode()
    }

    function showStoredIndex() {
        if (control.storedIndex >= 0 && control.storedIndex < control.count)
            control.currentIndex = control.storedIndex
    }

    // Entry text changed in place (same count) is noticed only on a language
    // switch; owners call recalculateWidth() for other changes.
    onCountChanged: recalculateWidth()
    onFontChanged: recalculateWidth()
    onActivated: recalculateWidth()
    onStoredIndexChanged: showStoredIndex()
    // After the control has settled its own index for the new entries.
    onModelChanged: {
        recalculateWidth()
        storedIndexLater.start()
    }
    Component.onCompleted: {
        recalculateWidth()
        showStoredIndex()
    }

    // A language switch translates the entries in place: measured again
    // once the new texts are in, after the switch's turn of the event loop.
    Connections {
        target: StreamingPreferences
        function onLanguageChanged() {
            remeasureLater.start()
        }
    }

    Timer {
        id: storedIndexLater
        interval: 0
        onTriggered: control.showStoredIndex()
    }

    Timer {
        id: remeasureLater
        interval: 0
        onTriggered: control.recalculateWidth()
    }
    // Qt does not emit aboutToHide when an open control is destroyed; a lost
    // resumption would leave the gamepad's up/down as arrow keys everywhere.
    Component.onDestruction: resumeNavigation()

    Keys.onUpPressed: event => {
        if (control.popup.visible || !control.arrowNavigation) {
            event.accepted = false
            return
        }
        event.accepted = true
        if (control.navUpItem)
            control.navUpItem.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onDownPressed: event => {
        if (control.popup.visible || !control.arrowNavigation) {
            event.accepted = false
            return
        }
        event.accepted = true
        if (control.navDownItem)
            control.navDownItem.forceActiveFocus(Qt.TabFocusReason)
    }
    // Sideways sweeps move focus across a page, never the value.
    Keys.onLeftPressed: event => {
        event.accepted = control.popup.visible
    }
    Keys.onRightPressed: event => {
        event.accepted = control.popup.visible
    }

    TextMetrics {
        id: textMetrics
    }
    TextMetrics {
        id: popupMetrics
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 34
        radius: 0
        color: control.pressed ? Theme.surface : Theme.surface2
        border.width: control.visualFocus ? 2 : 1
        border.color: (control.visualFocus || control.hovered) ? Theme.accent : Theme.lineStrong

        Behavior on border.color {
            ColorAnimation {
                duration: Theme.durFast
            }
        }
    }

    delegate: ItemDelegate {
        id: comboItem

        required property int index
        readonly property string itemText: control.textAt(index)

        width: ListView.view ? ListView.view.width : control.width
        height: control.popupItemHeight
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        leftPadding: Theme.spaceSm
        rightPadding: Theme.spaceSm

        contentItem: Text {
            objectName: "rowText"
            text: comboItem.itemText
            // Entries may come from a host (addresses, names).
            textFormat: Text.PlainText
            font: control.font
            color: comboItem.highlighted ? Theme.text : Theme.textDim
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            radius: 0
            color: comboItem.highlighted ? Theme.surface2 : "transparent"

            Rectangle {
                objectName: "currentBar"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Theme.accentBar
                color: Theme.accent
                visible: control.currentIndex === comboItem.index
            }
        }
    }

    // Reached as control.popup: reading the property builds it when it is
    // still deferred.
    popup: Popup {
        property real maxHeight: 320
        // The list's implicit height is its content height.
        readonly property real wantedHeight: Math.max(control.count * control.popupItemHeight,
                                                      contentItem.implicitHeight) + topPadding + bottomPadding

        y: control.height
        width: control.width
        implicitHeight: Math.min(wantedHeight, maxHeight)

        // One by one: the style sets the individual values, which win over
        // a grouped padding or inset.
        topPadding: 1
        bottomPadding: 1
        leftPadding: 1
        rightPadding: 1
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0

        // Computed at each opening, not bound: the page may have scrolled
        // since, and a binding would not notice. The height comes from the
        // overlay layer (the Window attached property is not reachable here).
        onAboutToShow: {
            control.suspendNavigation()
            const overlay = control.Overlay.overlay
            const windowHeight = overlay ? overlay.height : 720
            const top = control.mapToItem(overlay, 0, 0).y
            const roomBelow = windowHeight - top - control.height - Theme.spaceSm
            const roomAbove = top - Theme.spaceSm
            const minimumHeight = 3 * control.popupItemHeight
            if (wantedHeight <= roomBelow || roomBelow >= roomAbove) {
                maxHeight = Math.max(roomBelow, minimumHeight)
                y = control.height
            } else {
                maxHeight = Math.max(roomAbove, minimumHeight)
                y = -Math.min(wantedHeight, maxHeight)
            }
        }
        onAboutToHide: control.resumeNavigation()

        // Opaque like menus: its rows lie over other settings' text.
        background: Panel {
            fill: Theme.surface
            borderColor: Theme.accent
        }

        // The row count sets the wanted height: at about-to-show the list
        // has not created its rows yet, so its content height is short.
        contentItem: ListView {
            objectName: "popupList"
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
