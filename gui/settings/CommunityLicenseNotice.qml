pragma ComponentBehavior: Bound
import QtQuick 2.9
import "../theme"

// The community's position on the GPLv3, shown in full at the end of the
// legal card: what it asks of those who pass the software on, what it will
// not support, and the rules of its spaces. Static: no input, no links.
Column {
    id: notice

    // A bulleted list; the bullet sits at the middle of the whole wrapped
    // item, not beside its first line.
    component NoticeList: Column {
        id: noticeList

        required property var items
        property color bulletColor: Theme.accent
        property color textColor: Theme.textSettingsSubtitle

        width: parent ? parent.width : 0
        spacing: Theme.spaceSm

        Repeater {
            model: noticeList.items

            Row {
                id: itemRow

                required property string modelData

                width: noticeList.width
                height: Math.max(bullet.height, itemText.implicitHeight)
                spacing: Theme.spaceSm

                Rectangle {
                    id: bullet
                    objectName: "noticeBullet"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 5
                    height: 5
                    radius: 0
                    color: noticeList.bulletColor
                }

                BodyText {
                    id: itemText
                    objectName: "noticeItemText"
                    width: itemRow.width - bullet.width - itemRow.spacing
                    text: itemRow.modelData
                    color: noticeList.textColor
                    sizeRole: BodyText.Subtitle
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    // One text element of the notice: the paragraph look unless it says
    // otherwise, full width, wrapped, never elided.
    component NoticeText: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        color: Theme.textSettingsSubtitle
        font.family: Theme.fontSans
        font.pointSize: Theme.fontSettingsSubtitle
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }

    width: parent ? parent.width : 0
    spacing: 0

    Rectangle {
        id: frame
        objectName: "noticeFrame"
        width: notice.width
        height: contentColumn.implicitHeight + 2 * Theme.spaceLg
        radius: 0
        color: Theme.surface2Layer
        border.width: 1
        border.color: Theme.line

        Column {
            id: contentColumn
            objectName: "noticeContent"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spaceLg
            spacing: Theme.spaceMd

            NoticeText {
                objectName: "noticeTitle"
                text: qsTr("Open Source and Compatibility Notice")
                color: Theme.accentStrong
                font.pointSize: Theme.fontCardTitle
                font.weight: Font.ExtraBold
            }

            NoticeText {
                objectName: "noticeIntroduction"
                text: qsTr("We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.")
            }

            NoticeText {
                objectName: "noticeFreedomHeading"
                text: qsTr("Freedom and Responsibility")
                color: Theme.accentStrong
                font.pointSize: Theme.fontRowTitle
                font.weight: Font.ExtraBold
            }

            // Its wording is still to be written; until then it takes no room
            // (an empty Text would still take a line and a spacing).
            NoticeText {
                objectName: "noticeFreedomParagraph"
                visible: text !== ""
                text: ""
            }

            NoticeList {
                objectName: "noticeObligations"
                items: [
                    qsTr("Keep the original copyright and license notices."),
                    qsTr("Clearly state what you changed."),
                    qsTr("When distributing modified or binary versions, provide the corresponding source as required by GPLv3."),
                    qsTr("Do not impose additional terms that restrict downstream use, study, modification, or redistribution.")
                ]
            }

            NoticeText {
                objectName: "noticeWarningHeading"
                text: qsTr("We Will Not Endorse Violations")
                color: Theme.danger
                font.pointSize: Theme.fontRowTitle
                font.weight: Font.ExtraBold
            }

            Rectangle {
                id: warningBlock
                objectName: "noticeWarningBlock"
                width: contentColumn.width
                height: warningText.implicitHeight + 2 * Theme.spaceMd
                radius: 0
                color: Theme.surface2Layer
                border.width: 1
                border.color: Theme.danger

                // Over the block's left border: one solid bar on that edge.
                Rectangle {
                    objectName: "noticeWarningBar"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: Theme.accentBar
                    color: Theme.danger
                }

                BodyText {
                    id: warningText
                    objectName: "noticeWarningText"
                    anchors.fill: parent
                    anchors.topMargin: Theme.spaceMd
                    anchors.rightMargin: Theme.spaceMd
                    anchors.bottomMargin: Theme.spaceMd
                    anchors.leftMargin: Theme.spaceMd + Theme.accentBar
                    text: qsTr("For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.")
                    color: Theme.danger
                    sizeRole: BodyText.Subtitle
                    font.weight: Font.ExtraBold
                    wrapMode: Text.Wrap
                }
            }

            NoticeText {
                objectName: "noticeProtection"
                text: qsTr("This is not about creating conflict. It protects the work of contributors and each user's right to obtain, inspect, and modify the source.")
            }

            NoticeText {
                objectName: "noticeCaution"
                text: qsTr("If a project's authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.")
            }

            NoticeText {
                objectName: "noticeAgreementHeading"
                text: qsTr("Community Agreement")
                color: Theme.accentStrong
                font.pointSize: Theme.fontRowTitle
                font.weight: Font.ExtraBold
            }

            NoticeList {
                objectName: "noticeProhibitions"
                bulletColor: Theme.danger
                textColor: Theme.danger
                items: [
                    qsTr("Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.")
                ]
            }

            NoticeList {
                objectName: "noticeRules"
                items: [
                    qsTr("Respect open-source licenses and the copyrights of original authors."),
                    qsTr("Do not promote software confirmed to have unresolved license violations in the community."),
                    qsTr("When sharing software, include its project source and license information whenever possible."),
                    qsTr("Use, improve, and contribute to genuinely free and open-source alternatives."),
                    qsTr("If a program's license status is unclear, ask the community before promoting it.")
                ]
            }

            NoticeText {
                objectName: "noticeFinalHeading"
                text: qsTr("A Final Note")
                color: Theme.text
                font.pointSize: Theme.fontRowTitle
                font.weight: Font.ExtraBold
            }

            NoticeText {
                objectName: "noticeFinalParagraph"
                text: qsTr("Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.")
            }

            NoticeText {
                objectName: "noticeSignature"
                text: qsTr("— Harrowfen Open Source Community Maintainers")
                color: Theme.accentStrong
                font.weight: Font.DemiBold
            }

            // Its wording is still to be written; hidden while empty, as above.
            NoticeText {
                objectName: "noticeClosingNote"
                visible: text !== ""
                text: ""
            }
        }
    }
}
