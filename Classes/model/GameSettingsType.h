#pragma once

// The player's on/off settings. The values are fixed; 3 is not used.
enum GameSettingsType {
    GameSettingsTypeLeftHanded = 0,
    GameSettingsTypeMusic = 1,
    GameSettingsTypeSFX = 2,
    GameSettingsTypeVibration = 4,
};
