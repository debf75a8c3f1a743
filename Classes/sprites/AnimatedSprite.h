#pragma once

#include "sprites/Animation.h"
#include "sprites/AnimationSheet.h"

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionManager.h"
#include "engine/time/Scheduler.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class FiniteTimeAction;
class Texture2D;
} // namespace engine

// Called when a non-looping animation has ended, with the object given
// alongside it.
using AnimationCallback = std::function<void(engine::Ref* object)>;

// A node that shows nothing, one still texture, or one frame animation from
// a sheet under "animations/" (NAME.pvr.ccz and NAME.plist, the frames in
// ascending byte order of their names), with its own playback speed.
//
// The drawing is done by an inner sprite. While an animation plays, the
// inner sprite sits in a sprite batch node (one draw call) and runs its
// frames on a private scheduler and action manager that this node advances
// each frame by the frame time × the playback speed, so pausing this node
// or changing the speed holds or hurries only its animation.
//
// Completions: a target (retained until the call-back has run; may be
// null), a call-back and an object (retained likewise). The call-back runs
// through an action on this node, at the engine's next action update after
// the last frame; a looping animation has none. Starting anything else
// drops a pending completion.
//
// The node's content size follows the inner sprite's (unscaled) size and
// the inner sprite sits at the anchor point, so the frame is placed like any
// sprite's. Colour and opacity cascade to the inner sprite.
class AnimatedSprite : public engine::Node {
public:
    // Tag of the inner sprite's animation action.
    static constexpr int kAnimationActionTag = 81;
    // Tag of this node's action that starts a delayed animation.
    static constexpr int kDelayedAnimationActionTag = 82;
    // Sprites the batch node of an animation is sized for.
    static constexpr std::size_t kBatchCapacity = 29;

    // An empty inner sprite as the only child, anchor point (0.5, 0.5).
    static AnimatedSprite* create();
    bool init() override;

    // Whether an animation was started and has not ended (nor been cleared).
    virtual bool getIsAnimationPlaying() const { return animationPlaying_; }
    // Empty when no animation plays.
    virtual const std::string& getCurrentAnimationName() const { return currentAnimationName_; }
    // Clears, then shows the whole texture (nothing for a null texture).
    virtual void setSpriteTexture(engine::Texture2D* texture);
    // The same with a texture loaded from an image file.
    virtual void setSpriteTextureNamed(const std::string& file);
    // Clears, then plays the named animation at fps frames per second,
    // frames in descending name order when reverse. A missing sheet shows
    // nothing; a given call-back still runs, one frame later.
    virtual void playAnimation(const std::string& name, bool looped, bool reverse, float fps,
                               engine::Ref* target = nullptr, AnimationCallback callback = {},
                               engine::Ref* object = nullptr);
    virtual void playAnimation(const Animation& animation, engine::Ref* target = nullptr,
                               AnimationCallback callback = {}, engine::Ref* object = nullptr);
    // Cancels a pending delayed start, then plays the animation once at the
    // default rate (no completion): at once for a delay ≤ 0 seconds,
    // otherwise after delaySeconds.
    virtual void playAnimation(const std::string& name, float delaySeconds);
    // The part of the inner sprite's texture shown, in texture points.
    virtual void setTextureRect(const engine::Rect& rect);

    void cancelDelayedAnimation();
    // Replaces the pending completion (for the animation playing now).
    void setAnimationCompletion(engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    // An animation is current and its action still runs.
    bool isPlayingAnimation() const;
    bool isPlayingAnimationNamed(const std::string& name) const;
    bool isPlayingAnimation(const Animation& animation) const;
    // 1 is normal, 0 freezes the animation, 2 plays it twice as fast.
    void setPlaybackSpeed(float speed) { playbackSpeed_ = speed; }
    float getPlaybackSpeed() const { return playbackSpeed_; }
    // Back to showing nothing: cancels a delayed start, stops the update,
    // drops the completion and the animation, and puts an empty inner
    // sprite in place of the batch node or the old inner sprite.
    void clear();

    engine::Sprite* getSprite() const { return sprite_.get(); }
    // Null unless an animation was started.
    engine::SpriteBatchNode* getBatchNode() const { return batchNode_.get(); }

    // Loads a sheet into the animation cache with its texture and frames
    // held, so playing it later loads nothing. Null when it is found nowhere.
    static const AnimationSheet* preloadAnimation(const std::string& name);
    // Starts decoding a sheet's texture on a worker thread, for an animation
    // that starts a frame or two later (see TextureCache::prefetchImage).
    static void prefetchAnimation(const std::string& name);
    // Forgets a sheet: its frames, its texture in the texture cache, its entry.
    static void unloadAnimation(const std::string& name);
    // Lets go of every cached sheet's texture and frames; the entries stay,
    // so a later play reloads the texture from the path found before.
    static void purgeAllAnimations();
    // The cache entry for a sheet, or null.
    static const AnimationSheet* cachedAnimation(const std::string& name);

    // Sets the anchor on this node and on the inner sprite.
    void setAnchorPoint(const engine::Point& anchor) override;
    // Sizes the inner sprite.
    void setContentSize(const engine::Size& size) override;
    // The inner sprite's box in world coordinates.
    engine::Rect getBoundingBox() const override;
    // A child added without order or tag goes onto the inner sprite while it
    // shows nothing or a still texture, and is not added at all while an
    // animation plays (a batch node takes only the sheet's sprites).
    void addChild(engine::Node* child) override;
    using engine::Node::addChild;
    // Stops this node's actions and the inner sprite's (the animation).
    void stopAllActions();
    // A node cleaned up for good never completes its animation: the
    // completion goes, with the object it retains, so a record that holds
    // this sprite no longer keeps it alive.
    void cleanup() override;
    // Advances the animation by dt × the playback speed.
    void update(float dt) override;

protected:
    AnimatedSprite() = default;

    // The last frame of a non-looping animation has been shown.
    virtual void animationEnded();

private:
    struct Completion {
        engine::RefPtr<engine::Ref> target;
        AnimationCallback callback;
        engine::RefPtr<engine::Ref> object;
    };
    struct LoadedSheet {
        const AnimationSheet* sheet = nullptr;
        engine::Texture2D* texture = nullptr;
        float scale = 1;
    };

    // Finds the sheet in the cache or the resource directories and registers
    // its frames; withFrames also holds its texture and frames in the cache.
    static LoadedSheet loadTextureInfo(const std::string& name, bool withFrames);
    static engine::FiniteTimeAction* completionCall(Completion completion);

    // Puts sprite (inside batch, when given) in place of what is shown.
    void showSprite(engine::Sprite* sprite, engine::SpriteBatchNode* batch);
    // Keeps the content size and the inner sprite's place in step with the
    // inner sprite's size.
    void layoutSprite();

    engine::RefPtr<engine::Sprite> sprite_;
    engine::RefPtr<engine::SpriteBatchNode> batchNode_;
    bool animationPlaying_ = false;
    std::string currentAnimationName_;
    float playbackSpeed_ = 1;
    Completion completion_;
    // The inner sprite's own clock, made with the first animation.
    engine::RefPtr<engine::Scheduler> spriteScheduler_;
    engine::RefPtr<engine::ActionManager> spriteActionManager_;
};
