/*
 * Rocks a sprite for ever and makes it flap at random intervals. Entering the scene starts both;
 * each flap's completion calls scheduleFlap, which books the next playFlapAnimation.
 */
#include "hobbyhorse/VultureNode.h"

#include "sprites/Animation.h"

#include "engine/time/EaseIn.h"
#include "engine/time/EaseOut.h"
#include "engine/time/RepeatForever.h"
#include "engine/time/RotateTo.h"
#include "engine/time/Sequence.h"

#include <cstdlib>

namespace {

constexpr char kFlapKey[] = "VultureNode.flap";
constexpr float kRockDegrees = 5;
constexpr float kRockSeconds = 1;
constexpr float kRockRate = 2;
constexpr float kShortestFlapPause = 0.1f;
constexpr float kFlapPauseRange = 1.9f;

} // namespace

VultureNode* VultureNode::create()
{
    auto* node = new VultureNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool VultureNode::init()
{
    if (!AnimatedPhysicsSprite::init())
        return false;
    setAnchorPoint({0.5f, 1.0f / 3});
    return true;
}

void VultureNode::onEnterTransitionDidFinish()
{
    AnimatedPhysicsSprite::onEnterTransitionDidFinish();
    // The round starts and ends at −5 degrees, so it repeats without a jump. Easing in towards
    // level and out from it makes the swing fastest in the middle and slowest at its ends.
    setRotation(-kRockDegrees);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseIn::create(engine::RotateTo::create(kRockSeconds, 0), kRockRate),
        engine::EaseOut::create(engine::RotateTo::create(kRockSeconds, kRockDegrees), kRockRate),
        engine::EaseIn::create(engine::RotateTo::create(kRockSeconds, 0), kRockRate),
        engine::EaseOut::create(engine::RotateTo::create(kRockSeconds, -kRockDegrees), kRockRate))));
    playFlapAnimation(0);
}

void VultureNode::onExit()
{
    AnimatedPhysicsSprite::onExit();
    // The rocking never ends by itself, and the next entry starts a new one.
    stopAllActions();
}

void VultureNode::playFlapAnimation(float)
{
    playAnimation(kFlapAnimation, false, false, kAnimationDefaultFPS, nullptr,
                  [this](engine::Ref* object) { scheduleFlap(object); });
}

void VultureNode::scheduleFlap(engine::Ref*)
{
    // Clears a flap still waiting under this key, so that two chains cannot run side by side.
    unschedule(kFlapKey);
    scheduleOnce([this](float dt) { playFlapAnimation(dt); },
                 kShortestFlapPause + kFlapPauseRange * static_cast<float>(drand48()), kFlapKey);
}
