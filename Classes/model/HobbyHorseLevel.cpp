/*
 * Defines the distance-scored level: its achievement table, art paths, tutorial pages and score
 * text. Creation goes through create(), whose constructor passes the fixed paths to Level and then
 * has the base class turn the tables into Achievement objects. Score text takes one path, from the
 * virtual formattedScore to the static formattedLevelScore, so code without a level instance gets
 * the same format.
 */
#include "model/HobbyHorseLevel.h"

#include "model/ServiceIds.h"
#include "platform/Localization.h"

namespace {

// Row order matters: row i is paired with the service identifier at i, the first three rows are
// compared with the score, and the header's named accessors read positions 3 to 8.
constexpr std::array<Level::AchievementDefinition, 9> kAchievements = {{
    {"hh01", "HHAchievementTitle1", "HHAchievementDescription1", "Achievements/Achievements_00009.png", 300, false},
    {"hh02", "HHAchievementTitle2", "HHAchievementDescription2", "Achievements/Achievements_00010.png", 1200, false},
    {"hh03", "HHAchievementTitle3", "HHAchievementDescription3", "Achievements/Achievements_00011.png", 6000, false},
    {"hh04", "HHAchievementTitle4", "HHAchievementDescription4", "Achievements/Achievements_00012.png", 10, false},
    {"hh05", "HHAchievementTitle5", "HHAchievementDescription5", "Achievements/Achievements_00013.png", 10, false},
    {"hh06", "HHAchievementTitle6", "HHAchievementDescription6", "Achievements/Achievements_00014.png", 100, true},
    {"hh07", "HHAchievementTitle7", "HHAchievementDescription7", "Achievements/Achievements_00015.png", 5, false},
    {"hh08", "HHAchievementTitle8", "HHAchievementDescription8", "Achievements/Achievements_00016.png", 3, false},
    {"hh09", "HHAchievementTitle9", "HHAchievementDescription9", "Achievements/Achievements_00017.png", 1, false},
}};

// The points required follow the table size, here 9, one for each ordinary achievement.
constexpr Level::AchievementDefinition kMasterAchievement = {
    "hh00", "HHAchievementTitle0", "HHAchievementDescription0", "Achievements/Achievements_00028.png",
    static_cast<int>(kAchievements.size()), true};

} // namespace

HobbyHorseLevel* HobbyHorseLevel::create()
{
    HobbyHorseLevel* level = new HobbyHorseLevel();
    level->autorelease();
    return level;
}

HobbyHorseLevel::HobbyHorseLevel()
    : Level("hoofwhirl", "UI/BUILDINGS/03_Hoofwhirl.png", "UI/03_Hoofwhirl", true, true,
            "UI/BUILDINGS/03_Hoofwhirl_closed.png", "UI/TWK_M-Hoofwhirl", "Sharing/Hoofwhirl.png",
            "UI/BALLOONS/Hoofwhirl.png", engine::Point(0.85f, 0.39f))
{
    // The base constructor has already created the empty array that this call fills.
    setUpAchievements(kAchievements, kMasterAchievement, kHobbyHorseServiceIds);
}

std::string HobbyHorseLevel::getFacebookSharingImage() const
{
    return kHobbyHorseServiceIds.sharingPicture;
}

std::string HobbyHorseLevel::formattedScore(long score) const
{
    return formattedLevelScore(score);
}

std::string HobbyHorseLevel::formattedLevelScore(long score)
{
    // No space is inserted here, so any gap between number and unit has to come from the localized
    // suffix.
    return Localization::formattedInteger(static_cast<long long>(score)) +
           Localization::localizedString("MetresSuffix");
}

std::string HobbyHorseLevel::scoreSuffix() const
{
    return Localization::localizedString("Metres");
}

std::vector<LevelTutorial> HobbyHorseLevel::getTutorials() const
{
    // The third page is "_3" and the fourth "_2": jumping is shown before
    // the barrels.
    return {
        LevelTutorial("Tutorials_HH_0", "Tutorials/Tutorials_HH_0.png", "", 0),
        LevelTutorial("Tutorials_HH_1", "Tutorials/Tutorials_HH_1.png", "", 0),
        LevelTutorial("Tutorials_HH_3", "Tutorials/Tutorials_HH_3.png", "", 0),
        LevelTutorial("Tutorials_HH_2", "Tutorials/Tutorials_HH_2.png", "", 0),
    };
}

std::string HobbyHorseLevel::getLeaderboardKey() const
{
    return kHobbyHorseServiceIds.leaderboard;
}
