/*
 * Shows a level as a bar that grows over a row of paler segments. incrementLevel() and
 * resetLevel() change level_ at once and leave the picture to tweens, which report back through
 * updateTweenAction() under a key that says what to change: the bar's width, its position or its
 * colour. Both stop the running tweens first, so no two tweens of the same key compete for the
 * bar.
 */
#include "shooting/ShootingLevelBonusIndicator.h"

#include "sprites/ColouredNode.h"

#include "engine/base/Color4F.h"
#include "engine/time/ActionTween.h"

namespace {

// Seconds of one segment filling, of a shrink and of the colour change.
constexpr float kStepSeconds = 0.1f;
// Seconds of the bar draining to the right on a payout.
constexpr float kDrainSeconds = 0.2f;

engine::Color4F opaque(const engine::Color3B& color)
{
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f};
}

} // namespace

ShootingLevelBonusIndicator* ShootingLevelBonusIndicator::create(float width, unsigned segments)
{
    auto* indicator = new ShootingLevelBonusIndicator();
    if (!indicator->initWithWidth(width, segments)) {
        delete indicator;
        return nullptr;
    }
    indicator->autorelease();
    return indicator;
}

bool ShootingLevelBonusIndicator::initWithWidth(float width, unsigned segments)
{
    if (!init())
        return false;
    // Set before setContentSize() is called below, because the segment width is worked out from
    // it.
    maximumLevel_ = segments;
    for (unsigned i = 0; i < segments; ++i) {
        ColouredNode* segment = ColouredNode::create(opaque(kSegmentColor));
        if (!segment)
            return false;
        segments_.emplace_back(segment);
        addChild(segment);
    }
    bar_ = ColouredNode::create(opaque(kBarColor));
    if (!bar_)
        return false;
    bar_->setContentSize({0, kHeight});
    addChild(bar_);
    setContentSize({width, kHeight});
    return true;
}

// At a width of 290 with 5 segments, the 4 gaps take 40 and each segment gets 250 / 5 = 50.
// Without segments the result is 0 rather than a division by zero.
float ShootingLevelBonusIndicator::getSegmentWidth() const
{
    if (maximumLevel_ == 0)
        return 0;
    return (getContentSize().width - static_cast<float>(maximumLevel_ - 1) * kGap) / static_cast<float>(maximumLevel_);
}

// With segments of 50, level 3 gives 3 * 50 + 2 * 10 = 170. Level 0 is handled apart because level
// - 1 would wrap round in unsigned arithmetic.
float ShootingLevelBonusIndicator::widthForLevel(unsigned level) const
{
    if (level == 0)
        return 0;
    return static_cast<float>(level) * getSegmentWidth() + static_cast<float>(level - 1) * kGap;
}

void ShootingLevelBonusIndicator::setContentSize(const engine::Size& size)
{
    engine::Node::setContentSize(size);
    const float segmentWidth = getSegmentWidth();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        segments_[i]->setContentSize({segmentWidth, kHeight});
        segments_[i]->setPosition({static_cast<float>(i) * (segmentWidth + kGap), 0});
    }
}

void ShootingLevelBonusIndicator::incrementLevel()
{
    if (level_ >= maximumLevel_)
        return;
    stopAllActions();
    // A drain stopped halfway leaves the bar shifted to the right.
    bar_->setPosition({0, 0});
    runAction(engine::ActionTween::create(kStepSeconds, kWidthKey, widthForLevel(level_), widthForLevel(level_ + 1)));
    ++level_;
    // Below full the colour is set outright, since a fade back from gold may just have been
    // stopped partway.
    if (level_ == maximumLevel_)
        runAction(engine::ActionTween::create(kStepSeconds, kColorKey, 0, 1));
    else
        setBarColor(kBarColor);
}

void ShootingLevelBonusIndicator::resetLevel(bool animated)
{
    stopAllActions();
    bar_->setPosition({0, 0});
    const float width = getContentSize().width;
    if (animated) {
        // Position and width add up to the full width throughout (145 + 145 halfway through 290),
        // so the right edge stands still while the left edge moves.
        runAction(engine::ActionTween::create(kDrainSeconds, kPositionKey, 0, width));
        runAction(engine::ActionTween::create(kDrainSeconds, kWidthKey, width, 0));
    } else {
        runAction(engine::ActionTween::create(kStepSeconds, kWidthKey, bar_->getContentSize().width, 0));
    }
    // Tested before level_ is cleared; only a full bar has gold to fade from.
    if (level_ == maximumLevel_ && maximumLevel_ > 0)
        runAction(engine::ActionTween::create(kStepSeconds, kColorKey, 1, 0));
    level_ = 0;
}

void ShootingLevelBonusIndicator::updateTweenAction(float value, const std::string& key)
{
    if (key == kWidthKey) {
        bar_->setContentSize({value, kHeight});
    } else if (key == kPositionKey) {
        bar_->setPosition({value, 0});
    } else if (key == kColorKey) {
        // Halfway, red is 80 + 0.5 * (218 - 80) = 149, then scaled to 0..1.
        auto blend = [value](std::uint8_t from, std::uint8_t to) {
            return (static_cast<float>(from) + value * (static_cast<float>(to) - static_cast<float>(from))) / 255.0f;
        };
        bar_->setColor({blend(kBarColor.r, kFullColor.r), blend(kBarColor.g, kFullColor.g),
                        blend(kBarColor.b, kFullColor.b), 1.0f});
    }
}

void ShootingLevelBonusIndicator::setBarColor(const engine::Color3B& color)
{
    bar_->setColor(opaque(color));
}
