#include "model/DancingLevel.h"

#include "dancing/DancingSymbolCluster.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The two beat-gap patterns of each stage, denser stage by stage: in the
// last one a symbol comes on every beat.
const std::array<std::array<std::vector<float>, 2>, 5> kStagePatterns = {{
    {{{3, 2, 3}, {2, 2, 4}}},
    {{{3, 2, 3, 2}, {2, 3, 2, 3}}},
    {{{3, 2, 1, 2}, {2, 2, 1, 2, 3}}},
    {{{1, 2, 2, 1}, {1, 3, 2, 1}}},
    {{{1, 1, 1, 1}, {1, 1, 1, 1}}},
}};

} // namespace

DancingSymbolCluster* DancingLevel::getLevelCluster(int stage)
{
    DancingSymbolCluster* cluster = DancingSymbolCluster::create();
    if (stage < 0 || static_cast<std::size_t>(stage) >= kStagePatterns.size())
        return cluster;
    const auto& patterns = kStagePatterns[static_cast<std::size_t>(stage)];
    cluster->setBeatGaps(patterns[static_cast<std::size_t>(std::lround(drand48()))]);
    return cluster;
}
