/*
 * Keeps the one process-wide engine in a function-local static, which shared() lends out as a raw
 * pointer and install() replaces, so a pointer kept across install() dangles.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioEngine.h"

namespace engine {

namespace {

std::unique_ptr<AudioEngine>& installed()
{
    static std::unique_ptr<AudioEngine> engine = std::make_unique<NullAudioEngine>();
    return engine;
}

} // namespace

AudioEngine* AudioEngine::shared()
{
    return installed().get();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine)
{
    if (!engine) {
        engine = std::make_unique<NullAudioEngine>();
    }
    installed() = std::move(engine);
}

} // namespace engine
