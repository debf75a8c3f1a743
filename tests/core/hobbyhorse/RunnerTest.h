#pragma once

#include "support/PlayTest.h"

#include "hobbyhorse/CowboyOnHorseSprite.h"
#include "hobbyhorse/HobbyHorseLevelLayer.h"
#include "hobbyhorse/HobbyHorseLevelLayerDelegate.h"
#include "hobbyhorse/HobbyHorseLevelScene.h"
#include "hobbyhorse/ObstacleNode.h"
#include "hobbyhorse/SurfaceNode.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/HobbyHorseLevel.h"
#include "sprites/PhysicsNode.h"

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"

#include <cstdlib>
#include <string>
#include <vector>

// Records what the runner's layer reports, for tests that drive the layer
// without the scene's rules.
class RecordingDelegate : public HobbyHorseLevelLayerDelegate {
public:
    void pause() override { events.push_back("pause"); }
    void tapStarted() override { events.push_back("tapStarted"); }
    void tapEnded() override { events.push_back("tapEnded"); }
    void cowboyDeathAnimationStarted(CowboyOnHorseSprite*) override { events.push_back("deathStarted"); }
    void cowboyLanded(CowboyOnHorseSprite*, bool perfect) override
    {
        events.push_back(perfect ? "landedPerfect" : "landed");
    }
    void cowboyBumpedHisHead(CowboyOnHorseSprite*) override { events.push_back("bumped"); }
    void cowboyHitObstacle(CowboyOnHorseSprite*) override { events.push_back("hitObstacle"); }
    void cowboyHitDynamite(CowboyOnHorseSprite*) override { events.push_back("hitDynamite"); }
    void cowboyFellToHisDeath(CowboyOnHorseSprite*) override { events.push_back("fell"); }
    engine::Array<GameScore>* popBeatenChallenges(long) override { return engine::Array<GameScore>::create(); }
    void cowboyJumpedOffDynamite(CowboyOnHorseSprite*, bool canyon) override
    {
        events.push_back(canyon ? "launchedCanyon" : "launched");
    }
    void cowboyJumpedOverDynamite(CowboyOnHorseSprite*) override { events.push_back("jumpedOver"); }
    void cowboyJumpedOffBarrelBoost(CowboyOnHorseSprite*) override { events.push_back("boostEnded"); }

    int count(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : events)
            n += e == event;
        return n;
    }

    std::vector<std::string> events;
};

// The runner on the common ground of the play tests (a 768 × 1024 frame),
// with its tutorial flag set, the images its course shows and seeded
// drand48. Animation sheets are not written: every animation shows nothing
// and ends one frame later, so the rider's box sits at a fixed offset from
// his position.
class RunnerTest : public PlayTest {
protected:
    void SetUp() override
    {
        makeRoot("runner");
        for (const char* image :
             {"Hoofwhirl/Obstacle_Rocks.png", "Hoofwhirl/BrokenFence.png", "Hoofwhirl/Barrels.png",
              "Hoofwhirl/grave.png", "Hoofwhirl/Alert.png"})
            writeImage(image, 120, 120);
        for (const char* image : {"Hoofwhirl/Canyon01.png", "Hoofwhirl/Canyon02.png", "Hoofwhirl/Canyon03.png",
                                  "Hoofwhirl/Canyon04.png"})
            writeImage(image, 512, 1024);
        writeImage("Hoofwhirl/LedgeRock.png", 256, 192);
        for (const char* image : {"Hoofwhirl/cloud01.png", "Hoofwhirl/cloud02.png", "Hoofwhirl/cloud03.png"})
            writeImage(image, 240, 110);
        srand48(20261230);
        installServices();
        engine::KeyValueStore::shared()->setBool("Tutorial_hoofwhirl", true);
        runBelowScene();
    }

    void TearDown() override
    {
        scene_ = nullptr;
        PlayTest::TearDown();
    }

    static HobbyHorseLevel* hobbyLevel()
    {
        for (Level* level : *GameInfoManager::sharedManager()->getLevels()) {
            if (auto* hobby = dynamic_cast<HobbyHorseLevel*>(level))
                return hobby;
        }
        return nullptr;
    }

    // Pushes a new runner scene and plays until the gate has opened and the
    // rider runs.
    HobbyHorseLevelScene* enter()
    {
        HobbyHorseLevel* level = hobbyLevel();
        EXPECT_NE(level, nullptr);
        scene_ = static_cast<HobbyHorseLevelScene*>(level->scene());
        EXPECT_NE(scene_, nullptr);
        if (!scene_)
            return nullptr;
        scene_->setContentSize(engine::Director::getInstance()->getWinSize());
        engine::Director::getInstance()->pushScene(scene_);
        runFor(0.5f);
        return scene_.get();
    }

    HobbyHorseLevelLayer* layer() const { return scene_->hobbyLayer(); }
    CowboyOnHorseSprite* cowboy() const { return layer()->getCowboy(); }

    // The layer, held still (its schedules paused), reporting to recorder_;
    // the course holds nothing.
    HobbyHorseLevelLayer* stillLayer()
    {
        HobbyHorseLevelLayer* l = layer();
        l->pause();
        l->setDelegate(&recorder_);
        l->getCourse()->removeAllChildren();
        l->getCourse()->setPosition({0, 0});
        l->getTunnelsNode()->setPosition({0, 0});
        return l;
    }

    // A ledge whose top-left corner is at (x, top) in the course.
    SurfaceNode* addLedge(float x, float top, float width, engine::Array<ObstacleNode>* obstacles = nullptr,
                          ObstaclePosition position = ObstaclePositionSpread)
    {
        SurfaceNode* ledge = SurfaceNode::create(width, top + 200, obstacles, position, true);
        ledge->setAnchorPoint({0, 1});
        ledge->setPosition({x, top});
        layer()->getCourse()->addChild(ledge);
        return ledge;
    }

    static engine::Array<ObstacleNode>* obstaclesOf(ObstacleNodeType type)
    {
        auto* obstacles = engine::Array<ObstacleNode>::create();
        obstacles->addObject(ObstacleNode::create(type));
        return obstacles;
    }

    // Puts the rider's box with its bottom-left corner at (x, y) in the
    // world node, in state, moving at velocity.
    void placeCowboy(float x, float y, CowboyOnHorseSpriteState state, engine::Point velocity = {})
    {
        const engine::Rect box = layer()->cowboyBox();
        cowboy()->setPosition(cowboy()->getPosition() + engine::Point(x - box.minX(), y - box.minY()));
        cowboy()->setState(state);
        cowboy()->setVelocity(velocity);
    }

    // One frame of the layer's physics.
    void step(float dt = kStep) { layer()->update(dt); }

    engine::RefPtr<HobbyHorseLevelScene> scene_;
    RecordingDelegate recorder_;
};
