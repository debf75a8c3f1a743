/*
 * Checks the coin level's six play achievements against a fixed table of keys and points, then
 * plays a real scene until the hundredth bullet hole earns one of them.
 */
#include "core/coins/CoinTestSupport.h"

namespace {

using CoinLevelTest = CoinTest;

TEST_F(CoinLevelTest, TheSixPlayAchievementsAreTheLevelsFourthToNinth)
{
    engine::RefPtr<CoinShootingLevel> level(CoinShootingLevel::create());
    ASSERT_NE(level, nullptr);
    struct Case {
        Achievement* achievement;
        const char* key;
        long pointsRequired;
    };
    const Case cases[] = {
        {level->silverHoarderAchievement(), "cs04", 4}, {level->pennyPincherAchievement(), "cs05", 100},
        {level->biteTheHandAchievement(), "cs06", 8},   {level->diamondAchievement(), "cs07", 1},
        {level->wallBounceAchievement(), "cs08", 3},    {level->bulletHolesAchievement(), "cs09", 100},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        ASSERT_NE(c.achievement, nullptr);
        // The list opens with three achievements that are not in this table, so row 0 (cs04) is
        // compared with index 3 and row 5 (cs09) with index 8.
        EXPECT_EQ(c.achievement, level->getAchievements()->objectAt(i + 3));
        EXPECT_EQ(c.achievement->getKey(), c.key);
        EXPECT_EQ(c.achievement->getPointsRequired(), c.pointsRequired);
        EXPECT_FALSE(c.achievement->getProgressive());
    }
    const std::vector<LevelTutorial> pages = level->getTutorials();
    ASSERT_EQ(pages.size(), 4u);
    for (const LevelTutorial& page : pages)
        EXPECT_TRUE(page.getAnimation().empty()) << page.getTextKey();
}

TEST_F(CoinLevelTest, TheHundredthBulletHoleOnTheScreenRecordsItsAchievement)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    Achievement* holes = coinLevel()->bulletHolesAchievement();
    for (int shot = 1; shot <= 100; ++shot) {
        // Looked up before each tap, so the achievement must still be unearned with 99 holes on
        // the screen. The taps land 5 points apart, from x 35 at shot 1 to x 530 at shot 100; 5 *
        // shot stops at 500, so the remainder by 700 changes nothing.
        EXPECT_FALSE(recorded(holes)) << shot;
        scene->pointTapped(layer(), {static_cast<float>(5 * shot % 700 + 30), 900});
    }
    EXPECT_EQ(layer()->getBulletHoles().size(), 100u);
    EXPECT_TRUE(recorded(holes));
}

} // namespace
