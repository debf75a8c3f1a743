/*
 * Opens fonts on demand and returns the same pointer for the same path and size. SDL_ttf starts
 * with the first request that misses the map and stops in closeAll, after which pointers handed
 * out earlier are dead.
 */
#include "engine/render/TtfFontCache.h"

#include <SDL_ttf.h>

#include <cstdio>

namespace engine {

TtfFontCache* TtfFontCache::getInstance()
{
    static TtfFontCache instance;
    return &instance;
}

TtfFontCache::~TtfFontCache() { closeAll(); }

TTF_Font* TtfFontCache::font(const std::string& fullPath, int pixelSize)
{
    auto key = std::make_pair(fullPath, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "TtfFontCache: SDL_ttf cannot start: %s\n", TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    TTF_Font* opened = TTF_OpenFont(fullPath.c_str(), pixelSize);
    if (!opened)
        std::fprintf(stderr, "TtfFontCache: %s at %d px cannot be opened: %s\n", fullPath.c_str(), pixelSize,
                     TTF_GetError());
    // A null result is stored too, so later calls find it above and do not try the file again.
    fonts_[key] = opened;
    return opened;
}

void TtfFontCache::closeAll()
{
    // Fonts are closed before TTF_Quit, while the library is still running.
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    fonts_.clear();
    if (initialised_)
        TTF_Quit();
    initialised_ = false;
}

} // namespace engine
