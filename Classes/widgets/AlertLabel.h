#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Color4F.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/render/DrawNode.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionTweenDelegate.h"
#include "widgets/LocalizedLabel.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class FiniteTimeAction;
}

// Which side of the banner carries the tip; the banner travels that way.
enum AlertLabelArrowDirection : int {
    AlertLabelArrowDirectionLeft = 0,
    AlertLabelArrowDirectionRight = 1,
};

// 210/255 grey, opaque.
inline const engine::Color4F kAlertLabelBackgroundColor{210 / 255.0f, 210 / 255.0f, 210 / 255.0f, 1.0f};
inline constexpr engine::Color3B kAlertLabelTextColor{102, 102, 102};

// A sliding banner: a filled hexagon with a pointed tip on one side and a
// notch on the other, around a centred localized text. It opens towards its
// tip, drifts that way and closes in the same direction.
//
// Corners (w, h the size, a = h × tip ratio), for the tip on the right:
// 0 (w, h/2) tip, 1 (w − a, h), 2 (0, h), 3 (a, h/2) notch, 4 (0, 0),
// 5 (w − a, 0); mirrored for the tip on the left. Each corner is paired
// with the one across the banner (0→5, 1→0, ... 5→4); the "open" tween moves
// the right side (corners 5, 0, 1) between the left side and its place, the
// "close" tween moves the left side (2, 3, 4) onto the right side.
class AlertLabel : public engine::Node, public engine::ActionTweenDelegate {
public:
    static constexpr int kCornerCount = 6;
    static constexpr char kOpenKey[] = "open";
    static constexpr char kCloseKey[] = "close";
    // Seconds of the opening and of the closing.
    static constexpr float kTweenDuration = 0.2f;

    // The label (16 × font scale) is fitted into maximumLabelWidth points;
    // tipRatio is the depth of tip and notch as a fraction of the height.
    // The banner starts hidden and sized around its label.
    static AlertLabel* create(const engine::Color4F& fillColor, AlertLabelArrowDirection direction,
                              const engine::Color3B& textColor, const char* key, float maximumLabelWidth,
                              float tipRatio);

    virtual LocalizedLabel* getLabel() const { return label_; }
    void updateTweenAction(float value, const std::string& key) override;

    // Opens, stays duration seconds, closes, removes itself, then calls
    // callback (when given). Meanwhile it drifts at driftSpeed points per
    // second towards its tip, passing its laid-out place half-way through
    // the duration + 0.4 s.
    void playSlideThroughAnimation(float duration, float driftSpeed, std::function<void()> callback = {});
    // Stops the drift and removes the banner from its parent.
    void endSlideAnimation();
    // Moves every corner by dt × drift speed towards the tip; the label stays.
    void driftUpdate(float dt);

    // Lays the corners and the label out again for the new size.
    void setContentSize(const engine::Size& size) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform) override;

    AlertLabelArrowDirection getArrowDirection() const { return direction_; }
    const std::array<engine::Point, kCornerCount>& getBaseCorners() const { return baseCorners_; }
    const std::array<engine::Point, kCornerCount>& getDrawnCorners() const { return drawnCorners_; }
    const engine::Size& getLabelSize() const { return labelSize_; }

protected:
    AlertLabel() = default;
    bool initWithColor(const engine::Color4F& fillColor, AlertLabelArrowDirection direction,
                       const engine::Color3B& textColor, const char* key, float maximumLabelWidth, float tipRatio);

private:
    engine::FiniteTimeAction* openAction();
    engine::FiniteTimeAction* closeAction();

    engine::RefPtr<LocalizedLabel> label_;
    std::array<engine::Point, kCornerCount> baseCorners_{};
    std::array<engine::Point, kCornerCount> drawnCorners_{};
    engine::Color4F fillColor_;
    // Corner i's partner across the banner.
    static constexpr std::array<int, kCornerCount> kCornerPairs{5, 0, 1, 2, 3, 4};
    AlertLabelArrowDirection direction_ = AlertLabelArrowDirectionRight;
    float tipRatio_ = 0;
    engine::Size labelSize_;
    float driftSpeed_ = 0; // points per second
    // The filled hexagon, rebuilt from the drawn corners when they changed.
    engine::RefPtr<engine::DrawNode> shape_;
    bool shapeDirty_ = true;
};
