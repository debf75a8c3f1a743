/*
 * Exercises a horizontal strip of cells that scrolls, pages, zooms and reports taps, and at the
 * end a background layer with two bands. One helper object plays both data source and delegate: it
 * makes the cells the layer asks for and logs what the layer reports. The fixture connects it to a
 * layer on the running scene, and the tests then scroll by call or by simulated finger. Most
 * results are read as the world position of a cell's centre or as the layer's content offset.
 */
#include "WidgetsTestSupport.h"

#include "widgets/BaseLayer.h"
#include "widgets/CollectionLayer.h"
#include "widgets/CollectionLayerDataSource.h"
#include "widgets/CollectionLayerDelegate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Point;

constexpr float kCellWidth = 200;
constexpr float kCellHeight = 300;

// Cells of 200 × 300 points (or the widths given) anchored at their
// centres; records what the layer tells its delegate.
class Strip : public CollectionLayerDataSource, public CollectionLayerDelegate {
public:
    int numberOfCellsInCollectionLayer(CollectionLayer*) override { return count; }
    CollectionLayerCell* collectionLayerCellForRowAtIndex(CollectionLayer*, int index) override
    {
        CollectionLayerCell* cell = CollectionLayerCell::create();
        // A centre anchor makes getPosition() the middle of the cell, which cellCentre() relies
        // on.
        cell->setAnchorPoint({0.5f, 0.5f});
        const auto i = static_cast<std::size_t>(index);
        // Indexes past the end of widths get the default width, so an empty list gives a uniform
        // strip.
        cell->setContentSize({i < widths.size() ? widths[i] : kCellWidth, kCellHeight});
        return cell;
    }
    void collectionLayerDidReloadData(CollectionLayer*) override { events.push_back("reload"); }
    void collectionLayerDidSelectCell(CollectionLayer*, int index) override
    {
        events.push_back("select " + std::to_string(index));
    }
    void collectionLayerWillScrollToCell(CollectionLayer*, int index, float duration) override
    {
        // The duration is logged in whole milliseconds, so 0.2 s becomes "200" and events compare
        // as text without float noise.
        events.push_back("scroll " + std::to_string(index) + " " + std::to_string(std::lround(duration * 1000)));
    }

    int count = 4;
    std::vector<float> widths;
    std::vector<std::string> events;
};

// The layer sits at (400, 0) on the 800 × 600 screen, so the current cell's
// centre is at world (400, 300).
class CollectionTest : public WidgetTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because it provides the scene the layer is added to.
        WidgetTest::SetUp();
        layer_ = CollectionLayer::create();
        ASSERT_NE(layer_, nullptr);
        layer_->setDataSource(&strip_);
        layer_->setDelegate(&strip_);
        layer_->setZoomAnchorPoint({0.5f, 0.5f});
        layer_->setContentSize({800, 600});
        layer_->setPosition({400, 0});
        scene_->addChild(layer_);
        // Drops whatever was logged during set-up, so a test sees just the events it causes.
        strip_.events.clear();
    }

    Point cellCentre(int index) const
    {
        // Cell positions are in the container's space. Converting through the container takes in
        // both scrolling and zoom.
        return layer_->getContainer()->convertToWorldSpace(layer_->getCellAtIndex(index)->getPosition());
    }

    // Drags the finger in view x by step points a frame, count times, and lifts.
    static void drag(float fromX, float step, int count)
    {
        // Each touch call also runs a frame, so step sets the finger's speed as well as its path:
        // 10 points a frame is 600 points a second.
        touchView(Phase::Begin, {fromX, 300});
        for (int i = 1; i <= count; ++i)
            touchView(Phase::Move, {fromX + step * i, 300});
        touchView(Phase::End, {fromX + step * count, 300});
    }

    // Thirty frames are half a second, longer than the 200 ms paging scroll and its return from an
    // overshoot.
    void settle() const { frames(30); }

    Strip strip_;
    CollectionLayer* layer_ = nullptr;
};

TEST_F(CollectionTest, ReloadLaysTheCellsOutEdgeToEdge)
{
    // No reloadData() call comes before this: connecting the layer in SetUp is enough to fill it.
    ASSERT_EQ(layer_->getCellCount(), 4);
    EXPECT_EQ(layer_->getContainer()->getContentSize(), engine::Size(800, 600));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layer_->getCellAtIndex(i)->getCellIndex(), i);
        EXPECT_EQ(layer_->getCellAtIndex(i)->getPosition(), Point(kCellWidth * i + 100, 300));
        // The offset is a cell's left edge and the position its centre, hence the 100 points
        // between them.
        EXPECT_EQ(layer_->getCellOffset(i), Point(kCellWidth * i, 0));
    }
}

TEST_F(CollectionTest, TheCurrentCellIsCentredOnTheLayersOrigin)
{
    for (int index : {0, 2, 3}) {
        layer_->scrollToIndex(index, false);
        EXPECT_EQ(layer_->getCurrentIndex(), index);
        EXPECT_NEAR(cellCentre(index).x, 400, 1e-3) << index;
        EXPECT_NEAR(cellCentre(index).y, 300, 1e-3) << index;
    }
    layer_->setZoomScale(0.5f);
    EXPECT_NEAR(cellCentre(3).x, 400, 1e-3);
    // At half zoom, neighbouring centres are 100 points apart instead of 200, while the current
    // cell stays at 400.
    EXPECT_NEAR(cellCentre(2).x, 300, 1e-3);
}

// The strip's middle is placed as if every cell had the average width, so a
// current cell wider or narrower than the average sits off the layer's
// origin by half the difference.
TEST_F(CollectionTest, ACellOfOtherThanTheAverageWidthSitsOffCentreByHalfTheDifference)
{
    strip_.widths = {200, 200, 200, 100}; // average 175
    layer_->reloadData();
    EXPECT_EQ(layer_->getContainer()->getContentSize(), engine::Size(700, 600));
    EXPECT_EQ(layer_->getCellOffset(3), Point(600, 0));
    // A 200-point cell is off by (200 - 175) / 2 = 12.5, giving 412.5. The 100-point cell is off
    // by (100 - 175) / 2 = -37.5, giving 362.5.
    const float expected[] = {412.5f, 412.5f, 412.5f, 362.5f};
    for (int index = 0; index < 4; ++index) {
        layer_->scrollToIndex(index, false);
        EXPECT_NEAR(cellCentre(index).x, expected[index], 1e-3) << index;
        EXPECT_NEAR(cellCentre(index).y, 300, 1e-3) << index;
    }
}

TEST_F(CollectionTest, ScrollToIndexTellsTheDelegateAndCallsBackOnlyWhenAnimated)
{
    int calls = 0;
    // A jump still tells the delegate, with duration 0, but leaves the callback uncalled.
    layer_->scrollToIndex(2, false, [&calls](engine::Ref*) { ++calls; });
    EXPECT_EQ(calls, 0);
    layer_->scrollToIndex(1, true, [&calls](engine::Ref*) { ++calls; });
    // The animated scroll has not moved anything yet: 400 is still the offset of cell 2. It takes
    // 100 ms, so eight frames are enough to finish it.
    EXPECT_EQ(layer_->getContentOffset().x, 400);
    frames(8);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(layer_->getContentOffset().x, 200);
    const std::vector<std::string> expected = {"scroll 2 0", "scroll 1 100"};
    EXPECT_EQ(strip_.events, expected);
}

TEST_F(CollectionTest, AReloadKeepsTheCurrentIndexEvenBeyondTheNewCount)
{
    layer_->scrollToIndex(3, false);
    strip_.count = 2;
    layer_->reloadData();
    EXPECT_EQ(layer_->getCellCount(), 2);
    // The index is neither clamped nor reset, so code that reads it cannot assume it is below the
    // cell count.
    EXPECT_EQ(layer_->getCurrentIndex(), 3);
    EXPECT_EQ(strip_.events.back(), "reload");
}

TEST_F(CollectionTest, PanningMovesTheStripWithTheFinger)
{
    layer_->scrollToIndex(1, false);
    const float before = cellCentre(1).x;
    touchView(Phase::Begin, {400, 300});
    // The finger travels 120 points. The moves that reach 100, 110 and 120 each shift the strip by
    // 10, which makes the 30 below.
    for (int i = 1; i <= 12; ++i)
        touchView(Phase::Move, {400.0f - 10 * i, 300});
    // Pans start at 100 points; the three steps after that moved the strip.
    EXPECT_NEAR(cellCentre(1).x, before - 30, 1e-3);
    touchView(Phase::End, {280, 300});
}

struct PagingCase {
    const char* name;
    int start;
    float step;  // view points a frame
    int count;   // frames of dragging
    int page;    // the current index after
    float travel; // +1 when the strip scrolls towards later cells
    float peak;  // points the offset runs past the page's offset
};

class CollectionPagingTest : public CollectionTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(CollectionPagingTest, PagesAndSettlesOnTheCell)
{
    const PagingCase& c = GetParam();
    layer_->scrollToIndex(c.start, false);
    strip_.events.clear();
    // Lifting the finger decides the page and starts the scroll. The event log was cleared just
    // before, so its first entry is that scroll.
    drag(400, c.step, c.count);
    EXPECT_EQ(layer_->getCurrentIndex(), c.page);
    EXPECT_EQ(strip_.events.front(), "scroll " + std::to_string(c.page) + " 200");
    // Starts below any value the loop can produce, so the first frame replaces it.
    float furthest = -1000;
    for (int i = 0; i < 15; ++i) {
        frame();
        // Multiplying by travel makes running past the target positive in either direction. Paging
        // from cell 1 to 2 aims at offset 400 and peaks at 455; paging back to cell 0 aims at 0
        // and peaks at -55.
        furthest = std::max(furthest, c.travel * (layer_->getContentOffset().x - layer_->getCellOffset(c.page).x));
    }
    EXPECT_NEAR(furthest, c.peak, 1e-3) << c.name;
    settle();
    EXPECT_FLOAT_EQ(layer_->getContentOffset().x, layer_->getCellOffset(c.page).x) << c.name;
    EXPECT_NEAR(cellCentre(c.page).x, 400, 1e-3) << c.name;
}

// The first 100 points of a drag do not move the strip. Of the 220 points in the slow long drag,
// 122 count, more than the 100 of half a cell; of the 140 in the short one, only 42 do. In the two
// end cases the strip is pulled out by 30 points and comes straight back, so its highest signed
// distance from the target is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionPagingTest,
    ::testing::Values(
        // 10 points a frame is 600 points/s: a flick pages after only 30 points of panning.
        PagingCase{"FlickLeftPagesForward", 1, -10, 12, 2, 1, 55},
        PagingCase{"FlickRightPagesBack", 1, 10, 12, 0, -1, 55},
        // 2 points a frame is 120 points/s: only a drag past half a cell pages.
        PagingCase{"SlowDragPastHalfPages", 1, -2, 110, 2, 1, 55},
        // Short of half a cell: back onto the same cell, overshooting it backwards.
        PagingCase{"SlowShortDragSpringsBack", 1, -2, 70, 1, -1, 55},
        // Settling back onto an end cell does not overshoot.
        PagingCase{"NoPageBeforeTheFirst", 0, 10, 12, 0, 1, 0},
        PagingCase{"NoPageBeyondTheLast", 3, -10, 12, 3, -1, 0}),
    [](const ::testing::TestParamInfo<PagingCase>& info) { return info.param.name; });

TEST_F(CollectionTest, AFlickAgainstTheDragDirectionDoesNotPage)
{
    // The last move covers 20 points in one frame, a speed of 1200 points a second. That is faster
    // than the flicks that page above, but it runs against the drag, so the layer stays on cell 1.
    layer_->scrollToIndex(1, false);
    touchView(Phase::Begin, {400, 300});
    for (int i = 1; i <= 15; ++i)
        touchView(Phase::Move, {400.0f - 10 * i, 300});
    // Dragged 50 points towards later cells, then flicked back by 20.
    touchView(Phase::Move, {270, 300});
    touchView(Phase::End, {270, 300});
    EXPECT_EQ(layer_->getCurrentIndex(), 1);
}

TEST_F(CollectionTest, ATapSelectsTheCellUnderItOrANeighbour)
{
    layer_->scrollToIndex(1, false);
    struct Case {
        float x, y;
        const char* event;
    };
    // Cell 1 spans world x 300..500, cell 0 100..300, cell 2 500..700, cell 3 700..900.
    const Case cases[] = {
        {400, 300, "select 1"}, {650, 300, "select 2"}, {150, 300, "select 0"},
        {780, 200, "select 3"}, {400, 500, "select 1"}, {50, 300, nullptr},
    };
    for (const Case& c : cases) {
        strip_.events.clear();
        touchWorld(Phase::Begin, {c.x, c.y});
        touchWorld(Phase::End, {c.x, c.y});
        if (c.event) {
            // Exactly one event: selecting a cell does not also scroll to it.
            ASSERT_EQ(strip_.events.size(), 1u) << c.x;
            EXPECT_EQ(strip_.events[0], c.event) << c.x;
        } else {
            EXPECT_TRUE(strip_.events.empty()) << c.x;
        }
    }
}

TEST_F(CollectionTest, AnimatedZoomReachesItsScaleInAThirdOfASecond)
{
    layer_->setZoomScale(0.5f, true);
    // Nine frames, 0.15 s, fall in the middle of the zoom; after ten more it must have ended.
    frames(9);
    EXPECT_GT(layer_->getZoomScale(), 0.5f);
    EXPECT_LT(layer_->getZoomScale(), 1);
    frames(10);
    EXPECT_FLOAT_EQ(layer_->getZoomScale(), 0.5f);
    // The zoom is applied as the container's own scale, so the two must agree.
    EXPECT_FLOAT_EQ(layer_->getContainer()->getScale(), 0.5f);
}

// Runs without the widget fixture, so it drains the autorelease pool itself at the end.
TEST(BaseLayerTest, BandsSitAtASixthAndFiveSixthsOfTheHeight)
{
    BaseLayer* layer = BaseLayer::create({10, 20, 30, 255}, 300, 600);
    ASSERT_NE(layer, nullptr);
    const auto& vertices = layer->getBands()->getVertices();
    ASSERT_FALSE(vertices.empty());
    std::vector<float> ys;
    float maxX = 0;
    for (const engine::Vertex& v : vertices) {
        ys.push_back(v.position.y);
        maxX = std::max(maxX, v.position.x);
        // The bands have their own shade; the layer's red of 10 must not show up in them.
        EXPECT_EQ(v.color.r, 242);
    }
    std::sort(ys.begin(), ys.end());
    // Several vertices share a height. Removing duplicates leaves the lower and upper edge of each
    // band.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    EXPECT_EQ(ys, (std::vector<float>{95, 105, 495, 505}));
    EXPECT_EQ(maxX, 300);

    layer->setContentSize({120, 60});
    ys.clear();
    for (const engine::Vertex& v : layer->getBands()->getVertices())
        ys.push_back(v.position.y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // The centres follow the height, 60 / 6 = 10 and 5 * 60 / 6 = 50, but the bands stay 10 points
    // thick.
    EXPECT_EQ(ys, (std::vector<float>{5, 15, 45, 55}));
    engine::AutoreleasePool::instance().drain();
}

} // namespace
