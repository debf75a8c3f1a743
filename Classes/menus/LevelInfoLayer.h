#pragma once

#include "menus/LevelInfoLayerType.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

class Level;

inline constexpr engine::Color3B kLevelInfoLayerDarkTextColor{86, 86, 86};
inline constexpr engine::Color3B kLevelInfoLayerLightTextColor{170, 170, 170};
inline constexpr engine::Color3B kLevelInfoSeparatorColor{237, 237, 237};
// Design points from the panel's top to the top of its body, and the bands.
inline constexpr float kTitleAreaHeight = 220;
inline constexpr float kTitleToBodyGap = 10;
inline constexpr float kSeparatorHeight = 10;

// A panel about one level, slid up by the town menu under its strip: a white
// background, a title near the top and a light band along the top and the
// bottom edge. Placed by its bottom centre (anchor (0.5, 0)); it lays itself
// out whenever its size is set.
class LevelInfoLayer : public engine::Layer {
public:
    virtual Level* getLevel() const { return level_; }
    virtual ColouredNode* getBackgroundNode() const { return background_; }
    virtual LocalizedLabel* getTitleLabel() const { return titleLabel_; }
    virtual ColouredNode* getTopSeparatorNode() const { return topSeparator_; }
    virtual ColouredNode* getBottomSeparatorNode() const { return bottomSeparator_; }
    virtual LevelInfoLayerType getType() const = 0;

    void setContentSize(const engine::Size& size) override;

    // An 8-bit colour as an opaque float colour.
    static ColouredNode* newColouredNode(const engine::Color3B& color);

protected:
    LevelInfoLayer() = default;
    // level is retained.
    bool initWithTitleKey(const char* titleKey, Level* level);

private:
    engine::RefPtr<Level> level_;
    engine::RefPtr<ColouredNode> background_;
    engine::RefPtr<LocalizedLabel> titleLabel_;
    engine::RefPtr<ColouredNode> topSeparator_;
    engine::RefPtr<ColouredNode> bottomSeparator_;
};
