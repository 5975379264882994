// Harness stand-in for the gamepad navigation singleton while the program
// does not register it: only the controller count, read from SDL the same
// way (attached joysticks that SDL treats as game controllers).
#pragma once

#include <QObject>

class GamepadNavigationStandIn : public QObject
{
    Q_OBJECT

public:
    GamepadNavigationStandIn();
    ~GamepadNavigationStandIn() override;

    Q_INVOKABLE int getConnectedGamepads() const;
};
