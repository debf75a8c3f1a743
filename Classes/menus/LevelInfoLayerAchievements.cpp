/*
 * Adds a list of the level's achievements and a separator to the common panel. The list fills the
 * space from the bottom edge up to the separator, and both are laid out whenever the size is set.
 */
#include "menus/LevelInfoLayerAchievements.h"

#include "menus/AchievementsTableViewController.h"
#include "model/Level.h"
#include "sprites/ColouredNode.h"

LevelInfoLayerAchievements* LevelInfoLayerAchievements::create(Level* level)
{
    auto* panel = new LevelInfoLayerAchievements();
    if (!panel->initWithLevel(level)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool LevelInfoLayerAchievements::initWithLevel(Level* level)
{
    if (!initWithTitleKey("AchievementsTitle", level))
        return false;
    separator_ = newColouredNode(kLevelInfoSeparatorColor);
    // The level is not null here, as initWithTitleKey has refused a null one.
    list_ = AchievementsTableViewController::create(level->getAchievements(), nullptr);
    if (!separator_ || !list_)
        return false;
    separator_->setAnchorPoint({0.5f, 0});
    addChild(list_);
    addChild(separator_);
    setContentSize(getContentSize());
    return true;
}

void LevelInfoLayerAchievements::setContentSize(const engine::Size& size)
{
    LevelInfoLayer::setContentSize(size);
    if (!list_)
        return;
    const float w = size.width;
    // What is left under the title: a height of 1230 gives 1230 - (220 + 10) = 1000.
    const float body = size.height - (kTitleAreaHeight + kTitleToBodyGap);
    separator_->setContentSize({0.9f * w, kSeparatorHeight});
    separator_->setPosition({w / 2, body});
    list_->setContentSize({w, body});
    list_->setPosition({0, 0});
}
