#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A float boxed as a reference-counted object, for containers.
class Float : public Ref {
public:
    static Float* create(float value);

    float getValue() const { return value_; }

private:
    explicit Float(float value) : value_(value) {}

    float value_;
};

} // namespace engine
