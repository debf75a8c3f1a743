#pragma once

#include "model/GameSettingsBool.h"

// The sound effects option: the audio player's own stored setting.
class GameSettingsBoolSFX : public GameSettingsBool {
public:
    const char* getTitle() const override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
};
