#pragma once

#include "model/GameSettingsType.h"

#include <map>
#include <memory>
#include <vector>

class GameSettingsBool;

// The player's options in the settings screen's order: sound effects, music,
// left-handed, vibration.
class GameSettingsManager {
public:
    static GameSettingsManager* sharedManager();

    // Creates the setting of the type, appends it to the list and makes it
    // the one getSettings(type) answers.
    void addSettings(GameSettingsType type);
    // The setting of the type, or null for a type never added.
    GameSettingsBool* getSettings(GameSettingsType type) const;
    // Every setting in list order.
    std::vector<GameSettingsBool*> getSettings() const;

private:
    GameSettingsManager();

    std::vector<std::unique_ptr<GameSettingsBool>> settings_;
    std::map<GameSettingsType, GameSettingsBool*> byType_;
};
