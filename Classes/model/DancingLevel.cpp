/*
 * Supplies the rhythm game's fixed data to the shared Level code: the constructor passes the key,
 * artwork paths and a point to the base class, then registers nine achievements plus a master. The
 * constructor is private, so levels are made through create(), which returns them autoreleased.
 * The other overrides here read kDancingServiceIds or build their result anew on each call.
 */
#include "model/DancingLevel.h"

#include "model/ServiceIds.h"
#include "platform/Localization.h"

namespace {

// Rows are tied to the header's accessors by index, and the number in a row is that accessor's
// goal: index 3 needs stage 5, index 6 needs 200 points, index 8 needs six kinds of death. The
// last flag is true for the two goals that add up over several games.
constexpr std::array<Level::AchievementDefinition, 9> kAchievements = {{
    {"danc01", "DCAchievementTitle1", "DCAchievementDescription1", "Achievements/Bootjive/01_Rank_01.png", 100, false},
    {"danc02", "DCAchievementTitle2", "DCAchievementDescription2", "Achievements/Bootjive/02_Rank_02.png", 1500, false},
    {"danc03", "DCAchievementTitle3", "DCAchievementDescription3", "Achievements/Bootjive/03_Rank_03.png", 4000, false},
    {"danc04", "DCAchievementTitle4", "DCAchievementDescription4", "Achievements/Bootjive/04_Maxed out.png", 5, false},
    {"danc05", "DCAchievementTitle5", "DCAchievementDescription5", "Achievements/Bootjive/05_Perfect_Start.png", 2,
     false},
    {"danc06", "DCAchievementTitle6", "DCAchievementDescription6", "Achievements/Bootjive/06_Blind_Perfection.png", 3,
     false},
    {"danc07", "DCAchievementTitle7", "DCAchievementDescription7", "Achievements/Bootjive/07_Syncopated.png", 200,
     false},
    {"danc08", "DCAchievementTitle8", "DCAchievementDescription8", "Achievements/Bootjive/08_Hat_Trick.png", 100, true},
    {"danc09", "DCAchievementTitle9", "DCAchievementDescription9", "Achievements/Bootjive/09_Kill Gallery.png", 6,
     true},
}};

constexpr Level::AchievementDefinition kMasterAchievement = {
    "danc00", "DCAchievementTitle0", "DCAchievementDescription0", "Achievements/Bootjive/10_Bootjive_Champion.png",
    static_cast<int>(kAchievements.size()), true};

} // namespace

DancingLevel* DancingLevel::create()
{
    DancingLevel* level = new DancingLevel();
    level->autorelease();
    return level;
}

DancingLevel::DancingLevel()
    : Level("bootjive", "UI/BUILDINGS/05_Disco.png", "UI/05_Disco", true, false, "UI/BUILDINGS/05_Disco_closed.png",
            "UI/Dancing_Menu", "Sharing/Bootjive.png", "UI/BALLOONS/Bootjive.png", engine::Point(0.68f, 0.39f))
{
    setUpAchievements(kAchievements, kMasterAchievement, kDancingServiceIds);
}

std::string DancingLevel::getFacebookSharingImage() const
{
    return kDancingServiceIds.sharingPicture;
}

std::string DancingLevel::formattedScore(long score) const
{
    return Localization::formattedInteger(static_cast<long long>(score));
}

std::vector<LevelTutorial> DancingLevel::getTutorials() const
{
    // The first two pages play an animation, so they leave the still image empty and pass a frame
    // rate; the third shows a still image with rate 0.
    return {
        LevelTutorial("Tutorials_DC_0", "", "Rhythm/Tutorial_1", kTutorialAnimationFPS),
        LevelTutorial("Tutorials_DC_1", "", "Rhythm/Tutorial_2", kTutorialAnimationFPS),
        LevelTutorial("Tutorials_DC_2", "Tutorials/Tutorials_DC_03.png", "", 0),
    };
}

std::string DancingLevel::getLeaderboardKey() const
{
    return kDancingServiceIds.leaderboard;
}
