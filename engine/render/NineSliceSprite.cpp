/*
 * Draws an image as a grid of nine cells, so that its corners keep their size while the rest
 * stretches. The factories build a node and pass it to one helper, which either autoreleases or
 * deletes it. Setters store their value and mark the geometry dirty; draw then rebuilds the
 * sixteen node-space vertices if needed, moves them to world space and submits them with a fixed
 * index list. Two flags remember whether the blend and the size were set explicitly, and a later
 * frame then leaves those alone.
 */
#include "engine/render/NineSliceSprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Common end of the factories: a failed node is deleted at once and the caller gets null; a good
// one is autoreleased, so whoever keeps it must take a reference of its own.
NineSliceSprite* finish(NineSliceSprite* node, bool ok)
{
    if (!ok) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Two triangles for each of the nine cells of the grid.
constexpr std::uint16_t kGridIndices[54] = {
    0, 1, 4, 4, 1, 5,     1, 2, 5, 5, 2, 6,     2, 3, 6, 6, 3, 7,
    4, 5, 8, 8, 5, 9,     5, 6, 9, 9, 6, 10,    6, 7, 10, 10, 7, 11,
    8, 9, 12, 12, 9, 13,  9, 10, 13, 13, 10, 14, 10, 11, 14, 14, 11, 15,
};

} // namespace

NineSliceSprite* NineSliceSprite::create()
{
    auto* node = new NineSliceSprite();
    return finish(node, node->init());
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    SpriteFrame* frame = texture ? SpriteFrame::create(texture, Rect(Point(), texture->getContentSize())) : nullptr;
    auto* node = new NineSliceSprite();
    // The && skips the initialisation when the image did not load, and finish then deletes the
    // bare node.
    return finish(node, frame && node->initWithSpriteFrame(frame, capInsets));
}

// A null frame makes initWithSpriteFrame fail, so the result is null rather than an empty node.
NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    auto* node = new NineSliceSprite();
    return finish(node, node->initWithSpriteFrame(frame, capInsets));
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        std::fprintf(stderr, "NineSliceSprite: no sprite frame named %s\n", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool NineSliceSprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame || !init())
        return false;
    capInsets_ = capInsets;
    setSpriteFrame(frame);
    return true;
}

// A null frame is stored as well: blend and size stay as they were and draw shows nothing. A frame
// that is not null must have a texture.
void NineSliceSprite::setSpriteFrame(SpriteFrame* frame)
{
    frame_ = frame;
    if (frame && !blendSet_)
        blend_ = frame->getTexture()->defaultBlendFunc();
    // The call is qualified because this class's own setContentSize would set sizeSet_, and the
    // next frame could then no longer bring its own size.
    if (frame && !sizeSet_)
        Node::setContentSize(frame->getRect().size);
    geometryDirty_ = true;
}

void NineSliceSprite::setCapInsets(const Rect& capInsets)
{
    capInsets_ = capInsets;
    geometryDirty_ = true;
}

Size NineSliceSprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }

// The geometry depends on the blend too, since updateGeometry multiplies the vertex colours by the
// opacity for some blends.
void NineSliceSprite::setBlendFunc(const BlendFunc& blend)
{
    blend_ = blend;
    blendSet_ = true;
    geometryDirty_ = true;
}

void NineSliceSprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    sizeSet_ = true;
    geometryDirty_ = true;
}

// Needs a frame, as it reads the texture through frame_; draw checks that first.
void NineSliceSprite::updateGeometry()
{
    geometryDirty_ = false;
    Size image = getOriginalSize();
    Size size = getContentSize();
    // Cap widths in points, from the insets (or thirds of the image).
    Rect centre = capInsets_.size.width > 0 && capInsets_.size.height > 0
                      ? capInsets_
                      : Rect(image.width / 3, image.height / 3, image.width / 3, image.height / 3);
    // left is clamped before right, so the upper bound image.width - left cannot fall below zero
    // and the two caps together never exceed the image. The same holds for top and bottom.
    float left = std::clamp(centre.minX(), 0.0f, image.width);
    float right = std::clamp(image.width - centre.maxX(), 0.0f, image.width - left);
    float top = std::clamp(centre.minY(), 0.0f, image.height);
    float bottom = std::clamp(image.height - centre.maxY(), 0.0f, image.height - top);

    // Each axis shrinks on its own. Caps of 10 and 10 in a width of 10 give sx = 0.5, so the
    // columns lie at 0, 5, 5 and 10 and the centre has no width.
    float sx = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1;
    float sy = top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1;
    const float xs[4] = {0, left * sx, size.width - right * sx, size.width};
    const float ys[4] = {0, bottom * sy, size.height - top * sy, size.height};
    // Fractions of the image, x from the left, y from the top.
    auto fraction = [](float part, float whole) { return whole > 0 ? part / whole : 0; };
    // The texture fractions use the unscaled caps, so a shrunk corner still shows its whole part
    // of the image. A 30 point image with empty insets gives 0, 1/3, 2/3 and 1.
    const float fx[4] = {0, fraction(left, image.width), fraction(image.width - right, image.width), 1};
    // Runs from 1 to 0 because ys starts at the bottom of the node while image y starts at the
    // top.
    const float fy[4] = {1, fraction(image.height - bottom, image.height), fraction(top, image.height), 0};

    const Texture2D* texture = frame_->getTexture();
    float texW = static_cast<float>(texture->getPixelsWide()), texH = static_cast<float>(texture->getPixelsHigh());
    const Rect& r = frame_->getRectInPixels();
    Color3B c = getDisplayedColor();
    std::uint8_t opacity = getDisplayedOpacity();
    Color4B color = {c.r, c.g, c.b, opacity};
    if (blend_.premultipliesColor()) {
        // Adding 127 rounds to nearest: 200 at opacity 128 gives 25727 / 255 = 100, and opacity
        // 255 leaves the value unchanged.
        auto mul = [opacity](std::uint8_t v) { return static_cast<std::uint8_t>((v * opacity + 127) / 255); };
        color = {mul(c.r), mul(c.g), mul(c.b), opacity};
    }
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            Vertex& v = grid_[j * 4 + i];
            v.position = Point(xs[i], ys[j]);
            v.color = color;
            // The frame's rect keeps its upright width and height, so when turned its height spans
            // u and its width spans v.
            if (frame_->isRotated()) {
                // Stored turned 90° clockwise: image x runs down the texture,
                // image y runs right to left.
                v.u = (r.origin.x + (1 - fy[j]) * r.size.height) / texW;
                v.v = (r.origin.y + fx[i] * r.size.width) / texH;
            } else {
                v.u = (r.origin.x + fx[i] * r.size.width) / texW;
                v.v = (r.origin.y + fy[j] * r.size.height) / texH;
            }
        }
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& worldTransform)
{
    if (!frame_ || getContentSize().width <= 0 || getContentSize().height <= 0)
        return;
    if (geometryDirty_)
        updateGeometry();
    // The world positions go into a second array, so grid_ stays in node space and a node that
    // only moves needs no rebuild.
    for (int i = 0; i < 16; ++i) {
        world_[i] = grid_[i];
        world_[i].position = worldTransform.apply(grid_[i].position);
    }
    renderer.drawTriangles(world_, 16, kGridIndices, 54, frame_->getTexture()->handleFor(renderer), blend_);
}

} // namespace engine
