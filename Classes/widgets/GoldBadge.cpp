/*
 * Shows a number on a star and animates the whole node's scale as the number leaves or returns to
 * 0.
 */
#include "widgets/GoldBadge.h"

#include "widgets/MenuFont.h"

#include "engine/time/ScaleTo.h"
#include "platform/Localization.h"

namespace {

// Tag of the running grow or shrink, so a new value replaces it.
constexpr int kScaleActionTag = 1;

} // namespace

GoldBadge* GoldBadge::create()
{
    auto* badge = new GoldBadge();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    return badge;
}

bool GoldBadge::init()
{
    if (!engine::Node::init())
        return false;
    star_ = engine::Sprite::create(kStarImage);
    label_ = engine::Label::create(Localization::formattedInteger(0), MenuFont::kFile, 10 * MenuFont::scale());
    if (!star_ || !label_)
        return false;
    label_->setColor({78, 78, 78});
    addChild(star_);
    addChild(label_);
    setScale(0);
    return true;
}

void GoldBadge::setValue(unsigned value)
{
    // A new badge has value 0 and scale 0, so setting 0 on it starts no action.
    if (value == value_)
        return;
    value_ = value;
    // At 0 the label keeps its old number, so a badge showing 3 shrinks away still showing 3.
    if (value != 0)
        label_->setString(Localization::formattedInteger(value));
    stopActionByTag(kScaleActionTag);
    engine::Action* scale = engine::ScaleTo::create(kScaleDuration, value == 0 ? 0.0f : 1.0f);
    scale->setTag(kScaleActionTag);
    runAction(scale);
}
