#include "model/ShootingGalleryLevel.h"

#include "model/ServiceIds.h"
#include "platform/Localization.h"

namespace {

constexpr std::array<Level::AchievementDefinition, 9> kAchievements = {{
    {"sg01", "SGAchievementTitle1", "SGAchievementDescription1", "Achievements/Achievements_00000.png", 100, false},
    {"sg02", "SGAchievementTitle2", "SGAchievementDescription2", "Achievements/Achievements_00001.png", 1000, false},
    {"sg03", "SGAchievementTitle3", "SGAchievementDescription3", "Achievements/Achievements_00002.png", 5000, false},
    {"sg04", "SGAchievementTitle4", "SGAchievementDescription4", "Achievements/Achievements_00003.png", 10, false},
    {"sg05", "SGAchievementTitle5", "SGAchievementDescription5", "Achievements/Achievements_00004.png", 20, false},
    {"sg06", "SGAchievementTitle6", "SGAchievementDescription6", "Achievements/Achievements_00005.png", 1000, false},
    {"sg07", "SGAchievementTitle7", "SGAchievementDescription7", "Achievements/Achievements_00006.png", -200, false},
    {"sg08", "SGAchievementTitle8", "SGAchievementDescription8", "Achievements/Achievements_00007.png", 500, false},
    {"sg09", "SGAchievementTitle9", "SGAchievementDescription9", "Achievements/Achievements_00008.png", 1000, false},
}};

// Points required: the number of the level's other achievements.
constexpr Level::AchievementDefinition kMasterAchievement = {
    "sg00", "SGAchievementTitle0", "SGAchievementDescription0", "Achievements/Achievements_00027.png",
    static_cast<int>(kAchievements.size()), true};

} // namespace

ShootingGalleryLevel* ShootingGalleryLevel::create()
{
    ShootingGalleryLevel* level = new ShootingGalleryLevel();
    level->autorelease();
    return level;
}

ShootingGalleryLevel::ShootingGalleryLevel()
    : Level("shooting_gallery", "UI/BUILDINGS/01_ShootingRange.png", "UI/01_ShootingRange", false, false, nullptr,
            "UI/TWK_M-Shooting_Gallery", "Sharing/Shooting_Gallery.png", "UI/BALLOONS/Shooting_Gallery.png",
            engine::Point(0.25f, 0.38f))
{
    setUpAchievements(kAchievements, kMasterAchievement, kShootingGalleryServiceIds);
}

std::string ShootingGalleryLevel::getFacebookSharingImage() const
{
    return kShootingGalleryServiceIds.sharingPicture;
}

std::string ShootingGalleryLevel::formattedScore(long score) const
{
    return formattedLevelScore(score);
}

std::string ShootingGalleryLevel::formattedLevelScore(long score)
{
    return Localization::formattedInteger(static_cast<long long>(score));
}

std::vector<LevelTutorial> ShootingGalleryLevel::getTutorials() const
{
    // The animated page plays at two thirds of the default rate.
    return {
        LevelTutorial("Tutorials_SG_0", "Tutorials/Tutorials_SG_0.png", "", 0),
        LevelTutorial("Tutorials_SG_1", "Tutorials/Tutorials_SG_1.png", "", 0),
        LevelTutorial("Tutorials_SG_2", "Tutorials/Tutorials_SG_2.png", "", 0),
        LevelTutorial("Tutorials_SG_3", "", "ShootingGallery/Tutorials_SG_3", kTutorialAnimationFPS / 1.5f),
        LevelTutorial("", "Tutorials/Tutorials_SG_4.png", "", 0),
    };
}

std::string ShootingGalleryLevel::getLeaderboardKey() const
{
    return kShootingGalleryServiceIds.leaderboard;
}
