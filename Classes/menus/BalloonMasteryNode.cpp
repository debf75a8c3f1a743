/*
 * Builds a rock with a balloon and keeps the balloon swaying by a random angle chosen once per
 * node.
 */
#include "menus/BalloonMasteryNode.h"

#include "engine/render/Sprite.h"
#include "engine/time/EaseIn.h"
#include "engine/time/EaseOut.h"
#include "engine/time/RepeatForever.h"
#include "engine/time/RotateTo.h"
#include "engine/time/Sequence.h"

#include <cstdlib>

namespace {

constexpr float kSwayEaseRate = 2;

} // namespace

BalloonMasteryNode* BalloonMasteryNode::create(const char* balloonImage)
{
    auto* node = new BalloonMasteryNode();
    if (!node->initWithBalloonImage(balloonImage)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool BalloonMasteryNode::initWithBalloonImage(const char* balloonImage)
{
    if (!balloonImage || !engine::Node::init())
        return false;
    rock_ = engine::Sprite::create(kRockImage);
    balloon_ = engine::Sprite::create(balloonImage);
    if (!rock_ || !balloon_)
        return false;
    // Anchored at its bottom middle, so the balloon turns about its lower end.
    balloon_->setAnchorPoint({0.5f, 0});
    addChild(rock_);
    addChild(balloon_);
    // drand48 stays below 1, so 0.6 gives 3 degrees. Chosen before blow, which copies the angle
    // into its actions.
    swayAngle_ = static_cast<float>(drand48()) * kMaximumSway;
    blow();
    return true;
}

void BalloonMasteryNode::blow()
{
    // Ends an earlier sway, so a repeated call does not leave two loops running.
    balloon_->stopAllActions();
    // The four steps end at 0, where the next round starts, so the loop has no jump. The easing
    // slows the balloon towards each side and speeds it up towards the middle.
    balloon_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseOut::create(engine::RotateTo::create(kSwayStep, swayAngle_), kSwayEaseRate),
        engine::EaseIn::create(engine::RotateTo::create(kSwayStep, 0), kSwayEaseRate),
        engine::EaseOut::create(engine::RotateTo::create(kSwayStep, -swayAngle_), kSwayEaseRate),
        engine::EaseIn::create(engine::RotateTo::create(kSwayStep, 0), kSwayEaseRate))));
}
