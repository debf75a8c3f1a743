/*
 * Builds a button from a translated title and two nine-slice backgrounds, then adjusts it as its
 * state and size change. Pressing shifts the position of the button itself, so the offset is
 * relative to wherever the button stands at that moment.
 */
#include "widgets/MenuButton.h"

#include "widgets/LabelSize.h"
#include "widgets/MenuFont.h"
#include "widgets/NineSliceBackground.h"

#include "engine/render/Label.h"
#include "engine/render/NineSliceSprite.h"
#include "platform/Localization.h"

MenuButton* MenuButton::create(const char* key, float size)
{
    auto* button = new MenuButton();
    if (!button->initWithKey(key, size)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool MenuButton::initWithKey(const char* key, float size)
{
    engine::Label* title = engine::Label::create(Localization::localizedString(key), MenuFont::kFile, size);
    if (!title || !initWithTitleAndBackground(title, NineSliceBackground::create(kNormalImage)))
        return false;
    setBackgroundForState(NineSliceBackground::create(kHighlightedImage), engine::ControlState::Highlighted);
    setZoomOnTouchDown(false);
    return true;
}

void MenuButton::setHighlighted(bool highlighted)
{
    // Compared before the base call below stores the new state. A button at y 100 goes to 95 and
    // back to 100, and a repeated call adds no second shift.
    if (highlighted != isHighlighted()) {
        const engine::Point& at = getPosition();
        setPosition({at.x, at.y + (highlighted ? -kPressDepth : kPressDepth)});
    }
    engine::ControlButton::setHighlighted(highlighted);
}

void MenuButton::setPreferredSize(const engine::Size& size)
{
    engine::ControlButton::setPreferredSize(size);
    if (engine::Label* title = getTitleLabel()) {
        // The current font size is the ceiling, so this keeps or shrinks the title. A width of 500
        // leaves 400 for the text.
        LabelSize::resizeLabel(title, title->getFontSize(), 0.8f * size.width);
        needsLayout();
    }
}
