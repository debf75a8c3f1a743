#pragma once

#include "app/SplashScreenSceneDelegate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The application object: configures the view, search directories and frame
// rate at launch, runs the splash, and reacts to the app moving to the
// background and back (music, play-time statistic, pausing a running game).
class GameApplication : public SplashScreenSceneDelegate {
public:
    // The search directories and content scale chosen from the frame width in
    // pixels: each tier strictly narrower than the frame adds its directory.
    struct ResourceSetup {
        std::vector<std::string> searchDirectories;
        float contentScaleFactor = 1;
    };
    static ResourceSetup resourceSetupForFrameWidth(float frameWidthPixels);

    // The one instance, created on the first surface creation; null before.
    static GameApplication* getInstance();
    static GameApplication* createInstance();
    // Forgets the instance, so the next surface creation launches afresh (tests).
    static void destroyInstanceForTesting();

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    engine::Scene* createFirstScene() override;
    bool isLandscapeRequired() const;

    // Whole seconds of the wall clock.
    static std::int32_t currentTime();
    // Replaces the wall clock (tests); an empty function restores it.
    static void setClockForTesting(std::function<std::int32_t()> clock);

    std::int32_t getStartTime() const { return startTime_; }

private:
    GameApplication() = default;

    std::int32_t startTime_ = 0;
};
