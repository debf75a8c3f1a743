#pragma once

#include <memory>
#include <string>

namespace engine {

// The game's sound output: one background music track and any number of
// sound effects. Paths are full file paths resolved by the caller. Volumes
// run from 0 (silent) to 1 (full); values outside are clamped. An effect id
// names one playing effect; 0 means nothing plays (an empty path, a file that
// could not be loaded, no free channel).
//
// One engine is installed process-wide: a NullAudioEngine until the host
// installs a real backend.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The installed engine; never null.
    static AudioEngine* shared();
    // Replaces the installed engine (destroying the previous one); null
    // installs a fresh NullAudioEngine.
    static void install(std::unique_ptr<AudioEngine> engine);

    // Music. Loading a new track replaces the current one.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Moves the current track back to its start; playing or paused stays so.
    virtual void rewindBackgroundMusic() = 0;
    // Stops the track; with releaseData the loaded track is freed as well.
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    // True while a track plays and is not paused.
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Effects. A looping effect plays until stopped.
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(unsigned id) const = 0;
    // Loads an effect ahead of its first use; unloading stops its playing
    // instances and frees it.
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

} // namespace engine
