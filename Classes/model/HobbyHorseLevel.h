#pragma once

#include "model/Level.h"

// The hobby-horse runner: an endless generated course; the score is the
// distance run in metres.
class HobbyHorseLevel : public Level {
public:
    static HobbyHorseLevel* create();

    std::string getFacebookSharingImage() const override;
    LevelScene* scene() override;
    std::string formattedScore(long score) const override;
    // The localized "Metres".
    std::string scoreSuffix() const override;
    std::vector<LevelTutorial> getTutorials() const override;
    std::string getLeaderboardKey() const override;

    // The distance formatted for display, directly followed by the localized
    // metres suffix (the text carries any space).
    static std::string formattedLevelScore(long score);

    // 10 launches off dynamite barrels in one game.
    Achievement* pyrotechnicAchievement() const { return achievementAt(3); }
    // 10 perfect landings in one game.
    Achievement* riskTakerAchievement() const { return achievementAt(4); }
    // 100 head bumps over all games (progressive).
    Achievement* brainDamageAchievement() const { return achievementAt(5); }
    // 5 barrel stacks jumped over untouched in one game.
    Achievement* pyrophobiaAchievement() const { return achievementAt(6); }
    // 3 completed barrel-boost chains in one game.
    Achievement* barrelBonanzaAchievement() const { return achievementAt(7); }
    // The rider falls to his death after tripping.
    Achievement* clumsyCowboyAchievement() const { return achievementAt(8); }

private:
    HobbyHorseLevel();
};
