#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that fades from the scene being left to an incoming one over a
// number of seconds, then hands the stage to the incoming scene. Pass it to
// Director::replaceScene or pushScene (or build it in popSceneWithTransition).
//
// Call-backs: when the fade starts, the outgoing scene's
// onExitTransitionDidStart, then the incoming scene's onEnter; when it ends,
// the outgoing scene's onExit (and cleanup when it was replaced or popped),
// then the incoming scene's onEnterTransitionDidFinish. No touches are
// dispatched while the fade plays.
class TransitionCrossFade : public Scene {
public:
    static TransitionCrossFade* create(float seconds, Scene* incoming);

    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }
    // 0 at the start of the fade, 1 at the end.
    float getProgress() const;
    bool isFinished() const { return finished_; }

    // Set by the director before the transition enters the stage.
    void setOutScene(Scene* outgoing, bool cleanupOutgoing);
    // Ends the fade at once, with the end call-backs.
    void finish();

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    TransitionCrossFade(float seconds, Scene* incoming);

private:
    float duration_;
    double elapsed_ = 0;
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    bool cleanupOut_ = false;
    bool finished_ = false;
};

} // namespace engine
