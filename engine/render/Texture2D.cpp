/*
 * Keeps a texture's pixels on the CPU until an upload succeeds, then on one renderer only.
 * Creation uploads at once when a renderer is current; otherwise handleFor does it on first use.
 * The handle has meaning only together with the renderer serial stored beside it.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/PvrDecoder.h"
#include "engine/scene/Director.h"

#include <cstdio>

namespace engine {

Texture2D* Texture2D::createWithImage(Image image)
{
    // The sizes are widened before multiplying so that the product is not computed in int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() <
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * bytesPerPixel(image.format))
        return nullptr;
    auto* texture = new Texture2D();
    texture->pixelsWide_ = image.width;
    texture->pixelsHigh_ = image.height;
    texture->format_ = image.format;
    texture->premultiplied_ = image.premultipliedAlpha;
    // Asked before the next line moves the pixels out of the image.
    texture->opaque_ = image.isOpaque();
    texture->cpuPixels_ = std::move(image.pixels);
    if (Renderer* renderer = Renderer::current())
        texture->upload(*renderer);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEmpty(PixelFormat format, int pixelsWide, int pixelsHigh)
{
    Renderer* renderer = Renderer::current();
    if (!renderer || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > static_cast<int>(Image::kMaxDimension) ||
        pixelsHigh > static_cast<int>(Image::kMaxDimension))
        return nullptr;
    TextureHandle handle = renderer->createTexture(format, pixelsWide, pixelsHigh, nullptr);
    // No pixels are kept for a later attempt, so a failure here is final.
    if (!handle)
        return nullptr;
    auto* texture = new Texture2D();
    texture->pixelsWide_ = pixelsWide;
    texture->pixelsHigh_ = pixelsHigh;
    texture->format_ = format;
    texture->handle_ = handle;
    texture->rendererSerial_ = renderer->serial();
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D()
{
    // The renderer may be gone by now, so it is looked up by serial instead of being kept as a
    // pointer.
    if (handle_)
        if (Renderer* renderer = Renderer::findBySerial(rendererSerial_))
            renderer->deleteTexture(handle_);
}

void Texture2D::setPvrImagesHavePremultipliedAlpha(bool premultiplied)
{
    PvrDecoder::setImagesHavePremultipliedAlpha(premultiplied);
}

Size Texture2D::getContentSize() const
{
    float scale = Director::getInstance()->getContentScaleFactor();
    return getContentSizeInPixels() / (scale > 0 ? scale : 1);
}

void Texture2D::upload(Renderer& renderer)
{
    handle_ = renderer.createTexture(format_, pixelsWide_, pixelsHigh_, cpuPixels_.data());
    rendererSerial_ = renderer.serial();
    // A failed upload keeps the pixels, so the next handleFor call tries again.
    if (handle_) {
        cpuPixels_.clear();
        cpuPixels_.shrink_to_fit();
    }
}

TextureHandle Texture2D::handleFor(Renderer& renderer)
{
    if (handle_ && rendererSerial_ == renderer.serial())
        return handle_;
    if (!handle_ && !cpuPixels_.empty()) {
        upload(renderer);
        return handle_;
    }
    // Reached when the handle belongs to another renderer, since the pixels were dropped after
    // upload, or when there is neither handle nor pixels.
    return 0;
}

} // namespace engine
