/*
 * Draws a rectangle of a texture as one quad, optionally trimmed, flipped or stored turned in the
 * texture. The create functions pair a new sprite with an init method and let finish delete it or
 * autorelease it. Setters keep the rectangle in points for layout and in pixels for texture
 * coordinates, and mark the quad dirty; updateQuad later rebuilds positions and coordinates from
 * them. Vertex colours take a separate path and are rewritten at once by updateQuadColor. draw
 * picks the texture handle and blend and passes them on with the world transform.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

// Takes a sprite straight from new: a failed init deletes it and returns null, a successful one
// returns it autoreleased, so a caller that keeps it must retain it.
template <class T>
T* finish(T* node, bool ok)
{
    if (!ok) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

float contentScale()
{
    float scale = Director::getInstance()->getContentScaleFactor();
    return scale > 0 ? scale : 1;
}

} // namespace

Sprite* Sprite::create()
{
    auto* sprite = new Sprite();
    return finish(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file)
{
    auto* sprite = new Sprite();
    return finish(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    auto* sprite = new Sprite();
    // A failed load needs no check here, since initWithTexture rejects a null texture.
    return finish(sprite, sprite->initWithTexture(TextureCache::getInstance()->addImage(file), rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    auto* sprite = new Sprite();
    // The null test must come first, because building the rectangle already reads the texture's
    // size.
    return finish(sprite, texture && sprite->initWithTexture(texture, Rect(Point(), texture->getContentSize())));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    auto* sprite = new Sprite();
    return finish(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = new Sprite();
    return finish(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        std::fprintf(stderr, "Sprite: no sprite frame named %s\n", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    updateQuadColor();
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!texture || !init())
        return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !init())
        return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == texture_.get())
        return;
    // The cached frame describes the old texture, so it is dropped with it. A blend chosen through
    // setBlendFunc survives the change; otherwise the new texture's default is taken.
    texture_ = texture;
    frame_ = nullptr;
    if (!blendSet_ && texture)
        blend_ = texture->defaultBlendFunc();
    // Without a rectangle set so far, the whole texture is shown. Later textures keep the existing
    // rectangle.
    if (texture && !hasRect_)
        setTextureRect(Rect(Point(), texture->getContentSize()));
    updateQuadColor();
    quadDirty_ = true;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    float scale = contentScale();
    rect_ = rect;
    // At a scale of 2, a rectangle at (10, 20) sized 30 × 40 points covers 60 × 80 pixels from
    // (20, 40).
    rectInPixels_ = Rect(rect.origin * scale, rect.size * scale);
    rotated_ = rotated;
    frameOffset_ = Point();
    frame_ = nullptr;
    hasRect_ = true;
    Node::setContentSize(untrimmedSize);
    quadDirty_ = true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    // setTexture clears frame_, which may hold the last reference to this same frame while its
    // fields are still to be read.
    RefPtr<SpriteFrame> keep(frame);
    setTexture(frame->getTexture());
    rect_ = frame->getRect();
    rectInPixels_ = frame->getRectInPixels();
    rotated_ = frame->isRotated();
    frameOffset_ = frame->getOffset();
    hasRect_ = true;
    Node::setContentSize(frame->getOriginalSize());
    // Stored last, since setTexture resets frame_.
    frame_ = frame;
    quadDirty_ = true;
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        std::fprintf(stderr, "Sprite: no sprite frame named %s\n", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame()
{
    // A sprite set up from a plain rectangle gets its frame built on first request and cached;
    // points are scaled back to pixels for it. Without a texture or frame the result is null.
    if (!frame_ && texture_)
        frame_ = SpriteFrame::createWithPixels(texture_, rectInPixels_, rotated_, frameOffset_ * contentScale(),
                                               getContentSize() * contentScale());
    return frame_.get();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    // Compares what is shown, not the object, so another frame with the same texture, rectangle,
    // rotation and offset also counts.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rotated_ && frame->getOffset() == frameOffset_;
}

void Sprite::setFlippedX(bool flipped)
{
    flippedX_ = flipped;
    quadDirty_ = true;
}

void Sprite::setFlippedY(bool flipped)
{
    flippedY_ = flipped;
    quadDirty_ = true;
}

void Sprite::setBlendFunc(const BlendFunc& blend)
{
    blend_ = blend;
    blendSet_ = true;
    // Whether the colour is premultiplied depends on the blend, so it must be recomputed.
    updateQuadColor();
}

// Bottom-left corner of the trimmed rectangle, centred in the content size and moved by the
// offset, which a flip mirrors. For content 100 × 100, rectangle 60 × 40 and offset (5, 0) it is
// (25, 30), or (15, 30) when flipped in x.
Point Sprite::getOffsetPosition() const
{
    const Size& size = getContentSize();
    Point offset(flippedX_ ? -frameOffset_.x : frameOffset_.x, flippedY_ ? -frameOffset_.y : frameOffset_.y);
    return Point((size.width - rect_.size.width) / 2, (size.height - rect_.size.height) / 2) + offset;
}

void Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    quadDirty_ = true;
}

void Sprite::updateDisplayedColor() { updateQuadColor(); }

void Sprite::updateQuadColor()
{
    Color3B c = getDisplayedColor();
    std::uint8_t opacity = getDisplayedOpacity();
    if (blend_.premultipliesColor()) {
        // Adding 127 rounds the division to nearest: 200 at opacity 128 gives 25727 / 255, stored
        // as 100.
        auto mul = [opacity](std::uint8_t v) { return static_cast<std::uint8_t>((v * opacity + 127) / 255); };
        quadColor_ = {mul(c.r), mul(c.g), mul(c.b), opacity};
    } else {
        quadColor_ = {c.r, c.g, c.b, opacity};
    }
    for (Vertex& v : quad_)
        v.color = quadColor_;
}

void Sprite::updateQuad() const
{
    quadDirty_ = false;
    // Corners follow the order drawQuad expects: bottom-left, bottom-right, top-left, top-right.
    Point origin = getOffsetPosition();
    float w = rect_.size.width, h = rect_.size.height;
    quad_[0].position = origin;
    quad_[1].position = origin + Point(w, 0);
    quad_[2].position = origin + Point(0, h);
    quad_[3].position = origin + Point(w, h);

    float texW = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 1;
    float texH = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 1;
    const Rect& r = rectInPixels_;
    float left = r.origin.x / texW, top = r.origin.y / texH;
    // The image lies a quarter turn clockwise in the texture, so width and height trade places: a
    // 30 × 10 sprite covers 10 × 30 pixels there. Its horizontal axis runs along v, which is why a
    // flip in x swaps top and bottom.
    if (rotated_) {
        float right = (r.origin.x + r.size.height) / texW, bottom = (r.origin.y + r.size.width) / texH;
        if (flippedX_)
            std::swap(top, bottom);
        if (flippedY_)
            std::swap(left, right);
        quad_[0].u = left, quad_[0].v = top;
        quad_[1].u = left, quad_[1].v = bottom;
        quad_[2].u = right, quad_[2].v = top;
        quad_[3].u = right, quad_[3].v = bottom;
    } else {
        float right = (r.origin.x + r.size.width) / texW, bottom = (r.origin.y + r.size.height) / texH;
        if (flippedX_)
            std::swap(left, right);
        if (flippedY_)
            std::swap(top, bottom);
        // v grows downwards from the first stored row, so the lower corners take the larger value.
        quad_[0].u = left, quad_[0].v = bottom;
        quad_[1].u = right, quad_[1].v = bottom;
        quad_[2].u = left, quad_[2].v = top;
        quad_[3].u = right, quad_[3].v = top;
    }
}

void Sprite::drawQuadThroughStacks(Renderer& renderer, const AffineTransform& t, TextureHandle texture,
                                   const BlendFunc& blend) const
{
    // Covers pushed transforms and alphas, for which reserveQuad returns null; drawQuad applies
    // both to its own copy of these vertices.
    Vertex local[4];
    writeQuad(local, t);
    renderer.drawQuad(local, texture, blend);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& worldTransform)
{
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0)
        return;
    // Blending may be dropped only if neither the texture nor the sprite's opacity lets anything
    // show through; blendFor also checks the pushed alpha.
    drawQuad(renderer, worldTransform, texture_->handleFor(renderer),
             renderer.blendFor(blend_, texture_->isOpaque() && getDisplayedOpacity() == 255));
}

} // namespace engine
