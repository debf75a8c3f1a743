#pragma once

#include "lasso/LassoAnimal.h"

#include <vector>

// One wave of the lasso game: the animals still to spawn, taken from the
// back, and the range of the pauses between two spawns.
struct LassoWave {
    std::vector<LassoAnimal> animals;
    float minDelay = 0; // seconds
    float maxDelay = 0; // seconds

    // The wave of index (play starts at 1; 0 reads as 1): its animals in the
    // order Cow2, Cow1, Cow3, Bull by the wave table's counts, then shuffled.
    static LassoWave atIndex(unsigned index);

    // For every position k from 1 on, swaps it with position lrand48() mod
    // (k + 1).
    static void shuffle(std::vector<LassoAnimal>& animals);
};
