#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <vector>

namespace engine {

class ActionManager;
class Renderer;
class Scheduler;

// Runs the frame loop and the scene stack, and maps the frame (the drawable
// surface, in pixels) onto the design resolution (in points).
//
// Scene changes requested by run/replace/push/pop take effect at the start of
// the next mainLoop(), never while the tree is being walked; the scene stack
// itself changes at once. While a transition plays, further changes wait
// until it has finished.
//
// Fixed-height policy: the design height always fills the frame height, and
// the width follows the frame's aspect ratio. The visible size is therefore
// (frame width × design height ÷ frame height, design height); the window
// size is the visible size and the visible area starts at the origin, so a
// scene laid out from (0, 0) over the visible size fills the screen.
class Director {
public:
    static Director* getInstance();

    // Scene stack. The running scene gets onEnter and onEnterTransitionDidFinish
    // when it is shown, onExitTransitionDidStart and onExit when it leaves.
    // replaceScene and popScene clean up the scene that leaves; pushScene keeps
    // it on the stack without cleanup (a scene is cleaned up when it leaves
    // the stage no longer being on the stack). A TransitionCrossFade passed to
    // replaceScene or pushScene stands for its incoming scene on the stack.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Pops the top scene; popping the last one ends the director.
    void popScene();
    // Pops the top scene and shows the one below through the transition that
    // makeTransition builds for it (for instance a cross-fade).
    void popSceneWithTransition(const std::function<Scene*(Scene* below)>& makeTransition);
    // The scene being shown: a transition while one plays.
    Scene* getRunningScene() const { return running_; }
    // Bottom first.
    const std::vector<RefPtr<Scene>>& getSceneStack() const { return stack_; }
    // Ends the director at the start of the next frame: the running scene
    // leaves the stage, the stack is emptied and the frame loop stops.
    void end();
    bool hasEnded() const { return ended_; }

    // View geometry.
    void setFrameSize(float pixelsWide, float pixelsHigh);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height);
    // The design resolution as set, before the policy widens or narrows it.
    const Size& getDesignResolutionSize() const { return designSize_; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const { return {0, 0}; }
    Size getWinSize() const { return getVisibleSize(); }
    // Frame pixels per design point.
    float getFrameScale() const;
    // View pixels (origin top left, y down) to world design points (origin
    // bottom left, y up), and back.
    Point convertToGL(const Point& view) const;
    Point convertToUI(const Point& world) const;
    // Dots per inch of the screen as the platform reports it; 0 when it
    // does not know.
    void setScreenDPI(float dpi) { screenDPI_ = dpi; }
    float getScreenDPI() const { return screenDPI_; }
    // Texture pixels per design point of the art in use.
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float getContentScaleFactor() const { return contentScaleFactor_; }

    // Frame loop. The host calls mainLoop once per frame with the elapsed
    // seconds: pending scene change, queued touches, scheduler (timers,
    // updates, actions), drawing, autorelease pool drain. While the loop is
    // stopped (the app is in the background) mainLoop does nothing.
    void mainLoop(float dt);
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // While off, mainLoop runs everything but the drawing: a host that
    // steps faster than anyone watches draws only the frames looked at.
    void setDrawingEnabled(bool enabled) { drawing_ = enabled; }
    bool isDrawingEnabled() const { return drawing_; }
    // Frames run by mainLoop so far.
    unsigned getTotalFrames() const { return totalFrames_; }
    // Runs job once, at the end of this frame (or of the next, outside
    // mainLoop), after the autorelease pool has drained: what the frame let
    // go of is gone by then, e.g. the nodes of a scene that left the stage
    // and the pictures only they held.
    void runAfterFrame(std::function<void()> job) { afterFrame_.push_back(std::move(job)); }
    // The engine's clock: seconds handed to mainLoop so far while the loop
    // ran (simulated steps in a scripted run, real frame times otherwise).
    double getTotalTime() const { return totalTime_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() { return &touchDispatcher_; }
    KeypadDispatcher* getKeypadDispatcher() { return &keypadDispatcher_; }

    // Not owned; null draws nothing.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Maps world design points to clip space over the visible area.
    AffineTransform worldToClipTransform() const;

    // Back to the state of a fresh start, for tests: every scene leaves the
    // stage and is cleaned up, the pool is drained, a new scheduler and
    // action manager replace the old ones, dispatchers lose their delegates,
    // view geometry and frame loop settings return to their defaults.
    void reset();

    // Called by a transition when it has finished: the incoming scene
    // becomes the running scene without further call-backs.
    void transitionDidFinish(Scene* transition, Scene* incoming);

private:
    Director();

    bool isOnStack(const Scene* scene) const;
    void applyPendingScene();
    void exitRunningScene(bool cleanup);
    void createScheduler();

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    bool endPending_ = false;
    bool ended_ = false;

    Size frameSize_;
    Size designSize_;
    float contentScaleFactor_ = 1;
    float screenDPI_ = 0;
    float animationInterval_ = 1.0f / 60;
    bool animating_ = true;
    bool drawing_ = true;
    std::vector<std::function<void()>> afterFrame_;
    unsigned totalFrames_ = 0;
    double totalTime_ = 0;

    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    Renderer* renderer_ = nullptr;
};

} // namespace engine
