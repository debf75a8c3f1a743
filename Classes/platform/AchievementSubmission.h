#pragma once

#include <string>

class Achievement;

// Achievement progress waiting for the player to sign in to the game services.
struct AchievementSubmission {
    AchievementSubmission(const Achievement& achievement, double percent);

    std::string achievementId; // the achievement's game-services key
    double percent;            // 0 to 100
};
