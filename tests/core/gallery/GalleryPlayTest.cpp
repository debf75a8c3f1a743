/*
 * Plays the shooting gallery with waves chosen by the test and checks scoring, the multiplier,
 * achievements, cell use, the end of a game, the sharing picture and the loading of sheets. A test
 * usually builds a wave with waveOf() and hands it to play(), which starts it with a reload.
 * shootOne() then waits for a living target, finds its cell and taps the centre. The helpers all
 * work on the scene in scene_, so a gallery has to be entered before they are used.
 */
#include "support/ShootingTestSupport.h"

#include "gallery/ShootingGalleryLevelLayer.h"
#include "gallery/ShootingGallerySpawn.h"
#include "gallery/ShootingGalleryTarget.h"
#include "gallery/ShootingGalleryWave.h"
#include "gallery/SpawnInfo.h"
#include "level/GameOverLayer.h"
#include "model/Achievement.h"
#include "model/GameScore.h"
#include "platform/Analytics.h"
#include "shooting/GunChamberLayer.h"
#include "shooting/ShootingLevelBonusIndicator.h"

#include "engine/base/Array.h"
#include "engine/base/Set.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A scripted game: the test chooses the wave, waits for targets and shoots
// them by the centres of their cells.
class GalleryPlayTest : public ShootingTest {
public:
    // Leaving out stay gives a target that does not go away by itself, so a test can take its time
    // to shoot it.
    struct Spawn {
        const char* kind;
        float stay = SpawnInfo::kUnlimitedStay;
    };

    // A wave of the level's own targets, 0.05 s apart.
    ShootingGalleryWave* waveOf(const std::vector<Spawn>& spawns) const
    {
        auto* list = engine::Array<ShootingGallerySpawn>::create();
        for (const Spawn& spawn : spawns) {
            // Each spawn gets a target of its own, even when kinds repeat, so one can be shot
            // while its twins stay alive.
            ShootingGalleryTarget* target =
                ShootingGalleryTarget::create(galleryLevel()->getTargetDefinitions()->objectForKey(spawn.kind));
            list->addObject(ShootingGallerySpawn::create(target, 0.05f, spawn.stay));
        }
        return ShootingGalleryWave::create(list);
    }
    ShootingGalleryWave* waveOf(const char* kind, int count, float stay = SpawnInfo::kUnlimitedStay) const
    {
        // count must not be negative: the cast would turn it into a huge size.
        return waveOf(std::vector<Spawn>(static_cast<std::size_t>(count), Spawn{kind, stay}));
    }

    // Enters the gallery, puts the wave in place and reloads: the wave starts.
    ShootingGalleryLevelScene* play(ShootingGalleryWave* wave)
    {
        // Frames drain the autorelease pool that holds the new wave.
        engine::RefPtr<ShootingGalleryWave> held(wave);
        ShootingGalleryLevelScene* scene = enterGallery();
        if (!scene)
            return nullptr;
        // Has to come before the reload, which starts the wave the scene holds at that moment.
        scene->setShootingGalleryWave(wave);
        swipeReload();
        return scene;
    }

    ShootingGalleryLevelLayer* layer() const { return scene_->galleryLayer(); }
    GunChamberLayer* chamber() const { return layer()->getGunChamber(); }

    // The living targets of a kind on the grid, waiting up to seconds for one.
    std::vector<ShootingGalleryTarget*> living(const char* kind, float seconds = 2) const
    {
        std::vector<ShootingGalleryTarget*> found;
        // Looks before it runs a frame, so targets already on the grid are returned without any
        // time passing. The result holds every match of the first frame that has one, and is empty
        // when the time runs out.
        for (float t = 0; t <= seconds; t += kStep) {
            for (ShootingGalleryTarget* target : scene_->getActiveTargets()) {
                if (target->getAlive() && target->isKind(kind))
                    found.push_back(target);
            }
            if (!found.empty())
                return found;
            frame();
        }
        return found;
    }

    engine::Point cellCentre(ShootingGalleryTarget* target) const
    {
        // A target without a cell gives (-1, -1) instead of a null dereference.
        AnimatedSprite* cell = layer()->spriteForTarget(target);
        return cell ? cell->getParent()->convertToWorldSpace(cell->getPosition()) : engine::Point(-1, -1);
    }

    // Shoots one living target of the kind, reloading first when empty.
    bool shootOne(const char* kind)
    {
        // False means either that no such target came within two seconds or that the tap left it
        // alive. The reload in here is a real one: with six bullets, a seventh shot first settles
        // the multiplier for the six before it.
        std::vector<ShootingGalleryTarget*> targets = living(kind);
        if (targets.empty())
            return false;
        if (!chamber()->hasBulletInChamber()) {
            swipeReload();
            runFor(0.5f);
        }
        tapWorld(cellCentre(targets.front()));
        return !targets.front()->getAlive();
    }

    static void miss() { tapWorld({10, 700}); }

    bool recorded(Achievement* achievement) const
    {
        // Partial progress counts as not recorded, just like a missing entry: only exactly 100 is
        // true.
        const AchievementProgress& progress = scene_->getAchievementProgress();
        auto found = progress.find(achievement);
        return found != progress.end() && found->second == 100;
    }

    int count(const std::string& effect) const
    {
        const std::vector<std::string> played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), effect));
    }
};

TEST_F(GalleryPlayTest, ACowboyHitScoresItsPointTimesTheMultiplier)
{
    ShootingGalleryLevelScene* scene = play(waveOf("cowboy", 3));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMultiplier(), 1);
    ASSERT_TRUE(shootOne("cowboy"));
    EXPECT_EQ(scene->getScore(), 1);
    EXPECT_EQ(scene->getHitsThisChamber(), 1);
    EXPECT_EQ(layer()->getBonusBar()->getLevel(), 1u);
    EXPECT_EQ(scene->getCowboysShot(), 1);
    EXPECT_EQ(eventsLogged(kAnalyticsCowboyDiedEvent), 1);
    // The first hit gave 1 x 1; the second, at multiplier 4, gives 1 x 4, and the total is 5.
    scene->updateMultiplier(4);
    ASSERT_TRUE(shootOne("cowboy"));
    EXPECT_EQ(scene->getScore(), 5);
    EXPECT_EQ(layer()->getScoreLabel()->getString(), "5");
}

TEST_F(GalleryPlayTest, OnlyAFullChamberOfHitsRaisesTheMultiplier)
{
    struct Case {
        const char* name;
        // The test body is a member of a class derived from this fixture, and C++ lets it reach
        // helpers through a plain GalleryPlayTest reference only because they are public.
        std::function<void(GalleryPlayTest&)> afterFiveHits;
        std::int32_t multiplier;
    };
    const Case cases[] = {
        {"six hits", [](GalleryPlayTest& t) { t.shootOne("cowboy"); }, 2},
        {"five hits and a miss", [](GalleryPlayTest&) { miss(); }, 1},
        {"six hits and a dry tap",
         [](GalleryPlayTest& t) {
             // The sixth hit empties the chamber, so the next tap fires nothing, yet it still
             // costs the raise.
             t.shootOne("cowboy");
             miss();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Eight cowboys leave at least two standing after six hits, so the wave is not over when
        // the reload comes. The multiplier is read after that reload, because it is the reload
        // that settles the chamber.
        ShootingGalleryLevelScene* scene = play(waveOf("cowboy", 8));
        ASSERT_NE(scene, nullptr);
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(shootOne("cowboy"));
        c.afterFiveHits(*this);
        swipeReload();
        EXPECT_EQ(scene->getMultiplier(), c.multiplier);
        EXPECT_EQ(scene->getHitsThisChamber(), 0);
        engine::Director::getInstance()->popScene();
        frames(2);
    }
}

TEST_F(GalleryPlayTest, APerfectChamberAtFivePaysTheBonusButStaysAtFive)
{
    ShootingGalleryLevelScene* scene = play(waveOf("cowboy", 6));
    ASSERT_NE(scene, nullptr);
    scene->updateMultiplier(5);
    EXPECT_EQ(layer()->getMultiplierLabel()->getColor(), (engine::Color3B{218, 203, 0}));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(shootOne("cowboy"));
    // Six hits at 1 x 5 each.
    EXPECT_EQ(scene->getScore(), 30);
    EXPECT_EQ(layer()->getBonusBar()->getLevel(), 6u);
    // Taken before the reload, so that the one node the bonus adds beside the chamber shows as a
    // difference of 1.
    const std::size_t holderChildren = chamber()->getParent()->getChildrenCount();
    swipeReload();
    EXPECT_EQ(scene->getMultiplier(), 5);
    EXPECT_EQ(count(ShootingGalleryLevelScene::kBonusReloadSound), 1);
    EXPECT_EQ(chamber()->getParent()->getChildrenCount(), holderChildren + 1);
    EXPECT_FALSE(scene->isBonusLost());
}

TEST_F(GalleryPlayTest, ATapOnACowboyOutsideHisCentralHalfIsAMiss)
{
    ShootingGalleryLevelScene* scene = play(waveOf("cowboy", 1));
    ASSERT_NE(scene, nullptr);
    std::vector<ShootingGalleryTarget*> cowboys = living("cowboy");
    ASSERT_EQ(cowboys.size(), 1u);
    runFor(0.3f);
    const engine::Point centre = cellCentre(cowboys[0]);
    // The central half reaches 0.25 of the side from the centre, and the cell itself 0.5. An
    // offset of 0.375 is therefore inside the cell but outside the part that counts, and it leaves
    // a bullet hole; 0.2 is a hit.
    tapWorld(centre + engine::Point(kTargetSide * 0.375f, 0));
    EXPECT_TRUE(cowboys[0]->getAlive());
    EXPECT_EQ(layer()->getBulletHoles().size(), 1u);
    EXPECT_TRUE(scene->isBonusLost());
    tapWorld(centre + engine::Point(kTargetSide * 0.2f, 0));
    EXPECT_FALSE(cowboys[0]->getAlive());
}

TEST_F(GalleryPlayTest, ShootingADamselCostsTenPointsAndTheMultiplier)
{
    ShootingGalleryLevelScene* scene = play(waveOf("damsel", 1));
    ASSERT_NE(scene, nullptr);
    scene->updateScore(50);
    scene->updateMultiplier(3);
    ASSERT_TRUE(shootOne("damsel"));
    // 50 - 10: the cost is not multiplied by the 3 that was in force.
    EXPECT_EQ(scene->getScore(), 40);
    EXPECT_EQ(scene->getMultiplier(), 1);
    EXPECT_EQ(scene->getHitsThisChamber(), 0);
    const std::vector<std::string> played = effectsPlayed();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const std::string& name) {
        return name.find("Baby hit") != std::string::npos || name.find("Woman Scream") != std::string::npos;
    }));
    // She leaves, and 1.5 s after the wave is over the next one comes.
    runFor(1);
    EXPECT_TRUE(scene->getActiveTargets().empty());
    // Still the first wave after 1 s and the second after 2 s, which brackets the pause.
    EXPECT_EQ(scene->getWaveIndex(), 1u);
    runFor(1);
    EXPECT_EQ(scene->getWaveIndex(), 2u);
}

TEST_F(GalleryPlayTest, BelowMinusTwoHundredTheOutlawAchievementIsRecorded)
{
    // Only 16 cells exist, so the last five damsels wait for places freed by the shots. One more
    // than the 20 needed keeps the wave from ending during the count.
    ShootingGalleryLevelScene* scene = play(waveOf("damsel", 21));
    ASSERT_NE(scene, nullptr);
    Achievement* outlaw = galleryLevel()->outlawAchievement();
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(shootOne("damsel")) << i;
    EXPECT_EQ(scene->getScore(), -190);
    EXPECT_FALSE(recorded(outlaw));
    ASSERT_TRUE(shootOne("damsel"));
    // Twenty damsels at -10 each; -200 itself is already enough.
    EXPECT_EQ(scene->getScore(), -200);
    EXPECT_TRUE(recorded(outlaw));
}

TEST_F(GalleryPlayTest, WithAllSixteenCellsBusyTheNextSpawnTakesTheFirstFreedCell)
{
    ShootingGalleryLevelScene* scene = play(waveOf("cowboy", 17));
    ASSERT_NE(scene, nullptr);
    // Seventeen spawns 0.05 s apart take under a second, so by now all have come due: 16 stand in
    // cells and one is queued.
    runFor(2);
    EXPECT_EQ(scene->getActiveTargets().size(), 16u);
    EXPECT_EQ(layer()->getQueuedSpawnCount(), 1u);
    EXPECT_TRUE(layer()->getFreeCells()->empty());
    ShootingGalleryTarget* first = living("cowboy").front();
    // Looked up before the shot, while the target still holds its cell, to be compared with the
    // cell of the seventeenth.
    AnimatedSprite* cell = layer()->spriteForTarget(first);
    tapWorld(cellCentre(first));
    runFor(1);
    EXPECT_EQ(layer()->getQueuedSpawnCount(), 0u);
    EXPECT_EQ(scene->getActiveTargets().size(), 16u);
    ShootingGalleryTarget* last = scene->getShootingGalleryWave()->getSpawns()->lastObject()->getTarget();
    EXPECT_EQ(layer()->spriteForTarget(last), cell);
}

TEST_F(GalleryPlayTest, BottlesCountTowardsTheSmasherAndAgainstTeetotal)
{
    ShootingGalleryLevelScene* scene = play(waveOf("bottle", 21));
    ASSERT_NE(scene, nullptr);
    ShootingGalleryLevel* level = galleryLevel();
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(shootOne("bottle")) << i;
    EXPECT_FALSE(recorded(level->bottleSmasherAchievement()));
    ASSERT_TRUE(shootOne("bottle"));
    EXPECT_EQ(scene->getBottlesSmashed(), 20);
    EXPECT_TRUE(recorded(level->bottleSmasherAchievement()));
    EXPECT_EQ(count(ShootingGalleryLevelScene::kBottleSmashSound), 20);
    // This score would earn teetotal in a game without broken bottles, as the next test shows.
    scene->updateScore(1000);
    EXPECT_FALSE(recorded(level->teetotalAchievement()));
}

TEST_F(GalleryPlayTest, ScoreAchievementsNeedTheirConditionsKept)
{
    struct Case {
        const char* name;
        std::function<Achievement*(ShootingGalleryLevel&)> achievement;
        std::function<void(GalleryPlayTest&, ShootingGalleryLevelScene&)> spoil;
        long score;
    };
    const Case cases[] = {
        {"perfect thousand", [](ShootingGalleryLevel& l) { return l.perfectThousandAchievement(); },
         [](GalleryPlayTest&, ShootingGalleryLevelScene&) { miss(); }, 1000},
        {"true grit", [](ShootingGalleryLevel& l) { return l.trueGritAchievement(); },
         [](GalleryPlayTest&, ShootingGalleryLevelScene& s) { s.updateMultiplier(2); }, 500},
        {"teetotal", [](ShootingGalleryLevel& l) { return l.teetotalAchievement(); },
         [](GalleryPlayTest& t, ShootingGalleryLevelScene& s) {
             s.setShootingGalleryWave(t.waveOf("bottle", 1));
             t.shootOne("bottle");
         },
         1000},
    };
    for (const Case& c : cases) {
        // Each case runs twice. updateScore() sets the total, so one point short must record
        // nothing and the exact score must record the achievement, unless spoil broke its
        // condition first.
        for (bool spoiled : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (spoiled ? " spoiled" : ""));
            ShootingGalleryLevelScene* scene = play(waveOf("cowboy", 1));
            ASSERT_NE(scene, nullptr);
            Achievement* achievement = c.achievement(*galleryLevel());
            if (spoiled)
                c.spoil(*this, *scene);
            scene->updateScore(c.score - 1);
            EXPECT_FALSE(recorded(achievement));
            scene->updateScore(c.score);
            EXPECT_EQ(recorded(achievement), !spoiled);
            engine::Director::getInstance()->popScene();
            frames(2);
        }
    }
}

TEST_F(GalleryPlayTest, TenCleanWavesEarnQuickDrawAndAnEscapedBottleBreaksTheStreak)
{
    ShootingGalleryLevelScene* scene = play(waveOf("bottle", 1, 0.3f));
    ASSERT_NE(scene, nullptr);
    // The bottle leaves unshot: the wave after it starts a new streak.
    runFor(2.5f);
    EXPECT_EQ(scene->getWaveIndex(), 2u);
    EXPECT_EQ(scene->getCleanWavesInARow(), 0);
    Achievement* quickDraw = galleryLevel()->quickDrawAchievement();
    // Ten finished waves (2 to 11) without an escaped bottle.
    for (unsigned wave = 3; wave <= 12; ++wave) {
        // Moving to wave n finishes wave n - 1. The streak starts with wave 2, so moving to 11
        // makes nine clean waves and moving to 12 the tenth. No frames run in the loop, so no
        // bottle can escape in between.
        scene->setWaveIndex(wave);
        EXPECT_EQ(recorded(quickDraw), wave == 12) << wave;
    }
    EXPECT_TRUE(scene->isQuickDrawEarned());
}

TEST_F(GalleryPlayTest, AnOutlawWhoseTimeRunsOutEndsTheGame)
{
    ShootingGalleryLevelScene* scene = play(waveOf({{"cowboy"}, {"damsel"}, {"cowboy", 1.0f}}));
    ASSERT_NE(scene, nullptr);
    ShootingGalleryTarget* first = scene->getShootingGalleryWave()->getSpawns()->objectAt(0)->getTarget();
    // living() returns on the frame the first cowboy appears. The other one comes two spawns
    // later, so exactly one is there and the tap goes to the one without a time limit.
    ASSERT_EQ(living("cowboy").size(), 1u);
    tapWorld(cellCentre(first));
    ASSERT_FALSE(first->getAlive());
    scene->updateScore(1234);
    runFor(1.5f);
    // He has shot: the game is over before the menu shows.
    EXPECT_TRUE(scene->getIsGameOver());
    EXPECT_FALSE(scene->canShoot());
    EXPECT_EQ(count(ShootingGalleryLevelScene::kPlayerShotSound), 1);
    EXPECT_TRUE(scene->getActiveTargets().empty());
    runFor(0.5f);
    GameOverLayer* menu = scene->getGameOverLayer();
    ASSERT_NE(menu, nullptr);
    // Only one cowboy was shot by the player; the event is nevertheless logged a second time by
    // the end of the game.
    EXPECT_EQ(eventsLogged(kAnalyticsCowboyDiedEvent), 2);

    const auto& scores = GameInfoManager::sharedManager()->scoresForLevel(*galleryLevel());
    // front() on an empty list is undefined, so the test must stop here if no score was saved.
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.front()->getScore(), 1234);
    EXPECT_EQ(layer()->getHighScoreLabel()->getString(), "Best 1,234");
    EXPECT_EQ(eventsLogged("Played shooting_gallery", "endTimedEventWithParametersJNI"), 1);
    // Two score achievements, and perfect thousand, true grit and teetotal
    // from play.
    ASSERT_NE(menu->getAchievementsEarned(), nullptr);
    EXPECT_EQ(menu->getAchievementsEarned()->count(), 5u);

    scene->gameOverPlayAgainButtonTapped(menu);
    frame();
    EXPECT_EQ(scene->getGameOverLayer(), nullptr);
    EXPECT_TRUE(scene->isWaitingForFirstReload());
    EXPECT_EQ(scene->getScore(), 0);
    EXPECT_EQ(scene->getWaveIndex(), 1u);
    // One start event for each of the two games, although the second still waits for its first
    // reload.
    EXPECT_EQ(eventsLogged("Played shooting_gallery"), 2);
    for (AnimatedSprite* cell : *layer()->getCells())
        EXPECT_EQ(cell->getOpacity(), 255);
    swipeReload();
    EXPECT_TRUE(scene->isGameRunning());
    EXPECT_FALSE(living("cowboy").empty());
}

} // namespace

namespace {

TEST_F(GalleryPlayTest, TheSharingPicturePosesFixedTargets)
{
    // Cell 11 is posed in this death, so its sheet has to exist before the picture is set up.
    writeSheet("Deaths/Death_21", 30, 16);
    ShootingGalleryLevelScene* scene = enterGallery();
    ASSERT_NE(scene, nullptr);
    scene->setupScreenshot();
    frame();
    EXPECT_EQ(layer()->getHighScoreLabel()->getString(), "Best 6,274");
    EXPECT_EQ(layer()->getScoreLabel()->getString(), "117");
    EXPECT_EQ(layer()->getMultiplierLabel()->getString(), "5X");
    EXPECT_TRUE(chamber()->hasBulletInChamber());
    EXPECT_EQ(chamber()->getDelegate(), nullptr);
    for (int cell : {1, 3, 5, 8, 10, 15})
        EXPECT_NE(layer()->getCell(cell)->getCurrentAnimationName(), "") << cell;
    EXPECT_EQ(layer()->getCell(11)->getCurrentAnimationName(), "Deaths/Death_21");
    // Six cells in the list above and cell 11 are taken, which leaves 9 of 16 free.
    EXPECT_EQ(layer()->getFreeCells()->count(), 16u - 7u);
    EXPECT_EQ(layer()->getReloadAlert(), nullptr);
    // The bottle freezes after one frame, the first cowboy after six.
    runFor(0.3f);
    EXPECT_EQ(layer()->getCell(15)->getPlaybackSpeed(), 0);
    EXPECT_EQ(layer()->getCell(1)->getPlaybackSpeed(), 0);
    EXPECT_EQ(layer()->getCell(8)->getPlaybackSpeed(), 1);
}

} // namespace

namespace {

TEST_F(GalleryPlayTest, TheGallerysSheetsLoadOneAFrameAfterItEntersNotWhileItIsBuilt)
{
    writeSheet("Deaths/Death_07", 3, kTargetSide);
    const std::vector<std::string> sheets = {"CB_PlayerEnter", "Deaths/Death_07", "ChamberPowerUp"};
    auto loaded = [&sheets] {
        int count = 0;
        for (const std::string& name : sheets) {
            const AnimationSheet* sheet = AnimatedSprite::cachedAnimation(name);
            // An entry in the cache without a texture does not count as loaded.
            count += sheet && sheet->texture ? 1 : 0;
        }
        return count;
    };
    // Builds and pushes the scene by hand instead of calling enterGallery(), so that the sheets
    // can be counted between building and entering, and then after each frame.
    scene_ = static_cast<ShootingGalleryLevelScene*>(galleryLevel()->scene());
    ASSERT_NE(scene_, nullptr);
    EXPECT_EQ(loaded(), 0);
    scene_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::Director::getInstance()->pushScene(scene_);
    int before = 0;
    for (int i = 0; i < 30; ++i) {
        frame();
        // Allows at most one new sheet a frame. Frames that load none of the three are fine, as
        // long as all three are there after thirty.
        EXPECT_LE(loaded() - before, 1) << "frame " << i;
        before = loaded();
    }
    EXPECT_EQ(loaded(), 3);
}

} // namespace
