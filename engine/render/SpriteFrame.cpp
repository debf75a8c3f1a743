/*
 * Builds autoreleased sprite frames that carry each measure in pixels and in points, related by
 * the content scale factor read at creation; a later change of the factor leaves existing frames
 * as they are.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {

// A factor of zero or below counts as 1, because createWithPixels divides by it.
float contentScale()
{
    float scale = Director::getInstance()->getContentScaleFactor();
    return scale > 0 ? scale : 1;
}

} // namespace

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPoints)
{
    float scale = contentScale();
    Rect pixels(rectInPoints.origin * scale, rectInPoints.size * scale);
    // At scale 2 a rect 10 points wide becomes 20 pixels here and 10 points again in
    // createWithPixels.
    return createWithPixels(texture, pixels, false, Point(), pixels.size);
}

SpriteFrame* SpriteFrame::createWithPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                           const Point& offsetInPixels, const Size& originalSizeInPixels)
{
    if (!texture)
        return nullptr;
    float scale = contentScale();
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rectInPixels_ = rectInPixels;
    frame->rect_ = Rect(rectInPixels.origin / scale, rectInPixels.size / scale);
    frame->rotated_ = rotated;
    frame->offsetInPixels_ = offsetInPixels;
    frame->offset_ = offsetInPixels / scale;
    frame->originalSizeInPixels_ = originalSizeInPixels;
    frame->originalSize_ = originalSizeInPixels / scale;
    frame->autorelease();
    return frame;
}

} // namespace engine
