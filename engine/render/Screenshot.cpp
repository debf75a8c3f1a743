/*
 * Copies the renderer's current frame into an Image, which saveToFile then writes as PNG.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Renderer.h"

#include <cstdio>

namespace engine {

std::optional<Image> Screenshot::capture(Renderer& renderer)
{
    // Inside a render target the current size and pixels are that target's, not the frame's.
    if (renderer.isDrawingToRenderTarget())
        return std::nullopt;
    const Size& frame = renderer.currentTargetPixels();
    int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    // readPixels flushes first, so geometry still batched is in the picture; an empty frame size
    // yields nothing.
    auto rgba = renderer.readPixels(0, 0, width, height);
    if (!rgba)
        return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.pixels = std::move(*rgba);
    return image;
}

bool Screenshot::saveToFile(Renderer& renderer, const std::string& pngPath)
{
    auto image = capture(renderer);
    if (!image) {
        std::fprintf(stderr, "Screenshot: no frame to save to %s\n", pngPath.c_str());
        return false;
    }
    return image->savePng(pngPath);
}

} // namespace engine
