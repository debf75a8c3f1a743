#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A double boxed as a reference-counted object, for containers.
class Double : public Ref {
public:
    static Double* create(double value);

    double getValue() const { return value_; }

private:
    explicit Double(double value) : value_(value) {}

    double value_;
};

} // namespace engine
