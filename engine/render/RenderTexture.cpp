/*
 * Lets nodes be drawn into a texture that is itself shown by a child sprite. Drawing happens
 * between begin and end; drawing_ holds the renderer during that time and doubles as the flag for
 * it. clear and readPixels open such a section themselves when none is open and close it again,
 * but leave the caller's open one running. The renderer is looked up by serial number, so a render
 * texture can outlive it.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <cstdio>

namespace engine {

RenderTexture* RenderTexture::create(float width, float height, PixelFormat format)
{
    auto* node = new RenderTexture();
    if (!node->initWithSize(width, height, format)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool RenderTexture::initWithSize(float width, float height, PixelFormat format)
{
    Renderer* renderer = Renderer::current();
    if (!init() || !renderer) {
        std::fprintf(stderr, "RenderTexture: no renderer to create it with\n");
        return false;
    }
    float scale = Director::getInstance()->getContentScaleFactor();
    // Points become whole pixels, rounded: a width of 100.4 at scale 2 gives 200.8 and so 201. A
    // scale of zero or less counts as 1.
    int pixelsWide = static_cast<int>(std::lround(width * (scale > 0 ? scale : 1)));
    int pixelsHigh = static_cast<int>(std::lround(height * (scale > 0 ? scale : 1)));
    texture_ = Texture2D::createEmpty(format, pixelsWide, pixelsHigh);
    if (!texture_) {
        std::fprintf(stderr, "RenderTexture: cannot create a %dx%d texture\n", pixelsWide, pixelsHigh);
        return false;
    }
    target_ = renderer->createRenderTarget(texture_->handleFor(*renderer), pixelsWide, pixelsHigh);
    if (!target_)
        return false;
    rendererSerial_ = renderer->serial();
    sprite_ = Sprite::createWithTexture(texture_);
    if (!sprite_)
        return false;
    // GL stores the bottom row first; the sprite turns it upright. What is
    // drawn here carries its alpha in its colours.
    sprite_->setFlippedY(true);
    sprite_->setBlendFunc(BlendFunc::alphaPremultiplied());
    // Taken from the texture rather than from width and height, so that node, sprite and the
    // transform in begin agree after rounding.
    Size size = texture_->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    sprite_->setPosition({size.width / 2, size.height / 2});
    addChild(sprite_);
    // Start transparent rather than with whatever the memory held.
    clear(Color4F{0, 0, 0, 0});
    return true;
}

RenderTexture::~RenderTexture()
{
    // Without a live renderer there is nothing to release. An open section is ended first, so the
    // target is no longer in use when it is deleted.
    if (Renderer* renderer = Renderer::findBySerial(rendererSerial_)) {
        if (drawing_)
            renderer->endRenderTarget();
        renderer->deleteRenderTarget(target_);
    }
}

// Does nothing if a section is already open, so calls do not nest: the first end closes it.
void RenderTexture::begin()
{
    Renderer* renderer = Renderer::findBySerial(rendererSerial_);
    if (!renderer || drawing_)
        return;
    Size size = texture_->getContentSize();
    // Design points over the texture onto clip space (-1..1).
    AffineTransform toClip{2 / size.width, 0, 0, 2 / size.height, -1, -1};
    renderer->beginRenderTarget(target_, toClip, texture_->getContentSizeInPixels());
    drawing_ = renderer;
}

void RenderTexture::beginWithClear(const Color4F& color)
{
    begin();
    if (drawing_)
        drawing_->clear(color);
}

void RenderTexture::end()
{
    if (!drawing_)
        return;
    drawing_->endRenderTarget();
    drawing_ = nullptr;
}

void RenderTexture::clear(const Color4F& color)
{
    // Remembered before begin, which sets drawing_ and would hide whether the caller had opened
    // the section.
    bool wasDrawing = drawing_ != nullptr;
    begin();
    if (drawing_)
        drawing_->clear(color);
    if (!wasDrawing)
        end();
}

// Ignored outside begin and end. Starting from the identity leaves out the transforms of the
// node's parents, so its own position counts from the texture's origin.
void RenderTexture::drawNode(Node* node)
{
    if (drawing_ && node)
        node->visit(*drawing_, AffineTransform::identity());
}

std::optional<Image> RenderTexture::readPixels()
{
    bool wasDrawing = drawing_ != nullptr;
    begin();
    if (!drawing_)
        return std::nullopt;
    auto rgba = drawing_->readPixels(0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh());
    // Closed before the result is tested, so a failed read does not leave the target bound.
    if (!wasDrawing)
        end();
    if (!rgba)
        return std::nullopt;
    Image image;
    image.width = texture_->getPixelsWide();
    image.height = texture_->getPixelsHigh();
    // Matches the premultiplied blend the sprite uses for the same pixels.
    image.premultipliedAlpha = true;
    image.pixels = std::move(*rgba);
    return image;
}

bool RenderTexture::saveToFile(const std::string& pngPath)
{
    auto image = readPixels();
    if (!image) {
        std::fprintf(stderr, "RenderTexture: no pixels to save to %s\n", pngPath.c_str());
        return false;
    }
    return image->savePng(pngPath);
}

} // namespace engine
