/*
 * Puts a label and a button over a grey band on a white panel and passes taps on the button to
 * URLOpener. initWithColor makes the children and ends by setting the panel's own size again,
 * because positions and edge bands are worked out in setContentSize and need the children to
 * exist.
 */
#include "menus/GNBLayer.h"

#include "menus/ImageButton.h"
#include "platform/URLOpener.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

#include "engine/render/DrawNode.h"
#include "engine/ui/ControlButton.h"

namespace {

const engine::Color4F kBandColor{0.94902f, 0.94902f, 0.94902f, 1.0f};

} // namespace

GNBLayer* GNBLayer::create()
{
    auto* layer = new GNBLayer();
    if (!layer->initWithColor({255, 255, 255, 255})) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GNBLayer::initWithColor(const engine::Color4B& color)
{
    if (!engine::ColorLayer::initWithColor(color))
        return false;
    band_ = ColouredNode::create(kBandColor);
    label_ = LocalizedLabel::create("MoreGamesGNB", MenuFont::kFile, 14 * MenuFont::scale());
    button_ = ImageButton::create(kButtonUpImage, kButtonDownImage);
    drawNode_ = engine::DrawNode::create();
    if (!band_ || !label_ || !button_ || !drawNode_)
        return false;
    band_->setAnchorPoint({0, 0.5f});
    label_->setAnchorPoint({0.5f, 0});
    label_->setColor(kTextColor);
    button_->setZoomOnTouchDown(false);
    button_->setAnchorPoint({0.5f, 1});
    button_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { gnbButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(band_);
    addChild(label_);
    addChild(button_);
    addChild(drawNode_);
    setContentSize(getContentSize());
    return true;
}

void GNBLayer::setContentSize(const engine::Size& size)
{
    engine::ColorLayer::setContentSize(size);
    // A size set before the children exist is only stored by the base class. drawNode_ is the last
    // one made, so it stands for all four.
    if (!drawNode_)
        return;
    const float w = size.width;
    const float h = size.height;
    // The band is anchored at its left middle: with h = 1000 it is 600 high and spans 200 to 800.
    band_->setContentSize({w, 0.6f * h});
    band_->setPosition({0, h / 2});
    label_->setPosition({w / 2, h / 2 + 90});
    button_->setPosition({w / 2, h / 2});
    // Removes the edge bands drawn for the previous size, which would otherwise stay beside the
    // new ones.
    drawNode_->clear();
    const engine::Point bottom[] = {{0, 0}, {w, 0}, {w, kEdgeBandHeight}, {0, kEdgeBandHeight}};
    const engine::Point top[] = {{0, h - kEdgeBandHeight}, {w, h - kEdgeBandHeight}, {w, h}, {0, h}};
    drawNode_->drawPolygon(bottom, 4, kBandColor, 0, kBandColor);
    drawNode_->drawPolygon(top, 4, kBandColor, 0, kBandColor);
}

void GNBLayer::gnbButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openGunnelby();
}
