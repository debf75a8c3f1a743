#pragma once

#include "engine/base/Dictionary.h"

// The damsel: must not be shot; she leaves by herself.
class DamselShootingGalleryTarget {
public:
    // A new autoreleased definition of this kind of target.
    static engine::Dictionary<>* definition();
};
