/*
 * Keeps the option in the key-value store through its base class and announces each change made
 * through setEnabled.
 */
#include "model/GameSettingsLeftHanded.h"

#include "engine/base/Bool.h"
#include "engine/io/NotificationCenter.h"

const char* GameSettingsLeftHanded::getTitle() const
{
    return "GameSettingsLeftHanded";
}

void GameSettingsLeftHanded::setEnabled(bool enabled)
{
    // Stored first, so an observer that reads the setting back gets the new value.
    GameSettingsBoolDefaults::setEnabled(enabled);
    engine::NotificationCenter::getInstance()->postNotification(kGameSettingsLeftHandedToggled,
                                                                engine::Bool::create(enabled));
}

bool GameSettingsLeftHanded::isEnabledByDefault() const
{
    return false;
}
