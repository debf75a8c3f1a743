/*
 * Drives a scroll view with synthetic touches, direct offset changes and whole frames, then checks
 * its offset, bounds, zoom and reports to a counting delegate. Offsets are the container's
 * position in the view with y pointing up, so scrolling towards the content's top makes y more
 * negative. Animations and glides advance only as frames run, each 1/60 second long.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include "UiTestScene.h"

using engine::Point;
using engine::ScrollView;
using engine::Size;

namespace {

struct Counter : engine::ScrollViewDelegate {
    int scrolls = 0;
    int zooms = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
};

} // namespace

// A 200 × 200 view at (100, 100) onto 400 × 1000 points of content.
class ScrollViewTest : public UiTestScene {
protected:
    void SetUp() override
    {
        UiTestScene::SetUp();
        view_ = ScrollView::create({200, 200});
        view_->setContainerSize({400, 1000});
        view_->setPosition({100, 100});
        view_->setDelegate(&counter_);
        scene_->addChild(view_);
    }

    // Declared before view_, so it is destroyed after it and the delegate pointer held by the view
    // stays valid.
    Counter counter_;
    engine::RefPtr<ScrollView> view_;
};

TEST_F(ScrollViewTest, BoundsRunFromTheFarEdgeToZero)
{
    // View size less content size: 200 - 400 = -200 across and 200 - 1000 = -800 up.
    EXPECT_EQ(view_->minContainerOffset(), Point(-200, -800));
    EXPECT_EQ(view_->maxContainerOffset(), Point(0, 0));
    // Content smaller than the view stays at its left and top edges.
    view_->setContainerSize({50, 50});
    // Both bounds meet at 200 - 50 = 150, which lifts the content to the view's top edge and
    // leaves no room to scroll.
    EXPECT_EQ(view_->minContainerOffset(), Point(0, 150));
    EXPECT_EQ(view_->maxContainerOffset(), Point(0, 150));
}

TEST_F(ScrollViewTest, DraggingPastABoundBouncesBack)
{
    view_->setContentOffset({0, -800});
    press({150, 150});
    moveTo({150, 100}); // 50 down, past the top bound at once
    moveTo({150, 60});  // beyond the bound at half speed
    // The first 50 points count in full and the next 40 by half: -800 - 50 - 20 = -870.
    EXPECT_EQ(view_->getContentOffset(), Point(0, -870));
    release({150, 60});
    frames(30);
    EXPECT_FALSE(view_->isScrolling());
    EXPECT_NEAR(view_->getContentOffset().y, -800, 1e-3);
    EXPECT_GT(counter_.scrolls, 10);
}

TEST_F(ScrollViewTest, WithoutBouncingItStopsAtTheBounds)
{
    view_->setBounceable(false);
    view_->setDirection(ScrollView::Direction::Vertical);
    press({150, 150});
    moveTo({190, 300}); // up and right; only the vertical part counts
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
    moveTo({190, 100});
    // Movement is taken from the last touch point, not the press: 100 - 300 = -200. The 150 points
    // lost against the bound earlier are not owed back.
    EXPECT_EQ(view_->getContentOffset(), Point(0, -200));
    release({190, 100});
    frames(300);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -800));
}

TEST_F(ScrollViewTest, AnimatedOffsetsEaseThereInTheirDuration)
{
    view_->setContentOffset({-100, -400}, true);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
    frames(4);
    Point midway = view_->getContentOffset();
    EXPECT_LT(midway.y, -200); // eased out: more than half the way after half the time
    EXPECT_GT(midway.y, -400);
    frames(6);
    EXPECT_NEAR(view_->getContentOffset().x, -100, 1e-3);
    EXPECT_NEAR(view_->getContentOffset().y, -400, 1e-3);
    EXPECT_FALSE(view_->isScrolling());

    view_->setContentOffsetInDuration({0, -800}, 1.0f);
    frames(30);
    EXPECT_TRUE(view_->isScrolling());
    // 61 steps of 1/60 second take the animation just past its one second.
    frames(31);
    EXPECT_NEAR(view_->getContentOffset().y, -800, 1e-3);
}

TEST_F(ScrollViewTest, AnimatesAgainAfterLeavingTheStageMidAnimation)
{
    view_->setContentOffset({0, -400}, true);
    frames(2);
    view_->removeFromParent();
    scene_->addChild(view_);
    // State left from the interrupted animation must neither block this one nor pull the content
    // on towards -400.
    view_->setContentOffset({0, -100}, true);
    frames(12);
    EXPECT_NEAR(view_->getContentOffset().y, -100, 1e-3);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWhileHiddenAreLeftAlone)
{
    press({50, 50});
    moveTo({50, 150});
    release({50, 150});
    view_->setVisible(false);
    press({150, 150});
    moveTo({150, 250});
    release({150, 250});
    // Shown again, so that the touch switch alone can stop the next drag.
    view_->setVisible(true);
    view_->setTouchEnabled(false);
    press({150, 150});
    moveTo({150, 250});
    release({150, 250});
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
    // The count also catches a drag that moved the content and let it return, which the final
    // offset would hide.
    EXPECT_EQ(counter_.scrolls, 0);
}

TEST_F(ScrollViewTest, ZoomIsClampedAndReported)
{
    view_->setZoomScale(2);
    // The maximum scale is still 1 here, so the request changes nothing and is not reported.
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 1);
    EXPECT_EQ(counter_.zooms, 0);
    view_->setMaxScale(3);
    view_->setZoomScale(2);
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 2);
    EXPECT_EQ(counter_.zooms, 1);
    // The bounds follow the scaled content: 200 - 2 × 400 = -600 and 200 - 2 × 1000 = -1800.
    EXPECT_EQ(view_->minContainerOffset(), Point(-600, -1800));
}
