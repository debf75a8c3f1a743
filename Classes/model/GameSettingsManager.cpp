/*
 * Builds the options once, in list order, and finds them by type or as a list. The list owns the
 * objects while the map holds plain pointers to them, so the two must change together.
 */
#include "model/GameSettingsManager.h"

#include "model/GameSettingsBoolMusic.h"
#include "model/GameSettingsBoolSFX.h"
#include "model/GameSettingsBoolVibration.h"
#include "model/GameSettingsLeftHanded.h"

GameSettingsManager* GameSettingsManager::sharedManager()
{
    // Created on first use and never deleted, so the pointers handed out stay valid.
    static GameSettingsManager* manager = new GameSettingsManager();
    return manager;
}

GameSettingsManager::GameSettingsManager()
{
    addSettings(GameSettingsTypeSFX);
    addSettings(GameSettingsTypeMusic);
    addSettings(GameSettingsTypeLeftHanded);
    addSettings(GameSettingsTypeVibration);
}

void GameSettingsManager::addSettings(GameSettingsType type)
{
    std::unique_ptr<GameSettingsBool> setting;
    switch (type) {
    case GameSettingsTypeLeftHanded: setting = std::make_unique<GameSettingsLeftHanded>(); break;
    case GameSettingsTypeMusic: setting = std::make_unique<GameSettingsBoolMusic>(); break;
    case GameSettingsTypeSFX: setting = std::make_unique<GameSettingsBoolSFX>(); break;
    case GameSettingsTypeVibration: setting = std::make_unique<GameSettingsBoolVibration>(); break;
    }
    // A value with no case, such as 3, adds nothing.
    if (!setting)
        return;
    // The plain pointer is taken before the move below empties setting. Adding a type twice leaves
    // both in the list, and lookups answer the newer.
    byType_[type] = setting.get();
    settings_.push_back(std::move(setting));
}

GameSettingsBool* GameSettingsManager::getSettings(GameSettingsType type) const
{
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::vector<GameSettingsBool*> GameSettingsManager::getSettings() const
{
    std::vector<GameSettingsBool*> list;
    list.reserve(settings_.size());
    for (const auto& setting : settings_)
        list.push_back(setting.get());
    return list;
}
