#pragma once

#include <set>
#include <string>
#include <vector>

// Shared sound names (paths under "Sounds" without the extension).
inline constexpr char kButtonTapSound[] = "UI/UI-BUTTON_CLICKS-13";
inline constexpr char kMenuSwipeUpSound[] = "UI/TWK_M-Game_Swipe_v3";
inline constexpr char kMenuSwipeDownSound[] = "UI/TWK_M-Game_Swipe_v3-Reverse";
inline constexpr char kMenuSwipeRightSound[] = "UI/UI-BUTTON_CLICKS-13";
inline constexpr char kMenuSwipeLeftSound[] = "UI/UI-BUTTON_CLICKS-12";

// Posted when muting or unmuting changed the background track.
inline constexpr char kAudioPlayerBackroundMusicDidChange[] = "kAudioPlayerBackroundMusicDidChange";

// Keys of the stored audio settings.
inline constexpr char kAudioPlayerMuteMusicKey[] = "mute_music";
inline constexpr char kAudioPlayerMuteEffectsKey[] = "mute_sfx";
inline constexpr char kAudioPlayerVibrationKey[] = "ap_vibration";

// The one way the core makes sound: one background track (the music, or the
// ambience loop while music is muted), one-shot and looping effects, and
// vibration through the host. Mute choices live in the key-value store.
class AudioPlayer {
public:
    // Handed unchanged to the host; 0 means no vibration.
    using VibrationCode = int;
    static constexpr VibrationCode kNoVibration = 0;
    // The identifier playEffect returns when no sound played.
    static constexpr unsigned kNoEffect = 0xfeedbab;

    static AudioPlayer* sharedPlayer();

    // Applies the stored effects mute to the audio engine's effects volume.
    AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    unsigned playEffect(const std::string& name, VibrationCode vibration = kNoVibration, bool looping = false);
    void stopEffect(unsigned id);
    void stopAllLoopingEffects();
    void preloadEffect(const std::string& name);
    void preloadEffects(const std::vector<std::string>& names);
    void unloadEffect(const std::string& name);
    void unloadEffects(const std::vector<std::string>& names);

    void setBackgroundMusic(const std::string& name);
    void setAmbience(const std::string& name);
    const std::string& getBackgroundMusic() const { return music_; }
    const std::string& getAmbience() const { return ambience_; }
    // Stops the track (releasing it) and preloads the named music.
    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic(bool release);
    void rewindBackgroundMusic();
    // 0 to 1.
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    bool getBackgroundMusicMute() const;
    void setBackgroundMusicMute(bool mute);
    bool getEffectsMute() const;
    void setEffectsMute(bool mute);
    bool getVibrationEnabled() const;
    void setVibrationEnabled(bool enabled);

    enum class TrackState { Stopped = 0, Playing = 1, Paused = 2 };
    TrackState getTrackState() const { return state_; }
    TrackState getWantedState() const { return wanted_; }

private:
    // name + ".ogg" found under the search directories; "" when missing.
    std::string filePath(const std::string& name);
    // Stops and releases the track without changing the wanted state.
    void stopTrack();
    // A new music or ambience name takes over the background track.
    void switchTrack(const std::string& name);
    // After a mute change: plays the track again or preloads it, as wanted.
    void bringInTrack(const std::string& name, TrackState wanted);

    std::string music_;
    std::string ambience_;
    TrackState state_ = TrackState::Stopped;
    TrackState wanted_ = TrackState::Stopped; // what the game last asked for
    std::set<unsigned> loopingEffects_;
    std::set<std::string> missingFiles_; // reported once each
};
