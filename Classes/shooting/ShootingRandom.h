#pragma once

#include <cmath>
#include <cstddef>
#include <cstdlib>

// The random picks of the shooting games, all from the C library's 48-bit
// generator so that one seed (srand48) repeats a whole game.

// One of count items: round(u × (count − 1)) with u uniform in [0, 1), so the
// first and the last item are half as likely as the others. 0 for count 0.
inline std::size_t randomIndex(std::size_t count)
{
    if (count < 2)
        return 0;
    return static_cast<std::size_t>(std::lround(drand48() * static_cast<double>(count - 1)));
}

// A value in [from, to).
inline float randomBetween(float from, float to)
{
    return from + static_cast<float>(drand48()) * (to - from);
}
