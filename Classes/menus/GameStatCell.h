#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableViewCell.h"

class ColouredNode;
class GameStat;

namespace engine {
class Label;
}

// One line of the statistics page: the statistic's localized name on the
// left, its value (or "value/total") on the right, a grey separator along
// the bottom.
class GameStatCell : public engine::TableViewCell {
public:
    static constexpr engine::Color3B kTextColor{128, 128, 128};
    // Height of the separator along the cell's bottom, in points.
    static constexpr float kSeparatorHeight = 10;

    static GameStatCell* create();
    bool init() override;

    void setContentSize(const engine::Size& size) override;
    void updateUI(const GameStat& stat);
    // Fits the name into 3/4 of the width and the value into what is left.
    void updateLabelSizes();

    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getValueLabel() const { return valueLabel_; }
    ColouredNode* getSeparator() const { return separator_; }

protected:
    GameStatCell() = default;

private:
    engine::RefPtr<engine::Label> nameLabel_;
    engine::RefPtr<engine::Label> valueLabel_;
    engine::RefPtr<ColouredNode> separator_;
};
