#pragma once

#include "model/GameSettingsBool.h"

// An on/off option kept in the key-value store under its title.
class GameSettingsBoolDefaults : public GameSettingsBool {
public:
    // The stored value, or isEnabledByDefault() when none is stored.
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    virtual bool isEnabledByDefault() const = 0;
};
