/*
 * Draws two scenes over each other until the duration has passed, then has the director put the
 * incoming one on stage. onEnter() starts the updates, update() adds up time, and visit() turns it
 * into alphas. Neither scene is added as a child, so their life-cycle calls are made by hand here.
 */
#include "engine/scene/TransitionCrossFade.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float seconds, Scene* incoming)
{
    if (!incoming)
        return nullptr;
    auto* fade = new TransitionCrossFade(seconds, incoming);
    if (!fade->init()) {
        delete fade;
        return nullptr;
    }
    fade->autorelease();
    return fade;
}

TransitionCrossFade::TransitionCrossFade(float seconds, Scene* incoming)
    : duration_(std::max(seconds, 0.0f)), in_(incoming)
{
}

float TransitionCrossFade::getProgress() const
{
    // A zero duration counts as complete, which also avoids dividing by it. After 0.5 of 2 seconds
    // the result is 0.25.
    if (finished_ || duration_ <= 0)
        return 1;
    return static_cast<float>(std::min(elapsed_ / duration_, 1.0));
}

void TransitionCrossFade::setOutScene(Scene* outgoing, bool cleanupOutgoing)
{
    out_ = outgoing;
    cleanupOut_ = cleanupOutgoing;
}

void TransitionCrossFade::onEnter()
{
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (out_)
        out_->onExitTransitionDidStart();
    in_->onEnter();
    scheduleUpdate();
}

void TransitionCrossFade::update(float dt)
{
    elapsed_ += dt;
    if (elapsed_ >= duration_)
        finish();
}

void TransitionCrossFade::finish()
{
    if (finished_)
        return;
    // The director lets go of this transition below.
    RefPtr<TransitionCrossFade> self(this);
    // Set before any call-back runs, so a nested finish() returns at once.
    finished_ = true;
    unscheduleUpdate();
    if (out_) {
        RefPtr<Scene> outgoing = std::move(out_);
        outgoing->onExit();
        if (cleanupOut_)
            outgoing->cleanup();
    }
    Scene::onExit();
    cleanup();
    Director* director = Director::getInstance();
    director->getTouchDispatcher()->setDispatchEvents(true);
    director->transitionDidFinish(this, in_);
    in_->onEnterTransitionDidFinish();
}

void TransitionCrossFade::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!isVisible())
        return;
    const float t = getProgress();
    if (out_) {
        // At progress 0.25 the outgoing scene gets alpha 0.75 and the incoming one, drawn on top,
        // 0.25.
        renderer.pushAlpha(1 - t);
        out_->visit(renderer, parentToWorld);
        renderer.popAlpha();
    }
    renderer.pushAlpha(t);
    in_->visit(renderer, parentToWorld);
    renderer.popAlpha();
}

} // namespace engine
