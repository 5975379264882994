// How the buttons of the attached controller family are labelled, for the
// interface's hints, the stream's overlay notices and its menu.
#pragma once

#include <QString>

enum GamepadUiStyle {
    GUS_XBOX = 0,  // also every family not listed
    GUS_PLAYSTATION = 1,
    GUS_NINTENDO = 2,
};

// Logical face buttons: 0 south, 1 east, 2 west, 3 north; any other index
// gives an empty text. Style values other than the three use the Xbox labels.
QString gamepadFaceButtonGlyph(GamepadUiStyle style, int logicalButton);
QString gamepadStartButtonName(GamepadUiStyle style);
QString gamepadSelectButtonName(GamepadUiStyle style);
QString gamepadLeftShoulderName(GamepadUiStyle style);
QString gamepadRightShoulderName(GamepadUiStyle style);
