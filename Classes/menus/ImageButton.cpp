#include "menus/ImageButton.h"

#include "widgets/NineSliceBackground.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/ui/ControlButton.h"

engine::ControlButton* ImageButton::create(const char* normalImage, const char* highlightedImage)
{
    // A missing image leaves a button without background (the loader has
    // reported it), so the screen still works.
    engine::NineSliceSprite* normal = NineSliceBackground::create(normalImage);
    const engine::Size size = normal ? normal->getOriginalSize() : engine::Size();
    engine::ControlButton* button = engine::ControlButton::create(normal);
    if (!button)
        return nullptr;
    if (highlightedImage) {
        if (engine::NineSliceSprite* highlighted = NineSliceBackground::create(highlightedImage))
            button->setBackgroundForState(highlighted, engine::ControlState::Highlighted);
    }
    button->setPreferredSize(size);
    return button;
}
