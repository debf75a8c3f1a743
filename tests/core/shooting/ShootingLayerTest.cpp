/*
 * Taps and toggles a ShootingGalleryLevelLayer whose delegate merely records, to check the
 * shooting layer's own rules. A tap in the bottom third never fires. Above it the layer looks at
 * the chamber first: if empty it clicks, reports shotWithEmptyChamber and asks for a reload; if
 * loaded it asks canShoot, and only on yes uses a bullet and reports the point. The other tests
 * cover the repeating alert, the placing of the controls, the intro, the scores and the marks on
 * the grid.
 */
#include "support/ShootingTestSupport.h"

#include "gallery/ShootingGalleryLevelLayer.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsManager.h"
#include "model/GameSettingsType.h"
#include "shooting/GunChamberLayer.h"
#include "shooting/ShootingLevelLayerDelegate.h"
#include "widgets/AlertLabel.h"
#include "widgets/RoundButton.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/time/Action.h"

namespace {

// Stands in for the game: allowShots decides the answer to canShoot, and the other fields keep
// what the layer reported.
class RecordingDelegate : public ShootingLevelLayerDelegate {
public:
    void pointTapped(LevelLayer*, const engine::Point& point) override { shots.push_back(point); }
    void pause() override {}
    bool canShoot() const override
    {
        ++canShootAsked;
        return allowShots;
    }
    void shotWithEmptyChamber() override { ++emptyShots; }

    std::vector<engine::Point> shots;
    // Mutable because canShoot is const but still has to count how often it is asked.
    mutable int canShootAsked = 0;
    int emptyShots = 0;
    bool allowShots = true;
};

// A gallery layer alone on a scene, with touches on and a recording
// delegate: the shooting layer's behaviour without the gallery's rules.
class ShootingLayerTest : public ShootingTest {
protected:
    void SetUp() override
    {
        ShootingTest::SetUp();
        stage_ = engine::Scene::create();
        layer_ = ShootingGalleryLevelLayer::create({255, 255, 255, 255});
        ASSERT_NE(layer_, nullptr);
        // Passed as its LevelLayerDelegate base, yet the layer still reaches the shooting calls
        // canShoot and shotWithEmptyChamber, which the tests count.
        layer_->setDelegate(static_cast<LevelLayerDelegate*>(&delegate_));
        stage_->addChild(layer_);
        engine::Director::getInstance()->pushScene(stage_);
        frame();
        layer_->setTouchEnabled(true);
    }

    void TearDown() override
    {
        layer_ = nullptr;
        stage_ = nullptr;
        ShootingTest::TearDown();
    }

    GunChamberLayer* chamber() const { return layer_->getGunChamber(); }

    // The layer's children at the reload prompt's z-order.
    int promptImages() const
    {
        // Each match adds 1, so a result above 1 would mean that a second prompt was added instead
        // of the first being reused.
        int count = 0;
        for (engine::Node* child : layer_->getChildren())
            count += child->getLocalZOrder() == ShootingLevelLayer::kReloadPromptZOrder;
        return count;
    }

    RecordingDelegate delegate_;
    engine::RefPtr<engine::Scene> stage_;
    engine::RefPtr<ShootingGalleryLevelLayer> layer_;
};

TEST_F(ShootingLayerTest, ATapInTheBottomThirdNeverFires)
{
    // The firing area starts at a third of the height and reaches the top. The two taps below lie
    // 2 points on either side of that border.
    EXPECT_EQ(layer_->touchFrame(), engine::Rect(0, kHeight / 3, kWidth, kHeight * 2 / 3));
    chamber()->fillChamber();
    tapWorld({kWidth / 2, kHeight / 3 - 2});
    EXPECT_TRUE(delegate_.shots.empty());
    EXPECT_EQ(chamber()->getShotsFired(), 0);

    tapWorld({kWidth / 2, kHeight / 3 + 2});
    ASSERT_EQ(delegate_.shots.size(), 1u);
    // The delegate receives the point where the tap landed, without any offset.
    EXPECT_NEAR(delegate_.shots[0].x, kWidth / 2, 1e-3);
    EXPECT_NEAR(delegate_.shots[0].y, kHeight / 3 + 2, 1e-3);
    EXPECT_EQ(chamber()->getShotsFired(), 1);
}

TEST_F(ShootingLayerTest, TheFirstTapBeforeAnyReloadClicksWithoutThePromptImage)
{
    // The chamber has not been filled, so this tap is a dry one even though no shot was fired.
    layer_->restart();
    tapWorld({400, 700});
    EXPECT_EQ(delegate_.emptyShots, 1);
    // The empty chamber is noticed before the delegate is asked, so canShoot has no say in a dry
    // tap.
    EXPECT_EQ(delegate_.canShootAsked, 0);
    EXPECT_TRUE(delegate_.shots.empty());
    // The image needs a started game; until then the sliding alert is the only hint.
    EXPECT_EQ(layer_->getReloadPrompt(), nullptr);
    // Held in one variable so that both iterators of the search come from the same vector.
    const std::vector<std::string> played = effectsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), GunChamberLayer::kDryFireSound), played.end());
    // Before the first game the sliding alert asks for a swipe.
    ASSERT_NE(layer_->getReloadAlert(), nullptr);
    EXPECT_EQ(layer_->getReloadAlert()->getLabel()->getString(), "SwipeToReload");
}

TEST_F(ShootingLayerTest, DryTapsAfterSixShotsShowOnePromptImageThatBlinks)
{
    // Starting the game changes the alert text from SwipeToReload to Reload and lets a dry tap
    // show the prompt image.
    layer_->gameStarted();
    chamber()->fillChamber();
    for (int i = 0; i < CHAMBER_BULLETS; ++i)
        tapWorld({400, 700});
    EXPECT_EQ(delegate_.shots.size(), 6u);
    // The sixth tap still had a bullet, so the prompt waits for the first dry tap.
    EXPECT_EQ(layer_->getReloadPrompt(), nullptr);

    tapWorld({400, 700});
    engine::Sprite* prompt = layer_->getReloadPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getPosition(), engine::Point(kWidth / 2, kHeight * 2 / 3));
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(layer_->getReloadAlert()->getLabel()->getString(), "Reload");

    // Each further dry tap hides it for 0.1 s.
    for (int i = 0; i < 2; ++i) {
        // Sent by hand so that the prompt can be checked between touch down and touch up. A view y
        // of kHeight - 700 is the same spot as world y 700.
        int ids[] = {1};
        float xs[] = {400};
        float ys[] = {kHeight - 700};
        touches()->handleTouchesBegin(ids, xs, ys);
        frame();
        // The blink starts when the finger goes down, not when it lifts.
        EXPECT_NE(prompt->getActionByTag(ShootingLevelLayer::kReloadPromptBlinkTag), nullptr);
        EXPECT_FALSE(prompt->isVisible());
        touches()->handleTouchesEnd(ids, xs, ys);
        // Longer than the 0.1 s blink, so the prompt has to be visible again.
        runFor(0.15f);
        EXPECT_TRUE(prompt->isVisible());
    }
    // The same sprite is kept through the dry taps. They add up to three: one that created it and
    // two that made it blink.
    EXPECT_EQ(layer_->getReloadPrompt(), prompt);
    EXPECT_EQ(promptImages(), 1);
    EXPECT_EQ(delegate_.emptyShots, 3);
}

TEST_F(ShootingLayerTest, ATapTheDelegateRefusesIsIgnoredSilently)
{
    // Filled so that the tap gets past the empty check and reaches canShoot.
    chamber()->fillChamber();
    delegate_.allowShots = false;
    tapWorld({400, 700});
    EXPECT_EQ(delegate_.canShootAsked, 1);
    EXPECT_TRUE(delegate_.shots.empty());
    // A refusal costs no bullet, because the delegate is asked before the chamber fires.
    EXPECT_EQ(chamber()->getShotsFired(), 0);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(ShootingLayerTest, TheReloadAlertRepeatsUntilHidden)
{
    layer_->showReloadIndicator();
    ASSERT_NE(layer_->getReloadAlert(), nullptr);
    // Slide-through (0.5 s and the two 0.2 s tweens), then 0.75 s of rest.
    runFor(1.0f);
    // At 1.0 s the 0.5 + 2 * 0.2 = 0.9 s slide is over and the rest has begun: no label is left,
    // but the repeating action still runs.
    EXPECT_EQ(layer_->getReloadAlert(), nullptr);
    EXPECT_NE(layer_->getActionByTag(ShootingLevelLayer::kReloadAlertActionTag), nullptr);
    // The next alert is due at 0.9 + 0.75 = 1.65 s, and this brings the time to 1.8 s, so it is on
    // screen again.
    runFor(0.8f);
    EXPECT_NE(layer_->getReloadAlert(), nullptr);

    // Hiding must stop the repeating action as well as remove the label; otherwise a new alert
    // would slide in during the 3 s that follow.
    layer_->hideReloadIndicator();
    EXPECT_EQ(layer_->getReloadAlert(), nullptr);
    runFor(3);
    EXPECT_EQ(layer_->getReloadAlert(), nullptr);
    EXPECT_EQ(layer_->getActionByTag(ShootingLevelLayer::kReloadAlertActionTag), nullptr);
}

TEST_F(ShootingLayerTest, TheLeftHandedToggleMovesTheControlsAtOnce)
{
    GameSettingsBool* leftHanded = GameSettingsManager::sharedManager()->getSettings(GameSettingsTypeLeftHanded);
    ASSERT_NE(leftHanded, nullptr);
    // Neither a target nor a callback is needed. Five frames later the intro is still moving the
    // controls, the hardest moment for a toggle.
    layer_->playIntro(nullptr, {});
    frames(5);
    const float cw = chamber()->getContentSize().width;
    RoundButton* pause = layer_->getPauseButton();

    leftHanded->setEnabled(true);
    EXPECT_EQ(layer_->getChamberHolder()->getPosition(), engine::Point(kWidth + 200, 80));
    // Relative to the holder, which is at kWidth + 200. Added up, the chamber's centre is at
    // kWidth - 80 - cw / 2, so its right edge is 80 from the screen's edge.
    EXPECT_EQ(chamber()->getPosition().x, -200 - cw / 2 - 80);
    EXPECT_EQ(pause->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(pause->getPosition(), engine::Point(80, 80));
    // The intro's movements have to be stopped, or they would carry the controls on to the places
    // for the other hand.
    EXPECT_EQ(layer_->getChamberHolder()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pause->getNumberOfRunningActions(), 0u);

    leftHanded->setEnabled(false);
    EXPECT_EQ(layer_->getChamberHolder()->getPosition(), engine::Point(-200, 80));
    // With the holder at -200 this gives cw / 2 + 80, so the left edge is 80 from the screen's
    // edge, the mirror image of the left-handed place.
    EXPECT_EQ(chamber()->getPosition().x, cw / 2 + 280);
    // The anchor changes sides with the button, so its outer edge stays 80 from the screen's edge
    // whatever its width.
    EXPECT_EQ(pause->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_EQ(pause->getPosition(), engine::Point(kWidth - 80, 80));
}

TEST_F(ShootingLayerTest, TheIntroSwingsTheChamberIntoTheBottomLeftCorner)
{
    int walkedIn = 0;
    layer_->playIntro(layer_, [&walkedIn](engine::Ref*) { ++walkedIn; });
    // The holder is turned away at once, before any frame passes, so the chamber does not flash up
    // in its final place.
    EXPECT_EQ(chamber()->getParent()->getRotation(), -90);
    runFor(1.0f);
    EXPECT_EQ(walkedIn, 1);
    EXPECT_EQ(chamber()->getParent()->getRotation(), 0);
    const engine::Size size = chamber()->getContentSize();
    // The chamber's local origin is its centre, so half its size is added to the margin of 80.
    const engine::Point centre = chamber()->convertToWorldSpace({0, 0});
    EXPECT_NEAR(centre.x, 80 + size.width / 2, 1e-3);
    EXPECT_NEAR(centre.y, 80 + size.height / 2, 1e-3);
    EXPECT_EQ(layer_->getPauseButton()->getPosition(), engine::Point(kWidth - 80, 80));
}

TEST_F(ShootingLayerTest, TheFirstGameStartDropsTheScoresAndRemovesTheCover)
{
    // The cover is there from the start and goes only with the first game.
    ASSERT_NE(layer_->getScoresCover(), nullptr);
    layer_->gameStarted();
    runFor(0.4f);
    EXPECT_EQ(layer_->getScoresCover(), nullptr);
    const float labels =
        layer_->getScoreLabel()->getContentSize().height + layer_->getHighScoreLabel()->getContentSize().height;
    // The scores come to rest below the border of the firing area, lower by the height of both
    // labels and a gap of 40.
    EXPECT_NEAR(layer_->getScoresNode()->getPosition().y, kHeight / 3 - labels - 40, 1e-3);
    EXPECT_TRUE(layer_->isGameStarted());
}

TEST_F(ShootingLayerTest, BulletHolesStayUntilClearedAndSplatsFadeAway)
{
    layer_->addBulletHole({100, 600});
    layer_->addBulletHole({200, 600});
    layer_->addBloodSplat({300, 600});
    engine::Node* grid = layer_->getGridNode();
    EXPECT_EQ(layer_->getBulletHoles().size(), 2u);
    EXPECT_EQ(layer_->getBulletHoles()[0]->getParent(), grid);
    EXPECT_EQ(layer_->getBulletHoles()[0]->getLocalZOrder(), ShootingGalleryLevelLayer::kMarksZOrder);
    // Marks are given in world points but stored as children of the grid, so converting a stored
    // position back must give the original point.
    EXPECT_EQ(grid->convertToWorldSpace(layer_->getBulletHoles()[1]->getPosition()), engine::Point(200, 600));
    // Counted with two holes and one splat in place. The splat removes itself within 1.5 s,
    // leaving one fewer; clearing takes the two holes too, three fewer in all, and leaves the
    // grid's other children alone.
    const std::size_t withMarks = grid->getChildrenCount();
    runFor(1.5f);
    EXPECT_EQ(grid->getChildrenCount(), withMarks - 1);
    layer_->clearAllNodes();
    EXPECT_TRUE(layer_->getBulletHoles().empty());
    EXPECT_EQ(grid->getChildrenCount(), withMarks - 3);
}

} // namespace
