/*
 * Checks the settings page: the order and look of its rows, that a tap on a row flips the setting
 * together with its toggle, and that the list is empty while detached from the page. Taps go
 * through the touch dispatcher at points worked out from the part of a row that shows. Expected
 * states are read from the shared settings manager, so the tests do not rely on a given default.
 */
#include "MenuTestSupport.h"

#include "menus/MenuSettingsCell.h"
#include "menus/MenuSettingsLayer.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsManager.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

#include <algorithm>

class MenuSettingsTest : public MenuTest {
protected:
    MenuSettingsLayer* openPage()
    {
        MenuSettingsLayer* page = MenuSettingsLayer::create();
        EXPECT_NE(page, nullptr);
        if (page)
            scene_->addChild(page);
        frame();
        return page;
    }

    // Null when the table has no cell for the index or the cell is of another type.
    static MenuSettingsCell* row(MenuSettingsLayer* page, unsigned index)
    {
        return dynamic_cast<MenuSettingsCell*>(page->getTableView()->cellAtIndex(index));
    }

    // A point inside the visible part of the row, in world space.
    static engine::Point rowPoint(MenuSettingsLayer* page, unsigned index)
    {
        // The row's span is clipped to the view before its middle is taken. Four rows of 150 make
        // 600 points in a view of 512, so an end row may show only 62, less than half, and its own
        // centre would lie outside. The row must exist; it is used without a check.
        engine::TableView* table = page->getTableView();
        engine::Rect view = table->getViewRect();
        MenuSettingsCell* cell = row(page, index);
        engine::Rect box = cell->getBoundingBox();
        float bottom = std::max(cell->getParent()->convertToWorldSpace(box.origin).y, view.minY());
        float top = std::min(cell->getParent()->convertToWorldSpace({box.minX(), box.maxY()}).y, view.maxY());
        return {view.midX(), (bottom + top) / 2};
    }
};

TEST_F(MenuSettingsTest, RowsFollowTheSettingsOrderAndOnlyTheLastHasNoSeparator)
{
    MenuSettingsLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    engine::TableView* table = page->getTableView();
    EXPECT_EQ(table->getViewSize(), engine::Size(0.8f * kWidth, 0.5f * kHeight));
    EXPECT_EQ(table->getPosition(), engine::Point(0.1f * kWidth, 0.25f * kHeight));

    const char* titles[] = {"GameSettingsSFX", "GameSettingsMusic", "GameSettingsLeftHanded",
                            "GameSettingsVibration"};
    ASSERT_EQ(table->getNumberOfCells(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
        MenuSettingsCell* cell = row(page, i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getTitleLabel()->getString(), titles[i]);
        EXPECT_EQ(cell->getSettings(), GameSettingsManager::sharedManager()->getSettings()[i]);
        EXPECT_EQ(cell->getSeparator()->isVisible(), i < 3) << i;
        EXPECT_EQ(cell->getToggle()->isSelected(), cell->getSettings()->isEnabled()) << i;
        // The toggle only displays the state; the tap on the row does the switching.
        EXPECT_FALSE(cell->getToggle()->isEnabled());
        EXPECT_EQ(cell->getContentSize(), engine::Size(0.8f * kWidth, 150));
    }
}

TEST_F(MenuSettingsTest, TappingARowFlipsItsSettingAndToggleAtOnceAndASecondTapFlipsBack)
{
    MenuSettingsLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    std::vector<GameSettingsBool*> settings = GameSettingsManager::sharedManager()->getSettings();
    for (unsigned i = 0; i < settings.size(); ++i) {
        // Needed before rowPoint, which uses the cell unchecked.
        ASSERT_NE(row(page, i), nullptr) << i;
        const bool before = settings[i]->isEnabled();
        tap(rowPoint(page, i));
        EXPECT_EQ(settings[i]->isEnabled(), !before) << i;
        // The row is fetched anew after the tap, so the check holds even if the table has replaced
        // the cell.
        EXPECT_EQ(row(page, i)->getToggle()->isSelected(), !before) << i;
        EXPECT_EQ(row(page, i)->getToggle()->getTitleLabel()->getString(), before ? "Off" : "On") << i;
        // A tap must leave the other rows in step with their own settings.
        for (unsigned other = 0; other < settings.size(); ++other) {
            if (other != i) {
                EXPECT_EQ(row(page, other)->getToggle()->isSelected(), settings[other]->isEnabled());
            }
        }
        tap(rowPoint(page, i));
        EXPECT_EQ(settings[i]->isEnabled(), before) << i;
        EXPECT_EQ(row(page, i)->getToggle()->isSelected(), before) << i;
    }
    // The effects and music rows wrote the audio player's stored mutes.
    EXPECT_TRUE(engine::KeyValueStore::shared()->hasKey("mute_sfx"));
    // The store starts empty in each test, so the key was written during this one. Only its
    // presence is checked, as the second tap put the setting back.
    EXPECT_TRUE(engine::KeyValueStore::shared()->hasKey("mute_music"));
}

TEST_F(MenuSettingsTest, ListHasNoRowsUntilItIsOnThePage)
{
    MenuSettingsLayer* page = MenuSettingsLayer::create();
    ASSERT_NE(page, nullptr);
    // Keeps the table alive between leaving the page and being added again.
    engine::RefPtr<engine::TableView> table = page->getTableView();
    table->removeFromParent();
    // Asks the page directly as the table's data source, so no reload is needed to see the count
    // change.
    EXPECT_EQ(page->numberOfCellsInTableView(table), 0u);
    page->addChild(table);
    EXPECT_EQ(page->numberOfCellsInTableView(table), 4u);
}
