#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class DrawNode;
class Label;
} // namespace engine

// One row of the scores panel: rank, name and score on one line over a
// dotted line (every row but the last).
class ScoresTableViewCell : public engine::TableViewCell {
public:
    static constexpr float kFontSize = 40;

    static ScoresTableViewCell* create();
    bool init() override;

    // The rank in the first colour, name and score in the second.
    void setLabelColors(const engine::Color3B& first, const engine::Color3B& second);
    void updateUI(unsigned rank, const char* name, long score, bool dotted);
    void setContentSize(const engine::Size& size) override;

    engine::Label* getRankLabel() const { return rankLabel_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getScoreLabel() const { return scoreLabel_; }
    engine::DrawNode* getDottedLine() const { return dottedLine_; }

protected:
    ScoresTableViewCell() = default;

private:
    engine::RefPtr<engine::Label> rankLabel_;
    engine::RefPtr<engine::Label> nameLabel_;
    engine::RefPtr<engine::Label> scoreLabel_;
    engine::RefPtr<engine::DrawNode> dottedLine_;
};
