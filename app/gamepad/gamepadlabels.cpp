/*
 * Picks one of three fixed label tables by controller style, falling back to the Xbox table, and
 * returns one field of it as a QString built from the table's UTF-16 literal.
 */
#include "gamepad/gamepadlabels.h"

namespace {

struct StyleLabels
{
    // The face array is indexed by logical button. For index 1 (east), the Xbox table gives "B"
    // and the Nintendo table gives "A".
    const char16_t* face[4];  // south, east, west, north
    const char16_t* start;
    const char16_t* select;
    const char16_t* leftShoulder;
    const char16_t* rightShoulder;
};

const StyleLabels kXboxLabels{{u"A", u"B", u"X", u"Y"}, u"Start", u"Select", u"LB", u"RB"};
const StyleLabels kPlayStationLabels{
    {u"\u2715", u"\u25CB", u"\u25A1", u"\u25B3"}, u"Options", u"Share", u"L1", u"R1"};
// Same positions as the Xbox table with the letters swapped pairwise: south is B, east A, west Y,
// north X.
const StyleLabels kNintendoLabels{{u"B", u"A", u"Y", u"X"}, u"+", u"\u2212", u"L", u"R"};

const StyleLabels& labelsOf(GamepadUiStyle style)
{
    switch (style) {
    case GUS_PLAYSTATION: return kPlayStationLabels;
    case GUS_NINTENDO: return kNintendoLabels;
    // Covers GUS_XBOX and any value outside the enum's three.
    default: return kXboxLabels;
    }
}

}  // namespace

QString gamepadFaceButtonGlyph(GamepadUiStyle style, int logicalButton)
{
    // This check keeps the index within the four-element face array.
    if (logicalButton < 0 || logicalButton > 3) {
        return QString();
    }
    return QString::fromUtf16(labelsOf(style).face[logicalButton]);
}

QString gamepadStartButtonName(GamepadUiStyle style)
{
    return QString::fromUtf16(labelsOf(style).start);
}

QString gamepadSelectButtonName(GamepadUiStyle style)
{
    return QString::fromUtf16(labelsOf(style).select);
}

QString gamepadLeftShoulderName(GamepadUiStyle style)
{
    return QString::fromUtf16(labelsOf(style).leftShoulder);
}

QString gamepadRightShoulderName(GamepadUiStyle style)
{
    return QString::fromUtf16(labelsOf(style).rightShoulder);
}
