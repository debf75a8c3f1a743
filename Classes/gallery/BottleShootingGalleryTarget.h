#pragma once

#include "engine/base/Dictionary.h"

// The bottle: ten points when smashed before it goes.
class BottleShootingGalleryTarget {
public:
    // A new autoreleased definition of this kind of target.
    static engine::Dictionary<>* definition();
};
