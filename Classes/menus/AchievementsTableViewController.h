#pragma once

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Set.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class Achievement;
class ColouredNode;

namespace engine {
class TableView;
}

// The one list of achievements of the game: a white, vertically scrolling
// table with one row per achievement, in order, marking those in the badged
// set as new. Embedded by the town menu's achievements panel and the home
// menu's achievements page, and wrapped in a full page by AchievementsLayer.
// Pressing a row presses its challenge button, when the row shows one.
class AchievementsTableViewController : public engine::Node,
                                        public engine::TableViewDataSource,
                                        public engine::TableViewDelegate {
public:
    // Height of a row in design points, and its width as a share of the table's.
    static constexpr float kCellHeight = 440;
    static constexpr float kCellWidthShare = 0.9f;

    // badged may be null: no row shows the new marker.
    static AchievementsTableViewController* create(engine::Array<Achievement>* achievements,
                                                   engine::Set<Achievement>* badged);
    bool initWithAchievements(engine::Array<Achievement>* achievements, engine::Set<Achievement>* badged);

    virtual engine::Array<Achievement>* getAchievements() const { return achievements_; }
    virtual void setAchievements(engine::Array<Achievement>* achievements);
    virtual engine::Set<Achievement>* getAchievementsBadged() const { return badged_; }
    virtual void setAchievementsBadged(engine::Set<Achievement>* badged);

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    // No rows while the table is not yet part of this list.
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlighted(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlighted(engine::TableView* table, engine::TableViewCell* cell) override;

    void setContentSize(const engine::Size& size) override;

    engine::TableView* getTableView() const { return tableView_; }
    ColouredNode* getBackground() const { return background_; }

protected:
    AchievementsTableViewController() = default;

private:
    engine::RefPtr<engine::Array<Achievement>> achievements_;
    engine::RefPtr<engine::Set<Achievement>> badged_;
    engine::RefPtr<engine::TableView> tableView_;
    engine::RefPtr<ColouredNode> background_;
};
