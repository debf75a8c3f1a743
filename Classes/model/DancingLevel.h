#pragma once

#include "model/Level.h"

class DancingSymbolCluster;

// The rhythm game: a wheel of symbols turns around a dancing cowboy, one
// step per beat.
class DancingLevel : public Level {
public:
    static DancingLevel* create();

    std::string getFacebookSharingImage() const override;
    LevelScene* scene() override;
    std::string formattedScore(long score) const override;
    std::vector<LevelTutorial> getTutorials() const override;
    std::string getLeaderboardKey() const override;

    // A new autoreleased cluster of beat gaps for stage 0 to 4, one of the
    // stage's two patterns at random; any other stage gives an empty one.
    static DancingSymbolCluster* getLevelCluster(int stage);

    // A game scores at least 100, 1500, 4000.
    Achievement* score1Achievement() const { return achievementAt(0); }
    Achievement* score2Achievement() const { return achievementAt(1); }
    Achievement* score3Achievement() const { return achievementAt(2); }
    // The fifth stage is reached.
    Achievement* reachLevel5Achievement() const { return achievementAt(3); }
    // Every symbol of the stages before stage index 2 is perfect.
    Achievement* perfectTillLevelAchievement() const { return achievementAt(4); }
    // Every symbol of the third stage is perfect.
    Achievement* perfectLevel3Achievement() const { return achievementAt(5); }
    // 200 points without any perfect.
    Achievement* badBeatAchievement() const { return achievementAt(6); }
    // 100 shots into the hat region over all games (progressive).
    Achievement* hatTrickAchievement() const { return achievementAt(7); }
    // All six kinds of death seen over all games (progressive).
    Achievement* oppsAchievement() const { return achievementAt(8); }

private:
    DancingLevel();
};
