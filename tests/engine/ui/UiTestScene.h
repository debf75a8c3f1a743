#pragma once

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <span>

// A running scene on a fresh director (no renderer) with a frame of 800 × 600
// pixels showing 800 × 600 design points, and synthetic touches given in
// world points that go through the host side of the touch dispatcher.
class UiTestScene : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override
    {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(800, 600);
        director->setDesignResolutionSize(800, 600);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        frame();
    }

    void TearDown() override
    {
        scene_ = nullptr;
        engine::Director::getInstance()->reset();
    }

    static void frame() { engine::Director::getInstance()->mainLoop(kStep); }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    enum class Phase { Begin, Move, End, Cancel };

    // Reports one touch event at a world point and runs the frame that delivers it.
    static void touch(Phase phase, engine::Point world, int id = 1)
    {
        engine::Director* director = engine::Director::getInstance();
        engine::Point view = director->convertToUI(world);
        int ids[] = {id};
        float xs[] = {view.x};
        float ys[] = {view.y};
        engine::TouchDispatcher* dispatcher = director->getTouchDispatcher();
        switch (phase) {
        case Phase::Begin: dispatcher->handleTouchesBegin(ids, xs, ys); break;
        case Phase::Move: dispatcher->handleTouchesMove(ids, xs, ys); break;
        case Phase::End: dispatcher->handleTouchesEnd(ids, xs, ys); break;
        case Phase::Cancel: dispatcher->handleTouchesCancel(ids, xs, ys); break;
        }
        frame();
    }
    static void press(engine::Point p) { touch(Phase::Begin, p); }
    static void moveTo(engine::Point p) { touch(Phase::Move, p); }
    static void release(engine::Point p) { touch(Phase::End, p); }
    static void cancel(engine::Point p) { touch(Phase::Cancel, p); }

    engine::RefPtr<engine::Scene> scene_;
};
