#pragma once

#include "engine/base/Dictionary.h"

// The outlaw: pops up, draws and shoots the player unless shot in time.
class CowboyShootingGalleryTarget {
public:
    // A new autoreleased definition of this kind of target.
    static engine::Dictionary<>* definition();
};
