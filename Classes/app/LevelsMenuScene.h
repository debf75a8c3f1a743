#pragma once

#include "app/Scene.h"

// The town menu's scene.
class LevelsMenuScene : public Scene {
public:
    static LevelsMenuScene* create();

    void onEnterTransitionDidFinish() override;

protected:
    engine::Layer* layer() override;
};
