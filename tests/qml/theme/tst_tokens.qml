import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"
import "../../../gui/Brand.js" as Brand
import "../../support/qml/Find.js" as Find
import "../../support/qml/Pixels.js" as Pixels

// Tokens, tracking, fonts and brand text; the token sheet and brand line
// are saved as screenshots, with their swatches and the line's extent
// checked in the pixels.
Item {
    id: root
    width: 760
    height: 640

    TestCase {
        name: "Tokens"
        when: windowShown

        function test_colour_tokens_data() {
            return [
                { tag: "ink", token: "ink", value: "#0F1115" },
                { tag: "surface", token: "surface", value: "#171A20" },
                { tag: "surface2", token: "surface2", value: "#1F232B" },
                { tag: "surfaceLayer", token: "surfaceLayer", value: "#E0171A20", alpha: 224 },
                { tag: "surface2Layer", token: "surface2Layer", value: "#E01F232B", alpha: 224 },
                { tag: "line", token: "line", value: "#2B3038" },
                { tag: "lineStrong", token: "lineStrong", value: "#3C434E" },
                { tag: "text", token: "text", value: "#EEF0EC" },
                { tag: "textDim", token: "textDim", value: "#AEB3AB" },
                { tag: "textFaint", token: "textFaint", value: "#7E858E" },
                { tag: "textSettingsSubtitle", token: "textSettingsSubtitle", value: "#D7DBD5" },
                { tag: "accent", token: "accent", value: "#39C5BB" },
                { tag: "accentStrong", token: "accentStrong", value: "#5DD9D0" },
                { tag: "accentDim", token: "accentDim", value: "#2BA39A" },
                { tag: "accentSoft", token: "accentSoft", value: "#2639C5BB", alpha: 38 },
                { tag: "acid", token: "acid", value: "#C8FF4D" },
                { tag: "acidGlow", token: "acidGlow", value: "#66C8FF4D", alpha: 102 },
                { tag: "danger", token: "danger", value: "#FF876F" },
                { tag: "shadowColor", token: "shadowColor", value: "#8C000000", alpha: 140 }
            ]
        }

        function test_colour_tokens(data) {
            const colour = Theme[data.token]
            verify(Qt.colorEqual(colour, data.value), data.token + " is " + colour)
            compare(Math.round(colour.a * 255), data.alpha !== undefined ? data.alpha : 255)
        }

        function test_number_tokens_data() {
            return [
                { tag: "radiusCard", value: 0 }, { tag: "radiusControl", value: 0 },
                { tag: "shadowOffset", value: 6 }, { tag: "shadowOffsetLift", value: 9 },
                { tag: "accentBar", value: 4 }, { tag: "accentBarStrong", value: 5 },
                { tag: "fontCardTitle", value: 13 }, { tag: "fontHeroTitle", value: 18 },
                { tag: "fontRowTitle", value: 11 }, { tag: "fontBody", value: 10 },
                { tag: "fontCaption", value: 9 }, { tag: "fontSettingsSubtitle", value: 10 },
                { tag: "spaceXs", value: 4 }, { tag: "spaceSm", value: 8 }, { tag: "spaceMd", value: 12 },
                { tag: "spaceLg", value: 16 }, { tag: "spaceXl", value: 24 },
                { tag: "durFast", value: 120 }, { tag: "durNormal", value: 150 },
                { tag: "easing", value: Easing.OutQuad },
                { tag: "railWidth", value: 208 }, { tag: "compactBreakpoint", value: 860 },
                { tag: "settingsRowStackBreakpoint", value: 520 },
                { tag: "fontSans", value: "Manrope" }, { tag: "fontMono", value: "DM Mono" }
            ]
        }

        function test_number_tokens(data) {
            compare(Theme[data.tag], data.value)
        }

        function test_tracking_data() {
            return [
                { tag: "caption 9pt 0.2em", value: Theme.tracking(9, 0.2), expected: 2.40 },
                { tag: "trackingCaption", value: Theme.trackingCaption, expected: 2.40 },
                { tag: "trackingLabel", value: Theme.trackingLabel, expected: 2.67 },
                { tag: "title 13pt 0.08em", value: Theme.tracking(13, 0.08), expected: 1.39 },
                { tag: "trackingTight 24", value: Theme.trackingTight(24), expected: -0.96 },
                { tag: "trackingWide 9", value: Theme.trackingWide(9), expected: 2.40 }
            ]
        }

        function test_tracking(data) {
            fuzzyCompare(data.value, data.expected, 0.005)
        }

        function test_easing_token_gives_out_quad() {
            easingProbe.easing.type = Theme.easing
            compare(easingProbe.easing.type, Easing.OutQuad)
        }

        function test_brand_text_data() {
            return [
                { tag: "start of sentence", input: "Corvantis needs a host.", output: "Corvantis Rq needs a host." },
                { tag: "inside a sentence", input: "Restart Corvantis now", output: "Restart Corvantis Rq now" },
                { tag: "possessive", input: "Corvantis's settings", output: "Corvantis Rq's settings" },
                { tag: "tool name unchanged", input: "Install Corvantis Internet Hosting Tool.",
                  output: "Install Corvantis Internet Hosting Tool." },
                { tag: "tool name followed by letters", input: "Corvantis Internet Hosting Tools",
                  output: "Corvantis Internet Hosting Tools" },
                { tag: "tool renamed by a translation", input: "Corvantis Internet-Hosting-Werkzeug",
                  output: "Corvantis Rq Internet-Hosting-Werkzeug" },
                { tag: "lower case", input: "corvantis", output: "corvantis" },
                { tag: "upper case", input: "CORVANTIS", output: "CORVANTIS" },
                { tag: "inside a longer word", input: "xCorvantisy", output: "xCorvantis Rqy" },
                { tag: "not idempotent", input: "Corvantis Rq", output: "Corvantis Rq Rq" },
                { tag: "two occurrences", input: "Corvantis and Corvantis Internet Hosting Tool and Corvantis",
                  output: "Corvantis Rq and Corvantis Internet Hosting Tool and Corvantis Rq" },
                { tag: "without the name", input: "Host offline", output: "Host offline" },
                { tag: "empty", input: "", output: "" }
            ]
        }

        function test_brand_text(data) {
            compare(Brand.text(data.input), data.output)
        }

        function test_brand_text_before_arg_leaves_values() {
            compare(Brand.text("%1 runs Corvantis").arg("Corvantis-PC"), "Corvantis-PC runs Corvantis Rq")
        }

        function test_bundled_font_families_data() {
            return [
                { tag: "Manrope-Regular.ttf", token: "fontSans" },
                { tag: "Manrope-SemiBold.ttf", token: "fontSans" },
                { tag: "Manrope-ExtraBold.ttf", token: "fontSans" },
                { tag: "DMMono-Regular.ttf", token: "fontMono" }
            ]
        }

        function test_bundled_font_families(data) {
            const families = QmlTestSupport.fontconfigFamily(data.tag).split(",")
            verify(families.indexOf(Theme[data.token]) >= 0,
                   data.tag + " names " + families.join(", "))
        }

        function test_text_resolves_bundled_families() {
            compare(sansSample.fontInfo.family, "Manrope")
            compare(monoSample.fontInfo.family, "DM Mono")
        }

        // Each swatch shows its token, a translucent one blended over the
        // sheet's ink.
        function test_screenshot_token_sheet() {
            QmlTestSupport.drawFrame(sheet)
            const image = grabImage(sheet)
            image.save(QmlTestSupport.screenshotPath("theme", "tokens"))
            for (const token of sheet.colourTokens) {
                const swatch = Find.childByName(sheet, "swatch-" + token) as Item
                verify(swatch !== null, token)
                const centre = swatch.mapToItem(sheet, swatch.width / 2, swatch.height / 2)
                Pixels.expectAt(this, image, centre.x, centre.y, Pixels.over(Theme[token], sheet.color), token)
                const edge = swatch.mapToItem(sheet, 0, swatch.height / 2)
                Pixels.expectAt(this, image, edge.x, edge.y, Theme.lineStrong, token + "'s border")
            }
        }

        // The whole brand line is drawn, centred, in the text colour.
        function test_screenshot_brand_line() {
            QmlTestSupport.drawFrame(brandLine)
            const image = grabImage(brandLine)
            image.save(QmlTestSupport.screenshotPath("theme", "brand"))
            const line = brandLine.children[0] as Text
            const drawn = Pixels.inkBounds(image, Theme.ink, 0, image.height, 0.1)
            verify(drawn !== null, "the line is drawn")
            verify(Math.abs(drawn.x - line.x) <= 3, "starts at " + drawn.x + ", the text at " + line.x)
            verify(Math.abs(drawn.x + drawn.width - (line.x + line.contentWidth)) <= 3,
                   "ends at " + (drawn.x + drawn.width) + ", the text at " + (line.x + line.contentWidth))
            verify(Math.abs((drawn.x + drawn.width / 2) - brandLine.width / 2) <= 3, "centred")
            let brightest = 0
            for (let y = drawn.y; y < drawn.y + drawn.height; y++)
                for (let x = drawn.x; x < drawn.x + drawn.width; x++)
                    brightest = Math.max(brightest, image.pixel(x, y).g)
            verify(Math.abs(brightest - Theme.text.g) <= 0.05, "the text colour reached: " + brightest)
        }
    }

    NumberAnimation {
        id: easingProbe
        duration: 100
    }

    Text {
        id: sansSample
        text: "Sans"
        font.family: Theme.fontSans
    }
    Text {
        id: monoSample
        text: "Mono"
        font.family: Theme.fontMono
    }

    TokenSheet {
        id: sheet
    }

    Rectangle {
        id: brandLine
        y: sheet.height
        width: 760
        height: 40
        color: Theme.ink
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontSans
            font.pointSize: Theme.fontBody
            text: Brand.text("Corvantis's host needs Corvantis Internet Hosting Tool %1").arg("(Corvantis-PC)")
        }
    }
}
