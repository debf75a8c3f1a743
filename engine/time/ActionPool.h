#pragma once

#include <cstddef>

namespace engine {

// Storage for actions. Objects of one size class are carved out of shared
// blocks and reused through a free list, so the actions a frame steps lie
// next to each other instead of scattered among every other allocation of
// the game, and starting one costs no trip to the general allocator. Sizes
// above the largest class go to the ordinary allocator. Main thread only,
// like the action manager. Blocks are kept for reuse until the process ends.
class ActionPool {
public:
    static void* allocate(std::size_t size);
    // size must be the one given to allocate().
    static void release(void* memory, std::size_t size);
};

} // namespace engine
