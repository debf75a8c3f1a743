/*
 * Drives the coin layer directly: coins and tossers are brought in through the fixture, held at
 * known points, then hit with pointShot or moved with update. The results are read back from the
 * layer, the scene's score and multiplier, the recorded sounds and the achievements. Positions are
 * set just before a shot or update, because coins go on moving between frames and a hit sends them
 * flying. Stats and sound counts are running totals, so the merge test compares them before and
 * after a shot.
 */
#include "core/coins/CoinTestSupport.h"

#include "coins/CoinArrowIndicator.h"
#include "platform/Analytics.h"

#include <cmath>

namespace {

using CoinLayerTest = CoinTest;

const engine::Point kShot{384, 700};

std::int64_t coinsShot()
{
    return GameInfoManager::sharedManager()->getGameStat("coins_shot", 0).getValue();
}

// Sorted by enum value, so the order the layer keeps its coins in does not matter; expected lists
// must be written in enum order too.
std::vector<CoinSpriteType> typesOf(const std::vector<engine::RefPtr<CoinSprite>>& coins)
{
    std::vector<CoinSpriteType> types;
    for (CoinSprite* coin : coins)
        types.push_back(coin->getType());
    std::sort(types.begin(), types.end());
    return types;
}

// Silver and half gold merge in pairs and gold in threes, and a new coin can merge again within
// the same shot. Two golds or two super diamonds stay as they are.
TEST_F(CoinLayerTest, CoinsHitByOneShotMergeIntoTheNextKind)
{
    constexpr CoinSpriteType S = CoinSpriteTypeSilver, HG = CoinSpriteTypeHalfGold, G = CoinSpriteTypeGold,
                             D = CoinSpriteTypeSuperDiamond;
    struct Case {
        const char* name;
        std::vector<CoinSpriteType> hit;
        std::vector<CoinSpriteType> after;
        // Added up over all merges of the shot. Four silver make two half golds at 2 each, and
        // those make one gold at 8, so 12 in all.
        long multiplierGain;
        int scoringCoins; // each scores the raised multiplier
        // Null skips the flash check, as for 3 silver, where one coin merges and another is just
        // hit.
        const char* flash;
        const char* bonusSound;
        bool diamond;
    };
    const Case cases[] = {
        {"2 silver", {S, S}, {HG}, 2, 1, CoinShootingLevelLayer::kGoldCoinHitAnimation,
         "Coin Tosser/Points Bonus Sounds/TWK-CT-Coin Bonus 01", false},
        {"4 silver", {S, S, S, S}, {G}, 2 + 2 + 8, 1, CoinShootingLevelLayer::kGoldCoinHitAnimation,
         "Coin Tosser/Points Bonus Sounds/TWK-CT-Coin Bonus 02", false},
        {"3 silver", {S, S, S}, {S, HG}, 2, 2, nullptr, "Coin Tosser/Points Bonus Sounds/TWK-CT-Coin Bonus 01", false},
        {"2 gold", {G, G}, {G, G}, 0, 2, CoinShootingLevelLayer::kCoinHitAnimation, nullptr, false},
        {"3 gold", {G, G, G}, {D}, 48, 1, CoinShootingLevelLayer::kGoldCoinHitAnimation,
         "Coin Tosser/Points Bonus Sounds/TWK-CT-Coin Bonus 03", true},
        {"2 super diamonds", {D, D}, {D, D}, 0, 2, CoinShootingLevelLayer::kCoinHitAnimation, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinShootingLevelScene* scene = enterCoins();
        ASSERT_NE(scene, nullptr);
        std::vector<CoinSprite*> coins = coinsOf(c.hit);
        ASSERT_EQ(coins.size(), c.hit.size());
        // A coin's position is the middle of its bottom edge, so half a side lower puts its centre
        // on the shot.
        for (CoinSprite* coin : coins)
            holdAt(coin, kShot - engine::Point(0, kCoinSide / 2));
        const long multiplier = scene->getMultiplier();
        // The coins tossed so far have already raised the multiplier, one for each, so the gain is
        // measured from here.
        EXPECT_EQ(multiplier, static_cast<long>(c.hit.size()));
        const int bonusBefore = c.bonusSound ? count(c.bonusSound) : 0;
        const std::int64_t shotBefore = coinsShot();

        EXPECT_TRUE(layer()->pointShot(kShot));
        EXPECT_EQ(typesOf(layer()->getCoins()), c.after);
        EXPECT_EQ(scene->getMultiplier(), multiplier + c.multiplierGain);
        // Scoring uses the multiplier after the merges. Three silver: 3 + 2 = 5, scored by two
        // coins, gives 10; three gold: 3 + 48 = 51, scored once.
        EXPECT_EQ(scene->getScore(), c.scoringCoins * (multiplier + c.multiplierGain));
        EXPECT_EQ(coinsShot() - shotBefore, c.scoringCoins);
        if (c.flash) {
            const std::vector<std::string> flashes = hitFlashes();
            EXPECT_EQ(std::count(flashes.begin(), flashes.end(), c.flash), static_cast<long>(flashes.size()));
        }
        if (c.bonusSound) {
            EXPECT_EQ(count(c.bonusSound), bonusBefore + 1);
        }
        // The super diamond case expects false right after three gold expected true, so the record
        // must not carry over from one scene to the next.
        EXPECT_EQ(recorded(coinLevel()->diamondAchievement()), c.diamond);
        // Every coin left has its arrow; the merged-away ones took theirs.
        for (CoinSprite* coin : layer()->getCoins())
            EXPECT_NE(layer()->arrowFor(coin), nullptr);
        // The loop above finds a coin without an arrow; this count finds an arrow left behind
        // without a coin.
        std::size_t arrows = 0;
        for (engine::Node* child : layer()->getChildren())
            arrows += dynamic_cast<CoinArrowIndicator*>(child) ? 1 : 0;
        EXPECT_EQ(arrows, c.after.size());
        engine::Director::getInstance()->popScene();
        frames(2);
        // The popped scene must not be taken for the current one when the next case enters.
        coinScene_ = nullptr;
    }
}

// Checks ownership by reference count: 1 means that the pointer held in this test is the last one.
// The merge lets go of the first coin and its arrow, and clearAllNodes must let go of the rest.
TEST_F(CoinLayerTest, CoinsArrowsAndTossersAreLetGoWhenTheyLeaveThePlay)
{
    ASSERT_NE(enterCoins(), nullptr);
    std::vector<CoinSprite*> coins = tossCoins(2);
    ASSERT_EQ(coins.size(), 2u);
    ASSERT_FALSE(layer()->getTossers().empty());
    for (CoinSprite* coin : coins)
        holdAt(coin, kShot - engine::Point(0, kCoinSide / 2));
    // Held here too, to see every other hold go.
    engine::RefPtr<CoinSprite> mergedAway(coins[0]), kept(coins[1]);
    // Arrows are looked up by coin, so they are fetched while both coins are still in play.
    engine::RefPtr<CoinArrowIndicator> goneArrow(layer()->arrowFor(coins[0])), keptArrow(layer()->arrowFor(coins[1]));
    engine::RefPtr<CowboyCoinTosser> tosser(layer()->getTossers().back());

    ASSERT_TRUE(layer()->pointShot(kShot));
    frame();
    EXPECT_EQ(mergedAway->referenceCount(), 1u);
    EXPECT_EQ(goneArrow->referenceCount(), 1u);
    EXPECT_GT(kept->referenceCount(), 1u);

    layer()->clearAllNodes();
    frame();
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_EQ(keptArrow->referenceCount(), 1u);
    EXPECT_EQ(tosser->referenceCount(), 1u);
}

TEST_F(CoinLayerTest, AHitKnocksTheCoinUpAndAwayFromTheShot)
{
    struct Case {
        float shotOffset; // points right of the coin's centre
        float velocityX;
        bool mirrored;
    };
    // The sideways speed is -7 times the offset: 10 points left of centre gives 70 to the right. A
    // coin knocked right is mirrored; the last case follows a mirrored one, so it also shows that
    // a hit turns the coin back.
    const Case cases[] = {{0, 0, false}, {-10, 70, true}, {10, -70, false}};
    ASSERT_NE(enterCoins(), nullptr);
    CoinSprite* coin = tossCoins(1).at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shotOffset);
        holdAt(coin, {400, 600});
        const engine::Point centre = centreOf(coin);
        ASSERT_TRUE(layer()->pointShot(centre + engine::Point(c.shotOffset, 0)));
        EXPECT_FLOAT_EQ(coin->getVelocity().x, c.velocityX);
        EXPECT_GE(coin->getVelocity().y, 1500);
        EXPECT_LT(coin->getVelocity().y, 2000);
        EXPECT_EQ(coin->getScaleX() < 0, c.mirrored);
    }
    // The hit box is the coin's box grown five times about its centre.
    holdAt(coin, {400, 600});
    // Half of five sides is 2.5 sides, and the edge itself still counts; one point further is a
    // miss.
    EXPECT_TRUE(layer()->pointShot(centreOf(coin) + engine::Point(2.5f * kCoinSide, 0)));
    holdAt(coin, {400, 600});
    EXPECT_FALSE(layer()->pointShot(centreOf(coin) + engine::Point(2.5f * kCoinSide + 1, 0)));

    // Shots are points of the layer wherever the layer sits; a miss marks
    // the point itself.
    layer()->setPosition({150, 150});
    holdAt(coin, {400, 600});
    EXPECT_TRUE(layer()->pointShot(centreOf(coin)));
    EXPECT_FLOAT_EQ(coin->getVelocity().x, 0);
    EXPECT_FALSE(layer()->pointShot({100, 900}));
    ASSERT_FALSE(layer()->getBulletHoles().empty());
    EXPECT_FLOAT_EQ(layer()->getBulletHoles().back()->getPosition().x, 100);
    EXPECT_FLOAT_EQ(layer()->getBulletHoles().back()->getPosition().y, 900);
    layer()->setPosition({0, 0});
}

TEST_F(CoinLayerTest, OnlyTossersPastTheirTossAreShotAndOneShotKillsAllUnderIt)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    // The first tosser is invincible until he has tossed.
    layer()->spawnCoin(true);
    frame();
    CowboyCoinTosser* first = layer()->getTossers().at(0);
    const engine::Rect box = first->getBoundingBox();
    // A quarter of the way in lies well inside the tosser's smaller hit box, so the miss can only
    // come from his being invincible.
    const engine::Point inBox{box.minX() + box.size.width * 0.25f, box.minY() + box.size.height * 0.25f};
    EXPECT_FALSE(layer()->pointShot(inBox));
    EXPECT_EQ(layer()->getBulletHoles().size(), 1u);
    runFor(kEnterSeconds);
    ASSERT_EQ(layer()->getCoins().size(), 1u);
    // His hit box keeps its bottom-left corner and three quarters of the size.
    const engine::Rect tossed = first->getBoundingBox();
    // 0.76 of the width is inside his full box but just past the three quarters that can be hit.
    EXPECT_FALSE(layer()->pointShot({tossed.minX() + tossed.size.width * 0.76f, tossed.midY()}));
    EXPECT_TRUE(layer()->pointShot({tossed.minX() + 1, tossed.minY() + 1}));
    EXPECT_TRUE(layer()->getTossers().empty());
    // Of the two shots since the last count only the miss left a hole; the kill left none.
    EXPECT_EQ(layer()->getBulletHoles().size(), 2u);
    EXPECT_EQ(scene->getTossersShotAfterTossing(), 1);

    // Two later tossers on one spot, shot before their toss: both die, and
    // neither tosses.
    layer()->spawnCoin(false);
    layer()->spawnCoin(false);
    for (CowboyCoinTosser* tosser : layer()->getTossers())
        tosser->setPosition({300, layer()->getTosserLine()});
    frame();
    const engine::Rect pair = layer()->getTossers().at(0)->getBoundingBox();
    EXPECT_TRUE(layer()->pointShot({pair.minX() + 5, pair.minY() + 5}));
    EXPECT_TRUE(layer()->getTossers().empty());
    // Gives a toss still pending time to happen; the one coin left is the first tosser's.
    runFor(0.5f);
    EXPECT_EQ(layer()->getCoins().size(), 1u);
    // The two killed before their toss count as cowboys shot, 3 in all, but not here.
    EXPECT_EQ(scene->getTossersShotAfterTossing(), 1);
    EXPECT_EQ(scene->getCowboysShot(), 3);
    EXPECT_EQ(eventsLogged(kAnalyticsCowboyDiedEvent), 3);
    EXPECT_FALSE(recorded(coinLevel()->biteTheHandAchievement()));
}

TEST_F(CoinLayerTest, EightTossersShotAfterTheirTossBiteTheHand)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 8; ++i) {
        tossCoins(1);
        // Checked before each shot, so seven kills are shown not to be enough.
        EXPECT_FALSE(recorded(coinLevel()->biteTheHandAchievement()));
        // Coins pile up over the rounds and have a hit box five times their size, so they are all
        // moved high above the tosser before he is shot.
        for (CoinSprite* coin : layer()->getCoins())
            holdAt(coin, {384, 1500});
        const engine::Rect box = layer()->getTossers().at(0)->getBoundingBox();
        ASSERT_TRUE(layer()->pointShot({box.minX() + 1, box.minY() + 1}));
    }
    EXPECT_EQ(scene->getTossersShotAfterTossing(), 8);
    EXPECT_TRUE(recorded(coinLevel()->biteTheHandAchievement()));
}

// The third bounce without a hit in between earns the achievement, and a hit sets the coin's count
// back to zero.
TEST_F(CoinLayerTest, SideWallsMirrorTheCoinAndCountBouncesUntilAHit)
{
    ASSERT_NE(enterCoins(), nullptr);
    CoinSprite* coin = tossCoins(1).at(0);
    struct Wall {
        const char* name;
        float outsideX; // the coin's x when its box crosses the wall by 12 points
        float insideX;
        float speed;
    };
    // The overlap is mirrored: a box 12 points past the wall ends 12 points inside it, with its
    // speed reversed.
    const Wall walls[] = {{"left", kCoinSide / 2 - 12, kCoinSide / 2 + 12, -100},
                          {"right", kWidth - kCoinSide / 2 + 12, kWidth - kCoinSide / 2 - 12, 100}};
    for (const Wall& wall : walls) {
        SCOPED_TRACE(wall.name);
        for (int bounce = 1; bounce <= 3; ++bounce) {
            EXPECT_FALSE(recorded(coinLevel()->wallBounceAchievement()));
            coin->setPosition({wall.outsideX, 800});
            coin->setVelocity({wall.speed, 0});
            // A zero time step leaves out gravity and travel, so only the wall changes the coin.
            layer()->update(0);
            EXPECT_FLOAT_EQ(coin->getPosition().x, wall.insideX);
            EXPECT_FLOAT_EQ(coin->getVelocity().x, -wall.speed);
            EXPECT_EQ(layer()->bounceCountFor(coin), bounce);
        }
        EXPECT_TRUE(recorded(coinLevel()->wallBounceAchievement()));
        holdAt(coin, {400, 800});
        ASSERT_TRUE(layer()->pointShot(centreOf(coin)));
        EXPECT_EQ(layer()->bounceCountFor(coin), 0);
        // The left wall has already earned the achievement, and the right wall must start without
        // it.
        coinScene_->getAchievementProgress().clear();
    }
}

TEST_F(CoinLayerTest, TheArrowMarksACoinAboveTheTopFadingWithHeight)
{
    ASSERT_NE(enterCoins(), nullptr);
    CoinSprite* coin = tossCoins(1).at(0);
    CoinArrowIndicator* arrow = layer()->arrowFor(coin);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(layer()->getApexLevel(), kHeight + 800);
    struct Case {
        float above; // the coin's bottom, points above the top edge
        bool shown;
        float opacity;
    };
    // Opacity falls in a line from 1 at the top edge to the apex level 800 points higher: 1 - 400
    // / 800 = 0.5. At 900 that would be below zero, so the lower limit of 0.1 holds. One point
    // under the edge hides the arrow.
    const Case cases[] = {{400, true, 0.5f}, {900, true, 0.1f}, {0, true, 1}, {-1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        holdAt(coin, {250, kHeight + c.above});
        layer()->update(0);
        EXPECT_EQ(arrow->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(arrow->getOpacity(), c.opacity);
            EXPECT_FLOAT_EQ(arrow->getPosition().x, 250);
            EXPECT_FLOAT_EQ(arrow->getPosition().y, kHeight);
        }
    }
}

TEST_F(CoinLayerTest, AHalfSecondFrameMovesCoinsAsFourHundredthsOfASecond)
{
    ASSERT_NE(enterCoins(), nullptr);
    CoinSprite* coin = tossCoins(1).at(0);
    coin->setPosition({300, 700});
    coin->setVelocity({100, 500});
    layer()->update(0.5f);
    // The step is cut to 0.04 seconds: 300 + 100 * 0.04 = 304. The height uses the speed from
    // before gravity, 700 + 500 * 0.04 = 720; with gravity applied first it would be 716.
    EXPECT_FLOAT_EQ(coin->getPosition().x, 304);
    EXPECT_FLOAT_EQ(coin->getPosition().y, 720);
    EXPECT_FLOAT_EQ(coin->getVelocity().y, 500 - 2500 * 0.04f);
}

TEST_F(CoinLayerTest, AMergeLowOnTheScreenLiftsTheNewCoinAboveTheFloor)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    const float floor = layer()->getFloorLine();
    // The coins' bottoms are 20 points under the floor line, where the merged coin would also be
    // if it kept their place.
    const engine::Point low{384, floor - 20};
    for (CoinSprite* coin : tossCoins(2))
        holdAt(coin, low);
    ASSERT_TRUE(layer()->pointShot(low));
    ASSERT_EQ(layer()->getCoins().size(), 1u);
    CoinSprite* merged = layer()->getCoins()[0];
    EXPECT_FLOAT_EQ(merged->getPosition().y, floor + 1);
    // A whole frame runs the floor check on the lifted coin, which must stay in play without
    // ending the game.
    frame();
    EXPECT_TRUE(merged->PhysicsObject::isActive());
    EXPECT_FALSE(scene->getIsGameOver());
}

} // namespace
