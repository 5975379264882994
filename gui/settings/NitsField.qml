import QtQuick
import QtQuick.Controls
import StreamingPreferences 1.0
import "../theme"
import "BrightnessText.js" as BrightnessText

// A brightness in nits typed in the notation the HDR card shows and the
// script reads: digits with at most one "." and `decimals` decimals; no sign,
// no grouping, no comma, whatever the system locale. The shape limits the
// digits before the point to `integerDigits`, so a text can be kept while out
// of bounds (0.5, 20000) but is only stored within them. The field shows the
// stored value until it is edited.
TextField {
    id: nitsField

    required property real lowerBound
    required property real upperBound
    required property int integerDigits
    required property int decimals
    // The preference shown and written: the name of one of the brightness
    // values of StreamingPreferences. The text's binding reads it there, so
    // the text follows every change those values announce together, even one
    // that leaves this value as it was (a text being typed is then replaced).
    required property string preference

    function storedValue(): real {
        return StreamingPreferences[nitsField.preference]
    }

    function acceptableText(): bool {
        const number = Number(nitsField.text)
        return nitsField.acceptableInput && !isNaN(number) && number >= nitsField.lowerBound
               && number <= nitsField.upperBound
    }

    // The field reports the end of an edit only for acceptable text, so it
    // puts the stored value back itself when it is left or confirmed with a
    // text that was never stored.
    function restoreUnacceptable() {
        if (!acceptableText())
            nitsField.text = Qt.binding(() => BrightnessText.format(nitsField.storedValue(), nitsField.decimals))
    }

    horizontalAlignment: TextInput.AlignRight
    verticalAlignment: TextInput.AlignVCenter
    // The style's own paddings leave room for an underline below the text;
    // this box centres it, clear of the border.
    leftPadding: Theme.spaceSm
    rightPadding: Theme.spaceSm
    topPadding: Theme.spaceXs
    bottomPadding: Theme.spaceXs
    color: Theme.text
    font.family: Theme.fontMono
    font.pointSize: Theme.fontBody
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    text: BrightnessText.format(nitsField.storedValue(), nitsField.decimals)
    validator: RegularExpressionValidator {
        regularExpression: new RegExp("[0-9]{1," + nitsField.integerDigits + "}(\\.[0-9]{0," + nitsField.decimals
                                      + "})?|\\.[0-9]{1," + nitsField.decimals + "}")
    }
    background: Rectangle {
        radius: 0
        color: Theme.ink
        border.width: nitsField.activeFocus ? 2 : 1
        border.color: nitsField.activeFocus ? Theme.accent : Theme.lineStrong
    }
    onTextEdited: {
        if (nitsField.acceptableText())
            StreamingPreferences[nitsField.preference] = Number(nitsField.text)
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            nitsField.restoreUnacceptable()
    }
    Keys.onReturnPressed: event => {
        nitsField.restoreUnacceptable()
        event.accepted = false
    }
    Keys.onEnterPressed: event => {
        nitsField.restoreUnacceptable()
        event.accepted = false
    }
}
