#pragma once

#include <cstdint>

// How far a lasso is thrown (one of the three lengths), combined by OR with
// the flag of the big lasso.
enum RopeThrowType : std::int32_t {
    RopeThrowBig = 0x1,
    RopeThrowShort = 0x10,
    RopeThrowMedium = 0x100,
    RopeThrowLong = 0x1000,
};
