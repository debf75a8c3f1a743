#pragma once

#include <cstdint>

// The animals of the lasso game. The fastest cow is worth the most; a bull
// charges and must be roped twice.
enum LassoAnimal : std::int32_t {
    LassoAnimalCow3 = 0,
    LassoAnimalCow1 = 1,
    LassoAnimalCow2 = 2,
    LassoAnimalBull = 3,
};

// Where an animal is in its run: only bulls are ever slowed (by a first
// hit); a caught animal plays its caught animation and pops.
enum LassoAnimalState : std::int32_t {
    LassoAnimalStateRunning = 0,
    LassoAnimalStateSlowed = 1,
    LassoAnimalStateCaught = 2,
};
