// The manifest's sound recipes and tunes: what the generator accepts, what it
// refuses with a message, and what a recipe renders.

#include "AssetManifest.h"
#include "Synthesizer.h"
#include "TuneComposer.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A manifest with one effect, one tune and one looped ambience; each case
// below replaces one part of it.
std::string manifestWith(const std::string& sounds, const std::string& music, const std::string& recipes,
                         const std::string& tunes)
{
    // The arguments are pasted in as they are, so each must be a complete JSON value of the kind
    // its key expects.
    return R"({"tiers": [{"directory": "SD", "scale": 0.25}], "images": [], "animations": [],
               "fonts": [{"name": "f.ttf", "source": "/f.ttf"}],
               "sounds": )" +
           sounds + R"(, "music": )" + music + R"(, "soundRecipes": )" + recipes + R"(, "tunes": )" + tunes + "}";
}

// These four parts refer to one another by name: the sound and the ambience use "bang", the music
// uses the tune "song", and the tune takes "bass" and "bang" from the recipes. Renaming an entry
// in one part means changing the others too.
const std::string kSounds = R"([{"name": "Shot", "recipe": "bang", "pitch": 1.2}])";
const std::string kMusic = R"([{"name": "Song", "tune": "song"}, {"name": "Wind", "recipe": "bang", "seconds": 2}])";
const std::string kRecipes = R"({"bang": {"layers": [{"wave": "noise", "length": 0.2, "decay": 0.05}]},
                                 "bass": {"layers": [{"wave": "triangle", "freq": 110, "length": 0.3}]}})";
// The pattern has eight steps. A pattern of two steps is among the refused cases below.
const std::string kTunes = R"({"song": {"bpm": 120, "bars": 2, "progression": ["I", "V"], "bass": "bass",
                                        "drums": {"pattern": "K . K . K . K .", "K": "bang"}}})";

TEST(SoundRecipes, AValidManifestReadsItsSoundsRecipesAndTunes)
{
    std::optional<AssetManifest> manifest = AssetManifest::parse(manifestWith(kSounds, kMusic, kRecipes, kTunes));
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->sounds.size(), 1u);
    EXPECT_EQ(manifest->sounds[0].recipe, "bang");
    EXPECT_FLOAT_EQ(manifest->sounds[0].pitch, 1.2f);
    EXPECT_EQ(manifest->music[0].tune, "song");
    EXPECT_FLOAT_EQ(manifest->music[1].seconds, 2);
    EXPECT_EQ(manifest->soundRecipes.size(), 2u);
    // Only the "K" entry counts as a drum; "pattern" sits in the same JSON object but is not one.
    EXPECT_EQ(manifest->tunes.at("song").drums.size(), 1u);
}

// Each case spoils one of the four parts and leaves the other three valid, so a refusal can be put
// down to that part. EXPECT_FALSE lets the remaining cases run after a failure, and what names the
// one that was accepted.
TEST(SoundRecipes, MalformedOrDanglingEntriesAreRefused)
{
    struct Case {
        const char* what;
        std::string sounds, music, recipes, tunes;
    };
    // A replaced part still has to satisfy the references from the valid ones. The spoiled recipes
    // therefore keep a "bass" for kTunes, and the spoiled tunes keep the name "song" for kMusic;
    // otherwise a case would be refused for a dangling name and not for the fault it describes.
    const Case cases[] = {
        {"a sound without a recipe", R"([{"name": "Shot"}])", kMusic, kRecipes, kTunes},
        {"a sound naming no recipe", R"([{"name": "Shot", "recipe": "boom"}])", kMusic, kRecipes, kTunes},
        {"a zero pitch", R"([{"name": "Shot", "recipe": "bang", "pitch": 0}])", kMusic, kRecipes, kTunes},
        {"a loop without seconds", kSounds, R"([{"name": "Wind", "recipe": "bang"}])", kRecipes, kTunes},
        {"music naming no tune", kSounds, R"([{"name": "Song", "tune": "hymn"}])", kRecipes, kTunes},
        {"an unknown wave", kSounds, kMusic, R"({"bang": {"layers": [{"wave": "kazoo"}]}, "bass": {"layers": [{"wave": "sine"}]}})", kTunes},
        {"an empty recipe", kSounds, kMusic, R"({"bang": {"layers": []}, "bass": {"layers": [{"wave": "sine"}]}})", kTunes},
        {"a negative length", kSounds, kMusic, R"({"bang": {"layers": [{"wave": "sine", "length": -1}]}, "bass": {"layers": [{"wave": "sine"}]}})", kTunes},
        {"an endless repeat", kSounds, kMusic, R"({"bang": {"layers": [{"wave": "sine"}], "repeat": {"count": 1000, "every": 1}}, "bass": {"layers": [{"wave": "sine"}]}})", kTunes},
        {"a tune voice naming no recipe", kSounds, kMusic, kRecipes, R"({"song": {"bpm": 120, "bars": 2, "progression": ["I"], "lead": "fiddle"}})"},
        {"an unknown chord", kSounds, kMusic, kRecipes, R"({"song": {"bpm": 120, "bars": 2, "progression": ["IX"]}})"},
        {"a short drum pattern", kSounds, kMusic, kRecipes, R"({"song": {"bpm": 120, "bars": 2, "progression": ["I"], "drums": {"pattern": "K .", "K": "bang"}}})"},
        {"no tempo", kSounds, kMusic, kRecipes, R"({"song": {"bars": 2, "progression": ["I"]}})"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(AssetManifest::parse(manifestWith(c.sounds, c.music, c.recipes, c.tunes))) << c.what;
}

TEST(SoundRecipes, RenderingIsRepeatableAndPitchRaisesTheTone)
{
    rapidjson::Document doc;
    doc.Parse(R"({"layers": [{"wave": "sine", "freq": 441, "length": 0.5, "release": 0}]})");
    std::string why;
    std::optional<SoundRecipe> recipe = SoundRecipe::read(doc, why);
    ASSERT_TRUE(recipe) << why;

    // Counts sign changes between neighbouring samples. Zero counts as positive, so 0.2, 0, -0.1
    // is one crossing and not two.
    auto crossings = [](const std::vector<float>& s) {
        int n = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    // Both renders come from a new Synthesizer built with the same argument, so they must agree
    // sample for sample. Reusing one object would instead test whether a render leaves state
    // behind.
    const std::vector<float> a = Synthesizer(7).render(*recipe, 1);
    EXPECT_EQ(a.size(), std::size_t(0.5 * Synthesizer::kSampleRate));
    EXPECT_EQ(a, Synthesizer(7).render(*recipe, 1));
    // 441 Hz for half a second crosses zero about 441 times; an octave up twice as often.
    EXPECT_NEAR(crossings(a), 441, 2);
    // Pitch 2 doubles 441 Hz to 882 Hz, so half a second holds 441 cycles with two crossings each.
    // The margin of 2 allows for the crossings at either end.
    EXPECT_NEAR(crossings(Synthesizer(7).render(*recipe, 2)), 882, 2);
}

// Eight beats of half a second make 4 seconds. The comparison is exact, so a note ringing past the
// last bar or a rounded beat length would fail it.
TEST(SoundRecipes, ATuneIsExactlyItsBarsLong)
{
    std::optional<AssetManifest> manifest = AssetManifest::parse(manifestWith(kSounds, kMusic, kRecipes, kTunes));
    ASSERT_TRUE(manifest);
    const std::vector<float> song = TuneComposer(manifest->soundRecipes, 1).compose(manifest->tunes.at("song"));
    // Two bars of four beats at 120 a minute.
    EXPECT_EQ(song.size(), std::size_t(4 * Synthesizer::kSampleRate));
}

} // namespace
