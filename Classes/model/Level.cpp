/*
 * Holds what the mini-game levels have in common: storing their descriptive data, building their
 * achievements and picking those a score has earned. A derived constructor passes its strings to
 * Level and then calls setUpAchievements; until that call the array is empty and the master
 * achievement is null.
 */
#include "model/Level.h"

#include "model/Achievement.h"
#include "model/ServiceIds.h"
#include "platform/Localization.h"

namespace {

// Building a std::string from a null pointer is undefined, hence the test.
std::string textOrEmpty(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Only these positions of a level's achievements are earned by score.
constexpr std::size_t kScoreAchievementCount = 3;

} // namespace

Level::Level(const char* key, const char* buildingImage, const char* buildingAnimation, bool showsBuildingAnimation,
             bool requiresLandscape, const char* closedBuildingImage, const char* rolloverSound,
             const char* sharingImage, const char* balloonImage, engine::Point balloonPosition)
    : achievements_(engine::Array<Achievement>::create()), key_(textOrEmpty(key)),
      buildingImage_(textOrEmpty(buildingImage)), buildingAnimation_(textOrEmpty(buildingAnimation)),
      showsBuildingAnimation_(showsBuildingAnimation), closedBuildingImage_(textOrEmpty(closedBuildingImage)),
      rolloverSound_(textOrEmpty(rolloverSound)), requiresLandscape_(requiresLandscape),
      sharingImage_(textOrEmpty(sharingImage)), balloonImage_(textOrEmpty(balloonImage)),
      balloonPosition_(balloonPosition)
{
}

void Level::setUpAchievements(const std::array<AchievementDefinition, 9>& achievements,
                              const AchievementDefinition& master, const LevelServiceIds& serviceIds)
{
    // Emptying the array first makes a repeated call replace the achievements instead of appending
    // nine more.
    achievements_->removeAllObjects();
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const AchievementDefinition& row = achievements[i];
        // Table row and service identifier are joined by index alone; both arrays are fixed at
        // nine entries, so the index fits both.
        achievements_->addObject(Achievement::create(row.key, serviceIds.achievements[i], row.title, row.description,
                                                     row.image, row.pointsRequired, row.progressive));
    }
    masterAchievement_ = Achievement::create(master.key, serviceIds.masterAchievement, master.title,
                                             master.description, master.image, master.pointsRequired,
                                             master.progressive);
}

Achievement* Level::achievementAt(std::size_t index) const
{
    return achievements_->objectAt(index);
}

engine::Array<Achievement>* Level::getAchievements() const
{
    return achievements_.get();
}

Achievement* Level::getMasterAchievement() const
{
    return masterAchievement_.get();
}

bool Level::getSoundFileLoops() const
{
    return false;
}

engine::Array<Achievement>* Level::achievementsForScore(long score) const
{
    engine::Array<Achievement>* earned = engine::Array<Achievement>::createWithCapacity(kScoreAchievementCount);
    for (std::size_t i = 0; i < kScoreAchievementCount; ++i) {
        Achievement* achievement = achievements_->objectAt(i);
        // The threshold itself counts: with 100, 1500 and 4000 points required, a score of 1500
        // earns the first two. Each threshold is tested separately, so the rows need not ascend.
        if (achievement && achievement->getPointsRequired() <= score)
            earned->addObject(achievement);
    }
    return earned;
}

std::string Level::scoreSuffix() const
{
    return Localization::localizedString("Points");
}
