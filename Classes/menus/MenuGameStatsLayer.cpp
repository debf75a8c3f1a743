#include "menus/MenuGameStatsLayer.h"

#include "menus/GameStatCell.h"
#include "model/GameInfoManager.h"

#include "engine/ui/TableView.h"

namespace {

constexpr char kCellIdentifier[] = "GameStatCell";

} // namespace

MenuGameStatsLayer* MenuGameStatsLayer::create()
{
    auto* page = new MenuGameStatsLayer();
    return initPage(page) ? page : nullptr;
}

MenuGameStatsLayer::MenuGameStatsLayer() : stats_(GameInfoManager::sharedManager()->getGameStats()) {}

const char* MenuGameStatsLayer::getTitle() const
{
    return "MenuGameStatsTitle";
}

bool MenuGameStatsLayer::initWithColor(const engine::Color4B& color, float width, float height)
{
    if (!MenuLayer::initWithColor(color, width, height))
        return false;
    tableView_ = engine::TableView::create(this, getContentSize());
    if (!tableView_)
        return false;
    tableView_->setDirection(engine::ScrollView::Direction::Vertical);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    addChild(tableView_);
    setContentSize(engine::Size(getContentSize()));
    return true;
}

void MenuGameStatsLayer::setContentSize(const engine::Size& size)
{
    MenuLayer::setContentSize(size);
    if (!tableView_)
        return;
    tableView_->setViewSize({kTableWidth, 2 * size.height / 3});
    tableView_->setPosition({(size.width - kTableWidth) / 2, size.height / 6});
    tableView_->reloadData();
}

unsigned MenuGameStatsLayer::numberOfCellsInTableView(engine::TableView* /*table*/)
{
    return static_cast<unsigned>(stats_.size());
}

engine::Size MenuGameStatsLayer::tableCellSizeForIndex(engine::TableView* table, unsigned /*idx*/)
{
    return {table->getViewSize().width, kCellHeight};
}

engine::TableViewCell* MenuGameStatsLayer::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    if (idx >= stats_.size())
        return nullptr;
    auto* cell = dynamic_cast<GameStatCell*>(table->dequeueCell(kCellIdentifier));
    if (!cell) {
        cell = GameStatCell::create();
        if (!cell)
            return nullptr;
        cell->setReuseIdentifier(kCellIdentifier);
    }
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    cell->updateUI(stats_[idx]);
    return cell;
}
