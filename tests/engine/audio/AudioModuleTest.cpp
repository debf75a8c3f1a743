/*
 * Opens the audio engine through its loadable module, once with SDL's dummy driver, where it must
 * play, and then under four conditions where it must return null and log a single line. The driver
 * is chosen through environment variables, which have to be set before the engine opens and are
 * put back when the scope ends. Each test works in a temporary directory that it removes at its
 * end.
 */
#include "engine/audio/AudioModule.h"

#include "ToneWav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::AudioEngine;
using engine::AudioModule;

namespace {

// Sets environment variables for one scope, restoring what was there.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::initializer_list<std::pair<std::string, std::string>> values)
    {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied before setenv runs, because the pointer from getenv may
            // become invalid once the variable changes.
            saved_.push_back({name, old ? old : "", old != nullptr});
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const Saved& saved : saved_) {
            if (saved.wasSet)
                setenv(saved.name.c_str(), saved.value.c_str(), 1);
            else
                unsetenv(saved.name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        std::string value;
        // Tells a variable that was unset from one that was set to an empty string, so the
        // destructor can remove the first and restore the second.
        bool wasSet;
    };
    std::vector<Saved> saved_;
};

std::filesystem::path scratchDirectory()
{
    // The running test's name is part of the path, so the tests of this suite do not share a
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tumblewick-audio-module-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

// The module the game loads for a window holds the real SDL engine.
TEST(AudioModule, OpensTheSdlEngineThatPlaysSound)
{
    ScopedEnvironment dummy({{"SDL_AUDIODRIVER", "dummy"}});
    const std::filesystem::path dir = scratchDirectory();
    const std::string tone = (dir / "tone.wav").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the engine reads it.
    std::ofstream(tone, std::ios::binary) << tone_wav::toneWav(0.25f);

    std::unique_ptr<AudioEngine> audio = AudioModule::open(TUMBLEWICK_AUDIO_MODULE, 2);
    ASSERT_NE(audio, nullptr);
    // Looped, since the tone lasts a quarter of a second and a single play could be over before
    // the checks.
    const unsigned looping = audio->playEffect(tone, true);
    EXPECT_NE(looping, 0u);
    EXPECT_TRUE(audio->isEffectPlaying(looping));
    audio->playBackgroundMusic(tone, true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(looping));
    // The mixer is process-wide: the module's engine owns it until it goes.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AudioModule::open(TUMBLEWICK_AUDIO_MODULE, 2), nullptr);
    ::testing::internal::GetCapturedStderr();
    audio.reset();
    // The returned engine is a temporary and is destroyed at the end of this statement, which
    // releases the mixer again.
    EXPECT_NE(AudioModule::open(TUMBLEWICK_AUDIO_MODULE, 2), nullptr);
    std::filesystem::remove_all(dir);
}

// Without the module, with something else in its place, or without a
// device, the game gets no engine and the log one line saying why.
TEST(AudioModule, WithoutModuleOrDeviceLogsOneLineAndOpensNothing)
{
    const std::filesystem::path dir = scratchDirectory();
    const std::string text = (dir / "text.so").string();
    std::ofstream(text) << "not a library\n";
    struct Case {
        const char* what;
        std::string path;
        std::string driver;
    };
    const Case cases[] = {
        {"missing", (dir / "missing.so").string(), "dummy"},
        {"not a shared library", text, "dummy"},
        {"a library without the entry point", "libm.so.6", "dummy"},
        {"no device", TUMBLEWICK_AUDIO_MODULE, "alsa"},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case. The device name matters for the last one, where it points the
        // real driver at a device that does not exist.
        ScopedEnvironment environment({{"SDL_AUDIODRIVER", c.driver}, {"AUDIODEV", "tumblewick-no-such-device"}});
        ::testing::internal::CaptureStderr();
        std::unique_ptr<AudioEngine> audio = AudioModule::open(c.path, 2);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(audio, nullptr) << c.what;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": " << log;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(log.rfind("audio: no sound: ", 0), 0u) << c.what << ": " << log;
    }
    std::filesystem::remove_all(dir);
}
