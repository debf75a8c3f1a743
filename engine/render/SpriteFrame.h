#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture shown as one picture. Rects are in texture space:
// origin at the texture's top-left corner, y down. A rotated frame is stored
// turned 90° clockwise in the texture, so it covers (height × width) there.
// The offset (y up) moves the trimmed region's centre from the centre of the
// untrimmed original. Every measure exists in pixels and in points (pixels ÷
// the content scale factor at creation).
class SpriteFrame : public Ref {
public:
    // The rect in points, not rotated, no trimming.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPoints);
    static SpriteFrame* createWithPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                         const Point& offsetInPixels, const Size& originalSizeInPixels);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    const Rect& getRectInPixels() const { return rectInPixels_; }
    bool isRotated() const { return rotated_; }
    const Point& getOffset() const { return offset_; }
    const Point& getOffsetInPixels() const { return offsetInPixels_; }
    const Size& getOriginalSize() const { return originalSize_; }
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }

protected:
    SpriteFrame() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_, rectInPixels_;
    bool rotated_ = false;
    Point offset_, offsetInPixels_;
    Size originalSize_, originalSizeInPixels_;
};

} // namespace engine
