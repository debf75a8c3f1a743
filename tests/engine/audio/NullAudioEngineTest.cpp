/*
 * Pins down the engine that makes no sound but keeps the state a caller can ask for: playing
 * loops, the loaded track, pause and volumes. It also logs the commands it receives, so that other
 * code can be tested against that log. The last test covers the shared engine slot, which holds a
 * null engine until another is installed and again after null is installed.
 */
#include "engine/audio/NullAudioEngine.h"

#include <gtest/gtest.h>

#include <memory>

using engine::AudioEngine;
using engine::NullAudioEngine;
using Call = NullAudioEngine::Call;

TEST(NullAudioEngine, EffectsGetIncreasingIdsAndLoopsPlayUntilStopped)
{
    NullAudioEngine audio;
    // Identifiers start at 1 and rise by one per play, one-shots included. That leaves 0 free to
    // mean that nothing was played.
    unsigned shot = audio.playEffect("/s/shot.ogg", false);
    unsigned loopA = audio.playEffect("/s/wind.ogg", true);
    unsigned loopB = audio.playEffect("/s/river.ogg", true);
    EXPECT_EQ(shot, 1u);
    EXPECT_EQ(loopA, 2u);
    EXPECT_EQ(loopB, 3u);

    // A one-shot has no clock to run on, so it is over at once.
    EXPECT_FALSE(audio.isEffectPlaying(shot));
    EXPECT_TRUE(audio.isEffectPlaying(loopA));
    audio.stopEffect(loopA);
    EXPECT_FALSE(audio.isEffectPlaying(loopA));
    EXPECT_TRUE(audio.isEffectPlaying(loopB));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(loopB));

    // An empty path plays nothing.
    EXPECT_EQ(audio.playEffect("", true), 0u);
    EXPECT_FALSE(audio.isEffectPlaying(0));
}

TEST(NullAudioEngine, UnloadingAnEffectStopsOnlyItsLoops)
{
    NullAudioEngine audio;
    unsigned wind1 = audio.playEffect("/s/wind.ogg", true);
    unsigned river = audio.playEffect("/s/river.ogg", true);
    // Two loops share one path, so unloading has to stop every instance of the file and not just
    // the first or the latest.
    unsigned wind2 = audio.playEffect("/s/wind.ogg", true);
    audio.unloadEffect("/s/wind.ogg");
    EXPECT_FALSE(audio.isEffectPlaying(wind1));
    EXPECT_FALSE(audio.isEffectPlaying(wind2));
    EXPECT_TRUE(audio.isEffectPlaying(river));
}

TEST(NullAudioEngine, RecordsEveryCommandWithItsArguments)
{
    NullAudioEngine audio;
    audio.preloadEffect("/s/a.ogg");
    unsigned id = audio.playEffect("/s/a.ogg", true);
    audio.stopEffect(id);
    EXPECT_FALSE(audio.isEffectPlaying(id)); // queries are not recorded
    audio.setEffectsVolume(0.5f);
    audio.playBackgroundMusic("/m/theme.ogg", true);
    audio.setBackgroundMusicVolume(1.5f);
    audio.pauseBackgroundMusic();
    audio.stopBackgroundMusic(true);
    audio.unloadEffect("/s/a.ogg");

    // Each entry holds the command, path, flag, volume and effect identifier, in that order.
    // Fields left out take their defaults and still take part in the comparison, so a command must
    // not record stray arguments. The volume of 1.5 is logged as passed, although the getter would
    // report it clamped to 1.
    std::vector<Call> expected = {
        {"preloadEffect", "/s/a.ogg"},
        {"playEffect", "/s/a.ogg", true, 0, id},
        {"stopEffect", "", false, 0, id},
        {"setEffectsVolume", "", false, 0.5f},
        {"playBackgroundMusic", "/m/theme.ogg", true},
        {"setBackgroundMusicVolume", "", false, 1.5f},
        {"pauseBackgroundMusic"},
        {"stopBackgroundMusic", "", true},
        {"unloadEffect", "/s/a.ogg"},
    };
    EXPECT_EQ(audio.calls(), expected);
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
}

TEST(NullAudioEngine, MusicPlaysPausesResumesAndStops)
{
    NullAudioEngine audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Pausing or resuming with nothing loaded changes nothing.
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.isBackgroundMusicPaused());

    audio.playBackgroundMusic("/m/theme.ogg", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    // Rewinding moves the position only. A paused track stays paused until it is resumed.
    audio.rewindBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // Stopping keeps the track loaded unless asked to release it.
    audio.stopBackgroundMusic(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicPath(), "/m/theme.ogg");
    audio.stopBackgroundMusic(true);
    EXPECT_EQ(audio.getBackgroundMusicPath(), "");
}

TEST(NullAudioEngine, PreloadingAnotherTrackReplacesThePlayingOne)
{
    NullAudioEngine audio;
    audio.playBackgroundMusic("/m/theme.ogg", true);
    // Preloading the track that is already loaded must not interrupt it. Only a different path
    // drops the current track, and the new one is then loaded but silent.
    audio.preloadBackgroundMusic("/m/theme.ogg");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.preloadBackgroundMusic("/m/other.ogg");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicPath(), "/m/other.ogg");
}

TEST(NullAudioEngine, VolumesAreClampedToTheUnitRange)
{
    struct Case {
        float set;
        float read;
    };
    // A new engine for each case keeps a value set earlier from passing for the new one. The cases
    // cover a value inside the range, one on each side of it and the upper bound itself.
    for (Case c : {Case{0.25f, 0.25f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{1.0f, 1.0f}}) {
        NullAudioEngine audio;
        audio.setBackgroundMusicVolume(c.set);
        audio.setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.read) << c.set;
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.read) << c.set;
    }
}

TEST(AudioEngine, SharedIsANullEngineUntilAnotherIsInstalled)
{
    // Depends on no other engine being installed at this point, so a test in the same process that
    // installs one has to put the null engine back.
    ASSERT_NE(dynamic_cast<NullAudioEngine*>(AudioEngine::shared()), nullptr);

    auto mine = std::make_unique<NullAudioEngine>();
    // Taken before the move, which leaves the unique pointer empty and hands the engine over to
    // the shared slot.
    NullAudioEngine* raw = mine.get();
    AudioEngine::install(std::move(mine));
    EXPECT_EQ(AudioEngine::shared(), raw);
    // The call goes through the shared slot and is then looked up in the installed object, which
    // proves that both are the same engine.
    AudioEngine::shared()->playEffect("/s/a.ogg", false);
    EXPECT_EQ(raw->calls().size(), 1u);

    // Installing nothing puts a fresh null engine back.
    AudioEngine::install(nullptr);
    auto* fresh = dynamic_cast<NullAudioEngine*>(AudioEngine::shared());
    ASSERT_NE(fresh, nullptr);
    // The empty log tells the new engine from the installed one, which had recorded a call.
    // Comparing addresses would prove less, as a new object may reuse the address of a destroyed
    // one.
    EXPECT_TRUE(fresh->calls().empty());
}
