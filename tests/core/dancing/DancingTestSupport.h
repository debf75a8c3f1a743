#pragma once

#include "dancing/DancingCowboy.h"
#include "dancing/DancingLevelLayer.h"
#include "dancing/DancingLevelScene.h"
#include "dancing/DancingSymbolCluster.h"
#include "dancing/DancingSymbolSpinner.h"
#include "dancing/DancingSymbolSprite.h"
#include "model/DancingLevel.h"
#include "shooting/GunChamberLayer.h"

#include "support/ShootingTestSupport.h"

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"

#include <string>
#include <vector>

// The rhythm game on the shooting tests' ground (a 768 × 1024 layer) with
// its symbol, pad and crosshair images and its sounds; its animation sheets
// are left out, so every animation ends one frame after it starts. The
// tutorial has been seen.
class DancingTest : public ShootingTest {
protected:
    static constexpr float kSymbolSide = 180;
    static constexpr float kPadSide = 260;

    void SetUp() override
    {
        ShootingTest::SetUp();
        for (const char* image : {"Rhythm/clear.png", "Rhythm/left.png", "Rhythm/middle.png", "Rhythm/right.png",
                                  "Rhythm/hat.png"})
            writeImage(image, static_cast<int>(kSymbolSide), static_cast<int>(kSymbolSide));
        for (const char* image : {"Rhythm/leftPad.png", "Rhythm/middlePad.png", "Rhythm/rightPad.png",
                                  "Rhythm/hatPad.png"})
            writeImage(image, static_cast<int>(kPadSide), static_cast<int>(kPadSide));
        writeImage(DancingLevelLayer::kCrosshairImage, 240, 240);
        for (const char* sound : {DancingLevelScene::kPerfectSound, DancingLevelScene::kGoodSound,
                                  DancingLevelScene::kWrongSound, DancingLevelScene::kAmbience,
                                  DancingLevelScene::kMusic})
            writeFile(std::string(sound) + ".ogg");
        for (const char* yelp : DancingCowboy::kYelps)
            writeFile(std::string(yelp) + ".ogg");
        // The dance loops over its frames.
        writeSheet("Rhythm/DanceLoop_01", 25, 16);
        // The deaths play (three frames, 0.12 s) so their names show.
        for (const char* death : {"Deaths/Death_21", "Deaths/Death_06", "Deaths/Death_03", "Deaths/Death_23",
                                  "Deaths/Death_25", "Deaths/Death_28"})
            writeSheet(death, 3, 16);
        engine::KeyValueStore::shared()->setBool("Tutorial_bootjive", true);
    }

    void TearDown() override
    {
        dancing_ = nullptr;
        PlayTest::TearDown();
    }

    static DancingLevel* dancingLevel()
    {
        for (Level* level : *GameInfoManager::sharedManager()->getLevels()) {
            if (auto* dancing = dynamic_cast<DancingLevel*>(level))
                return dancing;
        }
        return nullptr;
    }

    // Pushes a new scene of the rhythm game and plays the walk-in, until
    // the game waits for the first reload.
    DancingLevelScene* enterDancing()
    {
        DancingLevel* level = dancingLevel();
        EXPECT_NE(level, nullptr);
        if (!level)
            return nullptr;
        dancing_ = dynamic_cast<DancingLevelScene*>(level->scene());
        EXPECT_NE(dancing_, nullptr);
        if (!dancing_)
            return nullptr;
        dancing_->setContentSize(engine::Director::getInstance()->getWinSize());
        engine::Director::getInstance()->pushScene(dancing_);
        runFor(1.0f);
        return dancing_.get();
    }

    // Enters and reloads: the wheel starts. Without symbols (an empty
    // cluster), nothing is ever placed and the cowboy dances on.
    DancingLevelScene* play(bool withSymbols = true)
    {
        DancingLevelScene* scene = enterDancing();
        if (!scene)
            return nullptr;
        swipeReload();
        if (!withSymbols)
            spinner()->setNewCluster(DancingSymbolCluster::create());
        return scene;
    }

    void leave()
    {
        engine::Director::getInstance()->popScene();
        frames(2);
        dancing_ = nullptr;
    }

    DancingLevelLayer* layer() const { return dancing_->dancingLayer(); }
    DancingSymbolSpinner* spinner() const { return layer()->getSpinner(); }
    GunChamberLayer* chamber() const { return layer()->getGunChamber(); }

    // Runs frames until the wheel starts its next step; false when none
    // starts within a second.
    bool untilBeat() const
    {
        const double last = layer()->getLastStepTime();
        for (int i = 0; i < 70; ++i) {
            frame();
            if (layer()->getLastStepTime() != last)
                return true;
        }
        return false;
    }

    // At a beat: the segment at the crosshair shows a symbol of kind.
    DancingSymbolSprite* putTarget(SymbolType kind) const
    {
        DancingSymbolSprite* target = spinner()->getTargetSprite();
        target->changeSymbolImage(kind);
        target->setOpacity(255);
        return target;
    }

    // A point inside each region of the screen.
    static engine::Point regionPoint(SymbolType kind)
    {
        switch (kind) {
        case SymbolTypeLeft:
            return {kWidth * 0.1f, kHeight * 2 / 3};
        case SymbolTypeMiddle:
            return {kWidth * 0.5f, kHeight * 0.4f};
        case SymbolTypeRight:
            return {kWidth * 0.9f, kHeight * 2 / 3};
        default:
            return {kWidth * 0.5f, kHeight * 0.95f};
        }
    }

    // A shot at the region of kind, or a reload; the chamber kept full.
    void answer(SymbolType kind) const
    {
        if (kind == SymbolTypeReload) {
            chamber()->reload();
            return;
        }
        chamber()->fillChamber();
        tapWorld(regionPoint(kind));
    }

    engine::RefPtr<DancingLevelScene> dancing_;
};
