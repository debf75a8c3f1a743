#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableViewCell.h"

class ColouredNode;
class GameSettingsBool;
class LocalizedLabel;

namespace engine {
class ControlButton;
}

// One row of the settings page: the option's title on the left and an
// "Off"/"On" toggle on the right. The toggle is disabled so that it takes no
// touches of its own: the whole row is the touch target.
class MenuSettingsCell : public engine::TableViewCell {
public:
    static constexpr engine::Color3B kTitleColor{179, 179, 179};
    static constexpr engine::Color3B kOnColor{222, 193, 0};
    // Height of the separator along the row's bottom, in points.
    static constexpr float kSeparatorHeight = 8;

    static MenuSettingsCell* create();
    bool init() override;

    virtual GameSettingsBool* getSettings() const { return settings_; }
    // Shows the option; it is not owned and must outlive the row.
    void setSettings(GameSettingsBool* settings);
    void showSeparator(bool show);
    // Flips the option and shows its new state.
    void toggleSettings();

    void setContentSize(const engine::Size& size) override;

    LocalizedLabel* getTitleLabel() const { return titleLabel_; }
    engine::ControlButton* getToggle() const { return toggle_; }
    ColouredNode* getSeparator() const { return separator_; }

protected:
    MenuSettingsCell() = default;

private:
    GameSettingsBool* settings_ = nullptr;
    engine::RefPtr<LocalizedLabel> titleLabel_;
    engine::RefPtr<engine::ControlButton> toggle_;
    engine::RefPtr<ColouredNode> separator_;
};
