/*
 * Plays sound through SDL_mixer's global state. open() starts SDL audio, the decoders and the
 * device in that order; the destructor undoes this in reverse, and g_open refuses a second engine
 * in between. Music passes through music(), which keeps one loaded track. Effects pass through
 * effect(), which caches chunks by path, and then take a mixer channel; channelIds_ links the ids
 * given to callers with those channels.
 */
#include "engine/audio/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

// The mixer is process-wide state, so only one engine may own it.
bool g_open = false;

int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Runs call() with standard error sent to /dev/null: while SDL probes for a
// device, the sound libraries it loads (ALSA, JACK, PulseAudio) write their
// own diagnostics there, a dozen lines when there is no sound card. SDL's
// error, which the caller logs, says what matters.
template <typename Call>
auto withLibraryChatterSilenced(Call call)
{
    // Text already buffered must go out before the switch to reach the real stderr; the flush
    // after call() sends what was buffered meanwhile to /dev/null.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when the original was saved, since it could not be restored otherwise.
    if (saved >= 0 && devNull >= 0)
        dup2(devNull, STDERR_FILENO);
    if (devNull >= 0)
        close(devNull);
    auto result = call();
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    return result;
}

} // namespace

std::unique_ptr<SdlAudioEngine> SdlAudioEngine::open(int channels)
{
    if (g_open) {
        std::fprintf(stderr, "audio: the mixer is already open\n");
        return nullptr;
    }
    // The helper has restored stderr by the time it returns, so the error line below is visible.
    if (withLibraryChatterSilenced([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) {
        std::fprintf(stderr, "audio: cannot start SDL audio: %s\n", SDL_GetError());
        return nullptr;
    }
    // OGG support is wanted for the game's sounds; without it WAV still plays.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        std::fprintf(stderr, "audio: no OGG decoder: %s\n", Mix_GetError());
    }
    if (withLibraryChatterSilenced([] { return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024); }) !=
        0) {
        std::fprintf(stderr, "audio: no sound: cannot open an audio device (%s)\n", Mix_GetError());
        // Undoes the two earlier steps, so a later open() starts afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    g_open = true;
    // A request for 0 or fewer channels becomes 1.
    return std::unique_ptr<SdlAudioEngine>(new SdlAudioEngine(std::max(channels, 1)));
}

SdlAudioEngine::SdlAudioEngine(int channels)
{
    // Sized by the count the mixer really allocated, not the one asked for; the index is the
    // channel number.
    channelIds_.assign(static_cast<std::size_t>(Mix_AllocateChannels(channels)), 0);
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

SdlAudioEngine::~SdlAudioEngine()
{
    // Playback stops before its data is freed, and the data is freed before the mixer that owns it
    // closes.
    Mix_HaltChannel(-1);
    releaseMusic();
    for (auto& [path, chunk] : effects_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

_Mix_Music* SdlAudioEngine::music(const std::string& path)
{
    if (music_ && path == musicPath_) {
        return music_;
    }
    // The old track goes before the new one loads, so a failed load leaves no music at all.
    // Failures are not remembered here: the next call with the same path tries the file again.
    releaseMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        std::fprintf(stderr, "audio: cannot load music '%s': %s\n", path.c_str(), Mix_GetError());
        return nullptr;
    }
    musicPath_ = path;
    return music_;
}

void SdlAudioEngine::releaseMusic()
{
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicPath_.clear();
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    if (!path.empty()) {
        music(path);
    }
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (path.empty()) {
        return;
    }
    Mix_Music* track = music(path);
    // The mixer counts plays: -1 repeats forever, 1 plays once.
    if (track && Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        std::fprintf(stderr, "audio: cannot play music '%s': %s\n", path.c_str(), Mix_GetError());
    }
}

void SdlAudioEngine::pauseBackgroundMusic()
{
    Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic()
{
    Mix_ResumeMusic();
}

void SdlAudioEngine::rewindBackgroundMusic()
{
    if (music_ && Mix_PlayingMusic()) {
        Mix_RewindMusic();
    }
}

void SdlAudioEngine::stopBackgroundMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData) {
        releaseMusic();
    }
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const
{
    // Mix_PlayingMusic() stays nonzero for a paused track, so a pause has to be ruled out
    // separately.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* SdlAudioEngine::effect(const std::string& path)
{
    if (auto found = effects_.find(path); found != effects_.end()) {
        return found->second;
    }
    // Spares a missing file a new load attempt on each play.
    if (failedEffects_.contains(path)) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        std::fprintf(stderr, "audio: cannot load effect '%s': %s\n", path.c_str(), Mix_GetError());
        failedEffects_.insert(path);
        return nullptr;
    }
    effects_.emplace(path, chunk);
    return chunk;
}

unsigned SdlAudioEngine::playEffect(const std::string& path, bool loop)
{
    if (path.empty()) {
        return 0;
    }
    Mix_Chunk* chunk = effect(path);
    if (!chunk) {
        return 0;
    }
    // The last argument counts extra repeats, unlike the one of Mix_PlayMusic: 0 plays once, -1
    // repeats forever. Channel -1 takes the first free one.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelIds_.size()) {
        if (!reportedNoFreeChannel_)
            std::fprintf(stderr, "audio: every channel is busy; dropping '%s' and further effects until one is free\n",
                         path.c_str());
        reportedNoFreeChannel_ = true;
        return 0;
    }
    // A successful play ends the busy spell, so the next drop is logged again.
    reportedNoFreeChannel_ = false;
    // Ids keep counting up, so a stale id never stops the channel's next effect.
    unsigned id = nextEffectId_++;
    // After the largest unsigned value the counter wraps to 0, which means nothing plays, so it
    // moves on to 1.
    if (nextEffectId_ == 0) {
        nextEffectId_ = 1;
    }
    // Overwrites the id of the channel's previous effect, which channelOf() no longer finds from
    // here on.
    channelIds_[static_cast<std::size_t>(channel)] = id;
    return id;
}

int SdlAudioEngine::channelOf(unsigned id) const
{
    // Unused slots hold 0, so a search for id 0 would match one of them.
    if (id == 0) {
        return -1;
    }
    auto found = std::find(channelIds_.begin(), channelIds_.end(), id);
    return found == channelIds_.end() ? -1 : static_cast<int>(found - channelIds_.begin());
}

void SdlAudioEngine::stopEffect(unsigned id)
{
    int channel = channelOf(id);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelIds_[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlAudioEngine::stopAllEffects()
{
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

bool SdlAudioEngine::isEffectPlaying(unsigned id) const
{
    int channel = channelOf(id);
    // An effect that ends by itself leaves its id in the slot, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioEngine::preloadEffect(const std::string& path)
{
    if (!path.empty()) {
        effect(path);
    }
}

void SdlAudioEngine::unloadEffect(const std::string& path)
{
    // Forgets an earlier failure, so the next play or preload tries the file again.
    failedEffects_.erase(path);
    auto found = effects_.find(path);
    if (found == effects_.end()) {
        return;
    }
    for (std::size_t channel = 0; channel < channelIds_.size(); ++channel) {
        // Mix_GetChunk() gives the chunk a channel last played, so finished channels match too and
        // lose their stale ids. Playing ones must halt before the chunk is freed below.
        if (Mix_GetChunk(static_cast<int>(channel)) == found->second) {
            Mix_HaltChannel(static_cast<int>(channel));
            channelIds_[channel] = 0;
        }
    }
    Mix_FreeChunk(found->second);
    effects_.erase(found);
}

void SdlAudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Channel -1 addresses all channels, so effects already playing change too.
    Mix_Volume(-1, mixerVolume(effectsVolume_));
}

} // namespace engine
