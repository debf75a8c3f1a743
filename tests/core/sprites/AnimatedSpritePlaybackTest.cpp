/*
 * Steps animations in ticks of 1/60 s and checks which frame shows, when play ends and whether the
 * completion is called. The tests share a sheet of three frames and identify the shown one by its
 * x offset in the sheet. A play that runs out ends first and calls its completion one step later;
 * a new play, a new texture or removal from the parent drops a completion that is still waiting.
 * Delay, playback speed and pausing change only when frames advance, not their order.
 */
#include "SpritesFixture.h"

#include "sprites/Animation.h"

#include "engine/base/String.h"
#include "engine/render/SpriteBatchNode.h"

#include <vector>

using namespace sprites_test;

namespace {

// Counts completion calls and keeps the object of the last one.
struct Completions {
    int calls = 0;
    // Holds no reference, so tests compare it with an object that they keep alive themselves.
    engine::Ref* lastObject = nullptr;

    AnimationCallback callback()
    {
        // The callback captures this object by address, so it must stay in place for as long as a
        // sprite may still call it.
        return [this](engine::Ref* object) {
            ++calls;
            lastObject = object;
        };
    }
};

} // namespace

using AnimatedSpritePlaybackTest = SpritesTest;

// At 30 frames per second each frame shows for two steps of 1/60 s.
TEST_F(AnimatedSpritePlaybackTest, FramesPlayInByteOrderOfTheirNames)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("walk", false, false, 30);
    // The first value is read before any step, because play shows its first frame at once.
    std::vector<float> shown = {shownFrameX(sprite)};
    for (int i = 0; i < 6; ++i) {
        step();
        shown.push_back(shownFrameX(sprite));
    }
    // In byte order "walk1" is a prefix of "walk10" and so comes first, and "walk10" precedes
    // "walk2" because '1' is less than '2'.
    const float walk1 = frameX("walk1"), walk10 = frameX("walk10"), walk2 = frameX("walk2");
    // Seven values: the start and six steps. The frame changes at steps 2 and 4, and the last one
    // stays when play ends at step 6.
    EXPECT_EQ(shown, (std::vector<float>{walk1, walk1, walk10, walk10, walk2, walk2, walk2}));
}

TEST_F(AnimatedSpritePlaybackTest, ReversePlaysDescendingAndStaysOnTheLastFrame)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation(*Animation::create("walk", false, true, 30));
    EXPECT_EQ(shownFrameX(sprite), frameX("walk2"));
    step(2);
    EXPECT_EQ(shownFrameX(sprite), frameX("walk10"));
    // Far more than the six steps the play needs: the last frame stays on show though the
    // animation has ended.
    step(20);
    EXPECT_EQ(shownFrameX(sprite), frameX("walk1"));
    EXPECT_FALSE(sprite->isPlayingAnimation());
}

TEST_F(AnimatedSpritePlaybackTest, PlayingDrawsThroughOneBatchNodeAtTheNodesPlace)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->setPosition({100, 50});
    sprite->playAnimation("walk", true, false, kAnimationDefaultFPS);
    ASSERT_NE(sprite->getBatchNode(), nullptr);
    // During play the inner sprite hangs under the batch node instead of directly under the
    // AnimatedSprite.
    EXPECT_EQ(sprite->getSprite()->getParent(), sprite->getBatchNode());
    EXPECT_TRUE(sprite->isPlayingAnimationNamed("walk"));
    // The play loops while this Animation does not, so the loop flag plays no part in the match.
    EXPECT_TRUE(sprite->isPlayingAnimation(Animation("walk")));
    EXPECT_FALSE(sprite->isPlayingAnimationNamed("run"));
    EXPECT_EQ(sprite->getCurrentAnimationName(), "walk");

    step();
    ASSERT_EQ(renderer_.drawCalls().size(), 1u);
    const auto& quad = renderer_.drawCalls()[0].vertices;
    ASSERT_EQ(quad.size(), 4u);
    // A 2 × 2 frame centred on the node's position.
    EXPECT_FLOAT_EQ(quad[0].position.x, 99);
    EXPECT_FLOAT_EQ(quad[0].position.y, 49);
    // Vertex 0 is the lower left corner and vertex 3 the upper right: 100 ± 1 across and 50 ± 1
    // up.
    EXPECT_FLOAT_EQ(quad[3].position.x, 101);
    EXPECT_FLOAT_EQ(quad[3].position.y, 51);
}

TEST_F(AnimatedSpritePlaybackTest, NonLoopingAnimationCallsItsCompletionAtTheNextActionUpdate)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    engine::RefPtr<engine::Node> target = engine::Node::create();
    engine::RefPtr<engine::String> object = engine::String::create("payload");
    // Drains the creation references first, so the count taken below is a steady baseline.
    engine::AutoreleasePool::instance().drain();
    const unsigned targetCount = target->referenceCount();
    Completions completions;
    sprite->playAnimation("walk", false, false, 30, target, completions.callback(), object);
    // The sprite retains the target while the completion is pending, so it cannot vanish before
    // the call.
    EXPECT_GT(target->referenceCount(), targetCount);

    // Three frames of 2/60 s: the last one is reached after six steps.
    step(6);
    // Play has ended and the name is cleared, but the completion waits for the action update of
    // the next step.
    EXPECT_FALSE(sprite->getIsAnimationPlaying());
    EXPECT_EQ(sprite->getCurrentAnimationName(), "");
    EXPECT_EQ(completions.calls, 0);
    step();
    EXPECT_EQ(completions.calls, 1);
    EXPECT_EQ(completions.lastObject, object.get());
    step(10);
    EXPECT_EQ(completions.calls, 1);
    // Once the single call is made, the target's extra reference is given back.
    EXPECT_EQ(target->referenceCount(), targetCount);
}

// A sprite removed for good in the middle of its animation drops the
// completion's object, so a record holding the sprite frees them both.
TEST_F(AnimatedSpritePlaybackTest, RemovalMidAnimationReleasesTheCompletionObject)
{
    writeSheet("HDR", "walk");
    engine::RefPtr<AnimatedSprite> sprite = addSprite();
    engine::RefPtr<engine::Node> record = engine::Node::create();
    engine::AutoreleasePool::instance().drain();
    const unsigned recordCount = record->referenceCount();
    Completions completions;
    sprite->playAnimation("walk", false, false, 30, nullptr, completions.callback(), record);
    step(2);
    EXPECT_GT(record->referenceCount(), recordCount);
    // The test still holds the sprite, so the record is released by the removal itself and not by
    // the sprite's destruction. No further step is needed.
    sprite->removeFromParent();
    EXPECT_EQ(record->referenceCount(), recordCount);
    step(10);
    EXPECT_EQ(completions.calls, 0);
}

TEST_F(AnimatedSpritePlaybackTest, LoopingAnimationNeverCompletesAndDropsAnEarlierCompletion)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    Completions looping, earlier;
    sprite->playAnimation("walk", false, false, 30, nullptr, earlier.callback(), nullptr);
    step(2);
    // The second play starts two steps into the first, whose completion would otherwise have come
    // at step 7.
    sprite->playAnimation("walk", true, false, 30, nullptr, looping.callback(), nullptr);
    // Two seconds, or 20 rounds of six steps, pass without a call.
    step(120);
    EXPECT_EQ(looping.calls, 0);
    EXPECT_EQ(earlier.calls, 0);
    EXPECT_TRUE(sprite->isPlayingAnimationNamed("walk"));
}

TEST_F(AnimatedSpritePlaybackTest, SettingATextureDropsTheAnimationAndItsCompletion)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    Completions completions;
    sprite->playAnimation("walk", false, false, 30, nullptr, completions.callback(), nullptr);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("animations/walk.pvr.ccz");
    sprite->setSpriteTexture(texture);
    step(30);
    EXPECT_EQ(completions.calls, 0);
    EXPECT_FALSE(sprite->isPlayingAnimation());
    EXPECT_EQ(sprite->getBatchNode(), nullptr);
    EXPECT_EQ(sprite->getSprite()->getTexture(), texture);
    // Three frames of 2 × 2 side by side: the size is now that of the whole sheet, no longer of
    // one frame.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(6, 2));
}

TEST_F(AnimatedSpritePlaybackTest, DelayedStartWaitsAndCanBeCancelled)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* immediate = addSprite();
    // With no delay the animation starts inside the call, before any step.
    immediate->playAnimation("walk", 0.0f);
    EXPECT_TRUE(immediate->isPlayingAnimationNamed("walk"));

    AnimatedSprite* delayed = addSprite();
    delayed->playAnimation("walk", 0.5f);
    EXPECT_NE(delayed->getActionByTag(AnimatedSprite::kDelayedAnimationActionTag), nullptr);
    // Half a second is 30 steps, so after 29 the play must not have begun and one more starts it.
    step(29);
    EXPECT_FALSE(delayed->isPlayingAnimation());
    step();
    EXPECT_TRUE(delayed->isPlayingAnimationNamed("walk"));

    AnimatedSprite* cancelled = addSprite();
    cancelled->playAnimation("walk", 0.5f);
    step(10);
    cancelled->cancelDelayedAnimation();
    // Runs well past the 20 steps that were left of the delay; the sprite stays without a texture.
    step(60);
    EXPECT_FALSE(cancelled->isPlayingAnimation());
    EXPECT_EQ(cancelled->getSprite()->getTexture(), nullptr);
}

TEST_F(AnimatedSpritePlaybackTest, PlaybackSpeedScalesTheAnimationClock)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* frozen = addSprite();
    AnimatedSprite* fast = addSprite();
    frozen->setPlaybackSpeed(0);
    fast->setPlaybackSpeed(2);
    frozen->playAnimation("walk", false, false, 30);
    fast->playAnimation("walk", false, false, 30);

    // At speed 2 each step counts as 1/30 s, one whole frame. The steps therefore show walk10,
    // then walk2, and the third ends the play.
    step();
    EXPECT_EQ(fast->getPlaybackSpeed(), 2);
    EXPECT_EQ(shownFrameX(fast), frameX("walk10"));
    step();
    EXPECT_EQ(shownFrameX(fast), frameX("walk2"));
    step();
    EXPECT_FALSE(fast->isPlayingAnimation());

    step(100);
    EXPECT_EQ(shownFrameX(frozen), frameX("walk1"));
    // A speed of 0 is not a stop: the animation still counts as playing and goes on from the same
    // point once the speed is 1.
    EXPECT_TRUE(frozen->isPlayingAnimation());
    frozen->setPlaybackSpeed(1);
    step(2);
    EXPECT_EQ(shownFrameX(frozen), frameX("walk10"));
}

TEST_F(AnimatedSpritePlaybackTest, PausingTheNodeHoldsItsAnimation)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("walk", false, false, 30);
    sprite->pause();
    // Unpaused, 30 steps would run through the whole animation. Here its clock stands still, so
    // after resume() two steps are again needed to reach walk10.
    step(30);
    EXPECT_EQ(shownFrameX(sprite), frameX("walk1"));
    sprite->resume();
    step(2);
    EXPECT_EQ(shownFrameX(sprite), frameX("walk10"));
}

TEST_F(AnimatedSpritePlaybackTest, StopAllActionsStopsTheAnimation)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("walk", true, false, 30);
    // Even a looping play ends, while the frame shown at that moment stays visible.
    sprite->stopAllActions();
    EXPECT_FALSE(sprite->isPlayingAnimation());
    step(10);
    EXPECT_EQ(shownFrameX(sprite), frameX("walk1"));
}
