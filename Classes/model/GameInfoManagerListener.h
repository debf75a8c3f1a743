#pragma once

class Level;

// Told when a level's stored scores changed from outside the game (a score
// synced from the game services).
class GameInfoManagerListener {
public:
    virtual ~GameInfoManagerListener() = default;

    virtual void didUpdateLevel(const Level& level) const = 0;
};
