#include "TownTestSupport.h"

#include "menus/LevelsMenuCell.h"
#include "widgets/CollectionLayer.h"

#include "engine/render/Sprite.h"

// The menus fixture's design size.
namespace {

constexpr float W = 768;
constexpr float H = 1024;

} // namespace

class TownLayoutTest : public TownTest {
protected:
    // The world rectangle of a building's picture.
    engine::Rect buildingBox(int index) const
    {
        auto* cell = dynamic_cast<LevelsMenuCell*>(town_->getCollection()->getCellAtIndex(index));
        if (!cell)
            return {};
        engine::Sprite* picture = cell->getStaticSprite();
        return picture->getParent()->nodeToWorldTransform().apply(picture->getBoundingBox());
    }
};

// A tap's selection accepts any height over a building's span, so only the
// drawn place shows whether the strip stands where the town puts it: its
// origin at (W/2, H/4), the current building's centre at (W/2, H/2), clear of
// the button strip along the bottom twelfth.
TEST_F(TownLayoutTest, TheCurrentBuildingIsCentredAtHalfHeightAboveTheButtonStrip)
{
    LevelsMenuLayer* town = openTown();
    ASSERT_NE(town, nullptr);
    drag({0.8f * W, H / 2}, {0.2f * W, H / 2});
    wait(0.5f);
    ASSERT_FALSE(town->isHomeShown());
    CollectionLayer* collection = town->getCollection();
    EXPECT_EQ(collection->convertToWorldSpace({0, 0}), engine::Point(W / 2, H / 4));

    for (int index : {0, 2, 4}) {
        collection->scrollToIndex(index, false);
        const engine::Rect box = buildingBox(index);
        EXPECT_EQ(box.size, engine::Size(kBuildingWidth, kBuildingHeight)) << index;
        EXPECT_NEAR(box.midX(), W / 2, 1e-3) << index;
        EXPECT_NEAR(box.midY(), H / 2, 1e-3) << index;
        EXPECT_GT(box.minY(), H / 12) << index;
    }
}
