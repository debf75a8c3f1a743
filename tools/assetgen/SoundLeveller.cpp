#include "SoundLeveller.h"

#include <algorithm>
#include <cmath>

namespace {

// A quiet sound is lifted at most this much, so a near-silent recipe stays a
// soft sound instead of a loud hiss.
constexpr float kMaxGain = 16.0f;
// About 10 ms at the synthesiser's rate.
constexpr std::size_t kWindow = 220;

} // namespace

float SoundLeveller::activeRms(const std::vector<float>& samples)
{
    // Mean squares of short windows; the windows within 30 dB of the
    // loudest one are the sounding part.
    std::vector<double> windows;
    for (std::size_t begin = 0; begin < samples.size(); begin += kWindow) {
        const std::size_t end = std::min(samples.size(), begin + kWindow);
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i)
            sum += double(samples[i]) * samples[i];
        windows.push_back(sum / double(end - begin));
    }
    const double loudest = windows.empty() ? 0 : *std::max_element(windows.begin(), windows.end());
    double sum = 0;
    std::size_t count = 0;
    for (double meanSquare : windows)
        if (meanSquare > 0 && meanSquare >= loudest / 1000) {
            sum += meanSquare;
            ++count;
        }
    return count ? float(std::sqrt(sum / double(count))) : 0.0f;
}

void SoundLeveller::level(std::vector<float>& samples)
{
    const float rms = activeRms(samples);
    if (rms <= 0)
        return;
    const float gain = std::min(kMaxGain, kTargetRms / rms);
    const float room = kCeiling - kKnee;
    for (float& s : samples) {
        const float v = s * gain;
        const float magnitude = std::fabs(v);
        if (magnitude <= kKnee) {
            s = v;
            continue;
        }
        const float bent = kKnee + room * std::tanh((magnitude - kKnee) / room);
        s = std::copysign(bent, v);
    }
}
