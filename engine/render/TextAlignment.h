#pragma once

namespace engine {

// Where lines sit across a label's width, and the text block within its height.
enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

} // namespace engine
