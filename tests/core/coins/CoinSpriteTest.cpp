/*
 * Checks the coin and tosser sprites without a game around them: which animations a coin shows as
 * it is upgraded, how its spin slows down, and how a tosser dies.
 */
#include "core/coins/CoinTestSupport.h"

#include <set>

namespace {

using CoinSpriteTest = CoinTest;

TEST_F(CoinSpriteTest, UpgradesRunSilverToSuperDiamondAndStayThere)
{
    CoinSprite* coin = CoinSprite::create();
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->isAtRest());
    struct Kind {
        CoinSpriteType type;
        const char* fall;
        const char* firstSpin;
    };
    const Kind kinds[] = {
        {CoinSpriteTypeSilver, "CoinShooter/CoinFall", "CoinShooter/CoinRotation1"},
        {CoinSpriteTypeHalfGold, "CoinShooter/HalfGoldCoinFall", "CoinShooter/HalfGoldCoinRotation1"},
        {CoinSpriteTypeGold, "CoinShooter/GoldCoinLand", "CoinShooter/GoldRotation01"},
        {CoinSpriteTypeSuperDiamond, "CoinShooter/SuperDiamondLand", "CoinShooter/SuperDiamondRotation1"},
        {CoinSpriteTypeSuperDiamond, "CoinShooter/SuperDiamondLand", "CoinShooter/SuperDiamondRotation1"},
    };
    // The upgrade comes at the end of each turn, so a row describes the coin after as many
    // upgrades as its index. The super diamond stands twice in the table because the fifth row
    // checks that a further upgrade changes nothing.
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.fall);
        EXPECT_EQ(coin->getType(), kind.type);
        EXPECT_EQ(coin->getFallAnimation().getName(), kind.fall);
        EXPECT_FALSE(coin->getFallAnimation().getIsLooped());
        const std::vector<Animation> spins = coin->getSpinAnimations();
        ASSERT_EQ(spins.size(), 2u);
        EXPECT_EQ(spins[0].getName(), kind.firstSpin);
        EXPECT_TRUE(spins[0].getIsLooped() && spins[1].getIsLooped());
        coin->upgrade();
    }
}

TEST_F(CoinSpriteTest, AFreshSpinRunsSixTimesAsFastAndSlowsToNormalInASecond)
{
    engine::RefPtr<CoinSprite> coin(CoinSprite::create());
    below_->addChild(coin);
    coin->playSpinAnimation();
    frame();
    EXPECT_GT(coin->getPlaybackSpeed(), 5.5f);
    runFor(0.5f);
    // The speed falls evenly from 6 to 1 within a second: after half a second it is 6 - 5 * 0.5 =
    // 3.5, and after a quarter, as checked further down, 4.75. The tolerance covers the extra
    // frame run before.
    EXPECT_NEAR(coin->getPlaybackSpeed(), 3.5f, 0.2f);
    runFor(0.6f);
    EXPECT_FLOAT_EQ(coin->getPlaybackSpeed(), 1);
    // A knock mid-way starts the slowing again from 6.
    coin->playSpinAnimation();
    runFor(0.25f);
    EXPECT_NEAR(coin->getPlaybackSpeed(), 4.75f, 0.2f);
}

TEST_F(CoinSpriteTest, ATosserDiesOneOfSevenDeathsAndFadesAway)
{
    std::set<std::string> names;
    // The death is drawn when a tosser is created. If the seven are equally likely, the chance
    // that 60 draws leave one out is below one in a thousand.
    for (int i = 0; i < 60; ++i)
        names.insert(CowboyCoinTosser::create()->getDeathAnimationName());
    const std::set<std::string> all = {"Deaths/Death_01", "Deaths/Death_02", "Deaths/Death_03", "Deaths/Death_04",
                                       "Deaths/Death_05", "Deaths/Death_06", "Deaths/Death_07"};
    EXPECT_EQ(names, all);

    // Held here because the tosser removes himself from his parent at the end, and he is still
    // asked for his parent after that.
    engine::RefPtr<CowboyCoinTosser> tosser(CowboyCoinTosser::create());
    EXPECT_FALSE(tosser->getInvincible());
    EXPECT_FALSE(tosser->getTossedCoin());
    EXPECT_FALSE(tosser->getRunStartAnimation().getIsLooped());
    EXPECT_TRUE(tosser->getRunLoopAnimation().getIsLooped());
    below_->addChild(tosser);
    tosser->playDeathAnimation();
    EXPECT_EQ(tosser->getCurrentAnimationName(), tosser->getDeathAnimationName());
    // The three frames of the death last 0.12 seconds, so by now they have played, yet the body
    // must still be there: it goes only after the fade.
    runFor(0.2f);
    EXPECT_EQ(tosser->getParent(), below_.get());
    runFor(0.6f);
    EXPECT_LT(tosser->getOpacity(), 255);
    EXPECT_EQ(tosser->getParent(), below_.get());
    runFor(0.6f);
    EXPECT_EQ(tosser->getParent(), nullptr);
}

} // namespace
