#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableViewCell.h"

#include <string>

class Achievement;
class ColouredNode;
class LocalizedLabel;

namespace engine {
class ControlButton;
class Sprite;
}

// One row of the achievements list: the achievement's picture (a placeholder
// until it is earned) on the left, the "new" marker on its top-left corner,
// the title and description (with progress for progressive achievements)
// right-aligned, and a challenge button on the right where the game services
// offer challenges.
class AchievementsTableViewCell : public engine::TableViewCell {
public:
    static constexpr char kNewMarkerImage[] = "UI/DISPLAY/Ach_earnt.png";
    static constexpr char kPlaceholderImage[] = "Achievements/Achievements_Placeholder.png";
    static constexpr char kChallengeImage[] = "UI/BUTTONS/UI_challengeBtn_Up.png";
    static constexpr char kChallengeUnavailableImage[] = "UI/BUTTONS/UI_achChallengeDotBtn.png";
    static constexpr engine::Color3B kEarnedTitleColor{222, 193, 0};
    static constexpr engine::Color3B kUnearnedTitleColor{86, 86, 86};
    static constexpr engine::Color3B kDescriptionColor{170, 170, 170};
    // Height of the separator along the row's bottom, in points.
    static constexpr float kSeparatorHeight = 10;

    static AchievementsTableViewCell* create();
    bool init() override;

    virtual engine::ControlButton* getChallengeButton() const { return challengeButton_; }

    // Shows the achievement, earned or not, with the new marker when isNew.
    void updateUI(Achievement* achievement, bool isNew);
    // Fits the title and wraps the description into the width left beside
    // the icon (and the challenge button when shown).
    void updateLabels();

    void setContentSize(const engine::Size& size) override;

    engine::Sprite* getIcon() const { return icon_; }
    engine::Sprite* getNewMarker() const { return newMarker_; }
    engine::Node* getLabelsNode() const { return labels_; }
    LocalizedLabel* getTitleLabel() const { return titleLabel_; }
    LocalizedLabel* getDescriptionLabel() const { return descriptionLabel_; }
    ColouredNode* getSeparator() const { return separator_; }

protected:
    AchievementsTableViewCell() = default;

private:
    void showImage(engine::Sprite* sprite, const char* file);
    void setChallengeImage(const char* file);
    // The description text with "value / required" on a second line.
    static std::string progressText(const Achievement& achievement);

    engine::RefPtr<engine::ControlButton> challengeButton_;
    engine::RefPtr<engine::Sprite> icon_;
    engine::RefPtr<engine::Sprite> newMarker_;
    engine::RefPtr<engine::Node> labels_;
    engine::RefPtr<LocalizedLabel> titleLabel_;
    engine::RefPtr<LocalizedLabel> descriptionLabel_;
    engine::RefPtr<ColouredNode> separator_;
};
