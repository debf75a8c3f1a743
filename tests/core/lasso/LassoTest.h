/*
 * Lays out scratch pictures, sprite sheets, sounds and host answers for a lasso game, then lets
 * tests drive it with placed animals, landed loops or simulated touches. enterLasso() keeps the
 * pushed scene in scene_, and the helpers that place things or read results reach the game through
 * it, so one of the enter methods has to run first. The touch helpers are static and speak to the
 * dispatcher in world points instead. TearDown() undoes the shared state by name: sheets written
 * through writeSheet() are remembered and unloaded again.
 */
#pragma once

#include "lasso/LassoCowboySprite.h"
#include "lasso/LassoLevelLayer.h"
#include "lasso/LassoLevelScene.h"
#include "lasso/LassoLoopSprite.h"
#include "lasso/LassoNode.h"
#include "lasso/LassoSprite.h"
#include "model/GameInfoManager.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsManager.h"
#include "model/GameSettingsType.h"
#include "model/LassoLevel.h"
#include "platform/JavaHost.h"

#include "support/PlayTest.h"
#include "support/ShootingTestSupport.h"

#include "engine/host/HostBridge.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

// The lasso game on a 1024 × 768 landscape frame of as many design points
// (half the reference width, so run times are halved) with a screen
// density that makes one point of drag aim one point: animals are 120-point
// squares, loops 200-point ones thrown at three quarters; caught and pop
// animations last 3 frames (0.12 s). Left-handed by default, so the
// playfield is not mirrored.
class LassoTest : public PlayTest {
protected:
    // Used for both the frame and the design size, which keeps the scale at 1; the height also
    // turns touch points upside down in touch().
    static constexpr float kLandscapeWidth = 1024;
    static constexpr float kLandscapeHeight = 768;
    static constexpr int kAnimalSide = 120;
    static constexpr int kLoopSide = 200;
    // Names without their file ending. SetUp() appends ".ogg" rather than replacing anything, so
    // "Mooo001.L" becomes "Mooo001.L.ogg".
    static constexpr const char* kSounds[] = {
        "Steerstorm/Moo/Mooo001.L", "Steerstorm/Moo/Mooo002.L", "Steerstorm/Moo/Mooo003.L",
        "Steerstorm/Moo/Mooo004.L", "Steerstorm/Moo/Mooo005", "Steerstorm/Moo/Mooo006", "Steerstorm/Moo/Mooo007",
        "Steerstorm/Rope/Pop_1", "Steerstorm/Rope/Pop_2", "Steerstorm/Rope/Pop_3", "Steerstorm/Rope/Rope Hit A",
        "Steerstorm/Rope/Rope Hit A (Light)", "Steerstorm/Rope/Rope Throw B (Light)",
        "Steerstorm/Rope/Rope Throw B (Light) Pitch Up", "Steerstorm/Rope/Rope Throw B (Heavy) Pitch Up",
        "Steerstorm/Rope/Rope Throw A (Powerful) Pitch Down", "Steerstorm/Rope/Rope Throw A (Powerful) Alt",
        "Steerstorm/Rope/Rope Throw A (Powerful)"};

    void SetUp() override
    {
        // Has to come first, because the files below are written under root_.
        makeRoot("lasso");
        writeImage("UI/BUTTONS/starNotification.png", 60, 60);
        writeImage(LassoNode::kSmallCrosshairImage, 20, 20);
        writeImage(LassoNode::kBigCrosshairImage, 40, 40);
        // Three frames of 120 points each make a strip of 360 × 120.
        for (const char* sheet : {"Steerstorm/Cow01", "Steerstorm/Cow02", "Steerstorm/Cow03", "Steerstorm/Bull_charge",
                                  "Steerstorm/Bull_trot", "Steerstorm/Bull_stop", "Steerstorm/Cow1_caught",
                                  "Steerstorm/Cow2_caught", "Steerstorm/Cow3_caught", "Steerstorm/Cow_pop"})
            writeSheet(sheet, 3, kAnimalSide);
        for (const char* sheet : {"Steerstorm/Lasoo_projectile", "Steerstorm/LassoProjectile_big",
                                  "Steerstorm/LassoFlop", "Steerstorm/LassoFlop_Big"})
            writeSheet(sheet, 3, kLoopSide);
        for (const char* sheet : {"Steerstorm/LassoPlayerStart", "Steerstorm/LassoPlayerLoop",
                                  "Steerstorm/LassoPlayerThrow"})
            writeSheet(sheet, 3, 100);
        // The body is a single letter: the files only have to exist under the right names, they
        // hold no real sound.
        for (const char* sound : kSounds)
            scratch_assets::writeFile(root_, std::string(sound) + ".ogg", "s");
        // A fixed seed, set again for each test, makes the drand48() family give the same numbers
        // whatever tests ran before.
        srand48(20261230);
        installServices();
        // Stands in for the Java side's number formatting with plain digits and no grouping, so
        // 1500 comes back as "1500" in any locale. The J in the signature is a Java long, hence
        // the 64-bit variant alternative; another type would make std::get throw.
        engine::HostBridge::getInstance()->registerMethod(
            JavaHost::kClassPath, "formattedNumberJNI", "(J)Ljava/lang/String;",
            [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                return std::to_string(std::get<std::int64_t>(args.at(0)));
            });
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(kLandscapeWidth, kLandscapeHeight);
        director->setDesignResolutionSize(kLandscapeWidth, kLandscapeHeight);
        // Frame scale 1: a density of 1450 dots per inch aims 1 point per point.
        director->setScreenDPI(1450);
        // Marks the tutorial as seen. Otherwise a first visit would open it and hold back the
        // start of the game that enterLasso() counts on.
        engine::KeyValueStore::shared()->setBool("Tutorial_steerstorm", true);
        setLeftHanded(true);
        runBelowScene();
    }

    void TearDown() override
    {
        // The fixture gives up its own hold on the scene before the sheets are unloaded and the
        // base class takes down the rest.
        scene_ = nullptr;
        // Goes by the recorded names, so a sheet that a single test wrote for itself is unloaded
        // as well.
        for (const std::string& sheet : sheets_)
            AnimatedSprite::unloadAnimation(sheet);
        PlayTest::TearDown();
    }

    // Writes a one-row sheet as a texture and a plist under the same name. Both are built from the
    // same frames and side, which have to agree for the frames to lie inside the texture.
    void writeSheet(const std::string& name, int frames, int side)
    {
        sheets_.push_back(name);
        scratch_assets::writeFile(root_, "animations/" + name + ".pvr.ccz",
                                  shooting_test::sheetTexture(static_cast<std::uint32_t>(frames * side),
                                                              static_cast<std::uint32_t>(side)));
        const std::string plist = shooting_test::sheetPlist(frames, side);
        scratch_assets::writeFile(root_, "animations/" + name + ".plist", plist);
    }

    // Changes the shared settings rather than a scene, so it needs no entered game.
    static void setLeftHanded(bool on)
    {
        GameSettingsManager::sharedManager()->getSettings(GameSettingsTypeLeftHanded)->setEnabled(on);
    }

    // Finds the level by its type, so the order of the store's list does not matter.
    static LassoLevel* lassoLevel()
    {
        for (Level* level : *GameInfoManager::sharedManager()->getLevels()) {
            if (auto* lasso = dynamic_cast<LassoLevel*>(level))
                return lasso;
        }
        return nullptr;
    }

    // Pushes a new lasso scene; its entry starts a game.
    LassoLevelScene* enterLasso()
    {
        scene_ = static_cast<LassoLevelScene*>(lassoLevel()->scene());
        // EXPECT rather than ASSERT, since a fatal assertion returns void and cannot be used in a
        // function that returns a value; the check below does the leaving.
        EXPECT_NE(scene_, nullptr);
        if (!scene_)
            return nullptr;
        scene_->setContentSize(engine::Director::getInstance()->getWinSize());
        engine::Director::getInstance()->pushScene(scene_);
        // Gives the pushed scene time to come on stage and start its game before the test gets
        // hold of it.
        frames(2);
        return scene_.get();
    }

    // Enters the game and clears the field: no spawn pending, no animal.
    LassoLevelScene* enterQuietField()
    {
        LassoLevelScene* scene = enterLasso();
        if (!scene)
            return nullptr;
        // The tag belongs to the scene class, but the action runs on the layer. The restart is the
        // layer's own as well, not the scene's.
        layer()->stopActionByTag(LassoLevelScene::kPendingSpawnActionTag);
        layer()->restart();
        return scene;
    }

    LassoLevelLayer* layer() const { return scene_->lassoLayer(); }

    // An animal of the type standing still at a playfield point.
    LassoSprite* animalAt(LassoAnimal type, engine::Point at)
    {
        LassoSprite* animal = layer()->spawnAnimal(type);
        EXPECT_NE(animal, nullptr);
        // The qualified name calls Node's version directly, past any override, and ends the
        // actions that spawning started, so the animal stays where it is put.
        animal->engine::Node::stopAllActions();
        animal->setPosition(at);
        return animal;
    }

    // A loop landing at a playfield point now.
    void landLoopAt(engine::Point at)
    {
        // Skips the throw and its flight: the loop is placed by hand and the layer is told at once
        // that it landed.
        LassoLoopSprite* loop = LassoLoopSprite::create(false);
        ASSERT_NE(loop, nullptr);
        loop->playAnimation(LassoLevelLayer::kLoopAnimation, true, false, kAnimationDefaultFPS);
        // Three quarters of 200 points gives a loop 150 points wide; the minus sign mirrors it
        // without changing its size.
        loop->setScaleX(-0.75f);
        loop->setScaleY(0.75f);
        loop->setPosition(at);
        // The loop becomes a child of the playfield before landing, so that its position is read
        // in the same coordinates as that of animalAt().
        layer()->getPlayfield()->addChild(loop);
        layer()->lassoDidLand(loop);
    }

    // Touches in world points, one frame each.
    static void touch(void (engine::TouchDispatcher::*phase)(std::span<const int>, std::span<const float>,
                                                            std::span<const float>),
                      int id, engine::Point world)
    {
        int ids[] = {id};
        float xs[] = {world.x};
        // Touches arrive with y counted from the top of the frame while world points count from
        // the bottom: a world y of 700 is sent as 68.
        float ys[] = {kLandscapeHeight - world.y};
        (touches()->*phase)(std::span<const int>(ids), std::span<const float>(xs), std::span<const float>(ys));
        frame();
    }
    // A different id stands for another finger, so touches can overlap.
    static void press(engine::Point at, int id = 1) { touch(&engine::TouchDispatcher::handleTouchesBegin, id, at); }
    static void move(engine::Point at, int id = 1) { touch(&engine::TouchDispatcher::handleTouchesMove, id, at); }
    static void lift(engine::Point at, int id = 1) { touch(&engine::TouchDispatcher::handleTouchesEnd, id, at); }
    static void cancel(engine::Point at, int id = 1) { touch(&engine::TouchDispatcher::handleTouchesCancel, id, at); }

    // A drag of delta from the middle of the screen, lifted at its end.
    static void throwBy(engine::Point delta)
    {
        // Starts at (512, 384). A delta of (0, 200) moves to (512, 484), then to (512, 584), and
        // lifts there, which takes four frames in all.
        const engine::Point start(kLandscapeWidth / 2, kLandscapeHeight / 2);
        press(start);
        move(start + delta * 0.5f);
        move(start + delta);
        lift(start + delta);
    }

    // Looks at the running game's own progress, not at the store. A missing entry or a partial
    // one, such as 50, counts as not recorded.
    bool recorded(Achievement* achievement) const
    {
        const AchievementProgress& progress = scene_->getAchievementProgress();
        auto found = progress.find(achievement);
        return found != progress.end() && found->second == 100;
    }

    // The texts of the capture labels on the layer, with whether each is gold.
    std::vector<std::pair<std::string, bool>> captureLabels() const
    {
        std::vector<std::pair<std::string, bool>> labels;
        for (engine::Node* child : layer()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            // The test for an empty text comes before the look at its first character. A gold
            // "+10" gives the pair ("+10", true); gold means exactly this colour.
            if (label && !label->getString().empty() && label->getString()[0] == '+')
                labels.emplace_back(label->getString(), label->getColor() == engine::Color3B{223, 194, 0});
        }
        return labels;
    }

    std::vector<std::string> sheets_;
    // A counted reference, so the scene can still be asked about its results after the director
    // has let go of it.
    engine::RefPtr<LassoLevelScene> scene_;
};
