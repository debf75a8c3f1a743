/*
 * Builds a wave by finding the table row that covers its index, adding each animal as often as the
 * row says and shuffling the result. Wave 9, for example, holds 7 + 5 + 2 + 1 = 15 animals.
 */
#include "lasso/LassoWave.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

// The waves from a first index on: how many of each animal, and the pauses
// between spawns (seconds).
struct WaveLayout {
    unsigned firstIndex;
    unsigned cow2;
    unsigned cow1;
    unsigned cow3;
    unsigned bulls;
    float minDelay;
    float maxDelay;
};

constexpr std::array<WaveLayout, 9> kWaveLayouts = {{
    {0, 4, 0, 0, 0, 0.1f, 0.5f},
    {2, 3, 1, 0, 0, 0.1f, 0.5f},
    {3, 6, 3, 0, 0, 1.0f, 1.5f},
    {5, 6, 4, 1, 0, 0.9f, 1.3f},
    {7, 6, 4, 2, 0, 0.75f, 1.0f},
    {9, 7, 5, 2, 1, 0.7f, 0.9f},
    {11, 7, 5, 3, 1, 0.65f, 0.8f},
    {14, 8, 5, 3, 2, 0.65f, 0.8f},
    {18, 9, 6, 5, 3, 0.5f, 0.5f},
}};

const WaveLayout& layoutForWave(unsigned index)
{
    // Finds the first row that starts after index; the row before it applies. Index 4 stops at the
    // row for 5 and uses the one for 3. Rows must stay sorted, and the first must start at 0 so
    // that there is a row to step back to.
    auto later = std::upper_bound(kWaveLayouts.begin(), kWaveLayouts.end(), index,
                                  [](unsigned i, const WaveLayout& layout) { return i < layout.firstIndex; });
    return *(later - 1);
}

} // namespace

LassoWave LassoWave::atIndex(unsigned index)
{
    const WaveLayout& layout = layoutForWave(index);
    LassoWave wave;
    wave.minDelay = layout.minDelay;
    wave.maxDelay = layout.maxDelay;
    const std::array<std::pair<LassoAnimal, unsigned>, 4> counts = {{
        {LassoAnimalCow2, layout.cow2},
        {LassoAnimalCow1, layout.cow1},
        {LassoAnimalCow3, layout.cow3},
        {LassoAnimalBull, layout.bulls},
    }};
    for (const auto& [animal, count] : counts)
        wave.animals.insert(wave.animals.end(), count, animal);
    shuffle(wave.animals);
    return wave;
}

void LassoWave::shuffle(std::vector<LassoAnimal>& animals)
{
    for (std::size_t k = 1; k < animals.size(); ++k) {
        // The range includes k itself, so an animal can keep its place.
        const std::size_t j = static_cast<std::size_t>(lrand48()) % (k + 1);
        std::swap(animals[k], animals[j]);
    }
}
