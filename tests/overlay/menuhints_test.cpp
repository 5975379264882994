// The texts the session derives for the overlay menu: the gamepad quit
// combination hint for each combination and pad style, and the notice of
// gamepad mouse mode.
#include "overlay/overlaymenuhints.h"

#include <gtest/gtest.h>

namespace {

using SP = StreamingPreferences;

TEST(MenuHints, QuitCombinationForEachCombinationAndStyle)
{
    // hint is a UTF-16 literal so non-ASCII labels can be written as escapes and compared after
    // QString::fromUtf16.
    const struct {
        SP::GamepadQuitCombo combo;
        GamepadUiStyle style;
        bool swap;
        const char16_t* hint;
    } cases[] = {
        {SP::GQC_DEFAULT, GUS_XBOX, false, u"Start+Select+LB+RB"},
        {SP::GQC_DEFAULT, GUS_PLAYSTATION, true, u"Options+Share+L1+R1"},
        {SP::GQC_SELECT_L1_R1_X, GUS_XBOX, false, u"Start+Select+LB+RB"},
        {SP::GQC_SELECT_L1_R1_Y, GUS_XBOX, false, u"Select+LB+RB+Y"},
        {SP::GQC_SELECT_L1_R1_Y, GUS_XBOX, true, u"Select+LB+RB+X"},
        {SP::GQC_START_L1_R1_A, GUS_XBOX, false, u"Start+LB+RB+A"},
        {SP::GQC_START_L1_R1_A, GUS_NINTENDO, true, u"++L+R+A"},
        {SP::GQC_START_L1_R1_B, GUS_PLAYSTATION, false, u"Options+L1+R1+\u25CB"},
        {SP::GQC_START_L1_R1_B, GUS_PLAYSTATION, true, u"Options+L1+R1+\u2715"},
        {SP::GQC_L1_R1_X_Y, GUS_XBOX, false, u"LB+RB+X+Y"},
        {SP::GQC_L1_R1_X_Y, GUS_XBOX, true, u"LB+RB+Y+X"},
        {SP::GQC_L1_R1_A_B, GUS_NINTENDO, false, u"L+R+B+A"},
        {SP::GQC_L1_R1_A_B, GUS_XBOX, true, u"LB+RB+B+A"},
        {SP::GamepadQuitCombo(42), GUS_XBOX, false, u"Start+Select+LB+RB"},
    };
    // Every named combination appears, plus 42, which names none and is expected to give the
    // default hint; GQC_SELECT_L1_R1_X is expected to read the same as the default too. The swap
    // flag changes the text only in rows with a face button: GQC_SELECT_L1_R1_Y turns Y into X and
    // GQC_L1_R1_X_Y reverses its last two buttons. GQC_DEFAULT on GUS_PLAYSTATION has no face
    // button and keeps its text with swap set. On GUS_NINTENDO the Start label is itself "+", so
    // joining with "+" gives "++L+R+A".
    for (const auto& c : cases) {
        // All rows share this one EXPECT, so the streamed message names the row that failed.
        EXPECT_EQ(gamepadQuitComboHint(c.combo, c.style, c.swap), QString::fromUtf16(c.hint))
            << "combination " << int(c.combo) << ", style " << int(c.style) << ", swap " << c.swap;
    }
}

// Only the Start label differs between the two styles; the first line of the notice is the same
// for both.
TEST(MenuHints, GamepadMouseNoticeNamesTheStyleStartButton)
{
    EXPECT_EQ(gamepadMouseNoticeText(GUS_XBOX),
              QStringLiteral("Gamepad mouse mode active\nLong press Start to deactivate"));
    EXPECT_EQ(gamepadMouseNoticeText(GUS_PLAYSTATION),
              QStringLiteral("Gamepad mouse mode active\nLong press Options to deactivate"));
}

// Each row is checked both ways, position to action and action back to position, so the two
// mappings must be inverses. The placement is checked as well: OMP_DISABLED has an action of its
// own, but its placement is expected to be PP_RIGHT_EDGE.
TEST(MenuHints, PositionsActionsAndPlacements)
{
    const struct {
        SP::OverlayMenuPosition position;
        OverlayMenuPanel::MenuAction action;
        OverlayMenuPanel::PanelPlacement placement;
    } cases[] = {
        {SP::OMP_BUTTON, OverlayMenuPanel::MA_POSITION_FLOATING_BUTTON, OverlayMenuPanel::PP_AT_BUTTON},
        {SP::OMP_TOP_EDGE, OverlayMenuPanel::MA_POSITION_TOP_EDGE, OverlayMenuPanel::PP_TOP_EDGE},
        {SP::OMP_RIGHT_EDGE, OverlayMenuPanel::MA_POSITION_RIGHT_EDGE, OverlayMenuPanel::PP_RIGHT_EDGE},
        {SP::OMP_LEFT_EDGE, OverlayMenuPanel::MA_POSITION_LEFT_EDGE, OverlayMenuPanel::PP_LEFT_EDGE},
        {SP::OMP_DISABLED, OverlayMenuPanel::MA_POSITION_DISABLED, OverlayMenuPanel::PP_RIGHT_EDGE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menuPositionAction(c.position), c.action) << int(c.position);
        EXPECT_EQ(menuPositionOfAction(c.action), c.position) << int(c.position);
        EXPECT_EQ(panelPlacement(c.position), c.placement) << int(c.position);
    }
    // An action that picks no position, here MA_DISCONNECT, maps back to no position at all.
    EXPECT_EQ(menuPositionOfAction(OverlayMenuPanel::MA_DISCONNECT), std::nullopt);
}

} // namespace
