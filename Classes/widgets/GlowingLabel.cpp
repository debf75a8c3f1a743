/*
 * Draws the same text twice, the glow colour over the base colour, and shows only a moving slice
 * of the upper label. initWithKey measures the text and starts an endless sequence whose tween
 * feeds updateTweenAction, which cuts the slice and moves the glow label so that its letters stay
 * over the same letters below.
 */
#include "widgets/GlowingLabel.h"

#include "widgets/MenuFont.h"

#include "engine/time/ActionTween.h"
#include "engine/time/DelayTime.h"
#include "engine/time/RepeatForever.h"
#include "engine/time/Sequence.h"
#include "platform/Localization.h"

#include <algorithm>

namespace {

// Seconds of the pause before and after each sweep, and of the sweep.
constexpr float kPause = 1;
constexpr float kSweep = 1;

} // namespace

GlowingLabel* GlowingLabel::create(const char* key, float size, const engine::Color3B& baseColor,
                                   const engine::Color3B& glowColor)
{
    auto* label = new GlowingLabel();
    if (!label->initWithKey(key, size, baseColor, glowColor)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool GlowingLabel::initWithKey(const char* key, float size, const engine::Color3B& baseColor,
                               const engine::Color3B& glowColor)
{
    if (!engine::Node::init())
        return false;
    const std::string text = Localization::localizedString(key);
    base_ = engine::Label::create(text, MenuFont::kFile, size);
    glow_ = engine::Label::create(text, MenuFont::kFile, size);
    if (!base_ || !glow_)
        return false;
    width_ = base_->getContentSize().width;
    band_ = width_ / 2;
    base_->setColor(baseColor);
    glow_->setColor(glowColor);
    for (engine::Label* label : {base_.get(), glow_.get()}) {
        label->setHorizontalAlignment(engine::TextHAlignment::Left);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition({-width_ / 2, 0});
        addChild(label);
    }
    // An empty slice hides the glow during the first pause, before the tween has run.
    glow_->setTextureRect(engine::Rect(0, 0, 0, glow_->getContentSize().height));
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kPause),
                                 engine::ActionTween::create(kSweep, kGlowKey, width_ + band_, 0),
                                 engine::DelayTime::create(kPause))));
    return true;
}

void GlowingLabel::updateTweenAction(float value, const std::string& key)
{
    if (key != kGlowKey)
        return;
    // With a width of 200 and a band of 100, value runs from 300 to 0. At 250 the slice is 50 wide
    // from x 150, entering at the right; at 150 it is the full 100 from x 50; at 40 only 40 remain
    // at x 0.
    const float x0 = value < band_ ? 0 : value - band_;
    const float slice = std::clamp(value < band_ ? value : width_ - x0, 0.0f, band_);
    const float height = base_->getContentSize().height;
    glow_->setTextureRect(engine::Rect(x0, 0, slice, height));
    // The text starts at -width_ / 2, which equals -band_, so x0 in the text lies at x0 - band_ in
    // the node.
    glow_->setPosition({x0 - band_, 0});
}
