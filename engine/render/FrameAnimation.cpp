/*
 * Builds autoreleased animations from raw frame pointers, skipping null ones.
 */
#include "engine/render/FrameAnimation.h"

namespace engine {

FrameAnimation* FrameAnimation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnitSeconds,
                                       unsigned loops)
{
    auto* animation = new FrameAnimation();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    // A negative delay counts as 0, so three frames at -1 last 0 seconds, not -3.
    animation->delay_ = delayPerUnitSeconds > 0 ? delayPerUnitSeconds : 0;
    animation->loops_ = loops;
    animation->autorelease();
    return animation;
}

void FrameAnimation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame)
        frames_.emplace_back(frame);
}

} // namespace engine
