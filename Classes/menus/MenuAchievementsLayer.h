#pragma once

#include "menus/MenuLayer.h"

#include "engine/base/RefPtr.h"

class AchievementsTableViewController;

// The achievements page of the home menu: the list of the global
// achievements between the bands, none marked as new.
class MenuAchievementsLayer : public MenuLayer {
public:
    static MenuAchievementsLayer* create();

    const char* getTitle() const override;
    void setContentSize(const engine::Size& size) override;

    AchievementsTableViewController* getList() const { return list_; }

protected:
    MenuAchievementsLayer();

private:
    engine::RefPtr<AchievementsTableViewController> list_;
};
