/*
 * Describes the coin shooter to the shared Level code through constants: the constructor hands the
 * base class its key, artwork paths and a point, then registers nine achievements and a master
 * that stands for the whole set. Objects come from create(), which returns them autoreleased. The
 * other overrides here answer from fixed data, from kCoinShootingServiceIds or from the localized
 * number format.
 */
#include "model/CoinShootingLevel.h"

#include "model/ServiceIds.h"
#include "platform/Localization.h"

namespace {

// Order matters: the accessors in the header pick an entry by index, so achievementAt(3) stands
// for cs04, whose 4 is the number of silver coins needed. GameInfoManager also unlocks the next
// level on a level's first achievement. The keys name stored progress, so renaming one leaves
// behind what was earned under the old key.
constexpr std::array<Level::AchievementDefinition, 9> kAchievements = {{
    {"cs01", "CSAchievementTitle1", "CSAchievementDescription1", "Achievements/Achievements_00018.png", 50, false},
    {"cs02", "CSAchievementTitle2", "CSAchievementDescription2", "Achievements/Achievements_00019.png", 1000, false},
    {"cs03", "CSAchievementTitle3", "CSAchievementDescription3", "Achievements/Achievements_00020.png", 5000, false},
    {"cs04", "CSAchievementTitle4", "CSAchievementDescription4", "Achievements/Achievements_00021.png", 4, false},
    {"cs05", "CSAchievementTitle5", "CSAchievementDescription5", "Achievements/Achievements_00022.png", 100, false},
    {"cs06", "CSAchievementTitle6", "CSAchievementDescription6", "Achievements/Achievements_00023.png", 8, false},
    {"cs07", "CSAchievementTitle7", "CSAchievementDescription7", "Achievements/Achievements_00024.png", 1, false},
    {"cs08", "CSAchievementTitle8", "CSAchievementDescription8", "Achievements/Achievements_00025.png", 3, false},
    {"cs09", "CSAchievementTitle9", "CSAchievementDescription9", "Achievements/Achievements_00026.png", 100, false},
}};

// The points follow the table's size, 9 here, so adding an entry raises the master's target with
// it.
constexpr Level::AchievementDefinition kMasterAchievement = {
    "cs00", "CSAchievementTitle0", "CSAchievementDescription0", "Achievements/Achievements_00029.png",
    static_cast<int>(kAchievements.size()), true};

} // namespace

CoinShootingLevel* CoinShootingLevel::create()
{
    CoinShootingLevel* level = new CoinShootingLevel();
    level->autorelease();
    return level;
}

CoinShootingLevel::CoinShootingLevel()
    : Level("coin_shooter", "UI/BUILDINGS/02_CoinTosser.png", "UI/02_CoinTosser", true, false,
            "UI/BUILDINGS/02_CoinTosser_closed.png", "UI/TWK_M-Coin_shooter", "Sharing/Coin_Tosser.png",
            "UI/BALLOONS/Coin_Shooter.png", engine::Point(0.15f, 0.39f))
{
    setUpAchievements(kAchievements, kMasterAchievement, kCoinShootingServiceIds);
}

bool CoinShootingLevel::getSoundFileLoops() const
{
    return true;
}

std::string CoinShootingLevel::getFacebookSharingImage() const
{
    return kCoinShootingServiceIds.sharingPicture;
}

std::string CoinShootingLevel::formattedScore(long score) const
{
    return formattedLevelScore(score);
}

std::string CoinShootingLevel::formattedLevelScore(long score)
{
    return Localization::formattedInteger(static_cast<long long>(score));
}

std::vector<LevelTutorial> CoinShootingLevel::getTutorials() const
{
    return {
        LevelTutorial("Tutorials_CT_0", "Tutorials/Tutorials_CT_0.png", "", 0),
        LevelTutorial("Tutorials_CT_1", "Tutorials/Tutorials_CT_1.png", "", 0),
        LevelTutorial("Tutorials_CT_2", "Tutorials/Tutorials_CT_2.png", "", 0),
        LevelTutorial("Tutorials_CT_3", "Tutorials/Tutorials_CT_3.png", "", 0),
    };
}

std::string CoinShootingLevel::getLeaderboardKey() const
{
    return kCoinShootingServiceIds.leaderboard;
}
