/*
 * Runs a whole gallery scene and checks what the player sees and hears: label texts, the wait for
 * the first reload, random picks, sounds and rising challenge names. Most scene tests begin with
 * enterGallery() and read results back from the scene, its shooting layer or the recorded audio
 * calls. The bonus bar test stands apart: it uses no fixture, builds its own stage and steps the
 * Director by hand, so it also resets the Director before and after.
 */
#include "support/ShootingTestSupport.h"

#include "gallery/ShootingGalleryLevelLayer.h"
#include "model/GameScore.h"
#include "shooting/ShootingLevelBonusIndicator.h"
#include "shooting/ShootingRandom.h"
#include "sprites/ColouredNode.h"

#include "engine/base/Array.h"
#include "engine/render/Label.h"

#include <algorithm>
#include <map>

namespace {

using ShootingSceneTest = ShootingTest;

TEST_F(ShootingSceneTest, TheMultiplierNeverShowsANegativeNumber)
{
    ShootingGalleryLevelScene* scene = enterGallery();
    ASSERT_NE(scene, nullptr);
    // The stored multiplier is clamped as well as the label, so -2 reads back as 0 and shows "0X".
    scene->updateMultiplier(-2);
    EXPECT_EQ(scene->getMultiplier(), 0);
    EXPECT_EQ(scene->shootingLayer()->getMultiplierLabel()->getString(), "0X");
    scene->updateMultiplier(3);
    EXPECT_EQ(scene->shootingLayer()->getMultiplierLabel()->getString(), "3X");
}

TEST_F(ShootingSceneTest, LabelsShowTheFormattedScoreAndTheStoredBest)
{
    // The score goes in before the scene is entered, because nothing later in this test refreshes
    // the best label.
    GameInfoManager::sharedManager()->addScore(*galleryLevel(), 1250, 1.7e9);
    ShootingGalleryLevelScene* scene = enterGallery();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->shootingLayer()->getHighScoreLabel()->getString(), "Best 1,250");
    // Unlike the multiplier, a score may go below zero; the sign stands in front of the grouped
    // digits.
    scene->updateScore(-12345);
    EXPECT_EQ(scene->shootingLayer()->getScoreLabel()->getString(), "-12,345");
}

TEST_F(ShootingSceneTest, EnteringWaitsForTheFirstReloadAfterTheWalkIn)
{
    ShootingGalleryLevelScene* scene = enterGallery();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isWaitingForFirstReload());
    EXPECT_FALSE(scene->isGameRunning());
    EXPECT_FALSE(scene->shootingLayer()->getGunChamber()->hasBulletInChamber());
    EXPECT_EQ(eventsLogged("Played shooting_gallery"), 1);
    // Intro sounds, then the prompt to swipe.
    const std::vector<std::string> played = effectsPlayed();
    // Guards the index below. Only the reload sound has a fixed place; the walk-in sound may come
    // anywhere in the list.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[0], ShootingLevelLayer::kEnterReloadSound);
    EXPECT_NE(std::find(played.begin(), played.end(), ShootingLevelLayer::kWalkInSound), played.end());
    ASSERT_NE(scene->shootingLayer()->getReloadAlert(), nullptr);

    // One swipe has to change everything together: the wait ends, the game runs, the prompt goes
    // and the layer counts as started.
    swipeReload();
    EXPECT_FALSE(scene->isWaitingForFirstReload());
    EXPECT_TRUE(scene->isGameRunning());
    EXPECT_EQ(scene->shootingLayer()->getReloadAlert(), nullptr);
    EXPECT_TRUE(scene->shootingLayer()->isGameStarted());
}

TEST_F(ShootingSceneTest, RandomPicksMakeTheFirstAndLastItemHalfAsLikely)
{
    // An index that is never drawn gets no entry, so a size of 4 shows that four different indices
    // came up.
    std::map<std::size_t, int> counts;
    // With 30000 draws the standard deviation of a 1/3 share is about 0.0027, so the tolerance of
    // 0.01 leaves room for chance but still tells 1/6 from an even 1/4.
    for (int i = 0; i < 30000; ++i)
        ++counts[randomIndex(4)];
    ASSERT_EQ(counts.size(), 4u);
    // Expected shares 1/6, 1/3, 1/3, 1/6.
    EXPECT_NEAR(counts[0] / 30000.0, 1 / 6.0, 0.01);
    EXPECT_NEAR(counts[1] / 30000.0, 1 / 3.0, 0.01);
    // Rounding a uniform value between 0 and 3 would give the same shares: each end owns half a
    // unit, each middle index a whole one.
    EXPECT_NEAR(counts[3] / 30000.0, 1 / 6.0, 0.01);
    EXPECT_EQ(randomIndex(1), 0u);
}

TEST_F(ShootingSceneTest, SoundsComeFromTheirPartsOfTheTable)
{
    ShootingGalleryLevelScene* scene = enterGallery();
    ASSERT_NE(scene, nullptr);
    const auto& table = ShootingLevelScene::kSounds;
    // A failed search returns the end of the slice, not of the table, so the result is compared
    // with first + count.
    auto inRange = [&table](const std::string& name, std::size_t first, std::size_t count) {
        return std::find(table.begin() + first, table.begin() + first + count, name) != table.begin() + first + count;
    };
    // The picks are random, so several rounds are played; clearing the calls each time keeps the
    // indices 0 to 3 tied to the current round.
    for (int i = 0; i < 20; ++i) {
        audio_->clearCalls();
        scene->playShootingSound();
        scene->playMissSound();
        scene->playCowboyDeathSound();
        const std::vector<std::string> played = effectsPlayed();
        // Three calls give four effects, because a cowboy's death plays an impact and then a cry.
        ASSERT_EQ(played.size(), 4u);
        EXPECT_TRUE(inRange(played[0], 0, ShootingLevelScene::kGunShotSounds)) << played[0];
        EXPECT_TRUE(inRange(played[1], ShootingLevelScene::kFirstMissSound, ShootingLevelScene::kMissSounds));
        EXPECT_TRUE(inRange(played[2], ShootingLevelScene::kFirstImpactSound, ShootingLevelScene::kImpactSounds));
        EXPECT_TRUE(inRange(played[3], ShootingLevelScene::kFirstDeathCrySound, ShootingLevelScene::kDeathCrySounds));
    }
    // Fixed entries pin the table's order. An item inserted earlier would shift them and the
    // ranges that the constants describe.
    EXPECT_STREQ(table[9], "Shooting Gallery/TWK_SG-GUN_SHOTS_NR-5");
    EXPECT_STREQ(table[46], "Deaths/TWK_SG-Cowboy deaths17");
}

TEST_F(ShootingSceneTest, BeatenChallengeNamesRiseOneAfterAnother)
{
    ShootingGalleryLevelScene* scene = enterGallery();
    ASSERT_NE(scene, nullptr);
    auto* scores = engine::Array<GameScore>::create();
    scores->addObject(GameScore::create("Ann", 10, 0));
    scores->addObject(GameScore::create("Bob", 20, 0));
    ShootingLevelLayer* layer = scene->shootingLayer();
    const std::size_t before = layer->getChildrenCount();
    scene->showBeatenChallenges(scores, {300, 600});
    std::vector<engine::Label*> names;
    // The labels are found by their text, since the layer has other children. The pointers hold no
    // reference, so names[0] must not be read once its label has left.
    for (engine::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && (label->getString() == "Ann" || label->getString() == "Bob"))
            names.push_back(label);
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->getOpacity(), 0);
    runFor(0.5f);
    EXPECT_EQ(names[0]->getOpacity(), 255);
    EXPECT_EQ(names[1]->getOpacity(), 0);
    // The name has risen 50 from the height of 600 passed in.
    EXPECT_NEAR(names[0]->getPosition().y, 650, 1e-2);
    // This makes 2 s in all. The second name runs 1.5 s behind the first, so it is now where the
    // first was at 0.5 s.
    runFor(1.5f);
    EXPECT_EQ(names[1]->getOpacity(), 255);
    // The first left after 0.5 + 1 + 0.25 s, the second 1.5 s later.
    runFor(1.4f);
    EXPECT_EQ(layer->getChildrenCount(), before);
}

TEST(ShootingBonusIndicatorTest, FillsToGoldAndIgnoresIncrementsAtTheMaximum)
{
    engine::Director::getInstance()->reset();
    engine::RefPtr<engine::Scene> stage = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(stage);
    ShootingLevelBonusIndicator* bar = ShootingLevelBonusIndicator::create(540, 5);
    ASSERT_NE(bar, nullptr);
    stage->addChild(bar);
    // Five segments of 100 with four gaps of 10 fill the 540, so the last segment starts at 4 ×
    // 110 = 440.
    EXPECT_FLOAT_EQ(bar->getSegmentWidth(), 100);
    EXPECT_EQ(bar->getSegments()[4]->getPosition(), engine::Point(440, 0));

    auto run = [](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            engine::Director::getInstance()->mainLoop(1.0f / 60);
    };
    for (int i = 0; i < 5; ++i) {
        // Each step gets 0.15 s to play out; the full width is read only after the last one.
        bar->incrementLevel();
        run(0.15f);
    }
    EXPECT_EQ(bar->getLevel(), 5u);
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, 540);
    EXPECT_EQ(bar->getBar()->getColor(), engine::Color4F::from(ShootingLevelBonusIndicator::kFullColor));

    bar->incrementLevel();
    EXPECT_EQ(bar->getLevel(), 5u);
    // An increment at the maximum starts no action, and those of the earlier increments have
    // ended.
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);

    bar->resetLevel(true);
    run(0.25f);
    EXPECT_EQ(bar->getLevel(), 0u);
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, 0);
    EXPECT_EQ(bar->getBar()->getColor(), engine::Color4F::from(ShootingLevelBonusIndicator::kBarColor));
    // The test gives up its own reference first, so that the reset and the drain can let go of the
    // stage.
    stage = nullptr;
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::instance().drain();
}

} // namespace
