/*
 * Shoots, reloads, swipes and taps a GunChamberLayer on a running scene and checks its bullets,
 * rotation, sounds and delegate calls. The shot count ties these together: 0 means full and
 * CHAMBER_BULLETS means empty, and a reload sets it back to 0. Turns and reloads are animated, so
 * the tests let time pass with frames or runFor before they check a resting position.
 */
#include "support/ShootingTestSupport.h"

#include "shooting/GunChamberLayer.h"
#include "shooting/GunChamberLayerDelegate.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Adds one entry per reload, so the length of the list counts reloads and each value tells how
// many shots came before it.
class CountingDelegate : public GunChamberLayerDelegate {
public:
    void gunChamberDidReload(const GunChamberLayer& chamber) override { shotsSeen.push_back(chamber.getShotsFired()); }

    std::vector<int> shotsSeen;
};

// A chamber on its own scene, centred at (300, 150): inside the bottom third.
class GunChamberTest : public ShootingTest {
protected:
    void SetUp() override
    {
        ShootingTest::SetUp();
        stage_ = engine::Scene::create();
        chamber_ = GunChamberLayer::create();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use chamber_
        // without checking it.
        ASSERT_NE(chamber_, nullptr);
        chamber_->setDelegate(&delegate_);
        chamber_->setPosition(kCentre);
        stage_->addChild(chamber_);
        engine::Director::getInstance()->pushScene(stage_);
        frame();
    }

    // Drops the fixture's references before the base class cleans up, so they do not keep the
    // scene and the layer alive beyond that.
    void TearDown() override
    {
        chamber_ = nullptr;
        stage_ = nullptr;
        ShootingTest::TearDown();
    }

    // In degrees. Each shot lowers it by 360 / 6 = 60, so it rests at 0, -60, -120 and so on.
    float rotation() const { return chamber_->getCylinderNode()->getRotation(); }

    int countEffects(const std::string& name) const
    {
        const std::vector<std::string> played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }

    static constexpr engine::Point kCentre{300, 150};
    // The chamber is given this object's address; declared before the two RefPtrs, it is also
    // destroyed after them.
    CountingDelegate delegate_;
    engine::RefPtr<engine::Scene> stage_;
    engine::RefPtr<GunChamberLayer> chamber_;
};

TEST_F(GunChamberTest, StartsEmptyAndSizedByTheCylinder)
{
    EXPECT_FALSE(chamber_->hasBulletInChamber());
    // A new chamber counts as fully shot, so it must be reloaded or filled before it can fire.
    EXPECT_EQ(chamber_->getShotsFired(), CHAMBER_BULLETS);
    EXPECT_EQ(chamber_->getContentSize(), engine::Size(kChamberSide, kChamberSide));
    for (int i = 0; i < CHAMBER_BULLETS; ++i)
        EXPECT_FALSE(chamber_->getBullet(i)->isVisible()) << i;
    // Bullet 0 at the top, bullet 1 clockwise from it (right and down).
    const float r = 0.28f * kChamberSide;
    // Positions are relative to the cylinder's centre. Six bullets are 60 degrees apart, so bullet
    // 1 has x = r * sin 60, about 0.87 r, and bullet 3 lies straight opposite bullet 0.
    EXPECT_NEAR(chamber_->getBullet(0)->getPosition().y, r, 1e-3);
    EXPECT_GT(chamber_->getBullet(1)->getPosition().x, 0);
    EXPECT_NEAR(chamber_->getBullet(3)->getPosition().y, -r, 1e-3);
}

TEST_F(GunChamberTest, SevenShotsAfterAReloadHideSixBulletsInOrderThenClick)
{
    chamber_->reload();
    runFor(0.6f);
    ASSERT_TRUE(chamber_->hasBulletInChamber());
    for (int shot = 0; shot < CHAMBER_BULLETS; ++shot) {
        chamber_->shootBullet();
        // After shot 2, for example, bullets 0 to 2 are hidden and 3 to 5 still show.
        for (int i = 0; i < CHAMBER_BULLETS; ++i)
            EXPECT_EQ(chamber_->getBullet(i)->isVisible(), i > shot) << "after shot " << shot << ", bullet " << i;
        runFor(0.3f);
    }
    EXPECT_EQ(countEffects(GunChamberLayer::kDryFireSound), 0);
    // The seventh pull finds no bullet but still turns the cylinder and is counted, so the shot
    // count can go beyond CHAMBER_BULLETS.
    chamber_->shootBullet();
    EXPECT_EQ(countEffects(GunChamberLayer::kDryFireSound), 1);
    EXPECT_EQ(countEffects(GunChamberLayer::kTurnSound), 7);
    EXPECT_EQ(chamber_->getShotsFired(), 7);
    EXPECT_FALSE(chamber_->hasBulletInChamber());
}

TEST_F(GunChamberTest, QuickTurnsSnapToMultiplesOfOneChamber)
{
    chamber_->fillChamber();
    chamber_->shootBullet();
    frames(3);
    // The first turn is still overshooting when the second starts.
    EXPECT_NE(rotation(), 0);
    EXPECT_GT(rotation(), -60);
    chamber_->shootBullet();
    // A new shot first puts the unfinished turn at its end, then starts its own. Starting from the
    // angle in between would leave the cylinder resting off a chamber position.
    EXPECT_FLOAT_EQ(rotation(), -60);
    runFor(0.3f);
    EXPECT_NEAR(rotation(), -120, 1e-3);
}

TEST_F(GunChamberTest, AReloadDuringATurnEndsUprightWithinHalfASecond)
{
    // fillChamber does not call the delegate, which is why the list at the end has one entry and
    // not two.
    chamber_->fillChamber();
    chamber_->shootBullet();
    chamber_->shootBullet();
    frames(4);
    chamber_->reload();
    EXPECT_EQ(chamber_->getShotsFired(), 0);
    runFor(0.5f);
    // Whole extra turns are allowed: 0 and -360 both leave a remainder of 0.
    EXPECT_NEAR(std::fmod(rotation(), 360.0f), 0, 1e-3);
    EXPECT_EQ(chamber_->getCylinderNode()->getNumberOfRunningActions(), 0u);
    // Every reload tells the delegate first, with the count before refilling.
    EXPECT_EQ(delegate_.shotsSeen, std::vector<int>{2});
}

TEST_F(GunChamberTest, TheDelegateHearsOfAReloadOfAFullChamber)
{
    // The first reload finds the new, empty chamber and the second the one just filled, with no
    // time passing in between.
    chamber_->reload();
    chamber_->reload();
    EXPECT_EQ(delegate_.shotsSeen, (std::vector<int>{CHAMBER_BULLETS, 0}));
}

TEST_F(GunChamberTest, SwipesInEveryDirectionInsideTheBottomThirdReload)
{
    struct Swipe {
        float dx, dy; // view points
    };
    for (const Swipe swipe : {Swipe{150, 0}, Swipe{-150, 0}, Swipe{0, 150}, Swipe{0, -150}}) {
        int ids[] = {1};
        float xs[] = {500};
        // Touches use view coordinates, with y counted down from the top, so this is world y =
        // 180.
        float ys[] = {kHeight - 180};
        touches()->handleTouchesBegin(ids, xs, ys);
        frame();
        xs[0] += swipe.dx;
        ys[0] += swipe.dy;
        touches()->handleTouchesMove(ids, xs, ys);
        frame();
        touches()->handleTouchesEnd(ids, xs, ys);
        frame();
    }
    // One reload per swipe, although the chamber was already full from the second swipe on.
    EXPECT_EQ(delegate_.shotsSeen.size(), 4u);

    // The upper two thirds are not the chamber's.
    int ids[] = {1};
    // Same x and same length as the first swipe, so only the height decides that nothing is
    // reloaded.
    float xs[] = {500};
    float ys[] = {300};
    touches()->handleTouchesBegin(ids, xs, ys);
    frame();
    xs[0] += 150;
    touches()->handleTouchesMove(ids, xs, ys);
    frame();
    touches()->handleTouchesEnd(ids, xs, ys);
    frame();
    EXPECT_EQ(delegate_.shotsSeen.size(), 4u);
}

TEST_F(GunChamberTest, ATapReloadsOnlyOnTheCylinderImage)
{
    tapWorld({kCentre.x + kChamberSide / 2 + 20, kCentre.y});
    EXPECT_TRUE(delegate_.shotsSeen.empty());
    // Five points inside the corner: the whole square image takes the tap, not just a circle
    // within it.
    tapWorld({kCentre.x + kChamberSide / 2 - 5, kCentre.y - kChamberSide / 2 + 5});
    EXPECT_EQ(delegate_.shotsSeen.size(), 1u);
    EXPECT_TRUE(chamber_->hasBulletInChamber());
}

} // namespace
