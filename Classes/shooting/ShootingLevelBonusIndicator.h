#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionTweenDelegate.h"

#include <string>
#include <vector>

class ColouredNode;

// A bar of equal segments that fills one segment at a time and turns gold
// when full. Segments are 10 points high with 10 points between them.
class ShootingLevelBonusIndicator : public engine::Node, public engine::ActionTweenDelegate {
public:
    static constexpr float kHeight = 10;
    static constexpr float kGap = 10;
    static constexpr engine::Color3B kSegmentColor{232, 232, 232};
    static constexpr engine::Color3B kBarColor{80, 80, 80};
    static constexpr engine::Color3B kFullColor{218, 203, 0};
    static constexpr char kWidthKey[] = "width";
    static constexpr char kPositionKey[] = "position";
    static constexpr char kColorKey[] = "color";

    // width points wide, segments segments.
    static ShootingLevelBonusIndicator* create(float width, unsigned segments);

    // One more segment filled (nothing when full).
    void incrementLevel();
    // Back to empty: drained to the right when animated, shrunk otherwise.
    void resetLevel(bool animated);

    unsigned getLevel() const { return level_; }
    unsigned getMaximumLevel() const { return maximumLevel_; }
    float getSegmentWidth() const;
    ColouredNode* getBar() const { return bar_; }
    const std::vector<engine::RefPtr<ColouredNode>>& getSegments() const { return segments_; }

    // Lays the segments out across the new width.
    void setContentSize(const engine::Size& size) override;
    // "width" and "position" move the bar, "color" blends grey (0) to gold (1).
    void updateTweenAction(float value, const std::string& key) override;

private:
    ShootingLevelBonusIndicator() = default;
    bool initWithWidth(float width, unsigned segments);
    // The bar's width with level segments filled.
    float widthForLevel(unsigned level) const;
    void setBarColor(const engine::Color3B& color);

    std::vector<engine::RefPtr<ColouredNode>> segments_;
    engine::RefPtr<ColouredNode> bar_;
    unsigned maximumLevel_ = 0;
    unsigned level_ = 0;
};
