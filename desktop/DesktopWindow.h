#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

// The SDL window with its OpenGL ES 2.0 context. Its drawable size in pixels
// is the game's frame size. Headless windows live on the offscreen video
// driver, which still gives a real GLES context (Mesa llvmpipe).
class DesktopWindow {
public:
    // Creates the window (width × height pixels, scaled down to fit the
    // screen when it would not) and makes its context current. Nothing, with
    // a log line, when no window or no GLES 2 context can be had. SDL video
    // must be initialised.
    static std::unique_ptr<DesktopWindow> create(int width, int height, bool headless);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Size of the drawable surface in pixels.
    void drawableSize(int& width, int& height) const;
    // Resizes the window so its drawable is (about) width × height pixels.
    void resize(int width, int height);
    // Turns the window to landscape or portrait, whatever its shape, by
    // swapping its width and height (a square grows a third wider to turn
    // to landscape); false when it already has that orientation.
    bool setLandscape(bool landscape);

    // Dots per inch of the screen the window is on, as SDL reports it; a
    // headless window, or a screen SDL cannot measure, has the common desktop
    // density of 96, so scripted drags repeat on every machine.
    float screenDPI() const;

    void swapBuffers();
    // The drawable's pixels as RGBA, top row first, from the back buffer
    // (call after drawing a frame and before swapping).
    std::optional<engine::Image> readPixels() const;
    // Writes the back buffer as a PNG; false (with a log line) on failure.
    bool saveScreenshot(const std::string& path) const;

    std::uint32_t windowId() const;
    bool isHeadless() const { return headless_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    DesktopWindow(SDL_Window* window, void* context, bool headless);

    SDL_Window* window_;
    void* context_;
    bool headless_;
};
