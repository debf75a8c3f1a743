/*
 * Checks how the scene answers the runner: taps become jumps, deaths end a game once, and events
 * feed scores, achievements and music. Most tests hold the layer still and make the scene its
 * delegate, so a physics event from step() reaches the scene's own handlers. frame() advances the
 * scene, which prepares and lifts the jump, while step() moves the held layer; tests that need
 * both call them in turn. Results are read from the scene's progress map, GameInfoManager, the
 * audio player and the host bridge's call log.
 */
#include "RunnerTest.h"

#include "model/Achievement.h"
#include "platform/AudioPlayer.h"

#include "engine/host/HostBridge.h"

#include <algorithm>

namespace {

class RunnerSceneTest : public RunnerTest {
protected:
    // The layer held still on one long ledge with its top at 300, reporting
    // to the scene; the rider runs on it.
    HobbyHorseLevelLayer* stillGround()
    {
        HobbyHorseLevelLayer* l = stillLayer();
        // With the scene as delegate, landings and deaths run its real handling. This must follow
        // stillLayer(), so that the scene is the listener that remains.
        l->setDelegate(static_cast<HobbyHorseLevelLayerDelegate*>(scene_.get()));
        l->setCourseVelocity({0, 0});
        addLedge(-1000, 300, 5000);
        placeCowboy(100, 300, CowboyOnHorseSpriteStateRunning);
        return l;
    }

    // The highest the rider's box rises above the ledge in a jump tapped on
    // it, the finger lifted after holdFrames frames (at once when 0).
    float peakOfJump(int holdFrames)
    {
        HobbyHorseLevelLayer* l = layer();
        placeCowboy(100, 300, CowboyOnHorseSpriteStateRunning);
        scene_->tapStarted();
        // The loop counts from 1 and would never match 0, so a plain tap is released here, before
        // the first frame.
        if (holdFrames == 0)
            scene_->tapEnded();
        float peak = 0;
        for (int i = 1; i <= 120; ++i) {
            frame();
            step();
            if (i == holdFrames)
                scene_->tapEnded();
            peak = std::max(peak, l->cowboyBox().minY() - 300);
            // A tapped rider spends the first frames preparing on the ground. Without the i > 5
            // guard the loop could end before he has taken off and return a peak of 0.
            if (i > 5 && isOnGround(cowboy()->getState()))
                break;
        }
        return peak;
    }

    // An achievement with no entry in the map reads as 0, so a test can compare progress before
    // anything has been recorded.
    double progress(Achievement* achievement) const
    {
        const auto& map = scene_->getAchievementProgress();
        const auto entry = map.find(achievement);
        return entry == map.end() ? 0 : entry->second;
    }

    // Counts logged calls to one method whose first argument is the given string. The argument
    // list is tested for being empty and for holding a string before it is read, as other calls
    // may carry neither.
    static int hostCalls(const std::string& method, const std::string& first)
    {
        int n = 0;
        for (const engine::HostBridge::Call& call : engine::HostBridge::getInstance()->callLog())
            n += call.method == method && !call.args.empty() &&
                 std::holds_alternative<std::string>(call.args[0]) && std::get<std::string>(call.args[0]) == first;
        return n;
    }
};

TEST_F(RunnerSceneTest, ATapPreparesForAFrameOfTheAnimationThenJumps)
{
    ASSERT_NE(enter(), nullptr);
    stillGround();
    scene_->tapStarted();
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStatePreparing);
    // A second tap while preparing changes nothing.
    scene_->tapStarted();
    frame();
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStatePreparing);
    // Three frames after the tap he is in the air. No step() has run, so gravity has taken nothing
    // off and the speed is still exactly the jump's.
    frames(2);
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateJumping);
    EXPECT_FLOAT_EQ(cowboy()->getVelocity().y, kJumpVelocity.y);
}

TEST_F(RunnerSceneTest, HoldingTheTapLiftsTheRiderForAQuarterSecond)
{
    ASSERT_NE(enter(), nullptr);
    stillGround();
    // The hold sets 1500 each frame and the frame's gravity takes 10000/60
    // off before the move: rising at 1333 for 0.25 s, then thrown up at
    // 1333, 333 + 1333² / 20000 = 422; a tap lifts once: 1500² / 20000 = 112.5.
    const float tapped = peakOfJump(0);
    // Nine frames include those spent preparing, so the lift is cut short. Sixty outlast the
    // quarter second, which is 15 frames, and so show the limit of the lift.
    const float half = peakOfJump(9);
    const float held = peakOfJump(60);
    EXPECT_NEAR(tapped, 112.5f, 30);
    EXPECT_NEAR(held, 422, 30);
    // The margins of 100 show that the height grows with the length of the hold, and is not merely
    // switched between a low and a high jump.
    EXPECT_GT(half, tapped + 100);
    EXPECT_LT(half, held - 100);
}

TEST_F(RunnerSceneTest, ATapWhileFallingJumpsAtTheLandingAndOneWhileJumpingIsForgotten)
{
    ASSERT_NE(enter(), nullptr);
    stillGround();
    placeCowboy(100, 320, CowboyOnHorseSpriteStateJumping, {0, 500});
    scene_->tapStarted();
    // A tap on the way up is dropped, not kept for the landing. The same tap while falling is
    // queued, and the landing in step() uses it up and starts the preparation.
    EXPECT_FALSE(scene_->isJumpQueued());
    placeCowboy(100, 302, CowboyOnHorseSpriteStateFalling, {0, -600});
    scene_->tapStarted();
    EXPECT_TRUE(scene_->isJumpQueued());
    step();
    EXPECT_FALSE(scene_->isJumpQueued());
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStatePreparing);
}

TEST_F(RunnerSceneTest, AGameEndsOnceAtTheFirstCactusAndRecordsItsMetres)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevel* level = hobbyLevel();
    // No input: the rider runs into the first ledge's cactus.
    runFor(3);
    ASSERT_TRUE(scene_->getIsGameOver());
    const long score = scene_->getCurrentScore();
    EXPECT_GT(score, 0);
    GameInfoManager* info = GameInfoManager::sharedManager();
    // The stored total equals this game's score, so the metres were added once. The same
    // comparison after the later events would show double the score if a second ending were
    // counted.
    EXPECT_EQ(info->getGameStat("metres_run", 0).getValue(), score);
    EXPECT_EQ(hostCalls("logEventWithParametersTimedJNI", "Cowboy Died"), 1);
    ASSERT_EQ(info->scoresForLevel(*level).size(), 1u);
    // Later fatal events change nothing.
    scene_->cowboyFellToHisDeath(cowboy());
    scene_->cowboyHitDynamite(cowboy());
    scene_->endGame();
    EXPECT_EQ(info->getGameStat("metres_run", 0).getValue(), score);
    EXPECT_EQ(hostCalls("logEventWithParametersTimedJNI", "Cowboy Died"), 1);
    EXPECT_EQ(info->scoresForLevel(*level).size(), 1u);
}

// The clumsy field is the percentage expected after the fall: 100 when he was tripping, 0 when he
// was already dying.
struct FallCase {
    const char* name;
    CowboyOnHorseSpriteState state;
    double clumsy;
};

class RunnerFallTest : public RunnerSceneTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(RunnerFallTest, FallingOutAfterATripIsClumsyAndAfterAWallIsNot)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setDelegate(static_cast<HobbyHorseLevelLayerDelegate*>(scene_.get()));
    l->setCourseVelocity({0, 0});
    // He is placed over nothing and first rises, 1000² / 20000 = 50 points at most, then drops
    // out. The state he falls in decides whether the fall counts as clumsy.
    placeCowboy(100, 400, GetParam().state, {0, 1000});
    for (int i = 0; i < 240 && l->isUpdateRunning(); ++i)
        step();
    EXPECT_TRUE(scene_->getIsGameOver());
    EXPECT_EQ(progress(hobbyLevel()->clumsyCowboyAchievement()), GetParam().clumsy);
}

INSTANTIATE_TEST_SUITE_P(States, RunnerFallTest,
                         ::testing::Values(FallCase{"Tripping", CowboyOnHorseSpriteStateTripping, 100},
                                           FallCase{"AfterAWall", CowboyOnHorseSpriteStateDying, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerSceneTest, TenPerfectLandingsInAGameRecordTheRiskTaker)
{
    ASSERT_NE(enter(), nullptr);
    stillGround();
    Achievement* riskTaker = hobbyLevel()->riskTakerAchievement();
    for (int landing = 1; landing <= 10; ++landing) {
        // Checked before each landing, so nine perfect ones must still show 0; the tenth takes it
        // straight to 100.
        EXPECT_EQ(progress(riskTaker), 0) << landing;
        // The ledge starts at -1000, so -990 is 10 points from its edge and perfect, while 500 is
        // 1500 points away and ordinary.
        placeCowboy(-990, 302, CowboyOnHorseSpriteStateFalling, {0, -600});
        step();
        // An ordinary landing in between does not break the count.
        placeCowboy(500, 302, CowboyOnHorseSpriteStateFalling, {0, -600});
        step();
    }
    // The scene keeps its own count, which goes on to 10 although the layer's stops at 5.
    EXPECT_EQ(scene_->getPerfectLandings(), 10);
    EXPECT_EQ(progress(riskTaker), 100);
}

TEST_F(RunnerSceneTest, HeadBumpsAddUpOverGames)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevel* level = hobbyLevel();
    Achievement* brainDamage = level->brainDamageAchievement();
    // Two bumps in the first game and one in the second. At one percent a bump the stored total is
    // 3, which requires the second game to add to the first.
    for (int bumps : {2, 1}) {
        HobbyHorseLevelLayer* l = stillGround();
        SurfaceNode* ceiling = SurfaceNode::create(5000, 500, nullptr, ObstaclePositionSpread, false);
        ceiling->setAnchorPoint({0, 0});
        ceiling->setPosition({-1000, 700});
        l->getCourse()->addChild(ceiling);
        for (int i = 0; i < bumps; ++i) {
            // Rising just under the ceiling.
            placeCowboy(100, 700 - l->cowboyBox().size.height - 1, CowboyOnHorseSpriteStateJumping, {0, 1500});
            step();
        }
        // The game is ended before the restart so that its bumps are stored, and the layer is then
        // set up afresh for the next round.
        scene_->endGame();
        scene_->restart();
        frame();
    }
    EXPECT_NEAR(GameInfoManager::sharedManager()->achievementPercentCompleted(*level, *brainDamage), 3, 1e-9);
}

} // namespace

namespace {

TEST_F(RunnerSceneTest, TheHoldLiftsOnlyAJumpingRiderAndARestartDropsAPendingJump)
{
    ASSERT_NE(enter(), nullptr);
    stillGround();
    scene_->tapStarted();
    frames(3);
    ASSERT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateJumping);
    // A tunnel mouth met while the finger is down keeps its push.
    cowboy()->setState(CowboyOnHorseSpriteStateHeadSmacking);
    cowboy()->setVelocity({500, 0});
    frame();
    // Were the hold applied in this state, the frame would set the upward speed of a jump and lose
    // the sideways push.
    EXPECT_FLOAT_EQ(cowboy()->getVelocity().x, 500);
    EXPECT_FLOAT_EQ(cowboy()->getVelocity().y, 0);

    // Play again while the jump is still being prepared: no jump follows.
    placeCowboy(100, 300, CowboyOnHorseSpriteStateRunning);
    scene_->tapStarted();
    ASSERT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStatePreparing);
    scene_->restart();
    // Five frames are more than the three a tap needs to become a jump, so one left pending would
    // have shown by now.
    frames(5);
    EXPECT_NE(cowboy()->getState(), CowboyOnHorseSpriteStateJumping);
    EXPECT_NE(cowboy()->getVelocity().y, kJumpVelocity.y);
}

TEST_F(RunnerSceneTest, TapsNeverReachTheCourseUnderThePauseMenu)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = layer();
    ASSERT_TRUE(isOnGround(cowboy()->getState()));
    scene_->pause();
    frame();
    ASSERT_NE(scene_->getPauseLayer(), nullptr);
    EXPECT_FALSE(l->isTouchEnabled());
    // The tutorial opened from the menu hands back to the menu, not to the
    // course.
    scene_->tutorialLayerDidFinish(nullptr);
    // Closing the tutorial must not turn the course's touches on while the pause menu is still
    // open.
    EXPECT_FALSE(l->isTouchEnabled());
    // A tap in the middle of the screen would make a running rider prepare and then jump if it got
    // through.
    tapWorld({kWidth / 2, kHeight / 2});
    EXPECT_TRUE(isOnGround(cowboy()->getState()));
}

TEST_F(RunnerSceneTest, ACrashSilencesTheWindAndTheMusic)
{
    ASSERT_NE(enter(), nullptr);
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    ASSERT_EQ(audio->getAmbience(), HobbyHorseLevelScene::kAmbience);
    // No input: the rider runs into the first cactus on the ground.
    for (int i = 0; i < 120 && isOnGround(cowboy()->getState()); ++i)
        frame();
    // Tells a crash from a loop that merely ran out of its 120 frames with him still running.
    ASSERT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateDying);
    EXPECT_EQ(audio->getAmbience(), "");
    EXPECT_EQ(audio->getBackgroundMusic(), "");
}

} // namespace

namespace {

// Pairs an achievement with the scene callback that counts towards it. The getter is a pointer to
// member, so one test body can serve all the rows.
struct CountedCase {
    const char* name;
    Achievement* (HobbyHorseLevel::*achievement)() const;
    void (*event)(HobbyHorseLevelScene*, CowboyOnHorseSprite*);
    int required;
};

class RunnerCountedTest : public RunnerSceneTest, public ::testing::WithParamInterface<CountedCase> {};

TEST_P(RunnerCountedTest, ACountInOneGameRecordsItsAchievement)
{
    ASSERT_NE(enter(), nullptr);
    stillGround();
    // The outer brackets are needed, as a call binds tighter than ->* does.
    Achievement* achievement = (hobbyLevel()->*GetParam().achievement)();
    for (int i = 1; i <= GetParam().required; ++i) {
        EXPECT_EQ(progress(achievement), 0) << i;
        // The callback is made directly, without physics, so each pass counts exactly one event.
        // Progress must stay at 0 until the last of them.
        GetParam().event(scene_.get(), cowboy());
    }
    EXPECT_EQ(progress(achievement), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Achievements, RunnerCountedTest,
    ::testing::Values(
        CountedCase{"Pyrotechnic", &HobbyHorseLevel::pyrotechnicAchievement,
                    [](HobbyHorseLevelScene* s, CowboyOnHorseSprite* c) { s->cowboyJumpedOffDynamite(c, false); }, 10},
        CountedCase{"Pyrophobia", &HobbyHorseLevel::pyrophobiaAchievement,
                    [](HobbyHorseLevelScene* s, CowboyOnHorseSprite* c) { s->cowboyJumpedOverDynamite(c); }, 5},
        CountedCase{"BarrelBonanza", &HobbyHorseLevel::barrelBonanzaAchievement,
                    [](HobbyHorseLevelScene* s, CowboyOnHorseSprite* c) { s->cowboyJumpedOffBarrelBoost(c); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerSceneTest, ACanyonLeapHoldsTheNextTrackUntilTheLanding)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillGround();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    // Coming down onto the barrels at a canyon's edge.
    SurfaceNode* edge = addLedge(-200, 300, 1600, obstaclesOf(ObstacleNodeTypeBarrels), ObstaclePositionRight);
    const engine::Rect barrels = l->toWorldSpace(edge->getObstacles()->objectAt(0)->colliderBox());
    placeCowboy(barrels.midX(), barrels.maxY() + 2, CowboyOnHorseSpriteStateFalling, {0, -600});
    step();
    ASSERT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateDynamiteJumping);
    // Barrels at the ledge's right end make the launch a canyon leap, which changes the track at
    // once but holds it. The name is therefore already the new one while isMusicHeld() is true.
    EXPECT_EQ(scene_->getCanyonLeaps(), 1);
    EXPECT_EQ(audio->getBackgroundMusic(), "Music/Hoofwhirl/TWK-HH-Hillbilly_music-B");
    EXPECT_TRUE(scene_->isMusicHeld());
    // The landing lets the new track play.
    placeCowboy(100, 302, CowboyOnHorseSpriteStateDynamiteJumping, {0, -600});
    step();
    EXPECT_FALSE(scene_->isMusicHeld());
    EXPECT_EQ(audio->getBackgroundMusic(), "Music/Hoofwhirl/TWK-HH-Hillbilly_music-B");
}

} // namespace
