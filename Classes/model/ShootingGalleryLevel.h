#pragma once

#include "model/Level.h"

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

class ShootingGalleryWave;

// The shooting gallery: outlaws, damsels and bottles in a grid of windows.
class ShootingGalleryLevel : public Level {
public:
    static ShootingGalleryLevel* create();

    std::string getFacebookSharingImage() const override;
    LevelScene* scene() override;
    std::string formattedScore(long score) const override;
    std::vector<LevelTutorial> getTutorials() const override;
    std::string getLeaderboardKey() const override;

    // The score formatted for display, with no suffix.
    static std::string formattedLevelScore(long score);

    // A new autoreleased wave: the spawns of wave index (play starts at 1)
    // in a shuffled order, each with a random delay.
    ShootingGalleryWave* waveAtIndex(unsigned index) const;
    // The target definitions by kind ("cowboy", "damsel", "bottle").
    engine::Dictionary<engine::Dictionary<>>* getTargetDefinitions() const { return targetDefinitions_; }

    // 10 waves in a row finished with no bottle left unshot.
    Achievement* quickDrawAchievement() const { return achievementAt(3); }
    // 20 bottles smashed in one game.
    Achievement* bottleSmasherAchievement() const { return achievementAt(4); }
    // 1000 points without ever losing the bonus.
    Achievement* perfectThousandAchievement() const { return achievementAt(5); }
    // A score of -200 or lower.
    Achievement* outlawAchievement() const { return achievementAt(6); }
    // 500 points without the multiplier ever above 1.
    Achievement* trueGritAchievement() const { return achievementAt(7); }
    // 1000 points without smashing a bottle.
    Achievement* teetotalAchievement() const { return achievementAt(8); }

private:
    ShootingGalleryLevel();

    engine::RefPtr<engine::Dictionary<engine::Dictionary<>>> targetDefinitions_;
};
