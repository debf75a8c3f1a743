/*
 * Keeps an icon and its round background together as one face that moves inside the button, while
 * the button's own position stays put. Changes of image, highlight, selection and layout all end
 * in updatePosition, which works out the place from the current state. State setters therefore
 * call the base class first and reposition afterwards.
 */
#include "widgets/RoundButton.h"

#include "widgets/NineSliceBackground.h"

#include "engine/render/NineSliceSprite.h"

RoundButton* RoundButton::create(const char* image)
{
    auto* button = new RoundButton();
    if (!button->initWithImage(image)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool RoundButton::initWithImage(const char* image)
{
    // Starts with neither title nor background; setImage supplies the backgrounds when there is an
    // image.
    if (!initWithTitleAndBackground(nullptr, nullptr))
        return false;
    setImage(image);
    setZoomOnTouchDown(false);
    return true;
}

void RoundButton::setImage(const char* image)
{
    if (icon_) {
        removeChild(icon_);
        // Cleared at once, so that getIcon answers null if no new icon follows, whether image is
        // null or the sprite cannot be created.
        icon_ = nullptr;
    }
    // A null image ends here, leaving backgrounds and preferred size from an earlier image as they
    // were.
    if (!image)
        return;
    engine::NineSliceSprite* up = NineSliceBackground::create(kNormalImage);
    engine::NineSliceSprite* down = NineSliceBackground::create(kPressedImage);
    const engine::Size upSize = up ? up->getOriginalSize() : engine::Size();
    setBackgroundForState(up, engine::ControlState::Normal);
    setBackgroundForState(down, engine::ControlState::Highlighted);
    setBackgroundForState(down, engine::ControlState::Selected);
    setPreferredSize(upSize);
    icon_ = engine::Sprite::create(image);
    if (icon_) {
        icon_->setPosition({upSize.width / 2, upSize.height / 2});
        addChild(icon_);
    }
    updatePosition();
}

void RoundButton::updatePosition()
{
    engine::Node* background = getBackground();
    if (!background)
        return;
    const engine::Size& size = getPreferredSize();
    engine::Point centre(size.width / 2, size.height / 2);
    // The centre is computed anew on each call, so highlighted and selected together lower the
    // face just once: at 120 × 120 it moves from (60, 60) to (60, 54).
    if (isHighlighted() || isSelected())
        centre.y -= kPressDepth;
    background->setPosition(centre);
    if (icon_)
        icon_->setPosition(centre);
}

void RoundButton::setOpacity(std::uint8_t opacity)
{
    engine::ControlButton::setOpacity(opacity);
    // With cascading (the button's default) the icon already shows the
    // button's opacity; setting its own as well would apply it twice.
    if (icon_ && !isCascadeOpacityEnabled())
        icon_->setOpacity(opacity);
}

void RoundButton::needsLayout()
{
    // The base layout centres the backgrounds; keep the pressed face lowered.
    engine::ControlButton::needsLayout();
    updatePosition();
}

void RoundButton::setSelected(bool selected)
{
    engine::ControlButton::setSelected(selected);
    updatePosition();
}

void RoundButton::setHighlighted(bool highlighted)
{
    engine::ControlButton::setHighlighted(highlighted);
    updatePosition();
}
