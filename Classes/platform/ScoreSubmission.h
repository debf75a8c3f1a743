#pragma once

#include <cstdint>
#include <string>

class Level;

// A score waiting for the player to sign in to the game services.
struct ScoreSubmission {
    ScoreSubmission(const Level& level, std::int32_t score);

    std::string leaderboardId; // the level's leaderboard key
    std::int32_t score;
};
