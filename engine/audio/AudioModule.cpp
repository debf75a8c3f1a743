#include "engine/audio/AudioModule.h"

#include <cstdio>

#include <dlfcn.h>

namespace engine {

std::unique_ptr<AudioEngine> AudioModule::open(const std::string& path, int channels)
{
    // Local binding keeps the sound libraries' symbols out of the global
    // scope that every later library's symbols are looked up in.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "audio: no sound: cannot load the sound module (%s)\n", dlerror());
        return nullptr;
    }
    auto openEngine = reinterpret_cast<OpenFunction>(dlsym(module, kEntryPoint));
    if (!openEngine) {
        std::fprintf(stderr, "audio: no sound: '%s' is not a sound module (%s)\n", path.c_str(), dlerror());
        dlclose(module);
        return nullptr;
    }
    return std::unique_ptr<AudioEngine>(openEngine(channels));
}

} // namespace engine
