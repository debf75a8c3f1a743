#pragma once

#include "app/Scene.h"

class SplashScreenSceneDelegate;

// Shown first; replaces itself by the delegate's first scene as soon as its
// entry transition has finished.
class SplashScreenScene : public Scene {
public:
    static SplashScreenScene* create(SplashScreenSceneDelegate* delegate);

    void onEnterTransitionDidFinish() override;
    void showNextScene();

protected:
    engine::Layer* layer() override;

private:
    SplashScreenSceneDelegate* delegate_ = nullptr;
};
