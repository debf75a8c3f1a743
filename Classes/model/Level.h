#pragma once

#include "model/Achievement.h"
#include "model/LevelTutorial.h"
#include "sprites/Animation.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <array>
#include <string>
#include <vector>

class LevelScene;
struct LevelServiceIds;

// The static definition of one mini-game: its identity, the art and sounds
// the town menu shows for it, its orientation, achievements, tutorial pages,
// score formatting, leaderboard and the factory of its play scene. Never
// modified after construction.
class Level : public engine::Ref {
public:
    // One row of a level's achievement table; the game-services identifier
    // comes from the level's LevelServiceIds.
    struct AchievementDefinition {
        const char* key;
        const char* title;
        const char* description;
        const char* image;
        int pointsRequired;
        bool progressive;
    };

    // The level's ordered achievements: the first gates the next level, the
    // first three are earned by score (achievementsForScore).
    virtual engine::Array<Achievement>* getAchievements() const;
    virtual Achievement* getMasterAchievement() const;
    // True when the town menu plays the rollover sound looping while it
    // shows this level.
    virtual bool getSoundFileLoops() const;
    // Web address of a picture of the game sent along with a social share.
    virtual std::string getFacebookSharingImage() const = 0;
    // A new autoreleased play scene initialised with this level, or null
    // when it cannot be built.
    virtual LevelScene* scene() = 0;
    // The achievements among positions 0, 1 and 2 whose points required are
    // at most the score, in that order; a new autoreleased array.
    virtual engine::Array<Achievement>* achievementsForScore(long score) const;
    // The score as shown to the player.
    virtual std::string formattedScore(long score) const = 0;
    // The localized unit shown after a score ("Points").
    virtual std::string scoreSuffix() const;
    virtual std::vector<LevelTutorial> getTutorials() const = 0;
    // The level's leaderboard identifier at the game services.
    virtual std::string getLeaderboardKey() const = 0;

    // Identifier of the level's stored data, its challenges, and the
    // localization key of its name.
    const std::string& getKey() const { return key_; }
    const std::string& getBuildingImage() const { return buildingImage_; }
    const std::string& getBuildingAnimation() const { return buildingAnimation_; }
    bool getShowsBuildingAnimation() const { return showsBuildingAnimation_; }
    // Empty for the first level, which is never locked.
    const std::string& getClosedBuildingImage() const { return closedBuildingImage_; }
    const std::string& getRolloverSound() const { return rolloverSound_; }
    bool getRequiresLandscape() const { return requiresLandscape_; }
    const std::string& getSharingImage() const { return sharingImage_; }
    const std::string& getBalloonImage() const { return balloonImage_; }
    // Fractions (0..1) of the town menu's width and height.
    engine::Point getBalloonPosition() const { return balloonPosition_; }

protected:
    // Frames per second of the tutorial animations: the rate every
    // animation description plays at by default.
    static constexpr float kTutorialAnimationFPS = kAnimationDefaultFPS;

    // Null strings are stored as empty.
    Level(const char* key, const char* buildingImage, const char* buildingAnimation, bool showsBuildingAnimation,
          bool requiresLandscape, const char* closedBuildingImage, const char* rolloverSound,
          const char* sharingImage, const char* balloonImage, engine::Point balloonPosition);

    // Builds the achievements array and the master achievement from a
    // level's tables.
    void setUpAchievements(const std::array<AchievementDefinition, 9>& achievements,
                           const AchievementDefinition& master, const LevelServiceIds& serviceIds);

    // The achievement at a position of the array, for the levels' named
    // accessors.
    Achievement* achievementAt(std::size_t index) const;

private:
    engine::RefPtr<engine::Array<Achievement>> achievements_;
    engine::RefPtr<Achievement> masterAchievement_;
    std::string key_;
    std::string buildingImage_;
    std::string buildingAnimation_;
    bool showsBuildingAnimation_;
    std::string closedBuildingImage_;
    std::string rolloverSound_;
    bool requiresLandscape_;
    std::string sharingImage_;
    std::string balloonImage_;
    engine::Point balloonPosition_;
};
