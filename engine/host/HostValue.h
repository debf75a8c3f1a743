#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An argument or result of a host method, by its signature letter: Z bool,
// I int32, J int64, D double, Ljava/lang/String; text, [Ljava/lang/String;
// text array. std::monostate is a void result or a null object.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                               std::vector<std::string>>;

} // namespace engine
