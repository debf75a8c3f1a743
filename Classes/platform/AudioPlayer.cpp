/*
 * Drives one background track and the sound effects through the audio engine, reading the mute and
 * vibration choices from the key-value store at each use. Two states steer the track: state_
 * follows what the engine was told to do, wanted_ what the game asked for, and they differ, for
 * example, when muting leaves nothing to play. A new name or mute setting can stop the track and
 * then play or preload its replacement, depending on these states.
 */
#include "platform/AudioPlayer.h"

#include "platform/JavaHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/NotificationCenter.h"

#include <cstdio>

namespace {

engine::AudioEngine* audio()
{
    return engine::AudioEngine::shared();
}

engine::KeyValueStore* settings()
{
    return engine::KeyValueStore::shared();
}

void postTrackChanged()
{
    engine::NotificationCenter::getInstance()->postNotification(kAudioPlayerBackroundMusicDidChange);
}

} // namespace

AudioPlayer* AudioPlayer::sharedPlayer()
{
    static AudioPlayer player;
    return &player;
}

AudioPlayer::AudioPlayer()
{
    audio()->setEffectsVolume(getEffectsMute() ? 0 : 1);
}

std::string AudioPlayer::filePath(const std::string& name)
{
    if (name.empty())
        return {};
    std::string file = name + ".ogg";
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
    // A missing sound plays as silence; it is reported once, not on every play.
    if (path.empty() && missingFiles_.insert(file).second)
        std::fprintf(stderr, "AudioPlayer: sound \"%s\" not found\n", file.c_str());
    return path;
}

// Sound and vibration are decided separately: a muted or unnamed effect can still vibrate.
unsigned AudioPlayer::playEffect(const std::string& name, VibrationCode vibration, bool looping)
{
    unsigned id = kNoEffect;
    if (!getEffectsMute() && !name.empty()) {
        id = audio()->playEffect(filePath(name), looping);
        // The identifiers of loops are kept so that stopAllLoopingEffects can end them; one-shot
        // effects are not tracked.
        if (looping && id != 0)
            loopingEffects_.insert(id);
    }
    if (vibration != kNoVibration && getVibrationEnabled())
        JavaHost::playVibration(vibration);
    return id;
}

void AudioPlayer::stopEffect(unsigned id)
{
    // Callers can hand back playEffect's result unchecked, since the value for no sound stops
    // here.
    if (id == kNoEffect)
        return;
    audio()->stopEffect(id);
    loopingEffects_.erase(id);
}

void AudioPlayer::stopAllLoopingEffects()
{
    for (unsigned id : loopingEffects_)
        audio()->stopEffect(id);
    loopingEffects_.clear();
}

void AudioPlayer::preloadEffect(const std::string& name)
{
    audio()->preloadEffect(filePath(name));
}

void AudioPlayer::preloadEffects(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        preloadEffect(name);
}

void AudioPlayer::unloadEffect(const std::string& name)
{
    audio()->unloadEffect(filePath(name));
}

void AudioPlayer::unloadEffects(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        unloadEffect(name);
}

void AudioPlayer::setBackgroundMusic(const std::string& name)
{
    if (name == music_)
        return;
    // Stored even while music is muted, because unmuting brings in the track by this name.
    music_ = name;
    if (getBackgroundMusicMute())
        return;
    switchTrack(name);
}

void AudioPlayer::setAmbience(const std::string& name)
{
    if (name == ambience_)
        return;
    ambience_ = name;
    // The ambience is the background track only while music is muted and
    // effects are not.
    if (!getBackgroundMusicMute() || getEffectsMute())
        return;
    switchTrack(name);
}

void AudioPlayer::switchTrack(const std::string& name)
{
    // wanted_ counts too: if the game asked for music before a name was set, state_ is still
    // Stopped, and the new name has to start playing now.
    if (state_ == TrackState::Playing || wanted_ == TrackState::Playing) {
        // playBackgroundMusic returns early unless the track is stopped, so the old one has to go
        // first. It then picks the track from the stored names, which is why the setters store the
        // name before calling here.
        stopTrack();
        playBackgroundMusic();
    } else if (!name.empty()) {
        preloadBackgroundMusic(name);
    }
}

void AudioPlayer::stopTrack()
{
    audio()->stopBackgroundMusic(true);
    state_ = TrackState::Stopped;
}

void AudioPlayer::bringInTrack(const std::string& name, TrackState wanted)
{
    if (wanted == TrackState::Playing)
        playBackgroundMusic();
    else if (wanted == TrackState::Paused)
        preloadBackgroundMusic(name);
}

void AudioPlayer::preloadBackgroundMusic(const std::string& name)
{
    stopTrack();
    audio()->preloadBackgroundMusic(filePath(name));
}

void AudioPlayer::playBackgroundMusic()
{
    // Recorded even if nothing can play now, so that a name set later or an unmute starts the
    // track.
    wanted_ = TrackState::Playing;
    if (state_ != TrackState::Stopped)
        return;
    // Music comes first. The ambience gets its turn when music is muted or has no name, provided
    // effects are on; failing both, state_ stays Stopped.
    if (!getBackgroundMusicMute() && !music_.empty()) {
        audio()->playBackgroundMusic(filePath(music_), true);
        state_ = TrackState::Playing;
    } else if (!getEffectsMute() && !ambience_.empty()) {
        audio()->playBackgroundMusic(filePath(ambience_), true);
        state_ = TrackState::Playing;
    }
}

void AudioPlayer::pauseBackgroundMusic()
{
    wanted_ = TrackState::Paused;
    if (state_ == TrackState::Playing) {
        audio()->pauseBackgroundMusic();
        state_ = TrackState::Paused;
    }
}

void AudioPlayer::resumeBackgroundMusic()
{
    if (state_ == TrackState::Paused) {
        audio()->resumeBackgroundMusic();
        state_ = TrackState::Playing;
    } else if (state_ == TrackState::Stopped && wanted_ == TrackState::Paused) {
        // A paused track was replaced by a preloaded one, for instance by new music set during the
        // pause. There is nothing to resume, so the replacement starts from its beginning.
        playBackgroundMusic();
    }
}

void AudioPlayer::stopBackgroundMusic(bool release)
{
    wanted_ = TrackState::Stopped;
    if (state_ != TrackState::Stopped) {
        audio()->stopBackgroundMusic(release);
        state_ = TrackState::Stopped;
    }
}

void AudioPlayer::rewindBackgroundMusic()
{
    if (state_ != TrackState::Stopped)
        audio()->rewindBackgroundMusic();
}

float AudioPlayer::getBackgroundMusicVolume() const
{
    return audio()->getBackgroundMusicVolume();
}

void AudioPlayer::setBackgroundMusicVolume(float volume)
{
    audio()->setBackgroundMusicVolume(volume);
}

bool AudioPlayer::getBackgroundMusicMute() const
{
    return settings()->getBool(kAudioPlayerMuteMusicKey, false);
}

void AudioPlayer::setBackgroundMusicMute(bool mute)
{
    if (mute == getBackgroundMusicMute())
        return;
    // Stored before any track is brought in, because playBackgroundMusic reads the setting again
    // to choose between music and ambience.
    settings()->setBool(kAudioPlayerMuteMusicKey, mute);
    // The wish from before the change decides whether the new track plays or is only preloaded.
    TrackState wanted = wanted_;
    // If music is playing and an ambience can be heard, the music stops, observers are told and
    // the ambience starts. If the game had paused, the ambience is only preloaded and waits for
    // resumeBackgroundMusic.
    if (mute) {
        stopTrack();
        postTrackChanged();
        if (!getEffectsMute() && !ambience_.empty())
            bringInTrack(ambience_, wanted);
    } else if (!music_.empty()) {
        // Without a music name this branch is skipped, so an ambience that is playing goes on
        // after unmuting.
        stopTrack();
        postTrackChanged();
        bringInTrack(music_, wanted);
    }
    wanted_ = wanted;
}

bool AudioPlayer::getEffectsMute() const
{
    return settings()->getBool(kAudioPlayerMuteEffectsKey, false);
}

void AudioPlayer::setEffectsMute(bool mute)
{
    // Set before the early return, so the engine's volume matches the request even when the stored
    // setting does not change.
    audio()->setEffectsVolume(mute ? 0 : 1);
    if (mute == getEffectsMute())
        return;
    settings()->setBool(kAudioPlayerMuteEffectsKey, mute);
    // With music playing the effects mute leaves the track alone; with music
    // muted the track can only be the ambience, which follows the effects.
    if (!getBackgroundMusicMute())
        return;
    TrackState wanted = wanted_;
    // Muting stops the ambience with nothing to replace it, but wanted_ is kept: if it was
    // Playing, unmuting starts the ambience again.
    stopTrack();
    postTrackChanged();
    if (!mute && !ambience_.empty())
        bringInTrack(ambience_, wanted);
    wanted_ = wanted;
}

bool AudioPlayer::getVibrationEnabled() const
{
    // Unlike the two mute settings this one defaults to true, so vibration is on until the player
    // turns it off.
    return settings()->getBool(kAudioPlayerVibrationKey, true);
}

void AudioPlayer::setVibrationEnabled(bool enabled)
{
    settings()->setBool(kAudioPlayerVibrationKey, enabled);
}
