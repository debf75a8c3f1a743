/*
 * Persists an option under its own title, so renaming a title loses the player's stored choice.
 */
#include "model/GameSettingsBoolDefaults.h"

#include "engine/io/KeyValueStore.h"

bool GameSettingsBoolDefaults::isEnabled() const
{
    return engine::KeyValueStore::shared()->getBool(getTitle(), isEnabledByDefault());
}

void GameSettingsBoolDefaults::setEnabled(bool enabled)
{
    engine::KeyValueStore::shared()->setBool(getTitle(), enabled);
}
