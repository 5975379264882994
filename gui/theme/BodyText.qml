import QtQuick

// Running text in the theme's body face and colour, at one step of its type
// scale. Plain text, as anything that may carry a name from outside must be.
Text {
    // Body: running text. Subtitle: a card's or row's explanation. Lead: an
    // introduction or a phrase one step larger. Prompt: a dialog's message or
    // question, at the size of a row's title. Small: small print.
    enum Size { Body, Subtitle, Lead, Prompt, Small }
    property int sizeRole: BodyText.Body

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.fontSans
    font.pointSize: {
        switch (sizeRole) {
        case BodyText.Subtitle: return Theme.fontSettingsSubtitle
        case BodyText.Lead: return Theme.fontSettingsSubtitle + 1
        case BodyText.Prompt: return Theme.fontRowTitle
        case BodyText.Small: return Theme.fontCaption
        default: return Theme.fontBody
        }
    }
}
