#pragma once

#include "lasso/LassoAnimal.h"
#include "lasso/LassoWave.h"
#include "model/Level.h"

// The lasso game: cows and bulls run across a landscape screen and are
// caught with a thrown lasso.
class LassoLevel : public Level {
public:
    static LassoLevel* create();

    std::string getFacebookSharingImage() const override;
    LevelScene* scene() override;
    std::string formattedScore(long score) const override;
    std::vector<LevelTutorial> getTutorials() const override;
    std::string getLeaderboardKey() const override;

    // The score formatted for display, with no suffix.
    static std::string formattedLevelScore(long score);
    // The points of one caught animal: 3, 2, 1 for the cows from fastest to
    // slowest, 8 for a bull; 0 for anything else.
    static long scoreForAnimal(LassoAnimal animal);
    // Seconds the animal takes, in that state, to cross a 2048-point-wide
    // screen and one body length more, drawn anew at every call; 0 for a
    // cow's slowed state and any caught state.
    static float runTimeForAnimalState(LassoAnimal animal, LassoAnimalState state);
    // The wave of index (play starts at 1), shuffled.
    LassoWave getWaveAtIndex(unsigned index) const;

    // The multiplier reaches its top step.
    Achievement* bigLassoAchievement() const { return achievementAt(3); }
    // 150 points in one game without a multiplied catch.
    Achievement* monogamousAchievement() const { return achievementAt(4); }
    // 4 animals hit by one throw.
    Achievement* lassoMasterAchievement() const { return achievementAt(5); }
    // 5000 animals caught over all games (progressive).
    Achievement* carnivoreAchievement() const { return achievementAt(6); }
    // 2 slowed bulls on the field at a capture.
    Achievement* matadorAchievement() const { return achievementAt(7); }
    // A capture that hit an animal already off screen.
    Achievement* inescapableAchievement() const { return achievementAt(8); }

private:
    LassoLevel();
};
