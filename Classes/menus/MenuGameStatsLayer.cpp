/*
 * Feeds a table view from stats_, which is filled once in the constructor, so the row count and
 * the indices stay in step while the page lives. Cells the table hands back for reuse are refilled
 * with another statistic.
 */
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

engine::Rect MenuGameStatsLayer::tableFrame(const engine::Size& size) const
{
    // A page of 2048 x 1536 gives x = 512, y = 256 and a height of 1024.
    return {(size.width - kTableWidth) / 2, size.height / 6, kTableWidth, 2 * size.height / 3};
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
        // The identifier is what dequeueCell looks cells up by, so a new cell needs it to be
        // reused.
        cell->setReuseIdentifier(kCellIdentifier);
    }
    // A reused cell may still show its former row, so size and content are set in both cases.
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    cell->updateUI(stats_[idx]);
    return cell;
}
