#pragma once

#include <SDL.h>

// Side in pixels of the hidden window the GLES2 engine tests draw into.
inline constexpr int kGLTestWindowSize = 128;

// One hidden offscreen window with a GLES 2 context for the whole test
// program, shared by every GLES2 test and kept until exit as the game keeps
// its own: tearing a context down or unloading the GL driver mid-process
// strands the driver's internal allocations. The first call's size (pixels)
// is the window's for the rest of the program. False when there is no GLES 2
// context to be had (SDL_GetError() says why).
inline bool glTestContext(int width = kGLTestWindowSize, int height = kGLTestWindowSize)
{
    static SDL_GLContext context = [width, height] {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return SDL_GLContext{};
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("tests", 0, 0, width, height,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        return window ? SDL_GL_CreateContext(window) : SDL_GLContext{};
    }();
    return context != nullptr;
}
