/*
 * Fills the settings page's list with one row per option and flips an option when its row is
 * tapped. The base page owns the list and uses this page as data source, while the delegate role
 * is added here for touches. Options are read afresh from the shared manager on each request, so
 * the page keeps no copy that could go stale.
 */
#include "menus/MenuSettingsLayer.h"

#include "menus/MenuSettingsCell.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsManager.h"

#include "engine/ui/TableView.h"

namespace {

constexpr char kCellIdentifier[] = "MenuSettingsCell";

} // namespace

MenuSettingsLayer* MenuSettingsLayer::create()
{
    auto* page = new MenuSettingsLayer();
    return initPage(page) ? page : nullptr;
}

const char* MenuSettingsLayer::getTitle() const
{
    return "MenuSettingsTitle";
}

bool MenuSettingsLayer::initWithColor(const engine::Color4B& color, float width, float height)
{
    if (!MenuTablePageLayer::initWithColor(color, width, height))
        return false;
    // The list exists only once the base initialisation has succeeded, so this cannot come
    // earlier.
    getTableView()->setDelegate(this);
    return true;
}

engine::Rect MenuSettingsLayer::tableFrame(const engine::Size& size) const
{
    // The margins are a tenth of the width on either side and a quarter of the height above and
    // below.
    return {0.1f * size.width, 0.25f * size.height, 0.8f * size.width, 0.5f * size.height};
}

unsigned MenuSettingsLayer::numberOfCellsInTableView(engine::TableView* table)
{
    if (table->getParent() != this)
        return 0;
    return static_cast<unsigned>(GameSettingsManager::sharedManager()->getSettings().size());
}

engine::Size MenuSettingsLayer::tableCellSizeForIndex(engine::TableView* table, unsigned /*idx*/)
{
    return {table->getViewSize().width, kCellHeight};
}

engine::TableViewCell* MenuSettingsLayer::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    const std::vector<GameSettingsBool*> settings = GameSettingsManager::sharedManager()->getSettings();
    if (idx >= settings.size())
        return nullptr;
    auto* cell = dynamic_cast<MenuSettingsCell*>(table->dequeueCell(kCellIdentifier));
    // With no row to reuse, a new one is made and tagged so that it can be dequeued later.
    if (!cell) {
        cell = MenuSettingsCell::create();
        if (!cell)
            return nullptr;
        cell->setReuseIdentifier(kCellIdentifier);
    }
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    cell->setSettings(settings[idx]);
    // A reused row keeps its old separator state, so it is set every time: of three options, rows
    // 0 and 1 show it and row 2 does not.
    cell->showSeparator(idx + 1 < settings.size());
    return cell;
}

void MenuSettingsLayer::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (auto* row = dynamic_cast<MenuSettingsCell*>(cell))
        row->toggleSettings();
}
