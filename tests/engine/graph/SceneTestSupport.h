/*
 * Shared base for the scene tests: a fixture that resets the director around each test and steps
 * it by hand, and a template that logs a node's life-cycle calls. Tests pass a log to the
 * recording nodes, put them on the stage and compare the entries.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {

// Every test starts and ends with a fresh director.
class DirectorTest : public ::testing::Test {
protected:
    // A fixture that overrides SetUp() has to call this one first, since a reset drops scenes
    // already requested.
    void SetUp() override { engine::Director::getInstance()->reset(); }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // Runs frames of 1/60 s.
    static void frames(int count)
    {
        // A fixed step instead of the clock makes tick counts and action progress repeatable.
        for (int i = 0; i < count; ++i)
            director()->mainLoop(1.0f / 60);
    }
};

// Appends "<name>.<call-back>" to a shared log for each life-cycle call.
template <class Base>
class Recording : public Base {
public:
    static Recording* create(std::string name, std::vector<std::string>* log)
    {
        auto* node = new Recording(std::move(name), log);
        if (!node->init()) {
            // Not yet autoreleased at this point, so the node has to be deleted here.
            delete node;
            return nullptr;
        }
        node->autorelease();
        return node;
    }

    // Recorded before the base call, which passes the event on to the children; this puts a
    // parent's entry ahead of theirs.
    void onEnter() override { record("enter"); Base::onEnter(); }
    void onEnterTransitionDidFinish() override { record("enterDone"); Base::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { record("exitStart"); Base::onExitTransitionDidStart(); }
    void onExit() override { record("exit"); Base::onExit(); }
    void cleanup() override { record("cleanup"); Base::cleanup(); }

private:
    Recording(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void record(const char* what) { log_->push_back(name_ + "." + what); }

    std::string name_;
    // Borrowed from the test, and must outlive the node.
    std::vector<std::string>* log_;
};

using RecordingNode = Recording<engine::Node>;
using RecordingScene = Recording<engine::Scene>;

} // namespace scenetest
