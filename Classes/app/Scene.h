#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// Base of every full-screen screen of the game. A scene owns exactly one main
// layer, created by layer(), which follows the scene's size and whose touches
// are on only between the end of the entry transition and the start of the
// exit transition.
class Scene : public engine::Scene {
public:
    bool init() override;
    void setContentSize(const engine::Size& size) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // Pops back to the scene below with a 0.25 s cross-fade, or without a
    // transition when nothing is below.
    virtual void popSceneFaded();
    // Scheduled by the mini-games at the end of a game; screenshots are not
    // taken on this platform.
    void takeScreenshot(engine::Ref* sender);

    engine::Layer* getMainLayer() const { return mainLayer_; }

protected:
    // Creates the main layer (autoreleased), or nothing when it cannot be made.
    virtual engine::Layer* layer() = 0;

private:
    engine::RefPtr<engine::Layer> mainLayer_;
};
