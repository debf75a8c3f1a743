/*
 * Drives each frame and moves scenes on and off the stage. Requests edit the stack at once and
 * leave the scene to show in next_; at the start of the next mainLoop, applyPendingScene picks it
 * up and runs the exit and enter call-backs, or starts a cross-fade that hands over through
 * transitionDidFinish. Whether a leaving scene is cleaned up depends on the stack. The rest of the
 * frame is touches, scheduler, drawing and pool drain, in that order. The view conversions share
 * one scale, frame height over design height.
 */
#include "engine/scene/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4F.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DeferredJobs.h"
#include "engine/scene/TransitionCrossFade.h"
#include "engine/time/ActionManager.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

// The game's design resolution, also used as the frame until the host sets one.
constexpr Size kDefaultSize{1536, 2048};

// The scene a request stands for on the stack: a transition stands for the
// scene it leads to.
Scene* stackEntryFor(Scene* scene)
{
    if (auto* fade = dynamic_cast<TransitionCrossFade*>(scene))
        return fade->getInScene();
    return scene;
}

void drawFrame(Renderer& renderer, const AffineTransform& worldToClip, const Size& framePixels, Scene* scene)
{
    renderer.beginFrame(worldToClip, framePixels);
    renderer.clear(Color4F{0, 0, 0, 1});
    if (scene)
        scene->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
}

} // namespace

Director* Director::getInstance()
{
    // Lives until the process ends, like every engine singleton.
    static Director* director = new Director();
    return director;
}

Director::Director() : frameSize_(kDefaultSize), designSize_(kDefaultSize)
{
    touchDispatcher_.setViewToWorld([this](const Point& view) { return convertToGL(view); });
    createScheduler();
}

void Director::createScheduler()
{
    scheduler_ = Scheduler::create();
    actionManager_ = ActionManager::create();
    // The callback holds its own reference, so the manager lives as long as the scheduler keeps
    // the callback.
    scheduler_->scheduleUpdate(actionManager_.get(), Scheduler::kSystemPriority, false,
                               [manager = RefPtr<ActionManager>(actionManager_)](float dt) { manager->update(dt); });
}

// Scene stack.

void Director::runWithScene(Scene* scene)
{
    if (!scene)
        return;
    if (!stack_.empty()) {
        std::fprintf(stderr, "Director: runWithScene while a scene runs; use replaceScene\n");
        return;
    }
    ended_ = false;
    stack_.emplace_back(stackEntryFor(scene));
    next_ = scene;
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    // If the replaced scene is on the stage, running_ still holds it until the change is applied.
    stack_.back() = stackEntryFor(scene);
    next_ = scene;
}

void Director::pushScene(Scene* scene)
{
    if (!scene)
        return;
    stack_.emplace_back(stackEntryFor(scene));
    next_ = scene;
}

void Director::popScene()
{
    if (stack_.empty())
        return;
    // Popping from [A, B] requests A; popping from [A] asks for the end instead.
    stack_.pop_back();
    if (stack_.empty())
        end();
    else
        next_ = stack_.back();
}

void Director::popSceneWithTransition(const std::function<Scene*(Scene* below)>& makeTransition)
{
    if (stack_.size() < 2 || !makeTransition) {
        popScene();
        return;
    }
    stack_.pop_back();
    Scene* below = stack_.back();
    Scene* transition = makeTransition(below);
    // A transition that is null or leads to another scene is passed over for the scene below, so
    // that what is shown matches the top of the stack.
    next_ = transition && stackEntryFor(transition) == below ? transition : below;
}

void Director::end()
{
    endPending_ = true;
}

bool Director::isOnStack(const Scene* scene) const
{
    return std::any_of(stack_.begin(), stack_.end(), [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void Director::exitRunningScene(bool cleanup)
{
    if (!running_)
        return;
    // The local reference keeps the scene alive through its call-backs, during which running_ is
    // already null.
    RefPtr<Scene> leaving = std::move(running_);
    running_ = nullptr;
    leaving->onExitTransitionDidStart();
    leaving->onExit();
    if (cleanup)
        leaving->cleanup();
}

void Director::applyPendingScene()
{
    // A change waits until the fade in progress has handed over its scene.
    if (dynamic_cast<TransitionCrossFade*>(running_.get()))
        return;
    // An end request outranks a scene waiting in next_, which is dropped.
    if (endPending_) {
        endPending_ = false;
        next_ = nullptr;
        exitRunningScene(true);
        for (const RefPtr<Scene>& scene : stack_)
            scene->cleanup();
        stack_.clear();
        ended_ = true;
        animating_ = false;
        return;
    }
    if (!next_)
        return;
    RefPtr<Scene> incoming = std::move(next_);
    next_ = nullptr;
    if (incoming == running_)
        return;
    // The stack already reflects the request: after a push the outgoing scene is still on it and
    // is kept, while after a replace or pop it is cleaned up unless it also sits elsewhere on the
    // stack.
    const bool cleanupOutgoing = running_ && !isOnStack(running_);
    if (auto* fade = dynamic_cast<TransitionCrossFade*>(incoming.get())) {
        // The outgoing scene is not exited here; the fade receives it together with the cleanup
        // decision.
        fade->setOutScene(running_, cleanupOutgoing);
        running_ = incoming;
        fade->onEnter();
        return;
    }
    exitRunningScene(cleanupOutgoing);
    running_ = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

void Director::transitionDidFinish(Scene* transition, Scene* incoming)
{
    if (running_ == transition)
        running_ = incoming;
}

// View geometry.

void Director::setFrameSize(float pixelsWide, float pixelsHigh)
{
    frameSize_ = {pixelsWide, pixelsHigh};
}

void Director::setDesignResolutionSize(float width, float height)
{
    designSize_ = {width, height};
}

float Director::getFrameScale() const
{
    if (frameSize_.height <= 0 || designSize_.height <= 0)
        return 1;
    // A frame of 1080 × 1920 over a design height of 2048 gives 0.9375 pixels per point, hence a
    // visible width of 1152.
    return frameSize_.height / designSize_.height;
}

Size Director::getVisibleSize() const
{
    if (frameSize_.width <= 0 || frameSize_.height <= 0)
        return designSize_;
    return {frameSize_.width / getFrameScale(), designSize_.height};
}

Point Director::convertToGL(const Point& view) const
{
    const float scale = getFrameScale();
    // With that same frame, view (540, 480) becomes world (576, 1536): both values are divided by
    // 0.9375, then y is flipped as 2048 - 512.
    return {view.x / scale, getVisibleSize().height - view.y / scale};
}

Point Director::convertToUI(const Point& world) const
{
    const float scale = getFrameScale();
    return {world.x * scale, (getVisibleSize().height - world.y) * scale};
}

AffineTransform Director::worldToClipTransform() const
{
    const Size visible = getVisibleSize();
    if (visible.width <= 0 || visible.height <= 0)
        return AffineTransform::identity();
    // Scaling by 2 / size and shifting by -1 takes x from 0..1152 to -1..1, and y likewise over
    // the height.
    return {2 / visible.width, 0, 0, 2 / visible.height, -1, -1};
}

// Frame loop.

void Director::mainLoop(float dt)
{
    if (!animating_)
        return;
    applyPendingScene();
    if (!animating_) {
        // The director has just ended.
        AutoreleasePool::instance().drain();
        return;
    }
    totalTime_ += dt;
    // The flag must be cleared before the scheduler update, which is where queued jobs run;
    // otherwise a job run in the last frame would hold back this frame's.
    DeferredJobs::frameStarted();
    touchDispatcher_.dispatchQueuedTouches();
    scheduler_->update(dt);
    if (renderer_ && drawing_) {
        RefPtr<Scene> shown = running_;
        drawFrame(*renderer_, worldToClipTransform(), frameSize_, shown);
    }
    // Counted after the update and the drawing, so work done in the first frame reads 0.
    ++totalFrames_;
    AutoreleasePool::instance().drain();
    // Jobs may queue more for the next frame.
    for (const std::function<void()>& job : std::exchange(afterFrame_, {}))
        job();
}

void Director::reset()
{
    // A fade is finished first, and the exit below then applies to whichever scene is running
    // afterwards.
    if (auto* fade = dynamic_cast<TransitionCrossFade*>(running_.get()))
        fade->finish();
    exitRunningScene(true);
    for (const RefPtr<Scene>& scene : stack_)
        scene->cleanup();
    stack_.clear();
    next_ = nullptr;
    endPending_ = false;
    ended_ = false;
    touchDispatcher_.removeAllDelegates();
    touchDispatcher_.cancelAllTouches();
    touchDispatcher_.setDispatchEvents(true);
    keypadDispatcher_.removeAllDelegates();
    // Drained before the new scheduler is made, so objects that die here still find the old one
    // through the director.
    AutoreleasePool::instance().drain();
    createScheduler();
    frameSize_ = kDefaultSize;
    designSize_ = kDefaultSize;
    contentScaleFactor_ = 1;
    screenDPI_ = 0;
    animationInterval_ = 1.0f / 60;
    animating_ = true;
    drawing_ = true;
    totalFrames_ = 0;
    totalTime_ = 0;
    // Jobs still waiting are dropped without being run.
    afterFrame_.clear();
    DeferredJobs::frameStarted();
    renderer_ = nullptr;
}

} // namespace engine
