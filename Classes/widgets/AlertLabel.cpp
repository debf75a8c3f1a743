/*
 * Draws a text banner as a six-cornered arrow and animates it by moving corner x coordinates, not
 * the node. setContentSize lays out the resting corners and collapses the shape; the open and
 * close tweens arrive in updateTweenAction, which derives the drawn corners from the resting ones
 * and crops the label to match. During playSlideThroughAnimation a scheduled driftUpdate shifts
 * both corner sets, and draw rebuilds the polygon only when the dirty flag is set.
 */
#include "widgets/AlertLabel.h"

#include "widgets/LabelSize.h"
#include "widgets/MenuFont.h"

#include "engine/time/ActionTween.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseIn.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <utility>

namespace {

// Rate of the ease-in of the closing.
constexpr float kCloseEaseRate = 3;
// Key of the per-frame drift.
constexpr char kDriftKey[] = "AlertLabel.drift";

} // namespace

AlertLabel* AlertLabel::create(const engine::Color4F& fillColor, AlertLabelArrowDirection direction,
                               const engine::Color3B& textColor, const char* key, float maximumLabelWidth,
                               float tipRatio)
{
    auto* alert = new AlertLabel();
    if (!alert->initWithColor(fillColor, direction, textColor, key, maximumLabelWidth, tipRatio)) {
        delete alert;
        return nullptr;
    }
    alert->autorelease();
    return alert;
}

bool AlertLabel::initWithColor(const engine::Color4F& fillColor, AlertLabelArrowDirection direction,
                               const engine::Color3B& textColor, const char* key, float maximumLabelWidth,
                               float tipRatio)
{
    if (!engine::Node::init())
        return false;
    label_ = LocalizedLabel::create(key, MenuFont::kFile, 16 * MenuFont::scale());
    shape_ = engine::DrawNode::create();
    if (!label_ || !shape_)
        return false;
    fillColor_ = fillColor;
    direction_ = direction;
    tipRatio_ = tipRatio;
    addChild(label_);
    LabelSize::resizeLabel(label_, label_->getFontSize(), maximumLabelWidth);
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setString(key);
    label_->setColor(textColor);
    // Measured once the font is fitted and the text set, and stored before setContentSize, which
    // reads it through updateTweenAction. Later cropping works against this full size.
    labelSize_ = label_->getContentSize();
    setAnchorPoint({0.5f, 0.5f});
    // A 100 × 20 label gives a banner of 170 × 30: 30 for one and a half label heights, plus 40.
    setContentSize({labelSize_.width + 1.5f * labelSize_.height + 40, 1.5f * labelSize_.height});
    return true;
}

void AlertLabel::setContentSize(const engine::Size& size)
{
    engine::Node::setContentSize(size);
    // Called by the node's own initialisation, before the label exists.
    if (!label_)
        return;
    const float w = size.width;
    const float h = size.height;
    const float a = h * tipRatio_;
    if (direction_ == AlertLabelArrowDirectionRight)
        baseCorners_ = {{{w, h / 2}, {w - a, h}, {0, h}, {a, h / 2}, {0, 0}, {w - a, 0}}};
    else
        baseCorners_ = {{{w - a, h / 2}, {w, h}, {a, h}, {0, h / 2}, {a, 0}, {w, 0}}};
    drawnCorners_ = baseCorners_;
    shapeDirty_ = true;
    label_->setPosition({w / 2, h / 2});
    // Either branch folds the banner to zero width on the side opposite its tip, which is the
    // value openAction starts from.
    if (direction_ == AlertLabelArrowDirectionLeft)
        updateTweenAction(1, kCloseKey);
    else
        updateTweenAction(0, kOpenKey);
}

void AlertLabel::updateTweenAction(float value, const std::string& key)
{
    const float w = getContentSize().width;
    const float labelWidth = labelSize_.width;
    const float labelHeight = labelSize_.height;
    if (key == kOpenKey) {
        // Pairs corner 5 with 4, 0 with 3 and 1 with 2. Partners share the same y, so only x needs
        // blending: with corner 1 resting at 155 and corner 2 at 0, value 0.5 puts corner 1 at
        // 77.5.
        for (int i = 0; i <= 2; ++i) {
            const int j = kCornerPairs[i];
            const int k = kCornerPairs[kCornerCount - 1 - i];
            drawnCorners_[j].x = baseCorners_[k].x + (baseCorners_[j].x - baseCorners_[k].x) * value;
        }
        // Anchored by its left edge, the text stays put while the crop widens to the right.
        label_->setAnchorPoint({0, 0.5f});
        label_->setPositionX((w - labelWidth) / 2);
        // Shows the text as far as corner 1 has come: at x 77.5 with the label starting at 35,
        // 42.5 points are visible. The clamp covers a corner that is short of the label or past
        // its end.
        const float shown = std::clamp(drawnCorners_[1].x - label_->getPosition().x, 0.0f, labelWidth);
        label_->setTextureRect(engine::Rect(0, 0, shown, labelHeight));
    } else if (key == kCloseKey) {
        // Pairs corner 2 with 1, 3 with 0 and 4 with 5; value 0 is the resting shape, value 1 the
        // collapsed one.
        for (int i = 3; i <= 5; ++i) {
            const int j = kCornerPairs[i];
            const int k = kCornerPairs[kCornerCount - 1 - i];
            drawnCorners_[j].x = baseCorners_[j].x + (baseCorners_[k].x - baseCorners_[j].x) * value;
        }
        label_->setAnchorPoint({1, 0.5f});
        label_->setPositionX((w + labelWidth) / 2);
        const float shown = std::clamp(label_->getPosition().x - drawnCorners_[3].x, 0.0f, labelWidth);
        // The crop is taken from the end of the text: 30 points shown of 100 start at 70, matching
        // the right-edge anchor.
        label_->setTextureRect(engine::Rect(labelWidth - shown, 0, shown, labelHeight));
    } else {
        return;
    }
    shapeDirty_ = true;
}

// The side carrying the tip is the one that moves, so a right banner opens with the open tween and
// a left one by running the close tween backwards.
engine::FiniteTimeAction* AlertLabel::openAction()
{
    if (direction_ == AlertLabelArrowDirectionRight)
        return engine::ActionTween::create(kTweenDuration, kOpenKey, 0, 1);
    return engine::ActionTween::create(kTweenDuration, kCloseKey, 1, 0);
}

engine::FiniteTimeAction* AlertLabel::closeAction()
{
    engine::ActionTween* tween = direction_ == AlertLabelArrowDirectionRight
                                     ? engine::ActionTween::create(kTweenDuration, kCloseKey, 0, 1)
                                     : engine::ActionTween::create(kTweenDuration, kOpenKey, 1, 0);
    return engine::EaseIn::create(tween, kCloseEaseRate);
}

void AlertLabel::playSlideThroughAnimation(float duration, float driftSpeed, std::function<void()> callback)
{
    runAction(engine::Sequence::create(openAction(), engine::DelayTime::create(duration), closeAction(),
                                       engine::CallFunc::create([this, callback = std::move(callback)] {
                                           endSlideAnimation();
                                           if (callback)
                                               callback();
                                       })));
    // Must be set before the next call, which multiplies by it.
    driftSpeed_ = driftSpeed;
    // A negative time step moves the corners back by half the whole run. For 2 s at 50 points per
    // second that is 1.2 s, or 60 points, so the drift ends about 60 points beyond the resting
    // place.
    driftUpdate(-(duration / 2 + kTweenDuration));
    schedule([this](float dt) { driftUpdate(dt); }, kDriftKey);
}

void AlertLabel::endSlideAnimation()
{
    unschedule(kDriftKey);
    removeFromParent();
}

void AlertLabel::driftUpdate(float dt)
{
    float dx = dt * driftSpeed_;
    if (direction_ == AlertLabelArrowDirectionLeft)
        dx = -dx;
    // Both sets move: the resting corners so that the next tween step starts from the drifted
    // place, the drawn ones so that the shape also moves between tweens.
    for (int i = 0; i < kCornerCount; ++i) {
        baseCorners_[i].x += dx;
        drawnCorners_[i].x += dx;
    }
    shapeDirty_ = true;
}

void AlertLabel::draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform)
{
    engine::Node::draw(renderer, worldTransform);
    if (shapeDirty_) {
        shape_->clear();
        shape_->drawPolygon(drawnCorners_.data(), drawnCorners_.size(), fillColor_, 0, engine::Color4F{0, 0, 0, 0});
        shapeDirty_ = false;
    }
    // The shape is not a child of this node, so it is drawn by hand and needs the displayed
    // opacity passed on at each draw.
    shape_->setOpacity(getDisplayedOpacity());
    shape_->draw(renderer, worldTransform);
}
