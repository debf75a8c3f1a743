#pragma once

#include "menus/MenuLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/ui/TableViewDataSource.h"

namespace engine {
class TableView;
}

// A menu page whose body is one vertical list, filled top-down, with the
// page as its data source. Each page says where its list goes; the list is
// moved there and reloaded whenever the page's size is set.
class MenuTablePageLayer : public MenuLayer, public engine::TableViewDataSource {
public:
    // The page's own initialisation, then the list is made and laid out.
    bool initWithColor(const engine::Color4B& color, float width, float height) override;
    using MenuLayer::initWithColor;
    void setContentSize(const engine::Size& size) override;

    engine::TableView* getTableView() const { return tableView_; }

protected:
    MenuTablePageLayer() = default;

    // The list's view rectangle in the page, for a page of the given size
    // (design points).
    virtual engine::Rect tableFrame(const engine::Size& size) const = 0;

private:
    engine::RefPtr<engine::TableView> tableView_;
};
