/*
 * Imitates a sound backend with plain state: commands are recorded first, with their arguments as
 * passed, and then applied to a path and two flags for music and to a list of looping effects.
 * Queries read that state and record nothing. One-shot effects get an id but never enter the list,
 * so they are reported as finished at once.
 */
#include "engine/audio/NullAudioEngine.h"

#include <algorithm>

namespace engine {

void NullAudioEngine::loadMusic(const std::string& path)
{
    // Loading another track replaces (and so stops) the current one.
    if (path != musicPath_) {
        musicPath_ = path;
        // A preload of a different track comes through here too, so it leaves the music stopped
        // until the next play call.
        musicPlaying_ = false;
        musicPaused_ = false;
    }
}

void NullAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    record({"preloadBackgroundMusic", path});
    if (!path.empty()) {
        loadMusic(path);
    }
}

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    record({"playBackgroundMusic", path, loop});
    if (path.empty()) {
        return;
    }
    loadMusic(path);
    musicPlaying_ = true;
    musicPaused_ = false;
}

void NullAudioEngine::pauseBackgroundMusic()
{
    record({"pauseBackgroundMusic"});
    if (musicPlaying_) {
        // Set only while a track plays, and cleared wherever musicPlaying_ is, so paused implies
        // playing.
        musicPaused_ = true;
    }
}

void NullAudioEngine::resumeBackgroundMusic()
{
    record({"resumeBackgroundMusic"});
    // Lifts a pause but starts nothing: after a stop, musicPlaying_ is still false.
    musicPaused_ = false;
}

void NullAudioEngine::rewindBackgroundMusic()
{
    record({"rewindBackgroundMusic"});
}

void NullAudioEngine::stopBackgroundMusic(bool releaseData)
{
    record({"stopBackgroundMusic", "", releaseData});
    musicPlaying_ = false;
    musicPaused_ = false;
    if (releaseData) {
        musicPath_.clear();
    }
}

bool NullAudioEngine::isBackgroundMusicPlaying() const
{
    return musicPlaying_ && !musicPaused_;
}

void NullAudioEngine::setBackgroundMusicVolume(float volume)
{
    record({"setBackgroundMusicVolume", "", false, volume});
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

unsigned NullAudioEngine::playEffect(const std::string& path, bool loop)
{
    // An empty path uses up no id: after ids 1 and 2 it returns 0, and the next effect gets 3.
    unsigned id = path.empty() ? 0 : nextEffectId_++;
    record({"playEffect", path, loop, 0, id});
    if (id != 0 && loop) {
        loops_.emplace_back(id, path);
    }
    return id;
}

void NullAudioEngine::stopEffect(unsigned id)
{
    record({"stopEffect", "", false, 0, id});
    std::erase_if(loops_, [id](const auto& loop) { return loop.first == id; });
}

void NullAudioEngine::stopAllEffects()
{
    record({"stopAllEffects"});
    loops_.clear();
}

bool NullAudioEngine::isEffectPlaying(unsigned id) const
{
    return std::any_of(loops_.begin(), loops_.end(), [id](const auto& loop) { return loop.first == id; });
}

void NullAudioEngine::preloadEffect(const std::string& path)
{
    record({"preloadEffect", path});
}

void NullAudioEngine::unloadEffect(const std::string& path)
{
    record({"unloadEffect", path});
    // Removes all loops started from this path, whatever their ids.
    std::erase_if(loops_, [&path](const auto& loop) { return loop.second == path; });
}

void NullAudioEngine::setEffectsVolume(float volume)
{
    record({"setEffectsVolume", "", false, volume});
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace engine
