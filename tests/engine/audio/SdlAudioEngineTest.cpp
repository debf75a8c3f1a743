/*
 * Runs the SDL engine on SDL's dummy driver with short generated tones, so real mixing is tested
 * without a sound card. The fixture opens an engine with four channels for each test and closes it
 * afterwards, which matters because only one engine at a time can own the mixer. The tests cover
 * effect identifiers and channels, files that fail to load, music, volumes and that ownership. The
 * final test stands outside the fixture, since it needs a driver that fails to open.
 */
#include "engine/audio/sdl/SdlAudioEngine.h"

#include "ToneWav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using engine::SdlAudioEngine;

namespace {

using tone_wav::toneWav;

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dummy driver consumes samples without a sound card or noise.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The random seed and the test name keep tests, and runs with different seeds, out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("tumblewick-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        tone_ = write("tone.wav", toneWav(0.25f));
        other_ = write("other.wav", toneWav(0.1f));
        // The driver has to be chosen before this call. The four channels are also what the
        // channel exhaustion test fills.
        audio_ = SdlAudioEngine::open(4);
        if (!audio_) {
            // Skipping here keeps the test body from running with a null engine. TearDown still
            // runs, and resetting an empty pointer does nothing.
            GTEST_SKIP() << "no audio device opens here";
        }
    }

    void TearDown() override
    {
        // The engine goes first, while the files it may still be reading exist, and so frees the
        // mixer for the next test.
        audio_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path dir_;
    std::string tone_;
    std::string other_;
    std::unique_ptr<SdlAudioEngine> audio_;
};

} // namespace

TEST_F(SdlAudioEngineTest, LoopingEffectsPlayOnTheirOwnChannelsUntilStopped)
{
    // Looped because the tones last 0.25 s and 0.1 s. One-shots could end by themselves and make
    // the checks depend on timing.
    unsigned a = audio_->playEffect(tone_, true);
    unsigned b = audio_->playEffect(other_, true);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio_->isEffectPlaying(a));
    EXPECT_TRUE(audio_->isEffectPlaying(b));

    audio_->stopEffect(a);
    EXPECT_FALSE(audio_->isEffectPlaying(a));
    EXPECT_TRUE(audio_->isEffectPlaying(b));

    // The freed channel is reused; the old id must not stop its new effect.
    unsigned c = audio_->playEffect(tone_, true);
    audio_->stopEffect(a);
    EXPECT_TRUE(audio_->isEffectPlaying(c));

    audio_->stopAllEffects();
    EXPECT_FALSE(audio_->isEffectPlaying(b));
    EXPECT_FALSE(audio_->isEffectPlaying(c));
}

TEST_F(SdlAudioEngineTest, UnloadingAnEffectStopsItsInstances)
{
    audio_->preloadEffect(tone_);
    unsigned a = audio_->playEffect(tone_, true);
    unsigned b = audio_->playEffect(other_, true);
    // Unloading must stop the loop that uses this file and leave the loop of the other file on its
    // channel.
    audio_->unloadEffect(tone_);
    EXPECT_FALSE(audio_->isEffectPlaying(a));
    EXPECT_TRUE(audio_->isEffectPlaying(b));
    // It loads again on the next play.
    EXPECT_NE(audio_->playEffect(tone_, false), 0u);
}

TEST_F(SdlAudioEngineTest, MissingOrDamagedFilesPlayNothingAndLogOnce)
{
    // The size field after RIFF takes four bytes, so the W falls into it and the expected WAVE tag
    // is not in its place. None of the bytes is zero, so the string is built from the whole
    // literal.
    std::string damaged = write("damaged.wav", std::string("RIFF\x01\x02\x03WAVEfmt "));
    for (const std::string& path : {(dir_ / "missing.wav").string(), damaged}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(audio_->playEffect(path, false), 0u) << path;
        // The second attempt on the same path fails silently, so a missing sound that the game
        // keeps asking for does not flood the log.
        EXPECT_EQ(audio_->playEffect(path, true), 0u) << path;
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(path), std::string::npos) << log;
    }
    EXPECT_EQ(audio_->playEffect("", false), 0u);

    ::testing::internal::CaptureStderr();
    audio_->playBackgroundMusic((dir_ / "missing.ogg").string(), true);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_NE(log.find("missing.ogg"), std::string::npos) << log;
}

TEST_F(SdlAudioEngineTest, RunsOutOfChannelsGracefully)
{
    // Loops never end on their own, so all four channels stay busy for the rest of the test.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(audio_->playEffect(tone_, true), 0u);
    }
    ::testing::internal::CaptureStderr();
    // With every channel taken, a new effect is dropped and gets 0. It does not push out one that
    // is playing, whether it loops or not.
    EXPECT_EQ(audio_->playEffect(tone_, true), 0u);
    EXPECT_EQ(audio_->playEffect(tone_, false), 0u);
    std::string log = ::testing::internal::GetCapturedStderr();
    // One line for the busy spell, not one per dropped effect.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(SdlAudioEngineTest, MusicPlaysPausesResumesAndStops)
{
    // Preloading loads the track without starting it.
    audio_->preloadBackgroundMusic(tone_);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->playBackgroundMusic(tone_, true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->rewindBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

    // Switching tracks while playing replaces the track.
    audio_->playBackgroundMusic(other_, true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    // Stopping without releasing must still let the same track be played again on the next call.
    audio_->stopBackgroundMusic(false);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->playBackgroundMusic(other_, true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic(true);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(SdlAudioEngineTest, VolumesAreClampedAndKept)
{
    audio_->setBackgroundMusicVolume(0.5f);
    // Values outside 0 to 1 are stored as the nearest bound: 3 becomes 1, and -0.5 below becomes
    // 0.
    audio_->setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 1.0f);
    audio_->setEffectsVolume(-0.5f);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.0f);
}

TEST_F(SdlAudioEngineTest, OnlyOneEngineOwnsTheMixer)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SdlAudioEngine::open(), nullptr);
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    // Needed as a separate step. In a plain assignment the new engine would be opened while the
    // old one still held the mixer, and the result would be null.
    audio_.reset();
    audio_ = SdlAudioEngine::open(2);
    EXPECT_NE(audio_, nullptr);
}

// Without a usable sound device the audio libraries' own diagnostics stay
// out of the log: the one line it gets says why there is no sound.
TEST(SdlAudioEngineWithoutDevice, OpeningLogsOneLineOfItsOwn)
{
    // Remembers a variable's earlier state. The flag separates an unset variable from an empty
    // one, so that it can be restored exactly.
    struct Variable {
        const char* name;
        const char* value;
        std::string saved;
        bool wasSet;
    };
    Variable variables[] = {{"SDL_AUDIODRIVER", "alsa", {}, false}, {"AUDIODEV", "tumblewick-no-such-device", {}, false}};
    for (Variable& variable : variables) {
        const char* old = std::getenv(variable.name);
        variable.wasSet = old != nullptr;
        // Copied into a string before setenv, which may invalidate the pointer from getenv.
        variable.saved = old ? old : "";
        setenv(variable.name, variable.value, 1);
    }
    ::testing::internal::CaptureStderr();
    std::unique_ptr<SdlAudioEngine> audio = SdlAudioEngine::open(2);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The environment is restored as soon as the attempt is over, so the failing driver does not
    // reach later tests.
    for (const Variable& variable : variables) {
        if (variable.wasSet)
            setenv(variable.name, variable.saved.c_str(), 1);
        else
            unsetenv(variable.name);
    }
    EXPECT_EQ(audio, nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // Matches only at the start of the log, so the single line must be the engine's own and not a
    // message from the sound libraries.
    EXPECT_EQ(log.rfind("audio: ", 0), 0u) << log;
}
