#pragma once

#include "model/Level.h"

// The coin shooter: tossed coins are shot up again and merge into more
// valuable ones.
class CoinShootingLevel : public Level {
public:
    static CoinShootingLevel* create();

    // True: the town menu loops this level's rollover sound.
    bool getSoundFileLoops() const override;
    std::string getFacebookSharingImage() const override;
    LevelScene* scene() override;
    std::string formattedScore(long score) const override;
    std::vector<LevelTutorial> getTutorials() const override;
    std::string getLeaderboardKey() const override;

    // The score formatted for display, with no suffix.
    static std::string formattedLevelScore(long score);

    // At a toss, at least 4 silver coins are in play.
    Achievement* silverHoarderAchievement() const { return achievementAt(3); }
    // A hit brings the score to 100 or more while the multiplier is 1.
    Achievement* pennyPincherAchievement() const { return achievementAt(4); }
    // 8 coin tossers shot after their toss, in one game.
    Achievement* biteTheHandAchievement() const { return achievementAt(5); }
    // A coin becomes a super diamond.
    Achievement* diamondAchievement() const { return achievementAt(6); }
    // One coin bounces off the side walls 3 times without a hit between.
    Achievement* wallBounceAchievement() const { return achievementAt(7); }
    // 100 bullet holes on the screen.
    Achievement* bulletHolesAchievement() const { return achievementAt(8); }

private:
    CoinShootingLevel();
};
