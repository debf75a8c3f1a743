/*
 * Lays a scrolling list over a done button and draws a grey band along the list's bottom and top
 * edges. The constructor makes the parts, initWithColor checks and adds them, and setContentSize
 * places them afresh for each size. A tap on the button is only passed on to the delegate.
 */
#include "menus/AchievementsLayer.h"

#include "menus/AchievementsLayerDelegate.h"
#include "menus/AchievementsTableViewController.h"
#include "menus/MenuLayer.h"
#include "widgets/MenuButton.h"

#include "engine/render/DrawNode.h"

namespace {

// 242/255 grey, opaque.
constexpr engine::Color4F kBandColor{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1.0f};
constexpr float kBandHalfHeight = 5; // points
// Above the list's default order, so the bands cover the rows at its edges.
constexpr int kBandsZOrder = 1;

} // namespace

AchievementsLayer* AchievementsLayer::create(engine::Array<Achievement>* achievements,
                                             engine::Set<Achievement>* badged)
{
    auto* layer = new AchievementsLayer(achievements, badged);
    if (!layer->initWithColor(engine::Color4B{255, 255, 255, 255})) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

AchievementsLayer::AchievementsLayer(engine::Array<Achievement>* achievements, engine::Set<Achievement>* badged)
    : bands_(engine::DrawNode::create()),
      list_(AchievementsTableViewController::create(achievements, badged)),
      doneButton_(MenuLayer::newMenuButton("MenuButtonDone"))
{
    if (doneButton_) {
        doneButton_->addTarget(
            this, [this](engine::Ref* sender, engine::ControlEvent event) { doneButtonTapped(sender, event); },
            engine::ControlEvent::TouchUpInside);
    }
}

AchievementsLayer::~AchievementsLayer()
{
    // The callback captures this and must not outlive the layer if the button does.
    if (doneButton_)
        doneButton_->removeTarget(this, engine::ControlEvent::TouchUpInside);
}

bool AchievementsLayer::initWithColor(const engine::Color4B& color, float width, float height)
{
    if (!bands_ || !list_ || !doneButton_ || !engine::ColorLayer::initWithColor(color, width, height))
        return false;
    addChild(list_);
    addChild(doneButton_);
    addChild(bands_, kBandsZOrder);
    return true;
}

void AchievementsLayer::setContentSize(const engine::Size& size)
{
    engine::ColorLayer::setContentSize(size);
    if (!bands_ || !list_ || !doneButton_)
        return;
    const float w = size.width;
    const float h = size.height;
    list_->setContentSize({w, 0.8f * h});
    list_->setPosition({0, h / 5});
    doneButton_->setPosition({w / 2, h / 10});
    // A draw node keeps what was drawn before, so without clearing, the bands of the old size
    // would stay visible. For h = 1000 the list spans 200 to 1000 and the bands 195 to 205 and 995
    // to 1005, the upper half of the top one lying beyond the page.
    bands_->clear();
    for (float centre : {h / 5, h}) {
        const engine::Point band[] = {{0, centre - kBandHalfHeight},
                                      {w, centre - kBandHalfHeight},
                                      {w, centre + kBandHalfHeight},
                                      {0, centre + kBandHalfHeight}};
        bands_->drawPolygon(band, 4, kBandColor, 0, engine::Color4F{0, 0, 0, 0});
    }
}

void AchievementsLayer::doneButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    if (delegate_)
        delegate_->achievementsLayerDidFinish(this);
}
