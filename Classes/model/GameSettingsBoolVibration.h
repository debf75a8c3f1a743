#pragma once

#include "model/GameSettingsBool.h"

// The vibration option: the audio player's own stored setting.
class GameSettingsBoolVibration : public GameSettingsBool {
public:
    const char* getTitle() const override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
};
