#pragma once

#include <cmath>
#include <cstdlib>

// The runner's integer draw from the C library's 48-bit generator, so one
// seed (srand48) repeats a whole course: a + round(u × (b − a − 1)) with u
// uniform in [0, 1), an integer from a to b − 1 whose two end values are half
// as likely as the others. a when the range holds one value or none.
inline unsigned randomInt(unsigned a, unsigned b)
{
    if (b <= a + 1)
        return a;
    return a + static_cast<unsigned>(std::lround(drand48() * static_cast<double>(b - a - 1)));
}
