// The sound module over SDL2_mixer (see AudioModule): its one export opens
// an SdlAudioEngine.

#include "engine/audio/AudioModule.h"
#include "engine/audio/sdl/SdlAudioEngine.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) engine::AudioEngine* tumblewick_open_audio(int channels)
{
    return engine::SdlAudioEngine::open(channels).release();
}

static_assert(std::is_same_v<decltype(&tumblewick_open_audio), engine::AudioModule::OpenFunction>);
