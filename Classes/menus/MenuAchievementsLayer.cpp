/*
 * Shows the global achievements in a table: the constructor hands the table an array filled from
 * GameInfoManager, and setContentSize sizes and centres the table whenever the page gets a size.
 */
#include "menus/MenuAchievementsLayer.h"

#include "menus/AchievementsTableViewController.h"
#include "model/Achievement.h"
#include "model/GameInfoManager.h"

namespace {

engine::Array<Achievement>* globalAchievements()
{
    const auto& all = GameInfoManager::sharedManager()->getGlobalAchievements();
    // The list gets an array of its own, filled with the same Achievement objects the manager
    // holds.
    auto* achievements = engine::Array<Achievement>::createWithCapacity(all.size());
    for (const engine::RefPtr<Achievement>& achievement : all)
        achievements->addObject(achievement);
    return achievements;
}

} // namespace

MenuAchievementsLayer* MenuAchievementsLayer::create()
{
    auto* page = new MenuAchievementsLayer();
    return initPage(page) ? page : nullptr;
}

MenuAchievementsLayer::MenuAchievementsLayer()
    : list_(AchievementsTableViewController::create(globalAchievements(), nullptr))
{
    if (list_) {
        list_->setAnchorPoint({0.5f, 0.5f});
        addChild(list_);
    }
}

const char* MenuAchievementsLayer::getTitle() const
{
    return "MenuAchievementsTitle";
}

void MenuAchievementsLayer::setContentSize(const engine::Size& size)
{
    MenuLayer::setContentSize(size);
    if (list_) {
        // On a page 900 high the list is 600 high, leaving a sixth, 150, free above and below.
        list_->setContentSize({size.width, 2 * size.height / 3});
        list_->setPosition({size.width / 2, size.height / 2});
    }
}
