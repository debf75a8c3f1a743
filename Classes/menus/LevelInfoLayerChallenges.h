#pragma once

#include "menus/LevelInfoLayer.h"
#include "platform/GameKitDelegate.h"

#include "engine/base/Array.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"

namespace engine {
class Ref;
} // namespace engine

// The panel of the challenges friends sent for the level, loaded from the
// game services when the panel is made and again whenever they announce a
// change. The list has a thin blank row at each end.
class LevelInfoLayerChallenges : public LevelInfoLayer,
                                 public engine::TableViewDataSource,
                                 public GameKitDelegate {
public:
    // Heights of the blank end rows and of a challenge row, in design points.
    static constexpr float kBlankRowHeight = 12;
    static constexpr float kChallengeRowHeight = 300;
    // Width of the list, in design points.
    static constexpr float kTableWidth = 1024;

    static LevelInfoLayerChallenges* create(Level* level);

    LevelInfoLayerType getType() const override { return LevelInfoLayerTypeChallenges; }
    // The challenge records (ChallengeScore, ChallengeAchievement), or null.
    virtual engine::Array<>* getChallenges() const { return challenges_; }
    virtual void setChallenges(engine::Array<>* challenges);

    void setContentSize(const engine::Size& size) override;

    void loadChallenges();
    // result: an array of challenge records, or null when there are none.
    void didLoadChallenges(engine::Ref* result);
    void gameKitDidLoadChallenges(engine::Ref* challenges) override;
    void gameKitChallengesUpdatedNotification(engine::Ref* object);

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

    ColouredNode* getSeparator() const { return separator_; }
    engine::TableView* getTableView() const { return tableView_; }
    LocalizedLabel* getStatusLabel() const { return statusLabel_; }

protected:
    LevelInfoLayerChallenges() = default;
    ~LevelInfoLayerChallenges() override;
    bool initWithLevel(Level* level);

private:
    engine::RefPtr<engine::Array<>> challenges_;
    engine::RefPtr<ColouredNode> separator_;
    engine::RefPtr<engine::TableView> tableView_;
    engine::RefPtr<LocalizedLabel> statusLabel_;
};
