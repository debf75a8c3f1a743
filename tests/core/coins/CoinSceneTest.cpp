/*
 * Plays whole games of the coin shooter through its scene and checks what the player would see and
 * hear: when tossers come, what a hit or a miss does, and how landings end the game. Each test
 * enters the scene through the fixture, then places coins by hand, because a coin left to itself
 * falls and its landing ends play. Time passes only when a test runs frames, so state can be read
 * between two steps. The last test poses the sharing picture, whose sprites the layer does not
 * list as coins or tossers in play.
 */
#include "core/coins/CoinTestSupport.h"

#include "level/GameOverLayer.h"
#include "platform/AudioPlayer.h"
#include "shooting/GunChamberLayer.h"

#include "engine/render/Label.h"

#include <map>

namespace {

using CoinSceneTest = CoinTest;

// The shots are the first kGunShotSounds entries of the sound table. The search ends there, so a
// sound found further on in the table counts as not found.
bool isGunShot(const std::string& effect)
{
    return std::find(ShootingLevelScene::kSounds.begin(),
                     ShootingLevelScene::kSounds.begin() + ShootingLevelScene::kGunShotSounds,
                     effect) != ShootingLevelScene::kSounds.begin() + ShootingLevelScene::kGunShotSounds;
}

// The miss sounds are a run of kMissSounds entries that starts at kFirstMissSound, so the table's
// order matters to both helpers.
bool isMissSound(const std::string& effect)
{
    const auto first = ShootingLevelScene::kSounds.begin() + ShootingLevelScene::kFirstMissSound;
    return std::find(first, first + ShootingLevelScene::kMissSounds, effect) != first + ShootingLevelScene::kMissSounds;
}

// Keeps every flying coin hanging high for the given time, so that play
// goes on; returns the times (from now) at which coins were tossed.
std::vector<float> keepCoinsUp(CoinShootingLevelLayer* layer, float seconds, float step)
{
    std::vector<float> tosses;
    // Coins already flying are not reported. The count only moves up, so the helper relies on no
    // coin leaving the list while it runs; lifting the coins before each frame sees to it that
    // none lands.
    std::size_t known = layer->getCoins().size();
    for (float t = 0; t < seconds; t += step) {
        for (CoinSprite* coin : layer->getCoins()) {
            coin->setPosition({384, 1500});
            coin->setVelocity({0, 0});
        }
        engine::Director::getInstance()->mainLoop(step);
        // The time noted is that of the frame's start, so it can be one step early. Two coins
        // tossed in one frame give two equal times.
        for (; known < layer->getCoins().size(); ++known)
            tosses.push_back(t);
    }
    return tosses;
}

TEST_F(CoinSceneTest, TossersComeAtTheFirstReloadAfterFiveSecondsThenEverySevenAndAHalfToTwelveAndAHalf)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "0X");
    EXPECT_EQ(AudioPlayer::sharedPlayer()->getAmbience(), CoinShootingLevelScene::kAmbience);
    EXPECT_TRUE(layer()->getTossers().empty());
    swipeReload();
    ASSERT_EQ(layer()->getTossers().size(), 1u);
    EXPECT_TRUE(layer()->getTossers()[0]->getInvincible());
    EXPECT_FLOAT_EQ(layer()->getTossers()[0]->getPosition().x, kWidth / 2);
    EXPECT_EQ(AudioPlayer::sharedPlayer()->getBackgroundMusic(), "");

    // Thirty seconds are enough for three tosses even with the longest waits: 0.2, 5.2 and at the
    // latest 17.7 seconds.
    const std::vector<float> tosses = keepCoinsUp(layer(), 30, kStep);
    ASSERT_GE(tosses.size(), 3u);
    EXPECT_NEAR(tosses[0], kEnterSeconds, 0.05f);
    EXPECT_NEAR(tosses[1], 5 + kEnterSeconds, 0.05f);
    // Starts at 2 because the gap before tosses[1] is the fixed five seconds, which lies outside
    // the random range.
    for (std::size_t i = 2; i < tosses.size(); ++i) {
        EXPECT_GE(tosses[i] - tosses[i - 1], 7.5f - 0.05f);
        EXPECT_LE(tosses[i] - tosses[i - 1], 12.5f + 0.05f);
    }
    // The multiplier starts at 0 and goes up by one for each coin tossed, not for each coin hit.
    EXPECT_EQ(scene->getMultiplier(), static_cast<long>(tosses.size()));
    EXPECT_EQ(AudioPlayer::sharedPlayer()->getBackgroundMusic(), CoinShootingLevelScene::kMusic);
    EXPECT_GE(count(kReloadSound), 1);
}

TEST_F(CoinSceneTest, AMissLeavesAHoleAndSoundsBeforeTheShotAHitLeavesNone)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    swipeReload();
    // The reload has sent in a tosser of its own, so more than one coin may be in the air by now.
    // That is why the score below is compared with the current multiplier and not with 1.
    CoinSprite* coin = tossCoins(1).at(0);
    holdAt(coin, {400, 700});
    tapWorld(centreOf(coin));
    EXPECT_TRUE(layer()->getBulletHoles().empty());
    EXPECT_EQ(scene->getScore(), scene->getMultiplier());
    std::vector<std::string> played = effectsPlayed();
    ASSERT_FALSE(played.empty());
    // Effects are read from the end of the list because the reload and the toss may have played
    // sounds before the shot.
    EXPECT_TRUE(isGunShot(played.back()));
    EXPECT_FALSE(isMissSound(played[played.size() - 2]));

    // Moved up and away from the tap, so that the shot misses and the coin does not reach the
    // floor meanwhile.
    holdAt(coin, {400, 1300});
    tapWorld({100, 500});
    EXPECT_EQ(layer()->getBulletHoles().size(), 1u);
    EXPECT_EQ(layer()->getBulletHoles()[0]->getLocalZOrder(), CoinShootingLevelLayer::kMarksZOrder);
    played = effectsPlayed();
    ASSERT_GE(played.size(), 2u);
    EXPECT_TRUE(isMissSound(played[played.size() - 2]));
    EXPECT_TRUE(isGunShot(played.back()));
}

TEST_F(CoinSceneTest, HitsScoreTheMultiplierAndAPennyPincherScoresAHundredAtOne)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    CoinSprite* coin = tossCoins(1).at(0);
    ASSERT_EQ(scene->getMultiplier(), 1);
    // The coin is put back before each shot and no frames run in between, so the multiplier stays
    // at 1 and a hundred hits make exactly 100 points. The achievement is looked up before each
    // hit, so 99 hits must not earn it.
    for (int hit = 1; hit <= 100; ++hit) {
        EXPECT_FALSE(recorded(coinLevel()->pennyPincherAchievement()));
        holdAt(coin, {400, 700});
        ASSERT_TRUE(layer()->pointShot(centreOf(coin)));
    }
    EXPECT_EQ(scene->getScore(), 100);
    EXPECT_EQ(layer()->getScoreLabel()->getString(), "100");
    EXPECT_TRUE(recorded(coinLevel()->pennyPincherAchievement()));
    // Four silvers in play at a toss hoard silver.
    EXPECT_FALSE(recorded(coinLevel()->silverHoarderAchievement()));
    // One coin and two more make three, one short of the four that the achievement asks for.
    tossCoins(2);
    EXPECT_FALSE(recorded(coinLevel()->silverHoarderAchievement()));
    // Lifted so that none lands while the fourth tosser walks in, as a landing would end play
    // before the toss.
    for (CoinSprite* flying : layer()->getCoins())
        holdAt(flying, {400, 1500});
    tossCoins(1);
    EXPECT_TRUE(recorded(coinLevel()->silverHoarderAchievement()));
}

TEST_F(CoinSceneTest, TheFirstLandingEndsPlayAndTheLastLandingEndsTheGameOnce)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    std::vector<CoinSprite*> coins = tossCoins(2);
    ASSERT_EQ(coins.size(), 2u);
    const float floor = layer()->getFloorLine();
    // At 600 points a second the 5 points to the floor take about 0.008 seconds, so a single frame
    // carries the coin past the line and it must be set back exactly onto it. The other coin
    // starts high and rising, to be still in the air when the first has finished landing.
    coins[0]->setPosition({200, floor + 5});
    coins[0]->setVelocity({0, -600});
    coins[1]->setPosition({500, 900});
    coins[1]->setVelocity({0, 300});
    // This tosser has had only one frame to walk in when play ends, so he must fade out without
    // tossing.
    layer()->spawnCoin(false);
    CowboyCoinTosser* late = layer()->getTossers().back();
    frame();

    EXPECT_FALSE(coins[0]->PhysicsObject::isActive());
    EXPECT_FLOAT_EQ(coins[0]->getPosition().y, floor);
    EXPECT_TRUE(scene->getIsGameOver());
    EXPECT_FALSE(layer()->isTouchEnabled());
    EXPECT_EQ(AudioPlayer::sharedPlayer()->getBackgroundMusic(), "");
    EXPECT_NE(late->getActionByTag(CoinShootingLevelLayer::kTosserFadeActionTag), nullptr);
    // The back key no longer pauses: the falling coins end the game.
    pressBack();
    EXPECT_EQ(scene->getPauseLayer(), nullptr);

    // The first coin's landing ends; the second is still in the air.
    runFor(0.3f);
    EXPECT_TRUE(coins[0]->isAtRest());
    EXPECT_EQ(scene->getGameOverLayer(), nullptr);
    EXPECT_EQ(layer()->getCoins().size(), 2u);
    EXPECT_EQ(eventsLogged("Played coin_shooter", "endTimedEventWithParametersJNI"), 0);

    runFor(1.5f);
    EXPECT_TRUE(coins[1]->isAtRest());
    EXPECT_NE(scene->getGameOverLayer(), nullptr);
    EXPECT_EQ(late->getOpacity(), 0);
    EXPECT_FALSE(late->getTossedCoin());
    // Another second of frames shows that the end of the game is not run again: one analytics
    // event and one of the two closing sounds, however long the scene goes on.
    runFor(1);
    EXPECT_EQ(eventsLogged("Played coin_shooter", "endTimedEventWithParametersJNI"), 1);
    EXPECT_EQ(count(CoinShootingLevelScene::kEndOfGameSounds[0]) + count(CoinShootingLevelScene::kEndOfGameSounds[1]),
              1);

    // Play again: a new game waiting for its first reload.
    scene->restart();
    EXPECT_FALSE(scene->getIsGameOver());
    EXPECT_TRUE(scene->isWaitingForFirstReload());
    EXPECT_TRUE(scene->isFirstTossPending());
    EXPECT_TRUE(layer()->getCoins().empty());
    EXPECT_TRUE(layer()->getTossers().empty());
    EXPECT_EQ(scene->getScore(), 0);
    EXPECT_EQ(scene->getMultiplier(), 0);
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "0X");
}

TEST_F(CoinSceneTest, TheSharingPictureIsPosedOutsideThePlay)
{
    CoinShootingLevelScene* scene = enterCoins();
    ASSERT_NE(scene, nullptr);
    scene->setupScreenshot();
    runFor(0.5f);
    EXPECT_TRUE(layer()->getCoins().empty());
    EXPECT_TRUE(layer()->getTossers().empty());
    EXPECT_EQ(layer()->getBulletHoles().size(), 4u);
    // Three coins, a hit flash and a tosser in their planes.
    std::map<int, int> posed;
    // The posed sprites are absent from the layer's lists, so they are found among its children
    // and counted by plane. The cast leaves out labels and other nodes that are not animated
    // sprites.
    for (engine::Node* child : layer()->getChildren()) {
        if (dynamic_cast<AnimatedSprite*>(child))
            ++posed[child->getLocalZOrder()];
    }
    EXPECT_EQ(posed[CoinShootingLevelLayer::kCoinZOrder], 3);
    EXPECT_EQ(posed[CoinShootingLevelLayer::kHitFlashZOrder], 1);
    EXPECT_EQ(posed[CoinShootingLevelLayer::kTosserZOrder], 1);
    EXPECT_EQ(posed[CoinShootingLevelLayer::kMarksZOrder], 4);
    EXPECT_EQ(layer()->getScoreLabel()->getString(), "105");
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "6X");
    EXPECT_EQ(layer()->getHighScoreLabel()->getString(), "Best 6,556");
    EXPECT_EQ(layer()->getGunChamber()->getShotsFired(), 1);
}

} // namespace
