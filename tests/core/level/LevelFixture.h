#pragma once

#include "level/LevelLayer.h"
#include "level/LevelLayerDelegate.h"
#include "level/LevelScene.h"
#include "model/Level.h"
#include "model/ServiceIds.h"
#include "widgets/RoundButton.h"

#include "engine/base/RefPtr.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/PlayTest.h"
#include "support/ScratchAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The test suite's own mini-game: a level whose score achievements need 100,
// 200 and 300 points, with a progressive one of 20 points, two tutorial
// pages, and a play scene whose layer ends the game on any tap. It borrows
// the coin shooter's key so the store keeps its scores.
class TapLevel : public Level {
public:
    static TapLevel* create(std::vector<LevelTutorial> tutorials = defaultTutorials())
    {
        auto* level = new TapLevel(std::move(tutorials));
        level->autorelease();
        return level;
    }

    static std::vector<LevelTutorial> defaultTutorials()
    {
        return {LevelTutorial("TapTutorialAim", "Tutorial/tap1.png", nullptr, 0),
                LevelTutorial(nullptr, "Tutorial/tap2.png", nullptr, 0)};
    }

    std::string getFacebookSharingImage() const override { return "https://example.org/tap.png"; }
    LevelScene* scene() override;
    std::string formattedScore(long score) const override { return std::to_string(score) + " pts"; }
    std::vector<LevelTutorial> getTutorials() const override { return tutorials_; }
    std::string getLeaderboardKey() const override { return "tap-board"; }

    Achievement* progressive() const { return achievementAt(3); }

private:
    explicit TapLevel(std::vector<LevelTutorial> tutorials)
        : Level("coin_shooter", "", "", false, false, nullptr, "", "", "", {0, 0}), tutorials_(std::move(tutorials))
    {
        setUpAchievements({{{"tp01", "T1", "D1", "A/1.png", 100, false},
                            {"tp02", "T2", "D2", "A/2.png", 200, false},
                            {"tp03", "T3", "D3", "A/3.png", 300, false},
                            {"tp04", "T4", "D4", "A/4.png", 20, true},
                            {"tp05", "T5", "D5", "A/5.png", 1, false},
                            {"tp06", "T6", "D6", "A/6.png", 1, false},
                            {"tp07", "T7", "D7", "A/7.png", 1, false},
                            {"tp08", "T8", "D8", "A/8.png", 1, false},
                            {"tp09", "T9", "D9", "A/9.png", 1, false}}},
                          {"tp00", "TM", "DM", "A/m.png", 1, false}, kCoinShootingServiceIds);
    }

    std::vector<LevelTutorial> tutorials_;
};

class TapLevelLayer : public LevelLayer {
public:
    static TapLevelLayer* create()
    {
        auto* layer = new TapLevelLayer();
        if (!layer->initWithColor({250, 240, 230, 255})) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    void restart() override { ++restarts; }

    int restarts = 0;
};

// Starts a game once it is on the stage (held while the tutorial pauses it),
// ends it on a tap with the score it was given.
class TapLevelScene : public LevelScene, public LevelLayerDelegate {
public:
    static constexpr char kStartKey[] = "TapLevelScene.start";

    static TapLevelScene* create(Level* level)
    {
        auto* scene = new TapLevelScene();
        if (!scene->init(level)) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }

    void pointTapped(LevelLayer*, const engine::Point&) override { endGame(); }
    void pause() override { showPauseMenu(); }
    // Over from the moment it is lost, before endGame(), as a game that plays
    // its ending first.
    bool getIsGameOver() const override { return lost || LevelScene::getIsGameOver(); }
    long getCurrentScore() override { return score; }
    bool isGameRunning() override { return running; }
    void setupScreenshot() override { getLevelLayer()->getPauseButton()->setVisible(false); }

    void restart() override
    {
        LevelScene::restart();
        lost = false;
        getMainLayer()->setTouchEnabled(true);
    }

    void onEnterTransitionDidFinish() override
    {
        LevelScene::onEnterTransitionDidFinish();
        scheduleOnce([this](float) { restart(); }, 0, kStartKey);
    }

    TapLevelLayer* tapLayer() const { return static_cast<TapLevelLayer*>(getMainLayer()); }

    long score = 0;
    bool running = true;
    bool lost = false;

protected:
    engine::Layer* layer() override
    {
        TapLevelLayer* layer = TapLevelLayer::create();
        if (layer)
            layer->setDelegate(this);
        return layer;
    }
};

inline LevelScene* TapLevel::scene()
{
    return TapLevelScene::create(this);
}

// Every level test runs on the common ground of the play tests, with the
// star badge, the tutorial pictures and the interface sounds added.
class LevelTest : public PlayTest {
protected:
    void SetUp() override
    {
        makeRoot("level");
        writeImage("UI/BUTTONS/starNotification.png", 30, 30);
        writeImage("Tutorial/tap1.png", 200, 100);
        writeImage("Tutorial/tap2.png", 100, 200);
        for (const char* sound : {"UI/UI-BUTTON_CLICKS-13", "UI/UI-BUTTON_CLICKS-12", "UI/TWK_M-Game_Swipe_v3",
                                  "UI/TWK_M-Game_Swipe_v3-Reverse"})
            scratch_assets::writeFile(root_, std::string(sound) + ".ogg", "sound");
        installServices();
        level_ = TapLevel::create();
        runBelowScene();
    }

    void TearDown() override
    {
        scene_ = nullptr;
        level_ = nullptr;
        PlayTest::TearDown();
    }

    // Pushes a new play scene of the level over the scene below and runs the
    // frame that shows it.
    TapLevelScene* enter()
    {
        scene_ = static_cast<TapLevelScene*>(level_->scene());
        EXPECT_NE(scene_, nullptr);
        scene_->setContentSize(engine::Director::getInstance()->getWinSize());
        engine::Director::getInstance()->pushScene(scene_);
        frames(2);
        return scene_.get();
    }

    // The analytics calls made so far, as "method event" lines.
    static std::vector<engine::HostBridge::Call> analyticsCalls()
    {
        std::vector<engine::HostBridge::Call> calls;
        for (const auto& call : engine::HostBridge::getInstance()->callLog()) {
            if (call.method.find("Event") != std::string::npos)
                calls.push_back(call);
        }
        return calls;
    }

    engine::RefPtr<TapLevel> level_;
    engine::RefPtr<TapLevelScene> scene_;
};
