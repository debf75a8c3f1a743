#pragma once

namespace engine { class Scene; }

// Supplies the scene that follows the splash.
class SplashScreenSceneDelegate {
public:
    virtual ~SplashScreenSceneDelegate() = default;
    virtual engine::Scene* createFirstScene() = 0;
};
