#include "RunnerTest.h"

#include <algorithm>

namespace {

// Every gap the generator draws between two ledges can be jumped at the
// speed it was drawn for: for each pair, some tap on the first ledge lands
// the rider on the second, with the layer's own frame physics and the
// scene's jump (1/25 s on the ground, then the jump speed held 0.25 s).
class JumpReachTest : public RunnerTest {
protected:
    struct Gap {
        engine::RefPtr<SurfaceNode> from;
        engine::RefPtr<SurfaceNode> to;
        float speed;
    };

    // Taps with the rider's front lead points short of from's right edge;
    // true when he lands on to.
    bool jumpLands(const Gap& gap, float lead)
    {
        HobbyHorseLevelLayer* l = layer();
        const engine::Point& from = gap.from->getPosition();
        const float fromRight = from.x + gap.from->getContentSize().width;
        l->setCourseVelocity({-gap.speed, 0});
        placeCowboy(0, from.y, CowboyOnHorseSpriteStateRunning);
        l->getCourse()->setPosition({l->cowboyBox().maxX() + lead - fromRight, 0});
        if (l->cowboyBox().minX() > l->getCourse()->getPosition().x + fromRight)
            return false;
        cowboy()->setState(CowboyOnHorseSpriteStatePreparing);
        // The scene's delay of 1/25 s lets three frames pass on the ground.
        for (int i = 0; i < 3; ++i)
            step();
        if (cowboy()->getState() != CowboyOnHorseSpriteStatePreparing)
            return false;
        cowboy()->setState(CowboyOnHorseSpriteStateJumping);
        cowboy()->setVelocity(kJumpVelocity);
        float held = 0;
        const float bottom = std::min(from.y, gap.to->getPosition().y) - 100;
        for (int i = 0; i < 240; ++i) {
            step();
            held += kStep;
            const CowboyOnHorseSpriteState state = cowboy()->getState();
            if (state == CowboyOnHorseSpriteStateJumping && held <= kJumpDuration)
                cowboy()->setVelocity(kJumpVelocity);
            if (isOnGround(state)) {
                const engine::Rect box = l->cowboyBox();
                const engine::Rect to = l->surfaceBox(gap.to);
                return std::abs(box.minY() - to.maxY()) < 0.01f && box.maxX() >= to.minX();
            }
            if (state != CowboyOnHorseSpriteStateJumping && state != CowboyOnHorseSpriteStateFalling)
                return false;
            if (l->cowboyBox().maxY() < bottom)
                return false;
        }
        return false;
    }
};

TEST_F(JumpReachTest, EveryDrawnGapCanBeClearedAtItsSpeed)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = layer();
    l->pause();
    l->setDelegate(&recorder_);
    int checked = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        srand48(seed);
        l->restart();
        std::vector<Gap> gaps;
        for (int piece = 0; piece < 14; ++piece) {
            // Speeds across the whole range, as the course gathers pace.
            const float speed = 1200 + 1300 * static_cast<float>(piece % 7) / 6;
            l->setCourseVelocity({-speed, 0});
            SurfaceNode* previous = l->getLastSurface();
            SurfaceNode* next = l->createNextSurface();
            // Ledges after barrels are reached by the dynamite; tunnels are
            // entered with a short hold, which this search does not try.
            const bool afterBarrels = previous->getObstacles() &&
                                      previous->getObstacles()->objectAt(0)->getType() == ObstacleNodeTypeBarrels;
            if (!afterBarrels && !next->getHasRoof())
                gaps.push_back({previous, next, speed});
        }
        // Each pair alone on the course, the pieces beyond it out of the way.
        for (const Gap& gap : gaps) {
            l->getCourse()->removeAllChildren();
            l->getCourse()->addChild(gap.from);
            l->getCourse()->addChild(gap.to);
            bool cleared = false;
            for (float lead = 0; lead <= 900 && !cleared; lead += 15)
                cleared = jumpLands(gap, lead);
            EXPECT_TRUE(cleared) << "seed " << seed << ": gap of "
                                 << gap.to->getPosition().x - gap.from->getPosition().x -
                                        gap.from->getContentSize().width
                                 << " from " << gap.from->getPosition().y << " to " << gap.to->getPosition().y
                                 << " at " << gap.speed;
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

} // namespace
