/*
 * Defines the lasso level: its achievements and tutorial pages, plus the points and run times of
 * each animal. The constructor hands fixed paths and tables to Level, while the static animal
 * queries share one constant table and need no level instance. Waves are not built here;
 * getWaveAtIndex passes the index on to LassoWave.
 */
#include "model/LassoLevel.h"

#include "model/ServiceIds.h"
#include "platform/Localization.h"

#include <cstdlib>

namespace {

// Position carries meaning: the first three rows are score thresholds, and later rows are reached
// by index through the header's accessors. Moving a row also pairs it with another service
// identifier.
constexpr std::array<Level::AchievementDefinition, 9> kAchievements = {{
    {"las01", "CCAchievementTitle1", "CCAchievementDescription1", "Achievements/Steerstorm/01_Rank_01.png", 100, false},
    {"las02", "CCAchievementTitle2", "CCAchievementDescription2", "Achievements/Steerstorm/02_Rank_02.png", 1500,
     false},
    {"las03", "CCAchievementTitle3", "CCAchievementDescription3", "Achievements/Steerstorm/03_Rank_03.png", 4000,
     false},
    {"las04", "CCAchievementTitle4", "CCAchievementDescription4", "Achievements/Steerstorm/04_big lasso.png", 1, false},
    {"las05", "CCAchievementTitle5", "CCAchievementDescription5", "Achievements/Steerstorm/05_Monogomous.png", 150,
     false},
    {"las06", "CCAchievementTitle6", "CCAchievementDescription6", "Achievements/Steerstorm/06_Lasso_Master.png", 4,
     false},
    {"las07", "CCAchievementTitle7", "CCAchievementDescription7", "Achievements/Steerstorm/07_carivor.png", 5000, true},
    {"las08", "CCAchievementTitle8", "CCAchievementDescription8", "Achievements/Steerstorm/08_Bull_Lover.png", 2,
     false},
    {"las09", "CCAchievementTitle9", "CCAchievementDescription9", "Achievements/Steerstorm/09_inascapable.png", 1,
     false},
}};

// Unlike the other levels, the lasso master needs a single point.
constexpr Level::AchievementDefinition kMasterAchievement = {
    "las00", "CCAchievementTitle0", "CCAchievementDescription0", "Achievements/Steerstorm/10_Steerstorm_Champion.png",
    1, true};

// Per animal: points, and the running and slowed run times as a shortest
// time plus a random span (seconds); a span of 0 with a time of 0 means the
// state does not occur.
struct AnimalValues {
    LassoAnimal animal;
    long points;
    float runningTime;
    float runningSpan;
    float slowedTime;
    float slowedSpan;
};

// A running Cow3 takes 4 to 6 seconds and a slowed bull 14 to 16. The cows have zeros in the
// slowed columns, which runTimeForAnimalState reports as 0.
constexpr std::array<AnimalValues, 4> kAnimalValues = {{
    {LassoAnimalCow3, 3, 4.0f, 2.0f, 0, 0},
    {LassoAnimalCow1, 2, 6.5f, 2.0f, 0, 0},
    {LassoAnimalCow2, 1, 9.0f, 2.0f, 0, 0},
    {LassoAnimalBull, 8, 3.5f, 0.5f, 14.0f, 2.0f},
}};

// Rows are matched by their animal field, so their order is free. An animal without a row gives
// null, which both callers turn into 0.
const AnimalValues* valuesFor(LassoAnimal animal)
{
    for (const AnimalValues& values : kAnimalValues) {
        if (values.animal == animal)
            return &values;
    }
    return nullptr;
}

} // namespace

LassoLevel* LassoLevel::create()
{
    LassoLevel* level = new LassoLevel();
    level->autorelease();
    return level;
}

LassoLevel::LassoLevel()
    : Level("steerstorm", "UI/BUILDINGS/04_Lasso.png", "UI/04_Lasso", true, true, "UI/BUILDINGS/04_Lasso_closed.png",
            "Steerstorm/Moo/Mooo003.L", "Sharing/Steerstorm.png", "UI/BALLOONS/Steerstorm.png",
            engine::Point(0.35f, 0.4f))
{
    setUpAchievements(kAchievements, kMasterAchievement, kLassoServiceIds);
}

std::string LassoLevel::getFacebookSharingImage() const
{
    return kLassoServiceIds.sharingPicture;
}

std::string LassoLevel::formattedScore(long score) const
{
    return formattedLevelScore(score);
}

std::string LassoLevel::formattedLevelScore(long score)
{
    return Localization::formattedInteger(static_cast<long long>(score));
}

std::vector<LevelTutorial> LassoLevel::getTutorials() const
{
    // The first two pages animate and leave the picture empty; the last is a still, with an empty
    // animation and a rate of 0.
    return {
        LevelTutorial("Tutorials_CC_0", "", "Steerstorm/Tutorial_1", kTutorialAnimationFPS),
        LevelTutorial("Tutorials_CC_1", "", "Steerstorm/Tutorial_2", kTutorialAnimationFPS),
        LevelTutorial("Tutorials_CC_2", "Tutorials/Tutorials_CC_03.png", "", 0),
    };
}

std::string LassoLevel::getLeaderboardKey() const
{
    return kLassoServiceIds.leaderboard;
}

long LassoLevel::scoreForAnimal(LassoAnimal animal)
{
    const AnimalValues* values = valuesFor(animal);
    return values ? values->points : 0;
}

float LassoLevel::runTimeForAnimalState(LassoAnimal animal, LassoAnimalState state)
{
    const AnimalValues* values = valuesFor(animal);
    if (!values)
        return 0;
    // A state other than running or slowed leaves both at 0 and so ends in the zero return below.
    float time = 0, span = 0;
    if (state == LassoAnimalStateRunning) {
        time = values->runningTime;
        span = values->runningSpan;
    } else if (state == LassoAnimalStateSlowed) {
        time = values->slowedTime;
        span = values->slowedSpan;
    }
    // Leaving before the draw means a state that does not occur uses up no random number.
    if (time <= 0)
        return 0;
    // drand48 yields a value from 0 up to 1, so a running bull with a draw of 0.5 gets 3.5 + 0.5 *
    // 0.5 = 3.75 seconds. The generator's state is shared by the whole process.
    return time + static_cast<float>(drand48()) * span;
}

LassoWave LassoLevel::getWaveAtIndex(unsigned index) const
{
    return LassoWave::atIndex(index);
}
