/*
 * Pure mappings from streaming preferences and the gamepad style to overlay menu texts, menu rows
 * and panel placements; nothing is kept between calls.
 */
#include "overlay/overlaymenuhints.h"

#include <QStringList>

using SP = StreamingPreferences;
using Panel = OverlayMenuPanel;

QString gamepadQuitComboHint(SP::GamepadQuitCombo combo, GamepadUiStyle style, bool swapFaceButtons)
{
    const QString start = gamepadStartButtonName(style);
    const QString select = gamepadSelectButtonName(style);
    const QString left = gamepadLeftShoulderName(style);
    const QString right = gamepadRightShoulderName(style);
    // Logical face buttons: 0 south, 1 east, 2 west, 3 north.
    const auto face = [&](int plain, int swapped) {
        return gamepadFaceButtonGlyph(style, swapFaceButtons ? swapped : plain);
    };
    QStringList parts;
    switch (combo) {
    case SP::GQC_SELECT_L1_R1_Y: parts = {select, left, right, face(3, 2)}; break;
    case SP::GQC_START_L1_R1_A: parts = {start, left, right, face(0, 1)}; break;
    case SP::GQC_START_L1_R1_B: parts = {start, left, right, face(1, 0)}; break;
    case SP::GQC_L1_R1_X_Y: parts = {left, right, face(2, 3), face(3, 2)}; break;
    case SP::GQC_L1_R1_A_B: parts = {left, right, face(0, 1), face(1, 0)}; break;
    // Any other combination shows start, select and both shoulders.
    default: parts = {start, select, left, right}; break;
    }
    return parts.join('+');
}

QString gamepadMouseNoticeText(GamepadUiStyle style)
{
    return QStringLiteral("Gamepad mouse mode active\nLong press %1 to deactivate")
        .arg(gamepadStartButtonName(style));
}

Panel::MenuAction menuPositionAction(SP::OverlayMenuPosition position)
{
    switch (position) {
    // Five positions map to rows here, and menuPositionOfAction maps those same five rows back.
    case SP::OMP_BUTTON: return Panel::MA_POSITION_FLOATING_BUTTON;
    case SP::OMP_TOP_EDGE: return Panel::MA_POSITION_TOP_EDGE;
    case SP::OMP_RIGHT_EDGE: return Panel::MA_POSITION_RIGHT_EDGE;
    case SP::OMP_LEFT_EDGE: return Panel::MA_POSITION_LEFT_EDGE;
    // Any position not listed maps to the Disabled row.
    default: return Panel::MA_POSITION_DISABLED;
    }
}

std::optional<SP::OverlayMenuPosition> menuPositionOfAction(Panel::MenuAction action)
{
    switch (action) {
    case Panel::MA_POSITION_TOP_EDGE: return SP::OMP_TOP_EDGE;
    case Panel::MA_POSITION_RIGHT_EDGE: return SP::OMP_RIGHT_EDGE;
    case Panel::MA_POSITION_LEFT_EDGE: return SP::OMP_LEFT_EDGE;
    case Panel::MA_POSITION_FLOATING_BUTTON: return SP::OMP_BUTTON;
    case Panel::MA_POSITION_DISABLED: return SP::OMP_DISABLED;
    // Actions that are not Menu Position rows give nullopt, so the caller can tell them apart.
    default: return std::nullopt;
    }
}

Panel::PanelPlacement panelPlacement(SP::OverlayMenuPosition position)
{
    switch (position) {
    case SP::OMP_BUTTON: return Panel::PP_AT_BUTTON;
    case SP::OMP_TOP_EDGE: return Panel::PP_TOP_EDGE;
    case SP::OMP_LEFT_EDGE: return Panel::PP_LEFT_EDGE;
    // Any other position, including a disabled menu, places the panel at the right edge.
    default: return Panel::PP_RIGHT_EDGE;
    }
}
