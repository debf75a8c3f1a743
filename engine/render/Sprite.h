#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// A node that shows a rectangle of a texture, tinted by its displayed colour
// and opacity. Texture rects are in points in texture space (origin at the
// texture's top-left corner, y down). The content size is the rect's size,
// or a frame's untrimmed size. An empty sprite draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Showing the whole texture when the sprite had no rect yet.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    virtual void setTextureRect(const Rect& rect);
    // rotated: stored turned 90° clockwise; untrimmedSize becomes the content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // The frame shown: the one set, or one made from texture and rect.
    SpriteFrame* getSpriteFrame();
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return flippedY_; }

    // Defaults to the texture's (premultiplied or straight alpha) until set.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Bottom-left corner of the drawn quad in node space (trimmed frames
    // are drawn inside their untrimmed content size).
    Point getOffsetPosition() const;

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;
    // Submits the quad through worldTransform with a given texture handle
    // and blend (a batch node draws all its sprites this way). Inline: it
    // runs once per sprite per frame.
    void drawQuad(Renderer& renderer, const AffineTransform& worldTransform, TextureHandle texture,
                  const BlendFunc& blend)
    {
        if (quadDirty_)
            updateQuad();
        // Written straight into the batch when the renderer allows it.
        if (Vertex* reserved = renderer.reserveQuad(texture, blend))
            writeQuad(reserved, worldTransform);
        else
            drawQuadThroughStacks(renderer, worldTransform, texture, blend);
    }

    // Writes the quad through worldTransform into room a batch node
    // reserved for it (see Renderer::reserveQuads).
    void writeReservedQuad(Vertex* out, const AffineTransform& worldTransform)
    {
        if (quadDirty_)
            updateQuad();
        writeQuad(out, worldTransform);
    }

protected:
    Sprite() = default;

    void updateDisplayedColor() override;

private:
    void updateQuad() const;
    void updateQuadColor();
    // The corners are one transformed point plus the transformed edges.
    void writeQuad(Vertex* out, const AffineTransform& t) const
    {
        const float w = rect_.size.width, h = rect_.size.height;
        const Point origin = t.apply(quad_[0].position);
        const Point right(t.a * w, t.b * w), up(t.c * h, t.d * h);
        out[0] = quad_[0];
        out[0].position = origin;
        out[1] = quad_[1];
        out[1].position = origin + right;
        out[2] = quad_[2];
        out[2].position = origin + up;
        out[3] = quad_[3];
        out[3].position = origin + right + up;
    }
    // The path while the renderer has a transform or alpha pushed: kept out
    // of drawQuad so that the common path stays small.
    [[gnu::noinline]] void drawQuadThroughStacks(Renderer& renderer, const AffineTransform& worldTransform,
                                                 TextureHandle texture, const BlendFunc& blend) const;

    // What drawing reads every frame comes first and together, so that a
    // sprite drawn in a batch touches few cache lines: the quad in node
    // space, rebuilt lazily when geometry changes, and the texture rect
    // that gives its size.
    mutable Vertex quad_[4];
    Rect rect_;
    mutable bool quadDirty_ = true;
    Color4B quadColor_;

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rectInPixels_;
    bool rotated_ = false;
    Point frameOffset_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_;
    bool blendSet_ = false;
    bool hasRect_ = false;
};

} // namespace engine
