#pragma once

#include "engine/audio/AudioEngine.h"

#include <memory>
#include <string>

namespace engine {

// Opens an audio engine from a sound module: a shared library of ours that
// links the sound libraries itself. A process loads them only when it opens
// an audio device, so a run that never plays sound (headless, most tests)
// neither maps nor links the mixer and its decoders at start-up.
//
// A module exports one C function, named kEntryPoint, of type OpenFunction:
// it opens its engine with the given number of effect channels, or returns
// null after logging one line of its own.
class AudioModule {
public:
    using OpenFunction = AudioEngine* (*)(int channels);
    static constexpr char kEntryPoint[] = "tumblewick_open_audio";

    // The engine of the module at path. Null, with one log line starting
    // "audio: no sound: ", when the module cannot be loaded or lacks the
    // entry point; null with the module's own line when it opens no device.
    // A loaded module stays loaded until the process ends, since the code of
    // the engines it made must outlive them.
    static std::unique_ptr<AudioEngine> open(const std::string& path, int channels);
};

} // namespace engine
