#pragma once

#include "menus/MenuTablePageLayer.h"
#include "model/GameStat.h"

#include "engine/base/Rect.h"
#include "engine/base/Size.h"

#include <vector>

namespace engine {
class TableView;
class TableViewCell;
}

// The statistics page: one row per statistic of the game info store, as the
// store reported them when the page was built.
class MenuGameStatsLayer : public MenuTablePageLayer {
public:
    // Width of the list and height of a row, in design points.
    static constexpr float kTableWidth = 1024;
    static constexpr float kCellHeight = 200;

    static MenuGameStatsLayer* create();

    const char* getTitle() const override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

    const std::vector<GameStat>& getStats() const { return stats_; }

protected:
    MenuGameStatsLayer();

    // kTableWidth wide, centred, between the bands.
    engine::Rect tableFrame(const engine::Size& size) const override;

private:
    std::vector<GameStat> stats_;
};
