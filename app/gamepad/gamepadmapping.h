// The controller mappings handed to SDL each time its game-controller
// subsystem comes up: the community database file and the user's own
// mappings kept in the settings.
#pragma once

#include <QMap>
#include <QString>

struct GamepadMapping
{
    QString guid;     // SDL joystick GUID text
    QString mapping;  // the rest of the SDL mapping line after the GUID and its comma
};

class GamepadMappingManager
{
public:
    // Starts the process's one database download, then reads the saved user
    // mappings, merges those of SDL_GAMECONTROLLERCONFIG (hint or
    // environment) into them and saves the result.
    GamepadMappingManager();

    // The database, then every user mapping in GUID order. Call with SDL's
    // game-controller subsystem up.
    void applyMappings() const;

private:
    void saveMappings() const;

    // Implicitly shared: copies of the manager share the map until written.
    QMap<QString, GamepadMapping> m_Mappings;
};
