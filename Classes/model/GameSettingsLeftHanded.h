#pragma once

#include "model/GameSettingsBoolDefaults.h"

// Posted after every change of the left-handed setting (even to the same
// value), with the new value as an engine::Bool.
inline constexpr char kGameSettingsLeftHandedToggled[] = "kGameSettingsLeftHandedToggled";

// Lays the game controls out for the left hand; off by default.
class GameSettingsLeftHanded : public GameSettingsBoolDefaults {
public:
    const char* getTitle() const override;
    // Stores the value, then posts kGameSettingsLeftHandedToggled.
    void setEnabled(bool enabled) override;
    bool isEnabledByDefault() const override;
};
