/*
 * Gives a titled option an on/off state that can be read and changed.
 */
#pragma once

#include "model/GameSettings.h"

// An on/off option.
class GameSettingsBool : public GameSettings {
public:
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};
