#pragma once

#include <mutex>

// The one lock around every SDL and SDL_ttf call of the generator: the font
// rasteriser and the surface allocator are not safe to use from the painter
// threads at once.
class SdlLock {
public:
    static std::mutex& get()
    {
        static std::mutex lock;
        return lock;
    }
};
