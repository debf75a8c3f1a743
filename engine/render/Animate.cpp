#include "engine/render/Animate.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Frame i is due exactly at i × delay; rounding in elapsed ÷ duration must
// not hold it back a frame.
constexpr float kEpsilon = 1e-4f;

} // namespace

Animate* Animate::create(FrameAnimation* animation)
{
    if (!animation || animation->getFrames().empty()) {
        std::fprintf(stderr, "Animate: an animation with frames is needed\n");
        return nullptr;
    }
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

Animate::Animate(FrameAnimation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), animation_(animation)
{
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_)
        std::fprintf(stderr, "Animate: the target is not a sprite; nothing is shown\n");
    originalFrame_ = sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    shown_ = -1;
}

void Animate::stop()
{
    if (sprite_ && originalFrame_)
        sprite_->setSpriteFrame(originalFrame_);
    originalFrame_ = nullptr;
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t)
{
    if (!sprite_)
        return;
    const auto& frames = animation_->getFrames();
    auto count = static_cast<long>(frames.size());
    long total = count * static_cast<long>(animation_->getLoops());
    if (total == 0)
        return;
    // Progress t covers all loops; frame i is due from i / total on.
    long index = std::min(total - 1, static_cast<long>(std::floor(t * static_cast<float>(total) + kEpsilon)));
    if (index == shown_)
        return;
    shown_ = index;
    sprite_->setSpriteFrame(frames[static_cast<std::size_t>(index % count)]);
}

} // namespace engine
