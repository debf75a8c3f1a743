#pragma once

#include "engine/audio/AudioEngine.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The audio engine over SDL2_mixer. The music track is streamed; effects are
// decoded once and cached by path, each playing instance on its own mixer
// channel. Only one instance can be open at a time (the mixer is global).
class SdlAudioEngine : public AudioEngine {
public:
    // Opens the default audio device (SDL_AUDIODRIVER chooses the driver)
    // with the given number of effect channels, that is, effects that can
    // play at once. Null, with one log line, when no device opens.
    static std::unique_ptr<SdlAudioEngine> open(int channels = 32);
    ~SdlAudioEngine() override;

    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    void stopBackgroundMusic(bool releaseData) override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned id) const override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

private:
    explicit SdlAudioEngine(int channels);

    // The cached effect, loaded on first use; null when the file cannot be
    // decoded (logged once per path until the path is unloaded).
    Mix_Chunk* effect(const std::string& path);
    // The music track for path, replacing the loaded one; null on failure.
    _Mix_Music* music(const std::string& path);
    void releaseMusic();
    int channelOf(unsigned id) const;

    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::unordered_set<std::string> failedEffects_;
    // The id of the effect each mixer channel was last given (0: none).
    std::vector<unsigned> channelIds_;
    unsigned nextEffectId_ = 1;
    // Effects are dropped while every channel is busy; that is said once per
    // busy spell, not for every dropped effect.
    bool reportedNoFreeChannel_ = false;
    _Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine
