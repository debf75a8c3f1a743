#pragma once

#include <cstddef>

namespace engine {

// The look a control shows. Titles, title colours, fonts and backgrounds are
// set per state; a state with none set shows the normal state's.
enum class ControlState { Normal, Highlighted, Disabled, Selected };

inline constexpr std::size_t kControlStateCount = 4;

} // namespace engine
