#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;

// An image stretched to any size without distorting its border: the cap
// insets mark the stretchable centre (in points, in the image with its
// origin at the top-left corner); the corners keep their size, the edges
// stretch along one axis and the centre along both. The preferred size is
// the content size. A size smaller than the corners shrinks them evenly.
// Empty insets take the middle third of the image. Tinted by the displayed
// colour and opacity; draws as one batch.
class NineSliceSprite : public Node {
public:
    // Nothing shown until a frame is set.
    static NineSliceSprite* create();
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Keeps the current preferred size when one was set.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The image's own size in points.
    Size getOriginalSize() const;

    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blend_; }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    NineSliceSprite() = default;
    void updateDisplayedColor() override { geometryDirty_ = true; }

private:
    void updateGeometry();

    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
    BlendFunc blend_;
    bool blendSet_ = false;
    bool sizeSet_ = false;
    // A 4 × 4 grid of vertices in node space, bottom row first.
    Vertex grid_[16];
    Vertex world_[16];
    bool geometryDirty_ = true;
};

} // namespace engine
