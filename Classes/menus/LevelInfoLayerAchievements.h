/*
 * Declares a level panel made through create, which returns an autoreleased object or null when
 * initialization fails. The panel holds references to its separator and list, and setContentSize
 * does nothing to them until the list exists.
 */
#pragma once

#include "menus/AchievementsTableViewController.h"
#include "menus/LevelInfoLayer.h"

// The panel listing the level's achievements.
class LevelInfoLayerAchievements : public LevelInfoLayer {
public:
    static LevelInfoLayerAchievements* create(Level* level);

    LevelInfoLayerType getType() const override { return LevelInfoLayerTypeAchievements; }
    void setContentSize(const engine::Size& size) override;

    ColouredNode* getSeparator() const { return separator_; }
    AchievementsTableViewController* getAchievementsList() const { return list_; }

protected:
    LevelInfoLayerAchievements() = default;
    bool initWithLevel(Level* level);

private:
    engine::RefPtr<ColouredNode> separator_;
    engine::RefPtr<AchievementsTableViewController> list_;
};
