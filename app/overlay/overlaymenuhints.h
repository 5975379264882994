// Texts and choices the session derives from its preferences for the
// overlay menu: the gamepad quit combination hint, the gamepad-mouse
// notice, and the menu action and panel placement of a menu position.
#pragma once

#include "gamepad/gamepadlabels.h"
#include "overlay/overlaymenupanel.h"
#include "settings/streamingpreferences.h"

#include <QString>

// The buttons of the quit combination with the style's names and glyphs,
// joined with "+".
QString gamepadQuitComboHint(StreamingPreferences::GamepadQuitCombo combo, GamepadUiStyle style,
                             bool swapFaceButtons);

// The status overlay's text while a gamepad drives the mouse.
QString gamepadMouseNoticeText(GamepadUiStyle style);

// The Menu Position row that stands for a configured position.
OverlayMenuPanel::MenuAction menuPositionAction(StreamingPreferences::OverlayMenuPosition position);

// The position a Menu Position row chooses; nullopt for other actions.
std::optional<StreamingPreferences::OverlayMenuPosition> menuPositionOfAction(
    OverlayMenuPanel::MenuAction action);

OverlayMenuPanel::PanelPlacement panelPlacement(StreamingPreferences::OverlayMenuPosition position);
