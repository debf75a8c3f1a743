#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A bool boxed as a reference-counted object, for containers and
// notification payloads.
class Bool : public Ref {
public:
    static Bool* create(bool value);

    bool getValue() const { return value_; }

private:
    explicit Bool(bool value) : value_(value) {}

    bool value_;
};

} // namespace engine
