#pragma once

#include "engine/audio/AudioEngine.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// An audio engine that makes no sound: it keeps the state a real backend
// would report and records every command, for tests and headless runs.
// Without a clock, a one-shot effect counts as finished as soon as it starts;
// a looping effect plays until stopped, and music plays until stopped.
class NullAudioEngine : public AudioEngine {
public:
    // Without recording (a long headless run) the commands are not kept.
    explicit NullAudioEngine(bool recording = true) : recording_(recording) {}

    // One recorded command. Queries are not recorded.
    struct Call {
        Call(std::string m, std::string p = {}, bool f = false, float v = 0, unsigned i = 0)
            : method(std::move(m)), path(std::move(p)), flag(f), volume(v), id(i)
        {
        }

        std::string method;   // the member function's name, e.g. "playEffect"
        std::string path;     // the file path, for calls that take one
        bool flag = false;    // loop for the play calls, releaseData for stopBackgroundMusic
        float volume = 0;     // for the volume setters, as passed (before clamping)
        unsigned id = 0;      // the id returned by playEffect or passed to stopEffect
        bool operator==(const Call&) const = default;
    };

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The loaded music track, "" when none.
    const std::string& getBackgroundMusicPath() const { return musicPath_; }
    bool isBackgroundMusicPaused() const { return musicPaused_; }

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
    void record(Call call)
    {
        if (recording_)
            calls_.push_back(std::move(call));
    }
    void loadMusic(const std::string& path);

    bool recording_;
    std::vector<Call> calls_;
    std::string musicPath_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextEffectId_ = 1;
    // Looping effects still playing: id and path.
    std::vector<std::pair<unsigned, std::string>> loops_;
};

} // namespace engine
