/*
 * Checks how a statistics row formats and lays out its texts, and that the statistics page keeps
 * the values the store held when the page was made. The first two tests fill a lone cell through
 * updateUI, with no table around it. The last builds the whole page in the fixture's scene and
 * compares its cells with a list taken from the store beforehand.
 */
#include "MenuTestSupport.h"

#include "menus/GameStatCell.h"
#include "menus/MenuGameStatsLayer.h"
#include "model/GameStat.h"
#include "sprites/ColouredNode.h"

#include "engine/render/Label.h"
#include "engine/ui/TableView.h"

namespace {

struct StatCase {
    std::int64_t value;
    std::int64_t total;
    const char* shown;
};

} // namespace

class MenuGameStatsTest : public MenuTest {};

TEST_F(MenuGameStatsTest, ValueShowsAloneWithoutTotalAndOverItsTotalOtherwise)
{
    // A total of 0 stands for "no total", so 0 of 0 reads "0" and not "0/0". The commas come from
    // the number formatter the fixture registers with the host.
    const StatCase cases[] = {
        {3, 27, "3/27"},
        {0, 0, "0"},
        {12345, 0, "12,345"},
        {1500, 2000, "1,500/2,000"},
    };
    GameStatCell* cell = GameStatCell::create();
    ASSERT_NE(cell, nullptr);
    cell->setContentSize({1024, 200});
    for (const StatCase& c : cases) {
        // One cell is refilled for all cases, so a text left over from the case before shows as a
        // mismatch.
        cell->updateUI(GameStat("cowboys_shot", c.value, c.total));
        EXPECT_EQ(cell->getValueLabel()->getString(), c.shown) << c.value << " of " << c.total;
        EXPECT_EQ(cell->getNameLabel()->getString(), "cowboys_shot");
    }
}

TEST_F(MenuGameStatsTest, NameAndValueSitAtTheRowEndsAndShareTheWidth)
{
    GameStatCell* cell = GameStatCell::create();
    ASSERT_NE(cell, nullptr);
    cell->setContentSize({400, 200});
    cell->updateUI(GameStat("A very long statistic name that cannot fit at full size", 123456789, 987654321));

    EXPECT_EQ(cell->getNameLabel()->getPosition(), engine::Point(0, 100));
    EXPECT_EQ(cell->getValueLabel()->getPosition(), engine::Point(400, 100));
    EXPECT_EQ(cell->getSeparator()->getContentSize(), engine::Size(400, 10));
    // Both texts are too wide at 14 × font scale and shrink to their shares.
    const float nameWidth = cell->getNameLabel()->getContentSize().width;
    EXPECT_LT(cell->getNameLabel()->getFontSize(), 14 * 2);
    EXPECT_NEAR(nameWidth, 0.75f * 400, 20);
    EXPECT_LT(cell->getValueLabel()->getFontSize(), 14 * 2);
    // The value gets what the name leaves, less a gap of 20: a name 300 wide leaves 400 - 300 - 20
    // = 80.
    EXPECT_NEAR(cell->getValueLabel()->getContentSize().width, 400 - nameWidth - 20, 20);
}

TEST_F(MenuGameStatsTest, PageListsTheStoreStatisticsOfTheMomentItWasBuilt)
{
    GameInfoManager* store = GameInfoManager::sharedManager();
    store->cowboysKilled(42);
    const std::vector<GameStat> expected = store->getGameStats();

    MenuGameStatsLayer* page = MenuGameStatsLayer::create();
    ASSERT_NE(page, nullptr);
    scene_->addChild(page);
    // Changes the store after the page was built; the rows must still match the list taken before.
    store->cowboysKilled(1000);
    frame();

    engine::TableView* table = page->getTableView();
    EXPECT_EQ(table->getViewSize(), engine::Size(1024, 2 * kHeight / 3));
    // The table is wider than the screen: x is (768 - 1024) / 2 = -128, so 128 points hang over
    // each side.
    EXPECT_EQ(table->getPosition(), engine::Point((kWidth - 1024) / 2, kHeight / 6));
    ASSERT_EQ(table->getNumberOfCells(), expected.size());
    for (unsigned i = 0; i < expected.size(); ++i) {
        auto* cell = dynamic_cast<GameStatCell*>(table->cellAtIndex(i));
        if (!cell)
            continue; // scrolled out of sight
        EXPECT_EQ(cell->getNameLabel()->getString(), expected[i].getName());
        std::string value = groupThousands(expected[i].getValue());
        if (expected[i].getTotal() != 0)
            value += "/" + groupThousands(expected[i].getTotal());
        EXPECT_EQ(cell->getValueLabel()->getString(), value) << expected[i].getName();
    }
    // The loop above skips missing cells and would pass with none at all; this row has to be
    // there.
    auto* cowboys = dynamic_cast<GameStatCell*>(table->cellAtIndex(1));
    ASSERT_NE(cowboys, nullptr);
    EXPECT_EQ(cowboys->getValueLabel()->getString(), "42");
}
