#pragma once

#include <string>

// What scripts and the monkey can do to the running game. Screen positions
// are fractions of the visible screen with the origin at the bottom left;
// there is one finger (the first touch).
class GameDriver {
public:
    virtual ~GameDriver() = default;

    // Runs frames of exactly 1/60 s each.
    virtual void stepFrames(int frames) = 0;

    virtual void touchDown(float x, float y) = 0;
    virtual void touchMove(float x, float y) = 0;
    // Lifts the finger where it last was; nothing when it is not down.
    virtual void touchUp() = 0;
    virtual bool isTouchDown() const = 0;

    virtual void keyBack() = 0;
    virtual void keyMenu() = 0;

    // The app leaving for the background (the window minimised) and
    // returning; repeated calls change nothing.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual bool isInBackground() const = 0;

    // Resizes the window's drawable to width × height pixels.
    virtual void resize(int width, int height) = 0;

    // Draws a frame and writes it as PNG; false on failure.
    virtual bool screenshot(const std::string& path) = 0;
    // Writes the state dump (scene, stack, node tree, settings, host calls)
    // as JSON; false on failure.
    virtual bool dump(const std::string& path) = 0;

    // Class name of the running scene, "" when none runs.
    virtual std::string runningSceneName() const = 0;
    // Class name of the scene on top of the stack, "" when the stack is
    // empty; during a cross-fade it is the scene fading in.
    virtual std::string topSceneName() const = 0;
    // True once the game ended itself (for instance by the back key on the
    // town's home screen).
    virtual bool hasEnded() const = 0;
};
