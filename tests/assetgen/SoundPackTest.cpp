// Decodes the sounds of the generated asset pack and measures them: every
// sound of the manifest is there, plays, is audible and unclipped; sounds of
// different kinds differ in their spectra; the rhythm game's music keeps its
// beat.

#include "AssetManifest.h"
#include "SoundLeveller.h"
#include "TuneRecipe.h"

#include <vorbis/vorbisfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <sstream>

namespace {

// ok stays false until a file has been read to its end without an error and has given at least one
// sample, so the tests check it before they trust rate or samples.
struct Decoded {
    bool ok = false;
    long rate = 0;
    std::vector<float> samples;
};

// Reads a whole Ogg Vorbis file from the asset pack into one float vector. Failure is reported
// through ok rather than thrown. Only mono passes, because the loop copies channel 0 and nothing
// else.
Decoded decode(const std::string& name)
{
    Decoded decoded;
    const std::string path = std::string(TUMBLEWICK_ASSET_DIR) + "/Sounds/" + name + ".ogg";
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.rate = info ? info->rate : 0;
    bool ok = info && info->channels == 1;
    for (int section = 0; ok;) {
        // vorbisfile owns the buffer behind pcm and may reuse it on the next read, so the samples
        // are copied out at once. count is per channel and can be less than the 4096 asked for;
        // zero means the end of the stream and a negative value an error, which also clears ok.
        float** pcm = nullptr;
        const long count = ov_read_float(&file, &pcm, 4096, &section);
        if (count < 0)
            ok = false;
        if (count <= 0)
            break;
        decoded.samples.insert(decoded.samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&file);
    decoded.ok = ok && !decoded.samples.empty();
    return decoded;
}

const AssetManifest& manifest()
{
    // Parsed once, on first use, and shared by the tests. A manifest that cannot be read or parsed
    // becomes an empty one.
    static const AssetManifest loaded = [] {
        std::ifstream file(std::string(TUMBLEWICK_SOURCE_DIR) + "/assets/manifest.json");
        std::stringstream text;
        text << file.rdbuf();
        std::optional<AssetManifest> parsed = AssetManifest::parse(text.str());
        return parsed ? *parsed : AssetManifest();
    }();
    return loaded;
}

float peak(const std::vector<float>& samples)
{
    float p = 0;
    for (float s : samples)
        p = std::max(p, std::fabs(s));
    return p;
}

// In-place radix-2 transform without scaling. The size must be a power of two, since both the
// index reversal and the doubling of length depend on it.
void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order, with j as a counter that carries from the top bit
    // down. For n = 8, j runs 4, 2, 6, 1, 5, 3, 7 while i runs 1 to 7. Swapping only when i < j
    // exchanges each pair once; swapping on both visits would undo it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into ones of the full length, until one
    // covers the array. wk steps round the unit circle, and u and v are read before either slot is
    // overwritten.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < length / 2; ++k, wk *= w) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + length / 2] * wk;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
            }
        }
    }
}

// The share of the sound's energy in each of 20 bands spaced evenly in pitch
// from 50 Hz to 11 kHz, averaged over Hann-windowed frames.
std::vector<double> bandShares(const std::vector<float>& samples, long rate)
{
    constexpr std::size_t kFrame = 1024;
    constexpr int kBands = 20;
    std::vector<double> bands(kBands, 0.0);
    // Frames overlap by half, so sound faded out by one window's edge falls near the middle of the
    // next. The last frame keeps zeros past the end of the samples.
    for (std::size_t begin = 0; begin < samples.size(); begin += kFrame / 2) {
        std::vector<std::complex<double>> frame(kFrame);
        for (std::size_t i = 0; i < kFrame && begin + i < samples.size(); ++i)
            frame[i] = samples[begin + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / kFrame));
        fft(frame);
        // Bin 0 is skipped because it is the constant offset, whose logarithm would be infinite.
        // Bins above the middle only mirror the lower ones for real input.
        for (std::size_t bin = 1; bin < kFrame / 2; ++bin) {
            const double hz = double(bin) * double(rate) / kFrame;
            // At 22050 Hz a bin is about 21.5 Hz wide. 1000 Hz gives 20 * ln(20) / ln(220.5),
            // about 11.1, so band 11. Bin 2, at 43 Hz, gives about -0.55: floor makes that -1 and
            // it is dropped, where plain truncation would count it in band 0.
            const int band = int(std::floor(kBands * std::log(hz / 50) / std::log(11025.0 / 50)));
            if (band >= 0 && band < kBands)
                bands[std::size_t(band)] += std::norm(frame[bin]);
        }
    }
    double total = 0;
    for (double b : bands)
        total += b;
    // Silence has no energy to share out; dividing by 1 leaves its bands at zero instead of NaN.
    for (double& b : bands)
        b /= total > 0 ? total : 1;
    return bands;
}

// The mean band number weighted by energy. The shares already sum to 1, so no division is needed:
// half in band 4 and half in band 10 gives 7.
double centroidBand(const std::vector<double>& shares)
{
    double c = 0;
    for (std::size_t i = 0; i < shares.size(); ++i)
        c += double(i) * shares[i];
    return c;
}

TEST(SoundPack, EverySoundOfTheManifestDecodesAudibleAndUnclipped)
{
    // Without this an empty manifest, which is also what a failed parse gives, could pass with no
    // sound effect checked.
    ASSERT_FALSE(manifest().sounds.empty());
    std::vector<AssetManifest::Sound> all = manifest().sounds;
    all.insert(all.end(), manifest().music.begin(), manifest().music.end());
    for (const AssetManifest::Sound& sound : all) {
        SCOPED_TRACE(sound.name);
        const Decoded decoded = decode(sound.name);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.rate, 22050);
        EXPECT_GT(SoundLeveller::activeRms(decoded.samples), 0.05f);
        EXPECT_LT(peak(decoded.samples), 0.99f);
    }
}

TEST(SoundPack, MusicLoopsWithoutAClick)
{
    // Wrapping from the last sample to the first may step no further than
    // the track's own steps between neighbouring samples commonly do.
    for (const AssetManifest::Sound& track : manifest().music) {
        SCOPED_TRACE(track.name);
        const Decoded decoded = decode(track.name);
        ASSERT_TRUE(decoded.ok);
        const std::vector<float>& s = decoded.samples;
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::fabs(s[i] - s[i - 1]));
        // Only the 99th-percentile step is needed, so a partial sort is enough: of 200,000 steps
        // it puts the one at index 198,000 in place.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        EXPECT_LE(std::fabs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
    }
}

TEST(SoundPack, SoundsOfDifferentKindsHaveDifferentSpectra)
{
    // One sound of each kind a player must tell apart.
    const std::vector<std::string> names = {
        "Shooting Gallery/TWK_SG-GUN_SHOTS_M_1",
        "Shooting Gallery/TWK_SG-dry_fire",
        "Shooting Gallery/TWK_SG-Reload_chamber-spin-NEW",
        "Shooting Gallery/TWK_SG-Bottle_smash",
        "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_S-a",
        "Steerstorm/Moo/Mooo001.L",
        "Steerstorm/Rope/Rope Throw B (Light)",
        "Hoofwhirl/TWK_HH- gallop 1a",
        "Hoofwhirl/TWK_HH-Barrel explosion new",
        "Deaths/TWK_SG-Cowboy deaths1",
        "UI/UI-BUTTON_CLICKS-12",
    };
    std::vector<std::vector<double>> spectra;
    for (const std::string& name : names) {
        const Decoded decoded = decode(name);
        ASSERT_TRUE(decoded.ok) << name;
        spectra.push_back(bandShares(decoded.samples, decoded.rate));
    }
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            // The summed difference runs from 0 for equal spectra to 2 for spectra with no band in
            // common. Moving 15% of the energy to another band changes two shares by 0.15, which
            // makes 0.3, so a pair must differ by more than that.
            double distance = 0;
            for (std::size_t i = 0; i < spectra[a].size(); ++i)
                distance += std::fabs(spectra[a][i] - spectra[b][i]);
            EXPECT_GT(distance, 0.3) << names[a] << " sounds like " << names[b];
        }
}

TEST(SoundPack, GoldCoinsAndTheDiamondRingBrighterThanSilver)
{
    // The lambda returns a value, so it has to use EXPECT_TRUE; ASSERT_TRUE would need a void
    // function.
    auto brightness = [](const std::string& name) {
        const Decoded decoded = decode("Coin Tosser/Coin hits/" + name);
        EXPECT_TRUE(decoded.ok) << name;
        return centroidBand(bandShares(decoded.samples, decoded.rate));
    };
    const double silver = brightness("TWK-CT-Coin_Hit_S-a");
    EXPECT_GT(brightness("TWK-CT-Coin_Hit_G-a"), silver);
    EXPECT_GT(brightness("TWK-CT-Diamond Fall sync New 3"), silver);
}

TEST(SoundPack, RhythmTrackBeatsEveryHalfSecondForWholeBars)
{
    const std::string name = "Rhythm/Cowboy_Dance";
    const Decoded decoded = decode(name);
    ASSERT_TRUE(decoded.ok);
    const std::vector<float>& s = decoded.samples;
    // Half a second of samples: 11025 at 22050 Hz, so a bar of four beats is 44100.
    const std::size_t beat = std::size_t(decoded.rate / 2);
    ASSERT_EQ(s.size() % (4 * beat), 0u) << "not a whole number of bars: " << s.size() << " samples";
    const std::size_t beats = s.size() / beat;

    // The envelope: the peak magnitude over the last 20 ms at every short
    // hop, long enough to bridge the bass's slowest cycle. An onset is a hop
    // four times louder than the quietest of the hops just before it, and at
    // least a tenth of a second after the last one.
    constexpr std::size_t kHop = 32;
    constexpr std::size_t kHold = 448;
    std::vector<float> envelope(s.size() / kHop, 0.0f);
    // The start of the window is clamped to 0 because the subtraction is unsigned and would wrap
    // for the first hops.
    for (std::size_t k = 0; k < envelope.size(); ++k)
        for (std::size_t i = k * kHop > kHold ? k * kHop - kHold : 0; i < (k + 1) * kHop; ++i)
            envelope[k] = std::max(envelope[k], std::fabs(s[i]));
    const float loudest = peak(s);
    std::vector<double> onsets;
    std::size_t last = 0;
    for (std::size_t k = 0; k < envelope.size(); ++k) {
        float quiet = envelope[k];
        for (std::size_t j = k >= 40 ? k - 40 : 0; j < k; ++j)
            quiet = std::min(quiet, envelope[j]);
        // The first hop has nothing before it, so quiet equals its own level and the fourfold test
        // could not succeed. Accepting it outright lets a beat at time 0 count.
        const bool rise = k == 0 || envelope[k] > 4 * quiet;
        if (rise && envelope[k] > loudest / 5 && (onsets.empty() || (k - last) * kHop > beat / 5)) {
            onsets.push_back(double(k * kHop) / double(decoded.rate));
            last = k;
        }
    }
    // The count must match before the times are compared, since one missed or extra onset would
    // shift every later beat. The 5 ms tolerance is a little over three hops.
    ASSERT_EQ(onsets.size(), beats);
    for (std::size_t i = 0; i < onsets.size(); ++i)
        EXPECT_NEAR(onsets[i], 0.5 * double(i), 0.005) << "beat " << i;
}

} // namespace
