/*
 * Checks which cells a table view holds while it scrolls, reloads, changes layout and takes
 * touches. ListSource serves as both data source and delegate: it tags each cell with the index it
 * was asked for, counts cells made and recycled, and logs touch reports as text. cellsInUse reads
 * the table's container back and compares every cell's tag and position with its index, so most
 * tests need only compare the list of indices. World positions follow from the view's fixed place
 * in the scene.
 */
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include "UiTestScene.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;

namespace {

// A list of count cells that logs what the table asks and reports.
class ListSource : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    unsigned count = 1000;
    Size cellSize{300, 100};
    int created = 0;
    int recycled = 0;
    int scrolls = 0;
    std::vector<std::string> touches;

    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, unsigned) override { return cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override
    {
        TableViewCell* cell = table->dequeueCell("row");
        if (!cell) {
            cell = TableViewCell::create();
            cell->setReuseIdentifier("row");
            ++created;
        }
        // Size and tag are set on reused cells too: a dequeued cell may come from another index,
        // or from a layout with another cell size.
        cell->setContentSize(cellSize);
        cell->setTag(static_cast<int>(idx));
        return cell;
    }

    void tableCellHighlighted(TableView*, TableViewCell* cell) override { log("highlighted", cell); }
    void tableCellUnhighlighted(TableView*, TableViewCell* cell) override { log("unhighlighted", cell); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { log("touched", cell); }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

private:
    void log(const char* what, TableViewCell* cell) { touches.push_back(what + std::string(" ") + std::to_string(cell->getIdx())); }
};

// The indices of the cells the table holds, checking each sits at its slot.
std::vector<unsigned> cellsInUse(const TableView& table)
{
    std::vector<unsigned> indices;
    for (const auto& child : table.getContainer()->getChildren()) {
        auto* cell = dynamic_cast<TableViewCell*>(child.get());
        EXPECT_NE(cell, nullptr);
        EXPECT_EQ(cell, table.cellAtIndex(cell->getIdx()));
        // The tag was set by the data source and the index by the table, so a cell reused without
        // being asked for again shows up as a mismatch.
        EXPECT_EQ(cell->getTag(), static_cast<int>(cell->getIdx()));
        EXPECT_EQ(cell->getPosition(), table.offsetFromIndex(cell->getIdx()));
        indices.push_back(cell->getIdx());
    }
    // Children need not stand in index order once cells have been reused.
    std::sort(indices.begin(), indices.end());
    return indices;
}

Rect worldBox(const engine::Node* node)
{
    return node->nodeToWorldTransform().apply(Rect({0, 0}, node->getContentSize()));
}

} // namespace

// The view spans (100, 100) to (400, 350) in world points: 2.5 default cells high.
class TableViewTest : public UiTestScene {
protected:
    void SetUp() override
    {
        UiTestScene::SetUp();
        table_ = TableView::create(&source_, {300, 250});
        table_->setDelegate(&source_);
        table_->setPosition({100, 100});
        scene_->addChild(table_);
    }

    // Declared before table_, so it outlives the fixture's reference to the table that points to
    // it.
    ListSource source_;
    engine::RefPtr<TableView> table_;
};

TEST_F(TableViewTest, ScrollingALongListReusesAboutAScreenfulOfCells)
{
    EXPECT_EQ(cellsInUse(*table_), (std::vector<unsigned>{0, 1, 2}));
    // The list starts at its top, where the offset is 250 - 100000 = -99750; adding to y moves
    // down the list.
    Point top = table_->getContentOffset();
    EXPECT_EQ(table_->getContainerSize(), Size(300, 100000));

    for (float scrolled = 0; scrolled <= 100000 - 250; scrolled += 37) {
        table_->setContentOffset(top + Point(0, scrolled));
        std::vector<unsigned> used = cellsInUse(*table_);
        ASSERT_FALSE(used.empty());
        // The cells in use are exactly those the view meets.
        EXPECT_EQ(used.front(), static_cast<unsigned>(scrolled / 100)) << scrolled;
        // A row that only touches the bottom edge counts as met, one that only touches the top
        // edge does not. At 1850 the rows are 18 to 2100 / 100 = 21; at 3700 they start at 37, not
        // 36.
        EXPECT_EQ(used.back(), static_cast<unsigned>((scrolled + 250) / 100)) << scrolled;
    }
    // 250 points of view meet at most four rows of 100, as at 1850.
    EXPECT_LE(source_.created, 4);
    EXPECT_EQ(table_->cellAtIndex(0), nullptr);
    // The last step is 99715, where row 997 is the first in use, so the 997 rows before it have
    // all left the view.
    EXPECT_GT(source_.recycled, 900);
}

TEST_F(TableViewTest, FillsFromTheStartOfEachLayout)
{
    struct Case {
        const char* name;
        TableView::Direction direction;
        TableView::VerticalFillOrder order;
        Size cell;
        Point cellZeroWorldOrigin;
        std::vector<unsigned> visible;
    };
    const Case cases[] = {
        {"top-down", TableView::Direction::Vertical, TableView::VerticalFillOrder::TopDown, {300, 100}, {100, 250},
         {0, 1, 2}},
        {"bottom-up", TableView::Direction::Vertical, TableView::VerticalFillOrder::BottomUp, {300, 100}, {100, 100},
         {0, 1, 2}},
        {"horizontal", TableView::Direction::Horizontal, TableView::VerticalFillOrder::TopDown, {100, 250},
         {100, 100}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        source_.cellSize = c.cell;
        table_->setDirection(c.direction);
        table_->setVerticalFillOrder(c.order);
        table_->reloadData();
        // Four columns are expected in the horizontal case because column 3 starts exactly on the
        // view's right edge, 3 × 100 = 300.
        EXPECT_EQ(cellsInUse(*table_), c.visible) << c.name;
        ASSERT_NE(table_->cellAtIndex(0), nullptr) << c.name;
        // Each layout must show cell 0 again, though the offset for that differs: -99750 for
        // top-down and 0 for bottom-up.
        EXPECT_EQ(worldBox(table_->cellAtIndex(0)).origin, c.cellZeroWorldOrigin) << c.name;
    }
}

TEST_F(TableViewTest, AShortListSitsAtTheTop)
{
    source_.count = 3;
    source_.cellSize = {300, 50};
    table_->reloadData();
    EXPECT_EQ(cellsInUse(*table_), (std::vector<unsigned>{0, 1, 2}));
    // Three rows of 50 fill 150 of the 250 points, from the view's top at 350 down to 200.
    EXPECT_EQ(worldBox(table_->cellAtIndex(0)).maxY(), 350);
    EXPECT_EQ(worldBox(table_->cellAtIndex(2)).minY(), 200);
}

TEST_F(TableViewTest, ReloadKeepsTheScrollPositionWithinBounds)
{
    Point top = table_->getContentOffset();
    table_->setContentOffset(top + Point(0, 1000));
    EXPECT_EQ(cellsInUse(*table_).front(), 10u);

    source_.count = 500;
    table_->reloadData();
    // What is kept is the distance from the top, not the raw offset: that goes from -99750 + 1000
    // = -98750 to -49750 + 1000 = -48750.
    EXPECT_EQ(cellsInUse(*table_).front(), 10u);

    // Five cells cannot scroll 1000 points: the list ends at the view's bottom.
    source_.count = 5;
    table_->reloadData();
    // The content is now 500 high, so the scroll stops at 500 - 250 = 250 points, halfway through
    // row 2.
    EXPECT_EQ(cellsInUse(*table_), (std::vector<unsigned>{2, 3, 4}));
    EXPECT_EQ(table_->getContentOffset(), Point(0, 0));

    int created = source_.created;
    TableViewCell* before = table_->cellAtIndex(3);
    // A wrong tag marks the cell; it turns back to 3 only if the update asks the data source
    // again. The unchanged count of cells made shows that a reused cell served the request.
    before->setTag(-1);
    table_->updateCellAtIndex(3);
    EXPECT_EQ(table_->cellAtIndex(3)->getTag(), 3);
    EXPECT_EQ(source_.created, created);
    // An index beyond the five rows must be ignored.
    table_->updateCellAtIndex(99);
    EXPECT_EQ(cellsInUse(*table_), (std::vector<unsigned>{2, 3, 4}));

    source_.count = 0;
    table_->reloadData();
    EXPECT_TRUE(cellsInUse(*table_).empty());
}

TEST_F(TableViewTest, ATapTouchesTheCellAndADragOnlyHighlightsIt)
{
    press({200, 300});
    release({200, 300});
    // World y 300 lies in row 0, which spans 250 to 350; the drag below starts at 200, in row 1.
    EXPECT_EQ(source_.touches, (std::vector<std::string>{"highlighted 0", "unhighlighted 0", "touched 0"}));

    source_.touches.clear();
    Point before = table_->getContentOffset();
    int scrolls = source_.scrolls;
    press({200, 200});
    moveTo({200, 205}); // within the drag threshold: nothing moves
    EXPECT_EQ(table_->getContentOffset(), before);
    moveTo({200, 260});
    EXPECT_TRUE(table_->isDragging());
    // The 5 points spent within the threshold are not made up: 260 - 205 = 55.
    EXPECT_EQ(table_->getContentOffset(), before + Point(0, 55));
    EXPECT_GT(source_.scrolls, scrolls);
    release({200, 260});
    // Starting to drag takes the highlight away, and the release then reports no touch.
    EXPECT_EQ(source_.touches, (std::vector<std::string>{"highlighted 1", "unhighlighted 1"}));

    // The release keeps it gliding upwards, slowing to a stop.
    EXPECT_TRUE(table_->isScrolling());
    frames(300);
    EXPECT_FALSE(table_->isScrolling());
    Point after = table_->getContentOffset();
    // The finger moved the list by only 55 points, so the glide must supply the rest.
    EXPECT_GT(after.y, before.y + 500);
    EXPECT_GE(after.y, table_->minContainerOffset().y);
    EXPECT_LE(after.y, table_->maxContainerOffset().y);
}

TEST_F(TableViewTest, AButtonInACellLetsTheTableScroll)
{
    // Re-enter the stage so the cells' controls register after the table, as
    // when a screen with a filled table is shown.
    auto* button = engine::ControlButton::create();
    button->setPreferredSize({300, 100});
    button->setPosition({150, 50});
    table_->cellAtIndex(0)->addChild(button);
    table_->removeFromParentAndCleanup(false);
    scene_->addChild(table_);
    int taps = 0;
    // The callback holds a reference to the local taps, so the button must not fire after the test
    // body returns.
    button->addTarget(nullptr, [&taps](engine::Ref*, engine::ControlEvent) { ++taps; },
                      engine::ControlEvent::TouchUpInside);

    press({200, 300});
    release({200, 300});
    // One tap has to reach both the button and the cell beneath it.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(source_.touches.back(), "touched 0");

    Point before = table_->getContentOffset();
    press({200, 300});
    moveTo({200, 340});
    // The first move already exceeds the threshold, so all 40 points count, even though the press
    // landed on the button.
    EXPECT_EQ(table_->getContentOffset(), before + Point(0, 40));
    release({200, 340});
}
