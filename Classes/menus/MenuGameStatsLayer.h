#pragma once

#include "menus/MenuLayer.h"
#include "model/GameStat.h"

#include "engine/base/RefPtr.h"
#include "engine/ui/TableViewDataSource.h"

#include <vector>

namespace engine {
class TableView;
}

// The statistics page: one row per statistic of the game info store, as the
// store reported them when the page was built.
class MenuGameStatsLayer : public MenuLayer, public engine::TableViewDataSource {
public:
    // Width of the list and height of a row, in design points.
    static constexpr float kTableWidth = 1024;
    static constexpr float kCellHeight = 200;

    static MenuGameStatsLayer* create();

    const char* getTitle() const override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

    bool initWithColor(const engine::Color4B& color, float width, float height) override;
    using MenuLayer::initWithColor;
    void setContentSize(const engine::Size& size) override;

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<GameStat>& getStats() const { return stats_; }

protected:
    MenuGameStatsLayer();

private:
    engine::RefPtr<engine::TableView> tableView_;
    std::vector<GameStat> stats_;
};
