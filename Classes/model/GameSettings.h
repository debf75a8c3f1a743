#pragma once

// One of the player's options, as the settings screen lists it.
class GameSettings {
public:
    virtual ~GameSettings() = default;

    // Localization key of the row's title.
    virtual const char* getTitle() const = 0;
};
