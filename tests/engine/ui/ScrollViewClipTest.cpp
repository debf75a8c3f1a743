/*
 * Draws one frame of a table view under a moved, scaled or turned parent and checks the clip
 * recorded with its draw calls. FilledRows gives the rows a colour of their own, so clipOfDrawsIn
 * can pick their draws out of the renderer's record by vertex colour. A second colour marks a
 * layer outside the table, whose draw must carry no clip.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"

#include "UiTestScene.h"

#include <optional>

using engine::Color4B;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;

namespace {

constexpr Color4B kRowColor{0, 255, 0, 255};
constexpr Color4B kOutsideColor{255, 0, 0, 255};

// Ten 300 × 100 rows, each filled with kRowColor.
class FilledRows : public engine::TableViewDataSource {
public:
    unsigned numberOfCellsInTableView(TableView*) override { return 10; }
    Size tableCellSizeForIndex(TableView*, unsigned) override { return {300, 100}; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override
    {
        // The colour layer is added only when a cell is made, so a dequeued cell does not collect
        // a second one.
        TableViewCell* cell = table->dequeueCell("row");
        if (!cell) {
            cell = TableViewCell::create();
            cell->setReuseIdentifier("row");
            cell->addChild(engine::ColorLayer::create(kRowColor, 300, 100));
        }
        cell->setContentSize({300, 100});
        return cell;
    }
};

} // namespace

// A 300 × 250 table view under a parent node placed, turned and scaled per
// case, with a layer drawn after it outside any list.
class ScrollViewClipTest : public UiTestScene {
protected:
    void SetUp() override
    {
        UiTestScene::SetUp();
        // The base SetUp resets the director, so the renderer has to be set after it.
        engine::Director::getInstance()->setRenderer(&renderer_);
    }

    // The clip of every draw call in the colour, which must all agree.
    std::optional<Rect> clipOfDrawsIn(Color4B color, int& draws) const
    {
        std::optional<Rect> clip;
        draws = 0;
        for (const auto& call : renderer_.drawCalls()) {
            bool hasColor = false;
            for (const auto& vertex : call.vertices)
                hasColor = hasColor || vertex.color == color;
            if (!hasColor)
                continue;
            // The first match only sets the clip; each later one is compared with the match before
            // it.
            if (draws++ > 0) {
                EXPECT_EQ(call.clip, clip);
            }
            clip = call.clip;
        }
        // No value means either unclipped draws or no match at all; draws tells the two apart.
        return clip;
    }

    FilledRows rows_;
    engine::NullRenderer renderer_;
};

TEST_F(ScrollViewClipTest, ATableViewsDrawsCarryItsViewRectAsClip)
{
    struct Case {
        const char* name;
        Point parentPosition;
        float parentRotation; // degrees clockwise
        float parentScale;
        // Expected in world points. Scaled by 0.5, 300 × 250 becomes 150 × 125. Turned, the far
        // corner (300, 250) maps to (250, -300), so the view spans x 400 to 650 and y 50 to 350.
        Rect clip;
    };
    // A quarter turn clockwise maps (x, y) to (y, -x): the view's 300 × 250
    // rectangle becomes 250 wide and 300 high below the parent's origin.
    const Case cases[] = {
        {"placed", {100, 100}, 0, 1, Rect(100, 100, 300, 250)},
        {"scaled", {100, 100}, 0, 0.5f, Rect(100, 100, 150, 125)},
        {"turned", {400, 350}, 90, 1, Rect(400, 50, 250, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* parent = engine::Node::create();
        parent->setPosition(c.parentPosition);
        parent->setRotation(c.parentRotation);
        parent->setScale(c.parentScale);
        parent->addChild(TableView::create(&rows_, {300, 250}));
        scene_->addChild(parent);
        engine::ColorLayer* outside = engine::ColorLayer::create(kOutsideColor, 50, 50);
        scene_->addChild(outside);

        // Only the next frame may be in the record, because the outside layer is expected to be
        // drawn exactly once.
        renderer_.clearRecord();
        frame();
        int rowDraws = 0, outsideDraws = 0;
        std::optional<Rect> rowClip = clipOfDrawsIn(kRowColor, rowDraws);
        EXPECT_GT(rowDraws, 0);
        ASSERT_TRUE(rowClip);
        EXPECT_NEAR(rowClip->minX(), c.clip.minX(), 1e-3f);
        EXPECT_NEAR(rowClip->minY(), c.clip.minY(), 1e-3f);
        EXPECT_NEAR(rowClip->size.width, c.clip.size.width, 1e-3f);
        EXPECT_NEAR(rowClip->size.height, c.clip.size.height, 1e-3f);
        EXPECT_EQ(clipOfDrawsIn(kOutsideColor, outsideDraws), std::nullopt);
        EXPECT_EQ(outsideDraws, 1);

        // A table left in the scene would add row draws with this case's clip to the next case's.
        scene_->removeChild(parent);
        scene_->removeChild(outside);
    }
}
