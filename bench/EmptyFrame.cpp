// The baseline of the start-up comparison (bench/startup.sh): an engine
// program that opens the same headless window as the game, with the same
// OpenGL ES 2.0 context and renderer, draws one empty frame and exits.

#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "EmptyFrame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("EmptyFrame", 0, 0, 768, 1024, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "EmptyFrame: %s\n", SDL_GetError());
        return 1;
    }
    int status = 1;
    if (auto renderer = engine::GLES2Renderer::create()) {
        engine::Renderer::setCurrent(renderer.get());
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(renderer.get());
        director->setFrameSize(768, 1024);
        director->setDesignResolutionSize(1536, 2048);
        director->runWithScene(engine::Scene::create());
        director->mainLoop(1.0f / 60);
        SDL_GL_SwapWindow(window);
        director->reset();
        director->setRenderer(nullptr);
        status = 0;
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
