/*
 * Checks the waves the level builds for given indexes and the targets built from its definitions.
 * A helper tallies a wave's spawns by kind, along with their stays and the extremes of their
 * delays, and the tests hold these tallies against expected values. Order and delays are random,
 * so counts and ranges are pinned, while an exact order is compared only between waves built right
 * after the same srand48 seed.
 */
#include "support/ShootingTestSupport.h"

#include "gallery/ShootingGallerySpawn.h"
#include "gallery/ShootingGalleryTarget.h"
#include "gallery/ShootingGalleryWave.h"
#include "gallery/SpawnInfo.h"
#include "sprites/Animation.h"

#include <map>
#include <string>
#include <vector>

namespace {

using GalleryWavesTest = ShootingTest;

// Counts and the cowboys' stay must match exactly. The delay range includes its minimum and
// excludes its maximum.
struct WaveCase {
    unsigned index;
    unsigned cowboys, damsels, bottles;
    float cowboyStay;
    float minimumDelay, maximumDelay; // seconds
};

// Spawns per kind and the stays and delays they carry.
struct WaveCount {
    std::map<std::string, unsigned> kinds;
    std::map<std::string, std::vector<float>> stays;
    // The extremes start out of order so that the first spawn replaces both; an empty wave would
    // keep 1e9 as minimum and -1 as maximum.
    float minimumDelay = 1e9f, maximumDelay = -1;
};

WaveCount count(const ShootingGalleryWave& wave)
{
    WaveCount result;
    for (ShootingGallerySpawn* spawn : *wave.getSpawns()) {
        const std::string& kind = spawn->getTarget()->getKind();
        ++result.kinds[kind];
        result.stays[kind].push_back(spawn->getStay());
        result.minimumDelay = std::min(result.minimumDelay, spawn->getDelay());
        result.maximumDelay = std::max(result.maximumDelay, spawn->getDelay());
    }
    return result;
}

TEST_F(GalleryWavesTest, WavesFollowTheTableAndNeverRunOut)
{
    // Rows 16 and 18 differ only in the stay, 2.5 against 2. Rows 12 and 22 both hold 30 + 10 + 3
    // = 43 spawns but the stay drops from 3 to 2, and index 100 must repeat row 22.
    const WaveCase cases[] = {
        {1, 6, 0, 0, 3, 0.5f, 1.0f},     {2, 6, 1, 0, 3, 0.5f, 1.0f},     {4, 8, 2, 1, 3, 0.35f, 0.8f},
        {7, 15, 3, 1, 3, 0.2f, 0.7f},    {12, 30, 10, 3, 3, 0.15f, 0.25f}, {16, 15, 4, 2, 2.5f, 0.2f, 0.5f},
        {18, 15, 4, 2, 2, 0.2f, 0.5f},   {22, 30, 10, 3, 2, 0.15f, 0.25f}, {100, 30, 10, 3, 2, 0.15f, 0.25f},
    };
    ShootingGalleryLevel* level = galleryLevel();
    ASSERT_NE(level, nullptr);
    for (const WaveCase& c : cases) {
        const ShootingGalleryWave* wave = level->waveAtIndex(c.index);
        ASSERT_NE(wave, nullptr);
        const WaveCount counted = count(*wave);
        EXPECT_EQ(wave->getSpawns()->count(), c.cowboys + c.damsels + c.bottles) << "wave " << c.index;
        // A kind without spawns has no entry and at() would throw, so count() is asked first and
        // absence reads as 0.
        EXPECT_EQ(counted.kinds.count("cowboy") ? counted.kinds.at("cowboy") : 0, c.cowboys) << "wave " << c.index;
        EXPECT_EQ(counted.kinds.count("damsel") ? counted.kinds.at("damsel") : 0, c.damsels) << "wave " << c.index;
        EXPECT_EQ(counted.kinds.count("bottle") ? counted.kinds.at("bottle") : 0, c.bottles) << "wave " << c.index;
        for (float stay : counted.stays.at("cowboy"))
            EXPECT_FLOAT_EQ(stay, c.cowboyStay) << "wave " << c.index;
        // The slack at the lower end absorbs float rounding; for wave 1 a delay of 0.5 passes and
        // one of 1.0 fails.
        EXPECT_GE(counted.minimumDelay, c.minimumDelay - 1e-6f) << "wave " << c.index;
        EXPECT_LT(counted.maximumDelay, c.maximumDelay) << "wave " << c.index;
    }
}

TEST_F(GalleryWavesTest, WaveZeroStaysForEver)
{
    const ShootingGalleryWave* wave = galleryLevel()->waveAtIndex(0);
    const WaveCount counted = count(*wave);
    EXPECT_EQ(counted.kinds.at("cowboy"), 6u);
    EXPECT_EQ(counted.kinds.at("damsel"), 2u);
    for (ShootingGallerySpawn* spawn : *wave->getSpawns()) {
        EXPECT_EQ(spawn->getStay(), SpawnInfo::kUnlimitedStay);
        EXPECT_FLOAT_EQ(spawn->getDelay(), 0.1f);
    }
}

TEST_F(GalleryWavesTest, TheSameIndexGivesOtherOrdersAndDelaysButTheSameCounts)
{
    ShootingGalleryLevel* level = galleryLevel();
    // Writes one letter per spawn. The kinds begin with c, d and b, so the string shows the order
    // without ambiguity.
    auto order = [](const ShootingGalleryWave& wave) {
        std::string kinds;
        for (ShootingGallerySpawn* spawn : *wave.getSpawns())
            kinds += spawn->getTarget()->getKind()[0];
        return kinds;
    };
    const ShootingGalleryWave* first = level->waveAtIndex(12);
    const ShootingGalleryWave* second = level->waveAtIndex(12);
    EXPECT_NE(order(*first), order(*second));
    EXPECT_NE(first->getSpawns()->objectAt(0)->getDelay(), second->getSpawns()->objectAt(0)->getDelay());
    EXPECT_EQ(count(*first).kinds, count(*second).kinds);

    // The same seed gives the same wave.
    srand48(7);
    const std::string seeded = order(*level->waveAtIndex(12));
    // The seed has to be set again directly before the call, since the first wave used up draws
    // and the sequence has moved on.
    srand48(7);
    EXPECT_EQ(order(*level->waveAtIndex(12)), seeded);
}

TEST_F(GalleryWavesTest, TargetsCarryTheirKindsPointsAndAnimations)
{
    auto* definitions = galleryLevel()->getTargetDefinitions();
    struct Expected {
        const char* kind;
        int points;
        bool exit, shoot, death;
    };
    for (const Expected& e : {Expected{"cowboy", 1, false, true, true}, Expected{"damsel", -10, true, false, false},
                              Expected{"bottle", 10, true, false, true}}) {
        ShootingGalleryTarget* target = ShootingGalleryTarget::create(definitions->objectForKey(e.kind));
        ASSERT_NE(target, nullptr) << e.kind;
        EXPECT_EQ(target->getKind(), e.kind);
        EXPECT_EQ(target->getKillPoints(), e.points);
        EXPECT_TRUE(target->getAlive());
        EXPECT_NE(target->getAnimation(ShootingGalleryTargetAnimationsEntryNameKey), nullptr) << e.kind;
        // Comparing presence with the flag tests both directions: a damsel must have an exit
        // animation and must lack the shoot and death ones.
        EXPECT_EQ(target->getAnimation(ShootingGalleryTargetAnimationsExitNameKey) != nullptr, e.exit) << e.kind;
        EXPECT_EQ(target->getAnimation(ShootingGalleryTargetAnimationsShootNameKey) != nullptr, e.shoot) << e.kind;
        EXPECT_EQ(target->getAnimation(ShootingGalleryTargetAnimationsDeathNameKey) != nullptr, e.death) << e.kind;
    }

    // The cowboy dies one of twelve ways, the first and last half as often.
    std::map<std::string, int> deaths;
    // Ten full shares and two halves make eleven, so 2200 cowboys give about 2200 / 11 = 200 for a
    // common death and 100 for the first or last. That gap is wide enough for a plain less-than on
    // random counts.
    for (int i = 0; i < 2200; ++i) {
        ShootingGalleryTarget* cowboy = ShootingGalleryTarget::create(definitions->objectForKey("cowboy"));
        ++deaths[cowboy->getAnimation(ShootingGalleryTargetAnimationsDeathNameKey)->getName()];
        // Frees the autoreleased cowboys in batches instead of letting 2200 pile up. The map holds
        // its own copies of the names, so the tally survives the drain.
        if (i % 200 == 0)
            engine::AutoreleasePool::instance().drain();
    }
    // The size is checked before the lookups below, because operator[] would insert a missing name
    // with a count of 0.
    EXPECT_EQ(deaths.size(), 12u);
    EXPECT_LT(deaths["Deaths/Death_01"], deaths["Deaths/Death_06"]);
    EXPECT_LT(deaths["Deaths/Death_28"], deaths["Deaths/Death_24"]);
}

} // namespace
