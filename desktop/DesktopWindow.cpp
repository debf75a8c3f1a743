#include "DesktopWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

#include <string>
#endif

namespace {

// Leaves room for the desktop's panels and the window frame.
constexpr float kScreenFill = 0.9f;

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps allocations it never frees and is unloaded when the
// context goes; a leak report would then name no library and could not be
// told apart from ours. Holding the driver's libraries until exit keeps
// their names in the report, where the suppression list matches them.
void keepGraphicsDriverLoaded()
{
    std::vector<std::string> driverLibraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const char* path = info->dlpi_name;
            if (path && (std::strstr(path, "/dri/") || std::strstr(path, "libEGL_mesa") ||
                         std::strstr(path, "libLLVM") || std::strstr(path, "libgallium")))
                static_cast<std::vector<std::string>*>(found)->push_back(path);
            return 0;
        },
        &driverLibraries);
    // Outside the iteration, which holds the loader's lock.
    for (const std::string& path : driverLibraries)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}
#endif

} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::create(int width, int height, bool headless)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Everything is drawn in painter's order: no depth or stencil buffer,
    // which would otherwise take memory beside every window's pixels.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    if (!headless) {
        // Scale a window that does not fit the screen, keeping its shape.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            const float fit = std::min({1.0f, kScreenFill * float(usable.w) / float(width),
                                        kScreenFill * float(usable.h) / float(height)});
            width = std::max(1, int(float(width) * fit));
            height = std::max(1, int(float(height) * fit));
        }
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (headless)
        flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow("Tumblewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        std::fprintf(stderr, "tumblewick: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "tumblewick: cannot create an OpenGL ES 2.0 context: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
#ifdef __SANITIZE_ADDRESS__
    keepGraphicsDriverLoaded();
#endif
    // Headless runs step as fast as they can; a window follows the display.
    SDL_GL_SetSwapInterval(headless ? 0 : 1);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, context, headless));
}

DesktopWindow::DesktopWindow(SDL_Window* window, void* context, bool headless)
    : window_(window), context_(context), headless_(headless)
{
}

DesktopWindow::~DesktopWindow()
{
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void DesktopWindow::drawableSize(int& width, int& height) const
{
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void DesktopWindow::resize(int width, int height)
{
    int currentWidth = 0, currentHeight = 0;
    drawableSize(currentWidth, currentHeight);
    if (currentWidth == std::max(1, width) && currentHeight == std::max(1, height))
        return;
    if (headless_) {
        // The offscreen driver keeps the drawing surface it made with the
        // window, whatever size the window takes later; a new window of the
        // new size gets a surface of that size and takes over the context.
        SDL_Window* resized = SDL_CreateWindow("Tumblewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               std::max(1, width), std::max(1, height),
                                               SDL_GetWindowFlags(window_) & (SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (resized && SDL_GL_MakeCurrent(resized, context_) == 0) {
            glFinish();
            SDL_DestroyWindow(window_);
            window_ = resized;
            // The driver holds the old window's pixels until the context is
            // made current again and next draws; without this it would keep
            // them until the next resize. The new window's contents are
            // undefined until the next frame anyway.
            SDL_GL_MakeCurrent(window_, nullptr);
            SDL_GL_MakeCurrent(window_, context_);
            glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        if (resized)
            SDL_DestroyWindow(resized);
        SDL_GL_MakeCurrent(window_, context_);
    }
    // On high-density screens the window is sized in points, the drawable in
    // pixels; keep the requested drawable size.
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    drawableSize(drawableWidth, drawableHeight);
    const float density = windowWidth > 0 && drawableWidth > 0 ? float(drawableWidth) / float(windowWidth) : 1.0f;
    SDL_SetWindowSize(window_, std::max(1, int(float(width) / density)), std::max(1, int(float(height) / density)));
}

bool DesktopWindow::setLandscape(bool landscape)
{
    int width = 0, height = 0;
    drawableSize(width, height);
    if ((width > height) == landscape)
        return false;
    // Swapping the sides turns every shape but a square, which counts as
    // portrait: that one turns to landscape by growing a third wider.
    if (width == height)
        resize(width * 4 / 3, height);
    else
        resize(height, width);
    return true;
}

float DesktopWindow::screenDPI() const
{
    constexpr float kDesktopDPI = 96;
    if (headless_)
        return kDesktopDPI;
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0))
        return kDesktopDPI;
    return dpi;
}

void DesktopWindow::swapBuffers()
{
    SDL_GL_SwapWindow(window_);
}

std::optional<engine::Image> DesktopWindow::readPixels() const
{
    int width = 0, height = 0;
    drawableSize(width, height);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const std::size_t rowBytes = std::size_t(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * std::size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR)
        return std::nullopt;
    // GL rows start at the bottom; images start at the top.
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(bottomUp.size());
    for (int row = 0; row < height; ++row)
        std::memcpy(image.pixels.data() + std::size_t(row) * rowBytes,
                    bottomUp.data() + std::size_t(height - 1 - row) * rowBytes, rowBytes);
    return image;
}

bool DesktopWindow::saveScreenshot(const std::string& path) const
{
    std::optional<engine::Image> frame = readPixels();
    if (!frame) {
        std::fprintf(stderr, "tumblewick: cannot read the frame back for %s\n", path.c_str());
        return false;
    }
    // The frame is opaque whatever the alpha channel of the drawable says.
    for (std::size_t i = 3; i < frame->pixels.size(); i += 4)
        frame->pixels[i] = 0xff;
    return frame->savePng(path);
}

std::uint32_t DesktopWindow::windowId() const
{
    return SDL_GetWindowID(window_);
}
