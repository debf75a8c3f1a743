/*
 * Checks the lasso game's rules as plain data, with no scene running: what a wave holds, what an
 * animal scores, how long it runs, and which achievements and tutorials the level offers. Waves
 * are shuffled and run times drawn at random, so the tests compare counts or ranges, and seed
 * srand48 before draws that must repeat or stay stable between runs. The wave tests share one
 * counting helper that ignores order.
 */
#include "lasso/LassoWave.h"
#include "model/Achievement.h"
#include "model/LassoLevel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

std::map<LassoAnimal, int> countsOf(const LassoWave& wave)
{
    // A kind the wave lacks has no entry here; the tests read the map with operator[], which then
    // yields 0, so a zero in the table needs no special case.
    std::map<LassoAnimal, int> counts;
    for (LassoAnimal animal : wave.animals)
        ++counts[animal];
    return counts;
}

struct WaveCase {
    unsigned index;
    int cow2, cow1, cow3, bulls;
    float minDelay, maxDelay;
};

TEST(LassoLevelTest, WavesFollowTheTable)
{
    // Rows pick out waves where the counts or delays change. Waves 18 and 100 expect the same
    // values, so the last step of the table holds for later waves.
    const WaveCase cases[] = {
        {0, 4, 0, 0, 0, 0.1f, 0.5f},   {1, 4, 0, 0, 0, 0.1f, 0.5f},    {2, 3, 1, 0, 0, 0.1f, 0.5f},
        {4, 6, 3, 0, 0, 1.0f, 1.5f},   {5, 6, 4, 1, 0, 0.9f, 1.3f},    {8, 6, 4, 2, 0, 0.75f, 1.0f},
        {10, 7, 5, 2, 1, 0.7f, 0.9f},  {13, 7, 5, 3, 1, 0.65f, 0.8f},  {17, 8, 5, 3, 2, 0.65f, 0.8f},
        {18, 9, 6, 5, 3, 0.5f, 0.5f},  {100, 9, 6, 5, 3, 0.5f, 0.5f},
    };
    for (const WaveCase& c : cases) {
        const LassoWave wave = LassoWave::atIndex(c.index);
        std::map<LassoAnimal, int> counts = countsOf(wave);
        EXPECT_EQ(counts[LassoAnimalCow2], c.cow2) << "wave " << c.index;
        EXPECT_EQ(counts[LassoAnimalCow1], c.cow1) << "wave " << c.index;
        EXPECT_EQ(counts[LassoAnimalCow3], c.cow3) << "wave " << c.index;
        EXPECT_EQ(counts[LassoAnimalBull], c.bulls) << "wave " << c.index;
        EXPECT_FLOAT_EQ(wave.minDelay, c.minDelay) << "wave " << c.index;
        EXPECT_FLOAT_EQ(wave.maxDelay, c.maxDelay) << "wave " << c.index;
    }
    // 9 + 6 + 5 + 3 = 23, so the wave holds nothing besides the four kinds counted above.
    EXPECT_EQ(LassoWave::atIndex(100).animals.size(), 23u);
}

TEST(LassoLevelTest, TheShuffleKeepsTheAnimalsAndRepeatsFromASeed)
{
    // Reseeding with 7 must replay the same shuffle. Seed 8 must change the order but not the
    // counts, which separates the shuffle from the choice of animals.
    srand48(7);
    const LassoWave first = LassoWave::atIndex(20);
    srand48(7);
    const LassoWave again = LassoWave::atIndex(20);
    srand48(8);
    const LassoWave other = LassoWave::atIndex(20);
    EXPECT_EQ(first.animals, again.animals);
    EXPECT_NE(first.animals, other.animals);
    EXPECT_EQ(countsOf(first), countsOf(other));
    // Not left in table order.
    std::vector<LassoAnimal> sorted = first.animals;
    std::stable_sort(sorted.begin(), sorted.end(), [](LassoAnimal a, LassoAnimal b) {
        const auto rank = [](LassoAnimal x) { return x == LassoAnimalCow2 ? 0 : x == LassoAnimalCow1 ? 1 : x == LassoAnimalCow3 ? 2 : 3; };
        return rank(a) < rank(b);
    });
    EXPECT_NE(first.animals, sorted);
}

TEST(LassoLevelTest, AnimalsScoreAndRunByTheTable)
{
    EXPECT_EQ(LassoLevel::scoreForAnimal(LassoAnimalCow3), 3);
    EXPECT_EQ(LassoLevel::scoreForAnimal(LassoAnimalCow1), 2);
    EXPECT_EQ(LassoLevel::scoreForAnimal(LassoAnimalCow2), 1);
    EXPECT_EQ(LassoLevel::scoreForAnimal(LassoAnimalBull), 8);
    EXPECT_EQ(LassoLevel::scoreForAnimal(static_cast<LassoAnimal>(9)), 0);

    struct RunCase {
        LassoAnimal animal;
        LassoAnimalState state;
        float from, to;
    };
    const RunCase cases[] = {
        {LassoAnimalCow3, LassoAnimalStateRunning, 4.0f, 6.0f},
        {LassoAnimalCow1, LassoAnimalStateRunning, 6.5f, 8.5f},
        {LassoAnimalCow2, LassoAnimalStateRunning, 9.0f, 11.0f},
        {LassoAnimalBull, LassoAnimalStateRunning, 3.5f, 4.0f},
        {LassoAnimalBull, LassoAnimalStateSlowed, 14.0f, 16.0f},
    };
    srand48(3);
    for (const RunCase& c : cases) {
        // Both extremes start at the opposite end of the range, so the first draw inside it
        // replaces both and neither keeps a value that was never drawn.
        float lowest = c.to, highest = c.from;
        for (int i = 0; i < 200; ++i) {
            const float t = LassoLevel::runTimeForAnimalState(c.animal, c.state);
            lowest = std::min(lowest, t);
            highest = std::max(highest, t);
        }
        // The lower bound may be drawn, the upper may not. For Cow3, 4 to 6 s, the spread checked
        // below must exceed 1.8 s.
        EXPECT_GE(lowest, c.from);
        EXPECT_LT(highest, c.to);
        // Drawn anew each time, over most of the span.
        EXPECT_GT(highest - lowest, (c.to - c.from) * 0.9f);
    }
    // Pairs without a run time give 0: a cow is never timed as slowed, and a caught bull no longer
    // runs.
    EXPECT_EQ(LassoLevel::runTimeForAnimalState(LassoAnimalCow2, LassoAnimalStateSlowed), 0);
    EXPECT_EQ(LassoLevel::runTimeForAnimalState(LassoAnimalBull, LassoAnimalStateCaught), 0);
    EXPECT_EQ(LassoLevel::runTimeForAnimalState(static_cast<LassoAnimal>(9), LassoAnimalStateRunning), 0);
}

TEST(LassoLevelTest, AchievementsAndTutorials)
{
    engine::RefPtr<LassoLevel> level(LassoLevel::create());
    engine::RefPtr<engine::Array<Achievement>> earned(level->achievementsForScore(1500));
    ASSERT_EQ(earned->count(), 2u);
    EXPECT_EQ(earned->objectAt(0)->getKey(), "las01");
    EXPECT_EQ(earned->objectAt(1)->getKey(), "las02");
    EXPECT_EQ(level->bigLassoAchievement()->getKey(), "las04");
    EXPECT_EQ(level->inescapableAchievement()->getKey(), "las09");
    EXPECT_TRUE(level->carnivoreAchievement()->getProgressive());
    const std::vector<LevelTutorial> tutorials = level->getTutorials();
    ASSERT_EQ(tutorials.size(), 3u);
    EXPECT_EQ(tutorials[2].getImage(), "Tutorials/Tutorials_CC_03.png");
    // The RefPtrs still hold the level and the array here, so draining releases only the pool's
    // own claims.
    engine::AutoreleasePool::instance().drain();
}

} // namespace
