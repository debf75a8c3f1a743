#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string>

namespace engine {

class Renderer;

// Reads back the whole frame drawn so far (call after the scene is drawn,
// before the host presents it).
class Screenshot {
public:
    // RGBA, top row first; nothing outside a frame or on a backend without
    // pixels.
    static std::optional<Image> capture(Renderer& renderer);
    // Writes the frame as PNG; false with a log line on failure.
    static bool saveToFile(Renderer& renderer, const std::string& pngPath);
};

} // namespace engine
