#pragma once

#include "CommandLine.h"
#include "GameDriver.h"

#include <SDL_events.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class DataDirectoryLock;
class DesktopHost;
class DesktopWindow;

namespace engine {
class GLES2Renderer;
}

// The desktop standing in for the phone: it opens the window, installs the
// engine's backends (GLES2 drawing, SDL2_mixer sound, the SQLite settings
// store) and the host methods, starts the core through its surface entry and
// runs the frame loop, turning mouse, finger, key and window events into
// touches, back and menu keys, surface re-creation and the app's background
// and foreground. It is also the game driver of scripts and the monkey,
// which run at fixed 1/60 s steps on a simulated clock.
class DesktopApp : public GameDriver {
public:
    static constexpr float kFixedStepSeconds = 1.0f / 60;

    // Everything set up and the core started; nothing (with a log line) when
    // the window, the context or the asset pack cannot be had.
    static std::unique_ptr<DesktopApp> create(const CommandLine::Options& options);
    ~DesktopApp() override;

    // Plays the script or the monkey when the options ask for one, else runs
    // interactively until the window closes or the game ends; answers the
    // process exit code. SIGINT or SIGTERM ends any of them at the next
    // frame, with the app sent to the background, and answers 128 + the
    // signal's number.
    int run();

    // GameDriver
    void stepFrames(int frames) override;
    void touchDown(float x, float y) override;
    void touchMove(float x, float y) override;
    void touchUp() override;
    bool isTouchDown() const override { return touchDown_; }
    void keyBack() override;
    void keyMenu() override;
    void enterBackground() override;
    void enterForeground() override;
    bool isInBackground() const override { return background_; }
    void resize(int width, int height) override;
    bool screenshot(const std::string& path) override;
    bool dump(const std::string& path) override;
    std::string runningSceneName() const override;
    std::string topSceneName() const override;
    bool hasEnded() const override;

    // The game's clock: seconds since launch (simulated in scripted runs).
    double now() const { return clockSeconds_; }
    // The longest frame so far, in wall-clock seconds.
    double longestFrameSeconds() const { return longestFrame_; }
    const std::string& dataDirectory() const { return dataDirectory_; }

    // The data directory used when none is given: $XDG_DATA_HOME/tumblewick,
    // or ~/.local/share/tumblewick.
    static std::string defaultDataDirectory();

private:
    explicit DesktopApp(const CommandLine::Options& options);
    bool init();

    // One frame of dt seconds; with capturePath, the drawn frame is written
    // as PNG before it is shown. Headless scripted runs draw only the frames
    // they capture and one in drawEvery_, since nobody sees the others.
    bool frame(float dt, const std::string& capturePath = {});
    void pumpEvents();
    void handleEvent(const SDL_Event& event);
    void surfaceChanged();
    // Draws the running scene as it stands, without advancing the game: a
    // paused window that was uncovered or resized still shows the game.
    void drawPausedFrame();
    void applyPendingOrientation();
    // Fractions of the screen (origin bottom left) to view pixels (y down).
    void toViewPixels(float x, float y, float& px, float& py) const;
    int fingerTouchId(std::int64_t finger);
    void sendTouch(int phase, int id, float px, float py);
    int runMode();
    int runInteractive();

    CommandLine::Options options_;
    bool scripted_;
    // Frames between two drawn ones (1: every frame is drawn), and the
    // frames run so far.
    std::uint32_t drawEvery_;
    std::uint64_t framesRun_ = 0;
    std::string dataDirectory_;
    std::string assetDirectory_;
    std::unique_ptr<DataDirectoryLock> dataLock_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<engine::GLES2Renderer> renderer_;
    std::unique_ptr<DesktopHost> host_;

    double clockSeconds_ = 0;
    double longestFrame_ = 0;
    bool quit_ = false;
    bool background_ = false;
    std::optional<bool> pendingLandscape_;

    // The scripted finger (id 0, also the mouse) and its last view position.
    bool touchDown_ = false;
    float touchX_ = 0, touchY_ = 0;
    bool mouseDown_ = false;
    // SDL finger ids to the small touch ids the game sees.
    std::map<std::int64_t, int> fingers_;
};
