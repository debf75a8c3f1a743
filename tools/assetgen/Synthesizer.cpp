/*
 * Builds sound by adding: each layer of each repeat runs an oscillator or noise through its
 * filters, is shaped by its envelope and is summed into the caller's buffer on top of what is
 * already there. Phase and filters start afresh for every layer, so the noise state is all that
 * carries over from one call to the next. The order in which layers are rendered therefore decides
 * which noise values they get. Nothing limits the sum, so overlapping layers can pass 1.
 */
#include "Synthesizer.h"

#include "Biquad.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Filter coefficients follow a sweeping cutoff every this many samples.
constexpr std::size_t kFilterStep = 32;

// The frequency at time t of a layer: exponential glides between the listed
// frequencies, spread evenly over the layer's length.
double sweptFrequency(const std::vector<float>& frequencies, double t, double length)
{
    // The code below subtracts 2 from an unsigned size, so a single frequency must leave here. The
    // list may not be empty.
    if (frequencies.size() == 1)
        return frequencies.front();
    const double position = std::clamp(t / length, 0.0, 1.0) * double(frequencies.size() - 1);
    // The cap keeps k + 1 in range when t reaches the length. With 200, 400, 100 Hz over 1 s, t =
    // 0.75 gives position 1.5, so k = 1 and the result is halfway from 400 to 100 by ratio: 200
    // Hz.
    const std::size_t k = std::min(std::size_t(position), frequencies.size() - 2);
    const double from = frequencies[k];
    const double to = frequencies[k + 1];
    return from * std::pow(to / from, position - double(k));
}

// The decay is timed from the end of the attack, where it equals 1, so the two join without a
// jump. With attack 0.01 and decay 0.1, the level is 0.5 at t = 0.005 and about 0.37 at t = 0.11.
double envelope(const SoundRecipe::Layer& layer, double t)
{
    double level = 1;
    if (layer.attackSeconds > 0 && t < layer.attackSeconds)
        level = t / layer.attackSeconds;
    else if (layer.decaySeconds > 0)
        level = std::exp(-(t - layer.attackSeconds) / layer.decaySeconds);
    const double left = layer.lengthSeconds - t;
    if (layer.releaseSeconds > 0 && left < layer.releaseSeconds)
        level *= std::max(0.0, left / layer.releaseSeconds);
    // Tremolo only lowers the level: depth 0.5 swings the factor between 0.5 and 1.
    if (layer.tremoloDepth > 0)
        level *= 1 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * layer.tremoloHz * t));
    return level;
}

} // namespace

// Xorshift can't leave zero, so a zero seed is replaced.
Synthesizer::Synthesizer(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

float Synthesizer::noise()
{
    // xorshift32: cheap, repeatable white noise in [-1, 1).
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

void Synthesizer::render(const SoundRecipe& recipe, float pitch, float gain, std::vector<float>& out,
                         std::size_t offset, bool wrap)
{
    float copyGain = gain;
    for (int copy = 0; copy < recipe.repeatCount; ++copy) {
        // Taken from the copy's index rather than summed up, so rounding doesn't build up over
        // many repeats.
        const std::size_t start = offset + std::size_t(std::lround(copy * recipe.repeatEverySeconds * kSampleRate));
        for (const SoundRecipe::Layer& layer : recipe.layers)
            renderLayer(layer, pitch, copyGain, out, start, wrap);
        copyGain *= recipe.repeatGainStep;
    }
}

std::vector<float> Synthesizer::render(const SoundRecipe& recipe, float pitch)
{
    std::vector<float> out(std::size_t(std::ceil(recipe.lengthSeconds() * kSampleRate)), 0.0f);
    render(recipe, pitch, 1, out, 0, false);
    return out;
}

void Synthesizer::renderLayer(const SoundRecipe::Layer& layer, float pitch, float gain, std::vector<float>& out,
                              std::size_t offset, bool wrap)
{
    const std::size_t begin = offset + std::size_t(std::lround(layer.startSeconds * kSampleRate));
    const std::size_t count = std::size_t(std::lround(layer.lengthSeconds * kSampleRate));
    // Growing keeps the samples already mixed and adds silence for this layer to be summed into.
    if (!wrap && out.size() < begin + count)
        out.resize(begin + count, 0.0f);
    // An empty buffer would make the wrap below a modulo by zero.
    if (out.empty())
        return;

    Biquad lowpass, highpass, bandpass;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        if (i % kFilterStep == 0) {
            // With filterSweep 0.25, a 2000 Hz cutoff stands at 1000 Hz halfway through the layer,
            // before pitch is applied.
            const float sweep = float(std::pow(layer.filterSweep, t / layer.lengthSeconds)) * pitch;
            if (layer.lowpassHz > 0)
                lowpass.set(Biquad::Shape::LowPass, layer.lowpassHz * sweep, 0.707f, kSampleRate);
            if (layer.highpassHz > 0)
                highpass.set(Biquad::Shape::HighPass, layer.highpassHz * sweep, 0.707f, kSampleRate);
            if (layer.bandpassHz > 0)
                bandpass.set(Biquad::Shape::BandPass, layer.bandpassHz * sweep, layer.bandpassQ, kSampleRate);
        }
        double frequency = sweptFrequency(layer.frequencies, t, layer.lengthSeconds) * pitch;
        if (layer.vibratoSemitones != 0)
            frequency *= std::pow(2.0, layer.vibratoSemitones * std::sin(kTwoPi * layer.vibratoHz * t) / 12.0);
        // Phase counts cycles and is accumulated, not computed from t, so a changing frequency
        // bends the wave without a jump. Dropping whole cycles keeps it in the 0 to 1 range the
        // shapes below expect.
        phase += frequency / kSampleRate;
        phase -= std::floor(phase);

        float value = 0;
        switch (layer.wave) {
        case SoundRecipe::Wave::Sine:
            value = float(std::sin(kTwoPi * phase));
            break;
        case SoundRecipe::Wave::Square:
            value = phase < 0.5 ? 1.0f : -1.0f;
            break;
        case SoundRecipe::Wave::Saw:
            value = float(2 * phase - 1);
            break;
        case SoundRecipe::Wave::Triangle:
            value = float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
            break;
        case SoundRecipe::Wave::Noise:
            // Pitch reaches noise only through the filter cutoffs.
            value = noise();
            break;
        }
        if (layer.lowpassHz > 0)
            value = lowpass.process(value);
        if (layer.highpassHz > 0)
            value = highpass.process(value);
        if (layer.bandpassHz > 0)
            value = bandpass.process(value);

        std::size_t at = begin + i;
        // The modulo lets a layer longer than the loop go round several times, adding to itself.
        if (wrap)
            at %= out.size();
        out[at] += value * float(envelope(layer, t)) * layer.gain * gain;
    }
}
