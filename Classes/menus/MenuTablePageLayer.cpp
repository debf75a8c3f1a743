/*
 * Creates the page's list and refits it to tableFrame on every size change, reloading the rows so
 * that they take the new width.
 */
#include "menus/MenuTablePageLayer.h"

#include "engine/ui/TableView.h"

bool MenuTablePageLayer::initWithColor(const engine::Color4B& color, float width, float height)
{
    if (!MenuLayer::initWithColor(color, width, height))
        return false;
    tableView_ = engine::TableView::create(this, getContentSize());
    if (!tableView_)
        return false;
    tableView_->setDirection(engine::ScrollView::Direction::Vertical);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    addChild(tableView_);
    // The size set during the base initialisation came before the list existed, so it is applied
    // again to place and load the list.
    setContentSize(engine::Size(getContentSize()));
    return true;
}

void MenuTablePageLayer::setContentSize(const engine::Size& size)
{
    MenuLayer::setContentSize(size);
    if (!tableView_)
        return;
    const engine::Rect frame = tableFrame(size);
    tableView_->setViewSize(frame.size);
    tableView_->setPosition(frame.origin);
    tableView_->reloadData();
}
