/*
 * Keeps the user's controller mappings in a map keyed by GUID text, built from the saved settings
 * and then from SDL's config hint. The result is written straight back to the settings.
 * applyMappings hands SDL the database file first, then each user mapping, so a user line is added
 * after any database line for the same GUID. When SDL rejects the database, or adds nothing and
 * knows none of its GUIDs, the cached copy is deleted. The fetcher's next start then sends no
 * If-Modified-Since and asks for the whole file.
 */
#include "gamepad/gamepadmapping.h"

#include "gamepad/mappingfetcher.h"
#include "paths/apppaths.h"

#include <QSettings>

#include <SDL.h>

namespace {

const QString kDatabaseFileName = QStringLiteral("gamecontrollerdb.txt");
const QString kMappingsArray = QStringLiteral("gcmapping");
const QString kGuidKey = QStringLiteral("guid");
const QString kMappingKey = QStringLiteral("mapping");

// Whether SDL knows a mapping for the GUID of at least one line of the
// database meant for this platform. SDL adds nothing when it already holds
// every mapping of the file (the subsystem stayed up since the last
// application), so a count of zero alone does not make the file corrupt.
bool sdlKnowsAMappingFrom(const QByteArray& database)
{
    // For example, on Linux SDL_GetPlatform gives "Linux", so only lines containing
    // "platform:Linux" are tested.
    const QByteArray platformField = QByteArray("platform:") + SDL_GetPlatform();
    for (const QByteArray& line : database.split('\n')) {
        if (line.startsWith('#') || !line.contains(platformField)) {
            continue;
        }
        // The GUID is the text before the first comma. A line with no comma (-1) or with a comma
        // at position 0 is skipped.
        const int comma = line.indexOf(',');
        if (comma <= 0) {
            continue;
        }
        const SDL_JoystickGUID guid = SDL_JoystickGetGUIDFromString(line.left(comma).constData());
        char* known = SDL_GameControllerMappingForGUID(guid);
        if (known != nullptr) {
            SDL_free(known);
            return true;
        }
    }
    return false;
}

}  // namespace

GamepadMappingManager::GamepadMappingManager()
{
    MappingFetcher::startOnce();

    QSettings settings;
    const int saved = settings.beginReadArray(kMappingsArray);
    for (int i = 0; i < saved; i++) {
        settings.setArrayIndex(i);
        GamepadMapping mapping{settings.value(kGuidKey).toString(),
                               settings.value(kMappingKey).toString()};
        // insert replaces an earlier entry with the same GUID, so the last saved one wins.
        m_Mappings.insert(mapping.guid, mapping);
    }
    settings.endArray();

    // Mappings given to SDL by hint or environment become user mappings, so
    // they persist in later runs without the variable.
    const QString fromSdl = QString::fromLocal8Bit(SDL_GetHint(SDL_HINT_GAMECONTROLLERCONFIG));
    for (const QString& line : fromSdl.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Split with KeepEmptyParts always yields at least one element, so first() has a value.
        // For a line without a comma, the GUID is the whole line and mid() gives an empty mapping.
        const QString guid = line.split(QLatin1Char(','), Qt::KeepEmptyParts).first();
        // Hint lines are inserted after the saved ones, so a GUID present in both takes the hint's
        // mapping.
        m_Mappings.insert(guid, GamepadMapping{guid, line.mid(guid.length() + 1)});
    }

    // Saved here so the hint's mappings are kept in later runs.
    saveMappings();
}

void GamepadMappingManager::saveMappings() const
{
    QSettings settings;
    // The old array is removed first, so a shorter list leaves no stale entries at higher indices.
    settings.remove(kMappingsArray);
    settings.beginWriteArray(kMappingsArray);
    int index = 0;
    for (const GamepadMapping& mapping : m_Mappings) {
        settings.setArrayIndex(index++);
        settings.setValue(kGuidKey, mapping.guid);
        settings.setValue(kMappingKey, mapping.mapping);
    }
    settings.endArray();
}

void GamepadMappingManager::applyMappings() const
{
    const QByteArray database = AppPaths::readDataFile(kDatabaseFileName);
    if (database.isEmpty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to load gamepad mapping file");
    }
    else {
        const int added = SDL_GameControllerAddMappingsFromRW(
            SDL_RWFromConstMem(database.constData(), database.size()), 1);
        if (added > 0) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Loaded %d new gamepad mappings", added);
        }
        else if (added < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Error loading gamepad mappings: %s",
                         SDL_GetError());
            AppPaths::deleteCacheFile(kDatabaseFileName);
        }
        else if (!sdlKnowsAMappingFrom(database)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "0 new mappings found in gamecontrollerdb.txt. Is it corrupt?");
            AppPaths::deleteCacheFile(kDatabaseFileName);
        }
    }

    for (const GamepadMapping& mapping : m_Mappings) {
        QString text;
        // An entry with an empty GUID or mapping produces an empty line. SDL returns a negative
        // result for it, which reaches the warning.
        if (!mapping.guid.isEmpty() && !mapping.mapping.isEmpty()) {
            text = mapping.guid + QLatin1Char(',') + mapping.mapping;
        }
        const QByteArray line = text.toLocal8Bit();
        const int result = SDL_GameControllerAddMapping(line.constData());
        if (result < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to add mapping: %s",
                        line.constData());
        }
        else if (result == 1) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Loaded saved user mapping: %s",
                        line.constData());
        }
    }
}
