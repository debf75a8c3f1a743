/*
 * Derives the font scale from the Director's design resolution, afresh on each call.
 */
#include "widgets/MenuFont.h"

#include "engine/scene/Director.h"

float MenuFont::scale()
{
    const engine::Size& design = engine::Director::getInstance()->getDesignResolutionSize();
    if (design.width < design.height)
        return design.width / 1536 * 4;
    // A square design also comes here; 2048 × 1536 gives 3.
    return design.height / 2048 * 4;
}
