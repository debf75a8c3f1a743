#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <utility>

namespace engine {

// A string boxed as a reference-counted object, for containers.
class String : public Ref {
public:
    static String* create(std::string value);

    const std::string& getValue() const { return value_; }

private:
    explicit String(std::string value) : value_(std::move(value)) {}

    std::string value_;
};

} // namespace engine
