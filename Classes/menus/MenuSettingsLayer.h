#pragma once

#include "menus/MenuLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class TableView;
}

// The settings page: one row per on/off option of the settings manager, in
// its order; tapping a row flips that option at once. Also opened on its own
// from the pause menu. Scrolling needs no reaction, so the scroll view's
// call-backs keep their empty defaults.
class MenuSettingsLayer : public MenuLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // Height of a row in design points.
    static constexpr float kCellHeight = 150;

    static MenuSettingsLayer* create();

    const char* getTitle() const override;
    // No rows while the list is not yet on this page.
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    bool initWithColor(const engine::Color4B& color, float width, float height) override;
    using MenuLayer::initWithColor;
    void setContentSize(const engine::Size& size) override;

    engine::TableView* getTableView() const { return tableView_; }

protected:
    MenuSettingsLayer() = default;

private:
    engine::RefPtr<engine::TableView> tableView_;
};
