#include "RunnerTest.h"

#include "app/LevelsMenuScene.h"
#include "model/Achievement.h"
#include "model/CoinShootingLevel.h"
#include "platform/AppRating.h"

#include "engine/host/HostBridge.h"

#include <algorithm>
#include <vector>

namespace {

// A player that watches the course and taps: each frame on the ground it
// tries a few jumps (when to tap, how long to hold) against the course as it
// stands, with the runner's own gravity, jump speed and hold, and takes the
// latest safe one: over gaps, obstacles and barrels, onto barrels at a
// canyon's edge, under tunnel roofs.
class Autopilot {
public:
    explicit Autopilot(HobbyHorseLevelLayer* layer) : layer_(layer) {}

    // One frame of play: touches go in before the frame runs.
    void beforeFrame()
    {
        if (down_) {
            if (--holdLeft_ <= 0)
                release();
            return;
        }
        CowboyOnHorseSprite* rider = layer_->getCowboy();
        if (!isOnGround(rider->getState()) || !layer_->isUpdateRunning())
            return;
        look();
        const float step = speed_ * kStep;
        if (hazard() > step * 40)
            return;
        int best = -1;
        for (int hold : kHolds) {
            if (best < 0 && safe(0, hold))
                best = hold;
        }
        const bool later = std::any_of(std::begin(kHolds), std::end(kHolds), [&](int h) { return safe(2, h); });
        if (best >= 0 && later)
            return;
        if (best < 0) {
            if (hazard() > step * 6)
                return;
            best = kHolds[0];
        }
        press();
        holdLeft_ = best;
        if (best == 0)
            release();
    }

    int jumps() const { return jumps_; }

private:
    static constexpr float kStep = 1.0f / 60;
    static constexpr int kHolds[] = {16, 12, 9, 6, 3, 0};
    // Frames from the tap to the lift: the jump animation's first frame.
    static constexpr int kPrepareFrames = 3;
    static constexpr float kMargin = 8;

    struct Piece {
        engine::Rect box;
        bool floor;
    };
    struct Obstacle {
        engine::Rect box;
        bool barrels;
    };

    static engine::Rect inflated(const engine::Rect& r, float by)
    {
        return {r.origin.x - by, r.origin.y - by, r.size.width + 2 * by, r.size.height + 2 * by};
    }

    static bool overlap(const engine::Rect& a, const engine::Rect& b)
    {
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    }

    void look()
    {
        pieces_.clear();
        obstacles_.clear();
        rider_ = layer_->cowboyBox();
        speed_ = -layer_->getCourse()->getVelocity().x;
        ground_ = -1;
        for (engine::Node* node : layer_->getCourse()->getChildren()) {
            auto* surface = dynamic_cast<SurfaceNode*>(node);
            if (!surface)
                continue;
            const engine::Rect box = layer_->surfaceBox(surface);
            const bool floor = box.minY() <= 0;
            if (floor && std::abs(box.maxY() - rider_.minY()) < 1 && box.minX() <= rider_.maxX() &&
                rider_.minX() <= box.maxX())
                ground_ = static_cast<int>(pieces_.size());
            pieces_.push_back({box, floor});
            if (engine::Array<ObstacleNode>* obstacles = surface->getObstacles()) {
                for (ObstacleNode* obstacle : *obstacles) {
                    if (obstacle->getParent() && obstacle->PhysicsObject::isActive())
                        obstacles_.push_back({layer_->toWorldSpace(obstacle->colliderBox()),
                                              obstacle->getType() == ObstacleNodeTypeBarrels});
                }
            }
        }
    }

    // Points the rider can run before he meets an obstacle or his ledge ends.
    float hazard() const
    {
        float d = ground_ >= 0 ? pieces_[static_cast<std::size_t>(ground_)].box.maxX() - rider_.minX() : 0;
        for (const Obstacle& o : obstacles_) {
            if (o.box.maxX() > rider_.minX())
                d = std::min(d, o.box.minX() - rider_.maxX());
        }
        return d;
    }

    // Whether tapping after wait frames and holding for hold frames ends on a
    // ledge or launches off barrels, touching nothing else.
    bool safe(int wait, int hold) const
    {
        const int lift = wait + kPrepareFrames;
        float x = 0, y = 0, v = 0, prevMinY = rider_.minY();
        bool air = false;
        for (int i = 1; i <= 180; ++i) {
            // The tap is taken only on the ground.
            if (i == wait + 1 && air)
                return false;
            if (i >= lift && i - wait <= std::max(hold, kPrepareFrames) + 1 && (i - lift) * kStep <= kJumpDuration) {
                v = kJumpVelocity.y;
                air = true;
            }
            x += speed_ * kStep;
            engine::Rect box{rider_.origin.x + x, rider_.origin.y + y, rider_.size.width, rider_.size.height};
            if (!air && (ground_ < 0 || box.minX() > pieces_[static_cast<std::size_t>(ground_)].box.maxX()))
                air = true;
            if (air) {
                v += kGravity.y * kStep;
                y += v * kStep;
                box.origin.y = rider_.origin.y + y;
            }
            for (const Obstacle& o : obstacles_) {
                if (!overlap(box, inflated(o.box, kMargin)))
                    continue;
                return o.barrels && v < 0 && prevMinY > o.box.maxY() && box.minX() > o.box.minX() - kMargin;
            }
            for (std::size_t k = 0; k < pieces_.size(); ++k) {
                const Piece& p = pieces_[k];
                if (!air && static_cast<int>(k) == ground_)
                    continue;
                if (!overlap(box, p.box))
                    continue;
                // A landing counts when his front was over the ledge a frame
                // before; otherwise the ledge's face stops him.
                return p.floor && air && v <= 0 && prevMinY >= p.box.maxY() - 1 &&
                       box.maxX() - speed_ * kStep > p.box.minX() + kMargin;
            }
            if (box.maxY() < 0)
                return false;
            prevMinY = box.minY();
        }
        return false;
    }

    void press()
    {
        int ids[] = {1};
        float xs[] = {PlayTestPoint::kX};
        float ys[] = {PlayTestPoint::kY};
        engine::Director::getInstance()->getTouchDispatcher()->handleTouchesBegin(ids, xs, ys);
        down_ = true;
        ++jumps_;
    }

    void release()
    {
        int ids[] = {1};
        float xs[] = {PlayTestPoint::kX};
        float ys[] = {PlayTestPoint::kY};
        engine::Director::getInstance()->getTouchDispatcher()->handleTouchesEnd(ids, xs, ys);
        down_ = false;
    }

    // Where the player's finger goes: the middle of the screen, away from
    // the pause button.
    struct PlayTestPoint {
        static constexpr float kX = 384;
        static constexpr float kY = 512;
    };

    HobbyHorseLevelLayer* layer_;
    std::vector<Piece> pieces_;
    std::vector<Obstacle> obstacles_;
    engine::Rect rider_;
    float speed_ = 0;
    int ground_ = -1;
    bool down_ = false;
    int holdLeft_ = 0;
    int jumps_ = 0;
};

using RunnerAutopilotTest = RunnerTest;

TEST_F(RunnerAutopilotTest, ThreeHundredMetresEarnTheFirstAchievementOpenTheCoinShooterAndAskForARating)
{
    GameInfoManager* info = GameInfoManager::sharedManager();
    Level* coins = nullptr;
    for (Level* level : *info->getLevels())
        if (dynamic_cast<CoinShootingLevel*>(level))
            coins = level;
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(info->getLevelLockedState(*coins), 1);
    AppRating::getInstance()->setRatingRequested(false);

    // The player watches from the first frame: the gate opens a quarter
    // second in, and the first cactus is half a second further.
    scene_ = static_cast<HobbyHorseLevelScene*>(hobbyLevel()->scene());
    ASSERT_NE(scene_, nullptr);
    scene_->setContentSize(engine::Director::getInstance()->getWinSize());
    engine::Director::getInstance()->pushScene(scene_);
    frame();
    Autopilot player(layer());
    // At most three minutes of play.
    for (int i = 0; i < 3 * 60 * 60 && !scene_->getIsGameOver(); ++i) {
        player.beforeFrame();
        frame();
        if (scene_->getCurrentScore() >= 310 && isOnGround(cowboy()->getState()))
            break;
    }
    ASSERT_GE(scene_->getCurrentScore(), 300) << player.jumps() << " jumps";
    scene_->endGame();

    HobbyHorseLevel* level = hobbyLevel();
    Achievement* first = level->getAchievements()->objectAt(0);
    EXPECT_EQ(info->achievementPercentCompleted(*level, *first), 100);
    EXPECT_EQ(info->getLevelLockedState(*coins), 0);
    EXPECT_TRUE(AppRating::getInstance()->isRatingRequested());

    // Back in the town the prompt is shown, once.
    engine::RefPtr<LevelsMenuScene> town = LevelsMenuScene::create();
    ASSERT_NE(town, nullptr);
    engine::Director::getInstance()->replaceScene(town);
    runFor(0.5f);
    int prompts = 0;
    for (const engine::HostBridge::Call& call : engine::HostBridge::getInstance()->callLog())
        prompts += call.method == "openAppRatingDialogJNI";
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(AppRating::getInstance()->isRatingRequested());
    EXPECT_TRUE(AppRating::getInstance()->hasRatingBeenAskedFor());
}

} // namespace
