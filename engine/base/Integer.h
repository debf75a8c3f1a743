#pragma once

#include "engine/base/Ref.h"

namespace engine {

// An int boxed as a reference-counted object, for containers.
class Integer : public Ref {
public:
    static Integer* create(int value);

    int getValue() const { return value_; }

private:
    explicit Integer(int value) : value_(value) {}

    int value_;
};

} // namespace engine
