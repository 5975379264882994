pragma Singleton
import QtQuick 2.9

// The design tokens of the interface. One dark theme: nothing here follows
// the system colour scheme, and no token changes at run time.
QtObject {
    // Surfaces and lines
    readonly property color ink: "#0F1115"
    readonly property color surface: "#171A20"
    readonly property color surface2: "#1F232B"
    readonly property color surfaceLayer: "#E0171A20"
    readonly property color surface2Layer: "#E01F232B"
    readonly property color line: "#2B3038"
    readonly property color lineStrong: "#3C434E"

    // Text
    readonly property color text: "#EEF0EC"
    readonly property color textDim: "#AEB3AB"
    readonly property color textFaint: "#7E858E"
    readonly property color textSettingsSubtitle: "#D7DBD5"

    // Accent and signal colours; the style palette set at start-up repeats `accent`.
    readonly property color accent: "#39C5BB"
    readonly property color accentStrong: "#5DD9D0"
    readonly property color accentDim: "#2BA39A"
    readonly property color accentSoft: "#2639C5BB"
    readonly property color acid: "#C8FF4D"
    readonly property color acidGlow: "#66C8FF4D"
    readonly property color danger: "#FF876F"

    // Shape, hard shadow and accent bars (px)
    readonly property int radiusCard: 0
    readonly property int radiusControl: 0
    readonly property int shadowOffset: 6
    readonly property int shadowOffsetLift: 9
    readonly property color shadowColor: "#8C000000"
    readonly property int accentBar: 4
    readonly property int accentBarStrong: 5

    // Fonts (bundled with the program) and the type scale in points
    readonly property string fontSans: "Manrope"
    readonly property string fontMono: "DM Mono"
    readonly property int fontCardTitle: 13
    readonly property int fontHeroTitle: 18
    readonly property int fontRowTitle: 11
    readonly property int fontBody: 10
    readonly property int fontCaption: 9
    readonly property int fontSettingsSubtitle: fontBody

    // font.letterSpacing is in pixels, so tracking converts from points and em.
    function tracking(pointSize: real, em: real): real {
        return pointSize * 1.333 * em
    }
    function trackingWide(pointSize: real): real {
        return tracking(pointSize, 0.2)
    }
    function trackingTight(pointSize: real): real {
        return tracking(pointSize, -0.03)
    }
    // Precomputed so frequent bindings read a constant.
    readonly property real trackingCaption: trackingWide(fontCaption)
    readonly property real trackingLabel: trackingWide(fontBody)

    // Spacing grid (px)
    readonly property int spaceXs: 4
    readonly property int spaceSm: 8
    readonly property int spaceMd: 12
    readonly property int spaceLg: 16
    readonly property int spaceXl: 24

    // Motion
    readonly property int durFast: 120
    readonly property int durNormal: 150
    readonly property int easing: Easing.OutQuad

    // Layout
    readonly property int railWidth: 208
    readonly property int compactBreakpoint: 860
    readonly property int settingsRowStackBreakpoint: 520

    // Tiles of the host and app grids. A grid cell is its tile plus the gap
    // to the next; a host cell also holds the name under the tile.
    readonly property int hostTileSize: 240
    readonly property int hostAvatarSize: 160
    readonly property int hostCellHeight: 280
    readonly property int appTileWidth: 220
    readonly property int appTileHeight: 287
    readonly property int appTileGap: 10
}
