#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One challenge of the challenges panel: a framed row with an icon at each
// end (a gun for a score, a medal for an achievement) and three centred
// lines: who sent it, what to do, and when.
class ChallengesTableViewCell : public engine::TableViewCell {
public:
    static constexpr char kBackgroundImage[] = "UI/DISPLAY/Challenge_BG.png";
    static constexpr char kScoreIcon[] = "UI/DISPLAY/Challenge_Gun.png";
    static constexpr char kAchievementIcon[] = "UI/DISPLAY/Challenge_achievement.png";
    static constexpr float kTitleFontSize = 60;
    static constexpr float kTextFontSize = 40;
    // Points between the lines.
    static constexpr float kLineGap = 6;

    static ChallengesTableViewCell* create();
    bool init() override;

    // Title and subtitle in the first colour, the detail in the second.
    void setLabelColors(const engine::Color3B& first, const engine::Color3B& second);
    // A missing title shows "???", a missing subtitle or detail nothing.
    void updateUI(const char* title, const char* subtitle, const char* detail, bool isScore);
    // Fits the lines between the icons and centres them vertically.
    void updateLabels();
    void setContentSize(const engine::Size& size) override;

    engine::NineSliceSprite* getBackground() const { return background_; }
    engine::Sprite* getLeftIcon() const { return leftIcon_; }
    engine::Sprite* getRightIcon() const { return rightIcon_; }
    engine::Node* getLabelNode() const { return labelNode_; }
    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Label* getSubtitleLabel() const { return subtitleLabel_; }
    engine::Label* getDetailLabel() const { return detailLabel_; }

protected:
    ChallengesTableViewCell() = default;

private:
    engine::RefPtr<engine::NineSliceSprite> background_;
    engine::RefPtr<engine::Sprite> leftIcon_;
    engine::RefPtr<engine::Sprite> rightIcon_;
    engine::RefPtr<engine::Node> labelNode_;
    engine::RefPtr<engine::Label> titleLabel_;
    engine::RefPtr<engine::Label> subtitleLabel_;
    engine::RefPtr<engine::Label> detailLabel_;
};
