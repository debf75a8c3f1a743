/*
 * Supplies the shooting gallery's level data: achievements, tutorial pages, score format and the
 * waves of targets. A wave starts from a row of a constant table chosen by its index; the row's
 * counts and stays become one spawn description per target kind, each description is expanded into
 * single spawns with random delays, and the finished list is shuffled. The constructor has to
 * register a target definition under each kind's key, because waveAtIndex looks the definitions up
 * by those same keys. Building a wave changes neither the table nor the definitions, so waves can
 * be requested in any order.
 */
#include "model/ShootingGalleryLevel.h"

#include "gallery/BottleShootingGalleryTarget.h"
#include "gallery/CowboyShootingGalleryTarget.h"
#include "gallery/DamselShootingGalleryTarget.h"
#include "gallery/ShootingGallerySpawn.h"
#include "gallery/ShootingGalleryTarget.h"
#include "gallery/ShootingGalleryWave.h"
#include "gallery/SpawnInfo.h"
#include "model/ServiceIds.h"
#include "platform/Localization.h"
#include "shooting/ShootingRandom.h"

#include <algorithm>

namespace {

// The order is part of the contract: the accessors in the class fetch achievements by position,
// such as index 3 for ten waves and index 6 for the threshold of -200. Moving or inserting a row
// would make them return a different achievement.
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

// The layout of the waves from a first index on: spawns per kind with
// their stays (seconds), and the range of the delays (milliseconds).
struct WaveLayout {
    // A row holds until the next row's firstIndex; the last row has no upper end.
    unsigned firstIndex;
    unsigned cowboys;
    float cowboyStay;
    unsigned damsels;
    float damselStay;
    unsigned bottles;
    float bottleStay;
    float minimumDelay;
    float maximumDelay;
};

constexpr float kForever = SpawnInfo::kUnlimitedStay;

// Waves 12, 17 and from 22 on are the hard ones: twice the cowboys, ten
// damsels, the shortest delays.
constexpr std::array<WaveLayout, 11> kWaveLayouts = {{
    {0, 6, kForever, 2, kForever, 0, 0, 100, 100},
    {1, 6, 3, 0, 0, 0, 0, 500, 1000},
    {2, 6, 3, 1, 3, 0, 0, 500, 1000},
    {3, 8, 3, 2, 1.0f, 1, 0.5f, 350, 800},
    {5, 15, 3, 3, 1.1f, 1, 0.5f, 200, 700},
    {8, 15, 3, 4, 1.1f, 2, 0.4f, 200, 500},
    {12, 30, 3, 10, 2.0f, 3, 0.4f, 150, 250},
    {13, 15, 2.5f, 4, 1.1f, 2, 0.4f, 200, 500},
    {17, 30, 2.5f, 10, 2.0f, 3, 0.4f, 150, 250},
    {18, 15, 2.0f, 4, 1.1f, 2, 0.4f, 200, 500},
    {22, 30, 2.0f, 10, 2.0f, 3, 0.4f, 150, 250},
}};

// Returns the row with the greatest firstIndex that is not above index. The binary search relies
// on the rows being sorted by ascending firstIndex.
const WaveLayout& layoutForWave(unsigned index)
{
    // For wave 4 the first row that starts later is the one with firstIndex 5, so the result is
    // the row from 3 on: 8 cowboys, 2 damsels, 1 bottle. For wave 30 no row starts later, and the
    // step back from end() gives the last row.
    auto later = std::upper_bound(kWaveLayouts.begin(), kWaveLayouts.end(), index,
                                  [](unsigned i, const WaveLayout& layout) { return i < layout.firstIndex; });
    // The first row has to start at 0. Otherwise a smaller index would make the search return
    // begin(), and the step back would leave the array.
    return *(later - 1);
}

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
    // The member holds a reference for the life of the level, so waveAtIndex and
    // getTargetDefinitions can work with plain pointers.
    targetDefinitions_ = engine::Dictionary<engine::Dictionary<>>::create();
    targetDefinitions_->setObject(CowboyShootingGalleryTarget::definition(), ShootingGalleryLevelSpawnsCowboyKey);
    targetDefinitions_->setObject(DamselShootingGalleryTarget::definition(), ShootingGalleryLevelSpawnsDamselKey);
    targetDefinitions_->setObject(BottleShootingGalleryTarget::definition(), ShootingGalleryLevelSpawnsBottleKey);
}

// Adds as many spawns as the row's three counts together: wave 3 has 8 + 2 + 1 = 11.
ShootingGalleryWave* ShootingGalleryLevel::waveAtIndex(unsigned index) const
{
    const WaveLayout& layout = layoutForWave(index);
    // A kind with a count of 0 still gets a description; the inner loop below then adds no spawn
    // for it, as with the damsels of wave 1.
    const std::array<SpawnInfo*, 3> infos = {
        SpawnInfo::create(ShootingGalleryLevelSpawnsCowboyKey, layout.cowboyStay, layout.cowboys),
        SpawnInfo::create(ShootingGalleryLevelSpawnsDamselKey, layout.damselStay, layout.damsels),
        SpawnInfo::create(ShootingGalleryLevelSpawnsBottleKey, layout.bottleStay, layout.bottles),
    };

    auto* spawns = engine::Array<ShootingGallerySpawn>::createWithCapacity(layout.cowboys + layout.damsels +
                                                                          layout.bottles);
    for (const SpawnInfo* info : infos) {
        const engine::Dictionary<>* definition = targetDefinitions_->objectForKey(info->getKind());
        for (unsigned i = 0; i < info->getCount(); ++i) {
            ShootingGalleryTarget* target = ShootingGalleryTarget::create(definition);
            // Each spawn draws its own delay. The table is in milliseconds, the spawn in seconds:
            // wave 3 draws between 350 and 800, which gives 0.35 to 0.8.
            const float delay = randomBetween(layout.minimumDelay, layout.maximumDelay) / 1000;
            spawns->addObject(ShootingGallerySpawn::create(target, delay, info->getStay()));
        }
    }
    // The spawns were added in blocks by kind, so they are mixed here, from the last index down to
    // 1. drand48() stays below 1, so the rounded product is at most i and the swap stays in range:
    // with i = 10, a draw of 0.97 gives 9.7, rounded to 10, and the element stays put. Arrays with
    // no element or one skip the loop.
    for (std::size_t i = spawns->count(); i-- > 1;)
        spawns->exchangeObjectsAtIndices(i, static_cast<std::size_t>(std::lround(drand48() * static_cast<double>(i))));
    return ShootingGalleryWave::create(spawns);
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
    // The cast widens the value on platforms where long has 32 bits and loses no digits anywhere.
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
