#pragma once

#include "menus/MenuTablePageLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class TableView;
class TableViewCell;
}

// The settings page: one row per on/off option of the settings manager, in
// its order; tapping a row flips that option at once. Also opened on its own
// from the pause menu. Scrolling needs no reaction, so the scroll view's
// call-backs keep their empty defaults.
class MenuSettingsLayer : public MenuTablePageLayer, public engine::TableViewDelegate {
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

    // The list's own initialisation, then this page hears its touches.
    bool initWithColor(const engine::Color4B& color, float width, float height) override;
    using MenuTablePageLayer::initWithColor;

protected:
    MenuSettingsLayer() = default;

    // 8/10 of the page's width and half its height, centred.
    engine::Rect tableFrame(const engine::Size& size) const override;
};
