/*
 * Checks how AudioPlayer turns mute settings, track names and play, pause, resume and stop
 * requests into calls on an audio engine that records them. The tests build players on the
 * fixture's engine, then compare the recorded calls, the track the engine reports and the
 * vibration codes that reached the host. Settings go through the shared key-value store, so a
 * later player in the same test sees what an earlier one stored. SetUp must put the sound files
 * and search path in place before a player looks up a name.
 */
#include "PlatformTestSupport.h"

#include "platform/AudioPlayer.h"

#include "engine/io/FileUtils.h"
#include "engine/io/NotificationCenter.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using engine::HostValue;
using Call = engine::NullAudioEngine::Call;

// An asset root with a few silent sound files under "Sounds", and a fresh
// player over the recording audio engine.
class AudioPlayerTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process reuse the same folder, so TearDown has to remove it.
        root_ = std::filesystem::temp_directory_path() / ("tumblewick-audio-" + std::to_string(getpid()));
        for (const char* name : {"Music", "Other", "Ambience", "Shot", "UI/UI-BUTTON_CLICKS-13"}) {
            std::filesystem::path file = root_ / "Sounds" / (std::string(name) + ".ogg");
            // The last name contains a slash, so its parent is Sounds/UI, not Sounds; the nested
            // folder must exist before the stream can create the file.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file).put('\0');
        }
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        // With this folder on the search path a test can name a sound just "Shot", and the engine
        // is expected to receive the full path ending in Sounds/Shot.ogg.
        engine::FileUtils::getInstance()->setSearchPaths({"Sounds"});
        engine::NotificationCenter::getInstance()->addObserver(
            this, kAudioPlayerBackroundMusicDidChange, [this](engine::Ref*) { ++trackChanges; });
        // The handler has no result to give; vibrations() reads the codes back from the host's
        // call log.
        registerHost("playVibrationJNI", "(I)V", [](const std::vector<HostValue>&) { return HostValue(); });
    }

    void TearDown() override
    {
        // The observer's lambda captures this fixture, so it must be gone before the fixture is
        // destroyed.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        // FileUtils is a singleton, so a search path left here would carry over into later tests.
        engine::FileUtils::getInstance()->setSearchPaths({});
        std::filesystem::remove_all(root_);
        PlatformTest::TearDown();
    }

    std::string path(const std::string& name) const
    {
        // The root is read back from FileUtils and joined without a separator, so it has to end in
        // a slash already, although SetUp passes it without one.
        return engine::FileUtils::getInstance()->getAssetRoot() + "Sounds/" + name + ".ogg";
    }

    // The music track the engine is playing, "" when it is silent.
    std::string playingTrack() const
    {
        return audio_->isBackgroundMusicPlaying() ? audio_->getBackgroundMusicPath() : "";
    }

    // Gives the codes in call order with repeats kept, counted from the start of the test;
    // clearing the audio engine's log does not shorten it.
    std::vector<int> vibrations() const
    {
        std::vector<int> codes;
        for (const auto& call : hostCalls("playVibrationJNI"))
            codes.push_back(std::get<std::int32_t>(call.args.at(0)));
        return codes;
    }

    std::filesystem::path root_;
    // Counts notifications from whichever player posts them, since the observer is not tied to one
    // player.
    int trackChanges = 0;
};

TEST_F(AudioPlayerTest, ConstructionAppliesTheStoredEffectsMute)
{
    AudioPlayer unmuted;
    EXPECT_EQ(audio_->getEffectsVolume(), 1);
    engine::KeyValueStore::shared()->setBool("mute_sfx", true);
    // The effects volume belongs to the engine, not the player, so building a second player is
    // enough to take it from 1 to 0. The other two settings were not stored and show their
    // defaults.
    AudioPlayer muted;
    EXPECT_EQ(audio_->getEffectsVolume(), 0);
    EXPECT_TRUE(muted.getEffectsMute());
    EXPECT_FALSE(muted.getBackgroundMusicMute());
    EXPECT_TRUE(muted.getVibrationEnabled());
}

TEST_F(AudioPlayerTest, SettingsAreStoredUnderTheirKeys)
{
    AudioPlayer player;
    player.setBackgroundMusicMute(true);
    player.setEffectsMute(true);
    player.setVibrationEnabled(false);
    auto* store = engine::KeyValueStore::shared();
    EXPECT_TRUE(store->getBool("mute_music"));
    EXPECT_TRUE(store->getBool("mute_sfx"));
    // The fallback is true, so a missing key would fail this check; it passes only if false was
    // really stored.
    EXPECT_FALSE(store->getBool("ap_vibration", true));
}

TEST_F(AudioPlayerTest, AmbienceIsTheBackgroundTrackWhileMusicIsMuted)
{
    AudioPlayer player;
    player.setBackgroundMusicMute(true);
    player.setBackgroundMusic("Music");
    player.setAmbience("Ambience");
    // Counting restarts here, so whatever the mute above posted stays out of the totals below.
    trackChanges = 0;
    player.playBackgroundMusic();
    EXPECT_EQ(playingTrack(), path("Ambience"));
    EXPECT_EQ(audio_->calls().back(), (Call{"playBackgroundMusic", path("Ambience"), true}));

    // Ambience follows the effects mute: the track stops as well as the effects volume going to 0.
    // Unmuting below starts it again without a new play request.
    player.setEffectsMute(true);
    EXPECT_EQ(playingTrack(), "");
    EXPECT_EQ(audio_->getEffectsVolume(), 0);
    EXPECT_EQ(trackChanges, 1);

    player.setEffectsMute(false);
    EXPECT_EQ(playingTrack(), path("Ambience"));
    EXPECT_EQ(trackChanges, 2);
}

TEST_F(AudioPlayerTest, MutingMusicBringsTheAmbienceInAndUnmutingBringsTheMusicBack)
{
    AudioPlayer player;
    player.setBackgroundMusic("Music");
    player.setAmbience("Ambience");
    player.playBackgroundMusic();
    EXPECT_EQ(playingTrack(), path("Music"));

    // The earlier play request still holds, so the ambience starts by itself. Starting the music
    // posted no notification, which is why the count is 1 here and 2 after the switch back.
    player.setBackgroundMusicMute(true);
    EXPECT_EQ(playingTrack(), path("Ambience"));
    EXPECT_EQ(trackChanges, 1);
    // Muting effects while music plays leaves the music alone.
    player.setBackgroundMusicMute(false);
    EXPECT_EQ(playingTrack(), path("Music"));
    player.setEffectsMute(true);
    EXPECT_EQ(playingTrack(), path("Music"));
    EXPECT_EQ(trackChanges, 2);
}

TEST_F(AudioPlayerTest, MuteChangesWithoutATrackToChangeTo)
{
    AudioPlayer player;
    player.setBackgroundMusic("Music");
    player.playBackgroundMusic();
    player.setBackgroundMusicMute(true); // no ambience: silence
    EXPECT_EQ(playingTrack(), "");
    EXPECT_EQ(trackChanges, 1);
    player.setBackgroundMusicMute(true); // unchanged: nothing happens
    EXPECT_EQ(trackChanges, 1);

    AudioPlayer silent;
    audio_->clearCalls();
    // The first player left its mute in the shared store, so false differs from the stored value
    // here, unlike the repeated call above.
    silent.setBackgroundMusicMute(false); // no music name: the track is not touched
    EXPECT_TRUE(audio_->calls().empty());
    EXPECT_EQ(trackChanges, 1);
}

TEST_F(AudioPlayerTest, MuteWhilePausedPreloadsTheNewTrackAndResumeStartsIt)
{
    AudioPlayer player;
    player.setBackgroundMusic("Music");
    player.setAmbience("Ambience");
    player.playBackgroundMusic();
    player.pauseBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPaused());

    player.setBackgroundMusicMute(true);
    // The new track is only preloaded, so the switch does not break the pause; the resume below is
    // what starts it.
    EXPECT_EQ(audio_->calls().back(), (Call{"preloadBackgroundMusic", path("Ambience")}));
    EXPECT_EQ(player.getWantedState(), AudioPlayer::TrackState::Paused);
    player.resumeBackgroundMusic();
    EXPECT_EQ(playingTrack(), path("Ambience"));
}

TEST_F(AudioPlayerTest, ResumeAfterPauseWhileNothingPlayedStartsTheTrack)
{
    AudioPlayer player;
    player.setBackgroundMusic("Music"); // wanted stop: only preloaded
    EXPECT_EQ(audio_->calls().back(), (Call{"preloadBackgroundMusic", path("Music")}));
    EXPECT_EQ(playingTrack(), "");
    // The pause counts even though nothing is playing: the resume after it starts the track, while
    // a resume straight after a stop, as below, does not.
    player.pauseBackgroundMusic();
    player.resumeBackgroundMusic();
    EXPECT_EQ(playingTrack(), path("Music"));
    EXPECT_EQ(player.getTrackState(), AudioPlayer::TrackState::Playing);

    // Without a pause first, resuming a stopped track does nothing.
    player.stopBackgroundMusic(true);
    player.resumeBackgroundMusic();
    EXPECT_EQ(playingTrack(), "");
}

TEST_F(AudioPlayerTest, SameMusicTwiceDoesNotRestartButANewNameSwitches)
{
    AudioPlayer player;
    player.setBackgroundMusic("Music");
    player.playBackgroundMusic();
    audio_->clearCalls();
    player.setBackgroundMusic("Music");
    EXPECT_TRUE(audio_->calls().empty());

    player.setBackgroundMusic("Other");
    // The whole log is compared, so the old track must stop before the new one starts, with no
    // preload in between.
    EXPECT_EQ(audio_->calls(), (std::vector<Call>{{"stopBackgroundMusic", "", true},
                                                  {"playBackgroundMusic", path("Other"), true}}));
    // Playing again while playing does not restart it.
    audio_->clearCalls();
    player.playBackgroundMusic();
    EXPECT_TRUE(audio_->calls().empty());
}

TEST_F(AudioPlayerTest, EffectsMuteSilencesEffectsButNotVibration)
{
    AudioPlayer player;
    player.setEffectsMute(true);
    audio_->clearCalls();
    // While muted, playEffect returns a fixed handle without calling the engine. The empty log
    // below covers both this call and the stop of that handle.
    EXPECT_EQ(player.playEffect("Shot", 1, false), 0xfeedbabu);
    EXPECT_EQ(vibrations(), std::vector<int>{1});
    player.stopEffect(0xfeedbab);
    EXPECT_TRUE(audio_->calls().empty());

    player.setEffectsMute(false);
    EXPECT_EQ(player.playEffect("", 2, false), 0xfeedbabu);
    EXPECT_EQ(vibrations(), (std::vector<int>{1, 2}));
}

TEST_F(AudioPlayerTest, VibrationCodesGoToTheHostWhenEnabled)
{
    AudioPlayer player;
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 37})
        player.playEffect("Shot", code, false);
    player.playEffect("Shot", AudioPlayer::kNoVibration, false);
    // Codes arrive unchanged and in order. The kNoVibration call adds nothing, so the list stays
    // at 11 entries, and still does once vibration is switched off.
    EXPECT_EQ(vibrations(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 37}));

    player.setVibrationEnabled(false);
    player.playEffect("Shot", 1, false);
    EXPECT_EQ(vibrations().size(), 11u);
}

TEST_F(AudioPlayerTest, LoopingEffectsAreRememberedUntilStopped)
{
    AudioPlayer player;
    audio_->clearCalls();
    unsigned first = player.playEffect("Shot", 0, true);
    unsigned once = player.playEffect(kButtonTapSound, 0, false);
    unsigned second = player.playEffect("Shot", 0, true);
    // The log was cleared after construction, so index 1 is the second effect played, the one that
    // does not loop.
    EXPECT_EQ(audio_->calls().at(1), (Call{"playEffect", path("UI/UI-BUTTON_CLICKS-13"), false, 0, once}));
    player.stopEffect(first);
    audio_->clearCalls();

    player.stopAllLoopingEffects();
    // Of the three effects, the first was already stopped by hand and the button sound never
    // looped, so just one stop is left. The repeat below finds the list empty.
    EXPECT_EQ(audio_->calls(), (std::vector<Call>{{"stopEffect", "", false, 0, second}}));
    audio_->clearCalls();
    player.stopAllLoopingEffects();
    EXPECT_TRUE(audio_->calls().empty());
}

TEST_F(AudioPlayerTest, MissingSoundPlaysNothing)
{
    AudioPlayer player;
    // Unlike a muted effect, a name that is not found still reaches the engine, with an empty
    // path, and gives handle 0.
    EXPECT_EQ(player.playEffect("Nowhere", 0, false), 0u);
    EXPECT_EQ(audio_->calls().back(), (Call{"playEffect", "", false, 0, 0}));
}

TEST_F(AudioPlayerTest, PreloadingMusicStopsTheTrackButKeepsWhatWasWanted)
{
    AudioPlayer player;
    player.setBackgroundMusic("Music");
    player.playBackgroundMusic();
    player.preloadBackgroundMusic("Other");
    EXPECT_EQ(playingTrack(), "");
    EXPECT_EQ(player.getTrackState(), AudioPlayer::TrackState::Stopped);
    // Track state and wanted state part ways here: the preload stops the engine's track but does
    // not cancel the play request.
    EXPECT_EQ(player.getWantedState(), AudioPlayer::TrackState::Playing);
}

TEST_F(AudioPlayerTest, RewindOnlyTouchesATrackThatIsNotStopped)
{
    AudioPlayer player;
    player.setBackgroundMusic("Music");
    audio_->clearCalls();
    player.rewindBackgroundMusic();
    EXPECT_TRUE(audio_->calls().empty());

    player.playBackgroundMusic();
    player.pauseBackgroundMusic();
    audio_->clearCalls();
    player.rewindBackgroundMusic();
    // A paused track counts as not stopped, so the rewind goes through.
    EXPECT_EQ(audio_->calls(), std::vector<Call>{Call("rewindBackgroundMusic")});
}
