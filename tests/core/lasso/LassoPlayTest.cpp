/*
 * Plays the lasso game through its real scene and layer, from a finger's drag to the score, the
 * waves and the end of the game. Many tests enter a quiet field, place animals by hand and land a
 * loop on them, so that the outcome depends on geometry and not on the wave's random spawns. Tests
 * of waves, escapes and the sharing picture enter the normal game instead and step frames until
 * something happens. State carries over from one landing to the next: the multiplier, the score
 * and a bull's slowed state all depend on the loops landed before, so the order of the calls
 * matters.
 */
#include "LassoTest.h"

#include "coins/CoinArrowIndicator.h"
#include "level/GameOverLayer.h"
#include "model/Achievement.h"
#include "model/GameScore.h"

#include "engine/render/Label.h"

#include <cmath>

namespace {

// Animals are 120-point squares (area 14400): half of one is 7200 square
// points; a loop is 150 points square where it lands.
struct CatchCase {
    // Becomes the suffix of the test's name, so it may hold only letters and digits and must be
    // unique in its suite.
    const char* name;
    float loopOffsetX; // from the animal's centre
    bool caught;
};

class LassoCatchTest : public LassoTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(LassoCatchTest, ALoopCatchesWhatItCoversByHalf)
{
    ASSERT_NE(enterQuietField(), nullptr);
    const engine::Point at(500, 400);
    LassoSprite* cow = animalAt(LassoAnimalCow2, at);
    // At offset 75 the animal spans x 440 to 560 and the loop 500 to 650: they share 60 × 120 =
    // 7200 points, exactly half, which still catches. At 76 they share 59 × 120 = 7080, and the
    // animal runs on.
    landLoopAt(at + engine::Point(GetParam().loopOffsetX, 0));
    EXPECT_EQ(cow->getState() == LassoAnimalStateCaught, GetParam().caught);
}

INSTANTIATE_TEST_SUITE_P(Geometry, LassoCatchTest,
                         ::testing::Values(CatchCase{"inside", 0, true}, CatchCase{"outside", 400, false},
                                           CatchCase{"half", 75, true}, CatchCase{"underHalf", 76, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LassoTest, AnAnimalWithAnEmptyBoxIsNeverCaught)
{
    ASSERT_NE(enterQuietField(), nullptr);
    LassoSprite* cow = animalAt(LassoAnimalCow2, {500, 400});
    // An empty box has area 0, and even no overlap is at least half of 0, so the half rule alone
    // would count it as a catch.
    cow->clear();
    landLoopAt({500, 400});
    EXPECT_EQ(cow->getState(), LassoAnimalStateRunning);
    EXPECT_EQ(layer()->getLoops().size(), 0u) << "the test's loop is not listed";
    EXPECT_EQ(scene_->getCurrentScore(), 0);
}

TEST_F(LassoTest, ARunningBullIsSlowedByTheFirstHitAndCaughtByTheSecond)
{
    ASSERT_NE(enterQuietField(), nullptr);
    LassoSprite* bull = animalAt(LassoAnimalBull, {300, 400});
    LassoSprite* cow = animalAt(LassoAnimalCow2, {700, 400});
    landLoopAt({300, 400});
    EXPECT_EQ(bull->getState(), LassoAnimalStateSlowed);
    EXPECT_EQ(scene_->getCurrentScore(), 0);
    EXPECT_GT(bull->getNumberOfRunningActions(), 0u) << "it trots on";
    // A hit with a cow: two hits move the multiplier one step; the bull,
    // still only slowed, scores nothing.
    landLoopAt({500, 400});
    // That loop landed between the two animals and missed both, so the multiplier is still at its
    // first step before the double hit.
    EXPECT_EQ(layer()->getModifierIndex(), 0u);
    // The cow is moved next to the bull so that one loop covers both.
    cow->setPosition(bull->getPosition() + engine::Point(10, 0));
    landLoopAt(bull->getPosition());
    EXPECT_EQ(bull->getState(), LassoAnimalStateCaught);
    EXPECT_EQ(layer()->getModifierIndex(), 1u);
    // 8 + 1 points times 2 hits × 2.
    EXPECT_EQ(scene_->getCurrentScore(), (8 + 1) * 4);
}

TEST_F(LassoTest, ABullAloneScoresEightTimesTheModifier)
{
    ASSERT_NE(enterQuietField(), nullptr);
    LassoSprite* bull = animalAt(LassoAnimalBull, {300, 400});
    // The first loop only slows the bull and scores nothing. The second catches it as a single
    // hit, which leaves the multiplier at 1: 8 × 1 hit × 1.
    landLoopAt({300, 400});
    landLoopAt(bull->getPosition());
    EXPECT_EQ(bull->getState(), LassoAnimalStateCaught);
    EXPECT_EQ(scene_->getCurrentScore(), 8);
    // The points label appears only some time after the catch, so frames must run before it can be
    // read. The flag in the pair tells whether it is gold, which a single catch is not.
    runFor(0.3f);
    EXPECT_EQ(captureLabels(), (std::vector<std::pair<std::string, bool>>{{"+8", false}}));
}

TEST_F(LassoTest, TheMultiplierClimbsByHitsAndAMissResetsIt)
{
    ASSERT_NE(enterQuietField(), nullptr);
    // Cows stand 5 points apart from x = 500, so with up to four of them the last spans 455 to 575
    // and still lies wholly under the loop, which reaches from 425 to 575.
    const auto catchCows = [this](int n) {
        for (int i = 0; i < n; ++i)
            animalAt(LassoAnimalCow2, {500 + 5.0f * static_cast<float>(i), 400});
        landLoopAt({500, 400});
    };
    // A landing with n hits climbs n - 1 steps, and the new multiplier already counts for that
    // landing: 3 hits reach index 2, which is 4X, so 3 cows × 3 hits × 4 = 36.
    catchCows(3);
    EXPECT_EQ(layer()->getModifierIndex(), 2u);
    EXPECT_EQ(scene_->getCurrentScore(), 3 * 3 * 4);
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "4X");
    // One hit climbs 0 steps, so the index neither rises nor falls. It takes a landing on empty
    // ground to reset it.
    catchCows(1);
    EXPECT_EQ(layer()->getModifierIndex(), 2u);
    landLoopAt({100, 700});
    EXPECT_EQ(layer()->getModifierIndex(), 0u);
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "1X");

    // Four hits would climb three steps, from 3 to 6, past the last index, 5. Setting the index by
    // hand earns nothing yet; the achievement comes with the landing that reaches the top.
    layer()->setModifierIndex(3);
    EXPECT_FALSE(recorded(lassoLevel()->bigLassoAchievement()));
    catchCows(4);
    EXPECT_EQ(layer()->getModifierIndex(), 5u) << "capped at the top step";
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "10X");
    EXPECT_EQ(layer()->getMultiplierLabel()->getColor(), (engine::Color3B{223, 194, 0}));
    EXPECT_TRUE(recorded(lassoLevel()->bigLassoAchievement()));
    // The top step throws the big loop.
    throwBy({100, 100});
    ASSERT_EQ(layer()->getLoops().size(), 1u);
    EXPECT_TRUE(layer()->getLoops().front()->getBig());
}

TEST_F(LassoTest, ADoubleCatchShowsTheGoldTotalOnTheFirstAnimal)
{
    ASSERT_NE(enterQuietField(), nullptr);
    animalAt(LassoAnimalCow2, {500, 400});
    animalAt(LassoAnimalCow2, {510, 400});
    landLoopAt({505, 400});
    EXPECT_EQ(scene_->getCurrentScore(), 8) << "each cow × 2 × 2";
    runFor(0.3f);
    // Two animals were caught but one label is shown, carrying the sum of both, 4 + 4.
    EXPECT_EQ(captureLabels(), (std::vector<std::pair<std::string, bool>>{{"+8", true}}));
    EXPECT_TRUE(layer()->getAnimals().empty()) << "both popped";

    animalAt(LassoAnimalCow3, {500, 400});
    // The multiplier is still 2X from the double catch, as no miss came between, and a lone catch
    // shows its label in the plain colour again.
    landLoopAt({500, 400});
    runFor(0.2f);
    EXPECT_EQ(captureLabels().back(), (std::pair<std::string, bool>{"+6", false})) << "3 points × 2";
}

TEST_F(LassoTest, TwoRunningBullsHitTogetherShowNothing)
{
    ASSERT_NE(enterQuietField(), nullptr);
    LassoSprite* first = animalAt(LassoAnimalBull, {500, 400});
    LassoSprite* second = animalAt(LassoAnimalBull, {510, 400});
    landLoopAt({505, 400});
    EXPECT_EQ(first->getState(), LassoAnimalStateSlowed);
    EXPECT_EQ(second->getState(), LassoAnimalStateSlowed);
    // Hits move the multiplier even when nothing is caught: two slowed bulls climb one step while
    // the score stays 0.
    EXPECT_EQ(layer()->getModifierIndex(), 1u);
    EXPECT_EQ(layer()->getSlowBullsCount(), 2);
    runFor(0.3f);
    EXPECT_TRUE(captureLabels().empty());
    EXPECT_EQ(scene_->getCurrentScore(), 0);
}

TEST_F(LassoTest, ABullSlowedOffScreenGoesStraightToItsExit)
{
    ASSERT_NE(enterQuietField(), nullptr);
    // Held: the bull leaves the field when it escapes.
    engine::RefPtr<LassoSprite> bull(layer()->spawnAnimal(LassoAnimalBull));
    ASSERT_NE(bull, nullptr);
    // The charge takes about 2 s across half the reference width.
    while (!layer()->arrowForAnimal(bull))
        frame();
    // The arrow marks the bull as off screen; a few more frames carry it clear of the edge before
    // the loop lands.
    runFor(0.05f);
    CoinArrowIndicator* arrow = layer()->arrowForAnimal(bull);
    const float y = bull->getPosition().y;
    landLoopAt(bull->getPosition());
    EXPECT_EQ(bull->getState(), LassoAnimalStateSlowed);
    EXPECT_TRUE(recorded(lassoLevel()->inescapableAchievement())) << "hit off screen";
    // The arrow must be the very same object: slowing the bull out there must not make the layer
    // report it a second time and build another.
    EXPECT_EQ(layer()->arrowForAnimal(bull), arrow) << "no second off-screen report";
    const float exit = kLandscapeWidth + 60 + 120;
    // The bull must escape within 120 frames, never passing its exit and never drifting back into
    // view. The unchanged y checked afterwards shows that it runs level.
    for (int i = 0; i < 120 && !scene_->getIsGameOver(); ++i) {
        EXPECT_LE(bull->getPosition().x, exit + 0.01f);
        EXPECT_GE(bull->getPosition().x, kLandscapeWidth);
        frame();
    }
    EXPECT_TRUE(scene_->getIsGameOver());
    EXPECT_FLOAT_EQ(bull->getPosition().y, y);
}

TEST_F(LassoTest, ACaptureUnderWayHoldsNothingOnceTheFieldIsGone)
{
    ASSERT_NE(enterQuietField(), nullptr);
    // The test's own reference keeps the animal alive after the field drops it, so the count can
    // be read. Anything above 1 would mean that an action or callback of the unfinished capture
    // still holds it.
    engine::RefPtr<LassoSprite> restarted(animalAt(LassoAnimalCow2, {500, 400}));
    landLoopAt({500, 400});
    ASSERT_EQ(restarted->getState(), LassoAnimalStateCaught);
    layer()->restart();
    frame();
    EXPECT_EQ(restarted->referenceCount(), 1u) << "only this test holds the animal";

    // The game stops mid-capture and the player leaves: the layer goes too.
    engine::RefPtr<LassoSprite> left(animalAt(LassoAnimalCow2, {500, 400}));
    landLoopAt({500, 400});
    layer()->stopGame();
    // Taken before the scene is popped, because layer() reaches the layer through scene_, which is
    // cleared below.
    engine::RefPtr<LassoLevelLayer> held(layer());
    engine::Director::getInstance()->popScene();
    scene_ = nullptr;
    frames(2);
    EXPECT_EQ(held->referenceCount(), 1u) << "only this test holds the layer";
    // The layer still lists the animal, so it has to go first; only then can the animal's count
    // fall to the test's single reference.
    held = nullptr;
    EXPECT_EQ(left->referenceCount(), 1u) << "only this test holds the animal";
}

// Aiming.

TEST_F(LassoTest, PullingBackNeverAimsBehindTheCowboy)
{
    ASSERT_NE(enterQuietField(), nullptr);
    press({500, 300});
    // The finger moves 100 to the left, which would aim behind the cowboy. The target's x stays at
    // 0 and the drag's start follows the finger to x = 400, while its y stays at 300.
    move({400, 350});
    EXPECT_EQ(layer()->getLasso()->getTargetPosition(), (engine::Point(0, 50)));
    // Measured from the moved start (400, 300), the finger is now at (50, 100). From the first
    // touch at 500 it would be at -50, and the player would have to drag all the way back before
    // aiming again.
    move({450, 400});
    EXPECT_EQ(layer()->getLasso()->getTargetPosition(), (engine::Point(50, 100)));
    EXPECT_TRUE(layer()->getLasso()->isVisible());
    lift({450, 400});
    EXPECT_FALSE(layer()->getLasso()->isVisible());
    EXPECT_EQ(layer()->getLoops().size(), 1u);
}

TEST_F(LassoTest, RightHandedPlayMirrorsTheField)
{
    setLeftHanded(false);
    ASSERT_NE(enterQuietField(), nullptr);
    // Mirroring is a scale of -1 on the playfield, so positions inside it keep their left-handed
    // values and only the way to and from the screen is flipped.
    EXPECT_EQ(layer()->getPlayfield()->getScaleX(), -1);
    press({500, 300});
    move({400, 400});
    const engine::Point target = layer()->getLasso()->getTargetPosition();
    EXPECT_EQ(target, (engine::Point(100, 100))) << "a drag to the left aims along the playfield";
    LassoNode* lasso = layer()->getLasso();
    EXPECT_LT(lasso->getTarget()->convertToWorldSpace({0, 0}).x, lasso->convertToWorldSpace({0, 0}).x)
        << "left of the cowboy on the screen";
    EXPECT_GT(layer()->getCowboy()->getBoundingBox().midX(), kLandscapeWidth / 2) << "he stands bottom right";
    // Pulling right, away from the animals, moves the start.
    move({600, 400});
    // The start follows the finger to x = 600, as in left-handed play but in the other direction,
    // so the aim keeps only its height of 100.
    EXPECT_EQ(layer()->getLasso()->getTargetPosition(), (engine::Point(0, 100)));
    lift({600, 400});
}

TEST_F(LassoTest, ASecondFingerIsIgnoredAndACancelledTouchStillThrows)
{
    ASSERT_NE(enterQuietField(), nullptr);
    press({500, 300}, 1);
    move({550, 350}, 1);
    press({100, 100}, 2);
    move({900, 700}, 2);
    // Still the first finger's drag of (50, 50): the second finger neither restarts nor steers the
    // aim, and lifting it below throws nothing.
    EXPECT_EQ(layer()->getLasso()->getTargetPosition(), (engine::Point(50, 50)));
    lift({900, 700}, 2);
    EXPECT_TRUE(layer()->getLoops().empty());
    // The system may cancel a touch at any moment; for the aiming finger this counts as a lift, so
    // the aim ends with a throw and the layer lets go of the touch.
    cancel({550, 350}, 1);
    ASSERT_EQ(layer()->getLoops().size(), 1u);
    EXPECT_EQ(layer()->getAimingTouch(), nullptr);
    // The next touch aims afresh.
    throwBy({100, 0});
    EXPECT_EQ(layer()->getLoops().size(), 2u);
}

TEST_F(LassoTest, APauseMidAimDropsTheAimAndTheNextDragThrows)
{
    ASSERT_NE(enterQuietField(), nullptr);
    press({500, 300});
    move({600, 400});
    scene_->showPauseMenu();
    frame();
    EXPECT_EQ(layer()->getAimingTouch(), nullptr);
    EXPECT_FALSE(layer()->getLasso()->isVisible());
    // The finger was down before the pause, so its lift still arrives. With the aim already
    // dropped it must not throw.
    lift({600, 400});
    EXPECT_TRUE(layer()->getLoops().empty()) << "no throw";
    scene_->hidePauseMenu();
    scene_->countDownResume();
    // Resuming counts down first; 3.1 s lets the countdown run out before the next drag.
    runFor(3.1f);
    throwBy({200, 100});
    EXPECT_EQ(layer()->getLoops().size(), 1u);
}

// A restart or the game stopping while a finger aims: lifting it throws
// nothing, and the next drag throws.
struct AimDropCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing and get the
    // scene as their argument.
    void (*drop)(LassoLevelScene* scene);
};

class LassoAimDropTest : public LassoTest, public ::testing::WithParamInterface<AimDropCase> {};

TEST_P(LassoAimDropTest, TheAimIsDroppedWithoutAThrow)
{
    ASSERT_NE(enterQuietField(), nullptr);
    press({500, 300});
    move({600, 400});
    GetParam().drop(scene_.get());
    // No frame has run since the drop, so the aim must be cleared within the call itself and not
    // on the next update.
    EXPECT_EQ(layer()->getAimingTouch(), nullptr);
    EXPECT_FALSE(layer()->getLasso()->isVisible());
    EXPECT_EQ(layer()->getLasso()->getTargetPosition(), (engine::Point(0, 0)));
    lift({600, 400});
    EXPECT_TRUE(layer()->getLoops().empty()) << "no throw";
    throwBy({200, 100});
    EXPECT_EQ(layer()->getLoops().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Aim, LassoAimDropTest,
    ::testing::Values(AimDropCase{"restart", [](LassoLevelScene* scene) { scene->restart(); }},
                      AimDropCase{"stopGame", [](LassoLevelScene* scene) { scene->lassoLayer()->stopGame(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LassoTest, TheLoopFliesAlongTheRopeToWhereItLands)
{
    ASSERT_NE(enterQuietField(), nullptr);
    LassoNode* lasso = layer()->getLasso();
    // Kept from before the throw: targets are measured from the hand, so the loop should land at
    // hand + (300, 200).
    const engine::Point hand = lasso->getPosition();
    press({300, 300});
    move({600, 500});
    // Copied while the finger is still down, because the rope's path belongs to the aim. The drag
    // scale is 1 on the test's screen, so a drag of (300, 200) is also the rope's end.
    const engine::BezierConfig rope = lasso->getRopePath();
    EXPECT_EQ(rope.endPosition, (engine::Point(300, 200)));
    EXPECT_GT(lasso->getRope()->getVertices().size(), 0u);
    ASSERT_EQ(lasso->getSegments().size(), 5u);
    lift({600, 500});
    LassoLoopSprite* loop = layer()->getLoops().front();
    runFor(1);
    EXPECT_NEAR(loop->getPosition().x, hand.x + 300, 0.01f);
    EXPECT_NEAR(loop->getPosition().y, hand.y + 200, 0.01f);
    EXPECT_EQ(loop->getLocalZOrder(), 0) << "a miss lies on the ground";
}

TEST_F(LassoTest, TheDragScaleFallsBackToACommonDensity)
{
    engine::Director* director = engine::Director::getInstance();
    EXPECT_FLOAT_EQ(dragScale(), 1);
    // A density of 0 or less can't be divided by, so 160 stands in: 1450 / 160 = 9.0625.
    director->setScreenDPI(0);
    EXPECT_FLOAT_EQ(dragScale(), 1450.0f / 160);
    director->setScreenDPI(-3);
    EXPECT_FLOAT_EQ(dragScale(), 1450.0f / 160);
    // Wider than the reference width: farther throws.
    director->setFrameSize(4096, 768);
    director->setScreenDPI(1450);
    EXPECT_FLOAT_EQ(dragScale(), 2);
}

// The scene: waves, run times, the end.

TEST_F(LassoTest, TheFirstWaveSpawnsFromTheBackAndTheNextComesAfterTheFieldClears)
{
    ASSERT_NE(enterLasso(), nullptr);
    // The index already points past the wave being played: wave 0 has four cows, one on the field
    // and three waiting.
    EXPECT_EQ(scene_->getWaveIndex(), 1u);
    EXPECT_EQ(layer()->getAnimals().size(), 1u);
    EXPECT_EQ(scene_->getWaveAnimals().size(), 3u);
    EXPECT_TRUE(scene_->hasPendingSpawn());
    // Three more spawns at most 0.5 s apart, with a little slack for the frame step.
    runFor(0.5f * 3 + 0.05f);
    EXPECT_EQ(layer()->getAnimals().size(), 4u) << "0.1 to 0.5 s apart";
    EXPECT_FALSE(scene_->hasPendingSpawn());
    // Walks a copy of the list, because caught animals leave the layer's own list.
    for (LassoSprite* cow : std::vector<LassoSprite*>(layer()->getAnimals().begin(), layer()->getAnimals().end()))
        landLoopAt(cow->getPosition());
    EXPECT_EQ(scene_->getWaveIndex(), 2u);
    // Nothing runs at 1.4 s and one cow does at 1.55 s, which brackets the pause between two
    // waves.
    runFor(1.4f);
    EXPECT_EQ(layer()->getActiveAnimalsCount(), 0);
    runFor(0.15f);
    EXPECT_EQ(layer()->getActiveAnimalsCount(), 1);

    // The first two waves hold one kind of cow only, so the spawn order wouldn't show there. The
    // last animal is read beforehand because spawning takes it off the list.
    scene_->setWaveIndex(9);
    const LassoAnimal last = scene_->getWaveAnimals().back();
    scene_->spawnAnimal();
    EXPECT_EQ(layer()->getAnimals().back()->getType(), last);
}

TEST_F(LassoTest, RunTimesFollowTheScreenWidth)
{
    ASSERT_NE(enterQuietField(), nullptr);
    for (float width : {1024.0f, 2730.0f}) {
        scene_->setContentSize({width, kLandscapeHeight});
        srand48(5);
        const float level = LassoLevel::runTimeForAnimalState(LassoAnimalCow1, LassoAnimalStateRunning);
        // Seeding again gives both calls the same random draw, so they differ only by the width:
        // half the time at 1024, a third more at 2730.
        srand48(5);
        EXPECT_FLOAT_EQ(scene_->runTimeForAnimalState(LassoAnimalCow1, LassoAnimalStateRunning), level * width / 2048);
    }
}

TEST_F(LassoTest, TheFirstEscapeEndsTheGameOnce)
{
    ASSERT_NE(enterLasso(), nullptr);
    // Held so that the pointer stays valid for the search below, after the escaped cow has left
    // the field.
    engine::RefPtr<LassoSprite> first(layer()->getAnimals().front());
    landLoopAt({100, 700});
    // Wave 1's cows cross half the reference width in 4.5 to 5.5 s.
    for (int i = 0; i < 6 * 60 && !scene_->getIsGameOver(); ++i)
        frame();
    EXPECT_TRUE(scene_->getIsGameOver());
    EXPECT_EQ(std::find(layer()->getAnimals().begin(), layer()->getAnimals().end(), first),
              layer()->getAnimals().end());
    ASSERT_NE(scene_->getGameOverLayer(), nullptr);
    // A second escape in the same game changes nothing.
    GameOverLayer* over = scene_->getGameOverLayer();
    scene_->animalDidEscape(layer()->getAnimals().front());
    EXPECT_EQ(scene_->getGameOverLayer(), over);
    int ended = 0;
    // The bridge's log shows effects outside the scene, so a second end of the game would be
    // caught here even if it left the same game over layer in place.
    for (const auto& call : engine::HostBridge::getInstance()->callLog())
        ended += call.method == "endTimedEventWithParametersJNI";
    EXPECT_EQ(ended, 1);
    ASSERT_NE(GameInfoManager::sharedManager()->topScoreForLevel(*lassoLevel()), nullptr);

    // Play again: a new game with wave 1 and one spawn pending.
    scene_->gameOverPlayAgainButtonTapped(over);
    frame();
    EXPECT_FALSE(scene_->getIsGameOver());
    EXPECT_EQ(scene_->getWaveIndex(), 1u);
    EXPECT_EQ(layer()->getAnimals().size(), 1u);
    EXPECT_TRUE(scene_->hasPendingSpawn());
    EXPECT_TRUE(layer()->getLoops().empty());
}

TEST_F(LassoTest, TheSharingPictureIsAFrozenPosedField)
{
    ASSERT_NE(enterLasso(), nullptr);
    LassoSprite* running = layer()->getAnimals().front();
    scene_->setupScreenshot();
    EXPECT_FALSE(scene_->hasPendingSpawn());
    // The cow doesn't stop at once; by 1.1 s it must stand still, and the further 0.5 s at the end
    // proves that it stays there and that nothing new spawns.
    runFor(1.1f);
    const engine::Point stopped = running->getPosition();
    struct Posed {
        LassoAnimal type;
        LassoAnimalState state;
        engine::Point at;
    };
    const Posed expected[] = {
        {LassoAnimalBull, LassoAnimalStateSlowed, {0.7f * kLandscapeWidth, 0.5f * kLandscapeHeight}},
        {LassoAnimalCow3, LassoAnimalStateRunning, {0.75f * kLandscapeWidth, 0.35f * kLandscapeHeight}},
        {LassoAnimalCow1, LassoAnimalStateRunning, {0.57f * kLandscapeWidth, 0.48f * kLandscapeHeight}},
        {LassoAnimalCow2, LassoAnimalStateRunning, {0.3f * kLandscapeWidth, 0.6f * kLandscapeHeight}},
        {LassoAnimalCow2, LassoAnimalStateRunning, {0.15f * kLandscapeWidth, 0.75f * kLandscapeHeight}},
    };
    const auto& animals = layer()->getAnimals();
    ASSERT_EQ(animals.size(), 1 + std::size(expected)) << "the running cow stays where it stopped";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Index 0 is the cow that was already running; the posed animals follow it in the order
        // they were added.
        const LassoSprite* animal = animals[i + 1];
        EXPECT_EQ(animal->getType(), expected[i].type);
        EXPECT_EQ(animal->getState(), expected[i].state);
        EXPECT_NEAR(animal->getPosition().x, expected[i].at.x, 0.01f);
        EXPECT_NEAR(animal->getPosition().y, expected[i].at.y, 0.01f);
        EXPECT_EQ(animal->getPlaybackSpeed(), 0) << "frozen";
    }
    EXPECT_EQ(layer()->getCowboy()->getPlaybackSpeed(), 0);
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "10X");
    EXPECT_EQ(layer()->getScoreLabel()->getString(), "4470");
    EXPECT_EQ(captureLabels(), (std::vector<std::pair<std::string, bool>>{{"+80", true}}));
    runFor(0.5f);
    EXPECT_EQ(running->getPosition(), stopped);
    EXPECT_EQ(layer()->getAnimals().size(), 1 + std::size(expected));
}

// Achievements.

TEST_F(LassoTest, LassoMasterCountsHitsNotCatches)
{
    ASSERT_NE(enterQuietField(), nullptr);
    animalAt(LassoAnimalBull, {500, 400});
    for (int i = 1; i < 4; ++i)
        animalAt(LassoAnimalCow2, {500 + 3.0f * static_cast<float>(i), 400});
    // Four animals are hit but only three are caught, as the running bull is merely slowed. The
    // achievement must count all four.
    landLoopAt({502, 400});
    EXPECT_TRUE(recorded(lassoLevel()->lassoMasterAchievement()));
}

TEST_F(LassoTest, MonogamousIsLostAfterAMultipliedCatch)
{
    ASSERT_NE(enterQuietField(), nullptr);
    // 50 single bull catches would reach 150 points only after many throws;
    // start near it instead.
    const auto singleBull = [this] {
        LassoSprite* bull = animalAt(LassoAnimalBull, {300, 400});
        landLoopAt({300, 400});
        landLoopAt(bull->getPosition());
    };
    // 19 × 8 = 152 is the first multiple of 8 to reach 150; 18 catches would stop at 144.
    for (int i = 0; i < 19; ++i)
        singleBull();
    EXPECT_EQ(scene_->getCurrentScore(), 152);
    EXPECT_TRUE(recorded(lassoLevel()->monogamousAchievement()));

    scene_->restart();
    frame();
    // The restart begins a new wave. Its pending spawn is stopped before the layer is emptied, so
    // no cow of the wave can walk into the hand-built field.
    layer()->stopActionByTag(LassoLevelScene::kPendingSpawnActionTag);
    layer()->restart();
    animalAt(LassoAnimalCow2, {500, 400});
    animalAt(LassoAnimalCow2, {505, 400});
    landLoopAt({502, 400});
    EXPECT_TRUE(scene_->isMultipliedCatch());
    // This miss puts the multiplier back to 1, so the bulls below score 8 each again. Only the
    // earlier double catch, worth 8, stands between this game and the achievement at 8 + 152 = 160
    // points.
    landLoopAt({100, 700});
    for (int i = 0; i < 19; ++i)
        singleBull();
    EXPECT_GE(scene_->getCurrentScore(), 150);
    EXPECT_FALSE(recorded(lassoLevel()->monogamousAchievement()));
}

TEST_F(LassoTest, CarnivoreGrowsByEveryAnimalAcrossGames)
{
    ASSERT_NE(enterQuietField(), nullptr);
    Achievement* carnivore = lassoLevel()->carnivoreAchievement();
    animalAt(LassoAnimalCow2, {500, 400});
    landLoopAt({500, 400});
    // One animal is worth 100 / 5000 = 0.02 percent of the 5000 needed.
    EXPECT_DOUBLE_EQ(scene_->getAchievementProgress()[carnivore], 100.0 / 5000);
    // Ending the game must leave the progress in the manager, from where the next game goes on.
    scene_->endGame();
    EXPECT_DOUBLE_EQ(GameInfoManager::sharedManager()->achievementPercentCompleted(*lassoLevel(), *carnivore),
                     100.0 / 5000);
    scene_->gameOverPlayAgainButtonTapped(scene_->getGameOverLayer());
    frame();
    layer()->stopActionByTag(LassoLevelScene::kPendingSpawnActionTag);
    layer()->restart();
    animalAt(LassoAnimalCow2, {500, 400});
    animalAt(LassoAnimalCow2, {505, 400});
    landLoopAt({502, 400});
    // One animal from the first game and two from this one make 3 × 0.02 = 0.06 percent; starting
    // from zero would give 0.04.
    EXPECT_DOUBLE_EQ(scene_->getAchievementProgress()[carnivore], 300.0 / 5000);
}

} // namespace
