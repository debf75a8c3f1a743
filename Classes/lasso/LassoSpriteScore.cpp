/*
 * Bundles a caught animal with the score to show for it, in an autoreleased record that keeps the
 * animal alive through its RefPtr.
 */
#include "lasso/LassoSpriteScore.h"

#include "lasso/LassoSprite.h"

#include <algorithm>
#include <limits>

LassoSpriteScore* LassoSpriteScore::create(LassoSprite* sprite, long score, bool highlighted,
                                           const engine::Point& offset)
{
    // Clamps before narrowing, so a large score saturates instead of wrapping: with a 64-bit long,
    // 3,000,000,000 becomes 2,147,483,647.
    const long clamped = std::clamp<long>(score, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
    auto* record = new LassoSpriteScore(sprite, static_cast<std::int32_t>(clamped), highlighted, offset);
    record->autorelease();
    return record;
}

LassoSpriteScore::LassoSpriteScore(LassoSprite* sprite, std::int32_t score, bool highlighted,
                                   const engine::Point& offset)
    : sprite_(sprite), score_(score), highlighted_(highlighted), offset_(offset)
{
}

void LassoSpriteScore::setSprite(LassoSprite* sprite)
{
    sprite_ = sprite;
}
