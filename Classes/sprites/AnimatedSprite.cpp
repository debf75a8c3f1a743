/*
 * Plays frame sheets through a replaceable inner sprite. playAnimation() clears what is shown,
 * loadTextureInfo() finds the sheet in a process-wide cache or on disk and registers its frames,
 * and the inner sprite then runs them on a private scheduler that update() drives. When the last
 * frame is over, animationEnded() hands the stored completion to an action on the outer node.
 * init() must succeed before use, since several methods rely on sprite_ being set, and clear()
 * keeps it set by swapping in an empty sprite.
 */
#include "sprites/AnimatedSprite.h"


#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"
#include "engine/render/Animate.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/time/CallFunc.h"
#include "engine/time/CallFuncO.h"
#include "engine/time/DelayTime.h"
#include "engine/time/RepeatForever.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

using engine::FileUtils;
using engine::PlistValue;
using engine::Sprite;
using engine::SpriteBatchNode;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Texture2D;
using engine::TextureCache;

namespace {

// The animation cache: sheets by animation name, for the whole process.
std::unordered_map<std::string, AnimationSheet>& animationCache()
{
    // The map has no lock, so its users must stay on one thread. Its elements do not move when it
    // grows, so sheet pointers handed out stay valid until unloadAnimation() erases the entry.
    static std::unordered_map<std::string, AnimationSheet> cache;
    return cache;
}

std::string textureFileFor(const std::string& name) { return "animations/" + name + ".pvr.ccz"; }

// Also the key the sheet's frames are registered under.
std::string plistFileFor(const std::string& name) { return "animations/" + name + ".plist"; }

const PlistValue::Dict* framesOf(const AnimationSheet& sheet)
{
    // A description without a "frames" dictionary counts as a sheet with no frames, not as an
    // error.
    const PlistValue* frames = sheet.description.find("frames");
    return frames && frames->isDict() ? &frames->asDict() : nullptr;
}

// Registers the sheet's frames with the sprite-frame cache, unless they are
// there already for this very texture (a texture dropped and loaded again
// needs new frames).
void registerFrames(const std::string& name, const AnimationSheet& sheet, Texture2D* texture)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    const std::string key = plistFileFor(name);
    if (cache->isSheetLoaded(key)) {
        if (const PlistValue::Dict* frames = framesOf(sheet)) {
            for (const auto& entry : *frames) {
                if (SpriteFrame* frame = cache->getSpriteFrameByName(entry.first)) {
                    // One frame answers for the whole sheet, because the sheet's frames are
                    // registered together with one texture. A different texture ends the search
                    // and leads to a new registration below.
                    if (frame->getTexture() == texture)
                        return;
                    break;
                }
            }
        }
    }
    cache->addSpriteFramesWithDictionary(sheet.description, texture, key);
}

// The sheet's registered frames in ascending byte order of their names (the
// order of the dictionary's keys), or descending.
std::vector<SpriteFrame*> orderedFrames(const AnimationSheet& sheet, bool descending)
{
    std::vector<SpriteFrame*> ordered;
    const PlistValue::Dict* frames = framesOf(sheet);
    if (!frames)
        return ordered;
    ordered.reserve(frames->size());
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Byte order puts "walk10" before "walk2", so numbered frames need leading zeros to play in
    // sequence. A name the frame cache does not know is skipped.
    for (const auto& entry : *frames)
        if (SpriteFrame* frame = cache->getSpriteFrameByName(entry.first))
            ordered.push_back(frame);
    if (descending)
        std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

// Zero, negative, infinite and NaN rates become the default, so the division 1 / fps in
// playAnimation() gives a usable frame time.
float validFPS(float fps) { return std::isfinite(fps) && fps > 0 ? fps : kAnimationDefaultFPS; }

} // namespace

AnimatedSprite* AnimatedSprite::create()
{
    auto* sprite = new AnimatedSprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool AnimatedSprite::init()
{
    if (!Node::init())
        return false;
    Sprite* empty = Sprite::create();
    if (!empty)
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // From here on sprite_ is set. The null checks in setAnchorPoint() and setContentSize() cover
    // calls that come before this point.
    showSprite(empty, nullptr);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// Showing.

void AnimatedSprite::showSprite(Sprite* sprite, SpriteBatchNode* batch)
{
    // The old nodes are removed while the members still point to them. An animation's sprite is a
    // child of its batch node, so removing the batch takes both away.
    if (batchNode_)
        Node::removeChild(batchNode_);
    else if (sprite_)
        Node::removeChild(sprite_);
    sprite_ = sprite;
    batchNode_ = batch;
    sprite->setAnchorPoint(getAnchorPoint());
    if (batch) {
        batch->setAnchorPoint(getAnchorPoint());
        batch->setCascadeColorEnabled(true);
        batch->setCascadeOpacityEnabled(true);
        // The base addChild is named on purpose. This class's override would drop the batch node,
        // and in the branch below would add the new sprite to itself, as the members are already
        // replaced.
        Node::addChild(batch);
        batch->addChild(sprite);
    } else {
        Node::addChild(sprite);
    }
    layoutSprite();
}

void AnimatedSprite::layoutSprite()
{
    if (!sprite_)
        return;
    // The size goes first because the anchor in points depends on it: a 40 × 60 sprite with anchor
    // (0.5, 0.5) belongs at (20, 30). The base setter is needed, since the override calls
    // layoutSprite() again before the node's size has changed and would recurse without end.
    if (!(sprite_->getContentSize() == getContentSize()))
        Node::setContentSize(sprite_->getContentSize());
    engine::Point anchor = getAnchorPointInPoints();
    if (!(sprite_->getPosition() == anchor))
        sprite_->setPosition(anchor);
}

void AnimatedSprite::setSpriteTexture(Texture2D* texture)
{
    clear();
    Sprite* sprite = texture ? Sprite::createWithTexture(texture) : Sprite::create();
    // If no sprite could be made, the empty one from clear() stays in place.
    if (sprite)
        showSprite(sprite, nullptr);
}

void AnimatedSprite::setSpriteTextureNamed(const std::string& file)
{
    setSpriteTexture(TextureCache::getInstance()->addImage(file));
}

void AnimatedSprite::setTextureRect(const engine::Rect& rect)
{
    // The rectangle belongs to the current inner sprite and is lost when showSprite() replaces it.
    // It can change the sprite's size, hence the new layout.
    sprite_->setTextureRect(rect);
    layoutSprite();
}

void AnimatedSprite::cleanup()
{
    completion_ = {};
    engine::Node::cleanup();
}

void AnimatedSprite::clear()
{
    cancelDelayedAnimation();
    unscheduleUpdate();
    completion_ = {};
    animationPlaying_ = false;
    currentAnimationName_.clear();
    // The animation's last step calls animationEnded() on this node. Stopping it before the swap
    // keeps the old sprite from ending an animation started later.
    if (sprite_)
        sprite_->stopAllActions();
    if (Sprite* empty = Sprite::create())
        showSprite(empty, nullptr);
}

// Playing.

void AnimatedSprite::playAnimation(const std::string& name, bool looped, bool reverse, float fps,
                                   engine::Ref* target, AnimationCallback callback, engine::Ref* object)
{
    // clear() empties currentAnimationName_, so name must not be a reference to that member, such
    // as the one getCurrentAnimationName() returns.
    clear();
    LoadedSheet loaded = loadTextureInfo(name, false);
    std::vector<SpriteFrame*> frames =
        loaded.sheet ? orderedFrames(*loaded.sheet, reverse) : std::vector<SpriteFrame*>();
    Sprite* sprite = frames.empty() ? nullptr : Sprite::createWithSpriteFrame(frames.front());
    // A batch node draws only sprites of its own texture.
    bool drawable = sprite && sprite->getTexture() == loaded.texture;
    SpriteBatchNode* batch = drawable ? SpriteBatchNode::createWithTexture(loaded.texture, kBatchCapacity) : nullptr;
    if (!batch) {
        // Nothing to show; the completion still comes, one frame later.
        if (callback)
            runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                               completionCall({target, std::move(callback), object})));
        // The state stays as clear() left it: no current name, not playing and no scheduled
        // update.
        return;
    }
    // Art found in the second resource directory has scale 2, which brings its half-size frames up
    // to full size.
    sprite->setScale(loaded.scale);

    // The clock is made once and kept through clear() for later animations. The scheduled lambda
    // holds the action manager, so it lives as long as its entry in the scheduler.
    if (!spriteScheduler_) {
        spriteScheduler_ = engine::Scheduler::create();
        spriteActionManager_ = engine::ActionManager::create();
        spriteScheduler_->scheduleUpdate(
            spriteActionManager_.get(), engine::Scheduler::kSystemPriority, false,
            [manager = engine::RefPtr<engine::ActionManager>(spriteActionManager_)](float dt) { manager->update(dt); });
    }
    // Both must be set before runAction(), or the animation would run on the node's usual action
    // manager and ignore the playback speed.
    sprite->setScheduler(spriteScheduler_);
    sprite->setActionManager(spriteActionManager_);
    showSprite(sprite, batch);

    // At 20 frames per second each frame lasts 0.05 s, so a sheet of 10 frames ends after 0.5 s at
    // normal speed.
    auto* animate = engine::Animate::create(engine::FrameAnimation::create(frames, 1.0f / validFPS(fps)));
    engine::Action* action = nullptr;
    if (looped) {
        action = engine::RepeatForever::create(animate);
    } else {
        // Stored after clear(), which would have wiped it. The closing call uses a bare this, as
        // the private scheduler advances from this node's own update().
        completion_ = {target, std::move(callback), object};
        action = engine::Sequence::create(animate, engine::CallFunc::create([this] { animationEnded(); }));
    }
    action->setTag(kAnimationActionTag);
    sprite->runAction(action);

    scheduleUpdate();
    animationPlaying_ = true;
    currentAnimationName_ = name;
}

void AnimatedSprite::playAnimation(const Animation& animation, engine::Ref* target, AnimationCallback callback,
                                   engine::Ref* object)
{
    // This goes through the virtual long form, so a subclass that overrides that one also handles
    // animations described by an object.
    playAnimation(animation.getName(), animation.getIsLooped(), animation.getIsReverse(), animation.getFPS(), target,
                  std::move(callback), object);
}

void AnimatedSprite::playAnimation(const std::string& name, float delaySeconds)
{
    cancelDelayedAnimation();
    if (delaySeconds <= 0) {
        playAnimation(name, false, false, kAnimationDefaultFPS);
        return;
    }
    // What is shown now stays until the delay is over. The wait runs on this node's own actions,
    // so the playback speed does not affect it. The name is captured by copy because the action
    // outlives this call.
    engine::Action* start = engine::Sequence::create(engine::DelayTime::create(delaySeconds),
                                                     engine::CallFunc::create([this, name] { playAnimation(name, 0); }));
    start->setTag(kDelayedAnimationActionTag);
    runAction(start);
}

void AnimatedSprite::cancelDelayedAnimation() { stopActionByTag(kDelayedAnimationActionTag); }

void AnimatedSprite::setAnimationCompletion(engine::Ref* target, AnimationCallback callback, engine::Ref* object)
{
    // Nothing checks that an animation is running. An empty call-back removes the completion, and
    // the next clear() drops whatever is stored.
    completion_ = {target, std::move(callback), object};
}

bool AnimatedSprite::isPlayingAnimation() const
{
    // Looking for the action as well as the name makes this false after stopAllActions(), while
    // getIsAnimationPlaying() stays true.
    return !currentAnimationName_.empty() && sprite_->getActionByTag(kAnimationActionTag) != nullptr;
}

bool AnimatedSprite::isPlayingAnimationNamed(const std::string& name) const
{
    return isPlayingAnimation() && currentAnimationName_ == name;
}

bool AnimatedSprite::isPlayingAnimation(const Animation& animation) const
{
    // The name alone is compared, so the same sheet played at another rate, looped or in reverse
    // counts as a match.
    return isPlayingAnimationNamed(animation.getName());
}

void AnimatedSprite::animationEnded()
{
    // The state is reset before the call-back, which may start the next animation. The last frame
    // stays on screen, as nothing is cleared here.
    animationPlaying_ = false;
    currentAnimationName_.clear();
    if (!completion_.callback)
        return;
    Completion completion = std::move(completion_);
    completion_ = {};
    // This method runs inside the inner sprite's own action. Calling back directly would let a new
    // playAnimation() replace that sprite in the middle of its step, so the call is queued on the
    // outer node.
    runAction(completionCall(std::move(completion)));
}

engine::FiniteTimeAction* AnimatedSprite::completionCall(Completion completion)
{
    // The lambda holds the target so it lives until the call-back has run.
    return engine::CallFuncO::create(
        [target = std::move(completion.target), callback = std::move(completion.callback)](engine::Ref* object) {
            // The call-back must not be empty, since calling an empty std::function throws; both
            // users of completionCall() check this first.
            callback(object);
        },
        completion.object);
}

void AnimatedSprite::update(float dt)
{
    Node::update(dt);
    // At speed 2 a frame of 1/60 s advances the animation by 1/30 s. A negative speed counts as 0,
    // so the animation holds instead of running backwards.
    if (spriteScheduler_)
        spriteScheduler_->update(dt * std::max(playbackSpeed_, 0.0f));
    // Frames of one sheet may differ in size.
    layoutSprite();
}

// The animation cache.

AnimatedSprite::LoadedSheet AnimatedSprite::loadTextureInfo(const std::string& name, bool withFrames)
{
    auto& cache = animationCache();
    AnimationSheet* sheet = nullptr;
    Texture2D* texture = nullptr;
    if (auto cached = cache.find(name); cached != cache.end()) {
        sheet = &cached->second;
        // A sheet whose texture is not held is fetched again from the path found before, without
        // searching the directories.
        texture = sheet->texture ? sheet->texture.get() : TextureCache::getInstance()->addImage(sheet->fullPath);
        if (!texture) {
            unloadAnimation(name);
            // unloadAnimation() has just erased the entry this pointer led to. Null sends the code
            // into a fresh search.
            sheet = nullptr;
        }
    }

    if (!sheet) {
        // Each resource directory is tried on its own, best first (a lookup
        // also tries the asset root). Every directory further down holds
        // art at half the size, so the scale doubles.
        FileUtils* files = FileUtils::getInstance();
        const std::vector<std::string> directories = files->getSearchPaths();
        const std::string textureFile = textureFileFor(name);
        std::string fullPath;
        std::optional<PlistValue> description;
        float scale = 1;
        // With no search paths set, one attempt is still made with the settings as they are.
        const std::size_t attempts = std::max<std::size_t>(directories.size(), 1);
        // A sheet found in the third directory gets scale 4, after two doublings.
        for (std::size_t i = 0; i < attempts; ++i) {
            if (!directories.empty())
                files->setSearchPaths({directories[i]});
            fullPath = files->fullPathForFilename(textureFile);
            texture = fullPath.empty() ? nullptr : TextureCache::getInstance()->addImage(fullPath);
            if (texture) {
                // The description is read while the search is still narrowed, so that it is looked
                // for where the texture was found.
                description = engine::PlistReader::readFile(plistFileFor(name));
                break;
            }
            // Forgets the path remembered for this name, so that the next directory is searched
            // afresh.
            files->removeCachedFullPath(textureFile);
            scale *= 2;
        }
        // The search paths are shared by the whole process. They are put back before the early
        // return below, or later lookups would see one directory alone.
        if (!directories.empty())
            files->setSearchPaths(directories);
        if (!texture || !description)
            return {};
        // The entry is made once both parts are loaded, so a failed search leaves nothing behind
        // and the next call tries again.
        sheet = &cache[name];
        sheet->description = std::move(*description);
        sheet->fullPath = fullPath;
        sheet->scale = scale;
    }

    registerFrames(name, *sheet, texture);
    // A plain play passes false and leaves an earlier hold by preloadAnimation() as it is.
    if (withFrames) {
        sheet->texture = texture;
        std::vector<SpriteFrame*> frames = orderedFrames(*sheet, false);
        sheet->frames.assign(frames.begin(), frames.end());
    }
    return {sheet, texture, sheet->scale};
}

const AnimationSheet* AnimatedSprite::preloadAnimation(const std::string& name)
{
    return loadTextureInfo(name, true).sheet;
}

void AnimatedSprite::prefetchAnimation(const std::string& name)
{
    // The best directory holding the sheet is the one the first play takes.
    const auto cached = animationCache().find(name);
    const std::string path = cached != animationCache().end()
                                 ? cached->second.fullPath
                                 : FileUtils::getInstance()->fullPathForFilename(textureFileFor(name));
    // This is the same full path that loadTextureInfo() gives to addImage(). A sheet that is not
    // found is passed over silently.
    if (!path.empty())
        TextureCache::getInstance()->prefetchImage(path);
}

void AnimatedSprite::unloadAnimation(const std::string& name)
{
    auto& cache = animationCache();
    auto cached = cache.find(name);
    if (cached == cache.end())
        return;
    // The frames go whether or not the texture is held: frames left behind
    // would keep the texture alive.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plistFileFor(name));
    TextureCache::getInstance()->removeTextureForKey(cached->second.fullPath);
    // Erased last, because fullPath is read from the entry above. Sheet pointers obtained earlier
    // for this name are invalid from here on.
    cache.erase(cached);
}

void AnimatedSprite::purgeAllAnimations()
{
    for (auto& entry : animationCache()) {
        // Description, path and scale stay. If the texture later comes back as a new object,
        // registerFrames() notices the difference and registers the frames again.
        entry.second.texture = nullptr;
        entry.second.frames.clear();
    }
}

const AnimationSheet* AnimatedSprite::cachedAnimation(const std::string& name)
{
    auto& cache = animationCache();
    auto cached = cache.find(name);
    // An entry can exist without a held texture or frames, after a plain play or a purge.
    return cached == cache.end() ? nullptr : &cached->second;
}

// Engine operations.

void AnimatedSprite::setAnchorPoint(const engine::Point& anchor)
{
    Node::setAnchorPoint(anchor);
    if (!sprite_)
        return;
    sprite_->setAnchorPoint(anchor);
    if (batchNode_)
        batchNode_->setAnchorPoint(anchor);
    layoutSprite();
}

void AnimatedSprite::setContentSize(const engine::Size& size)
{
    if (!sprite_) {
        Node::setContentSize(size);
        return;
    }
    // The size goes to the inner sprite and layoutSprite() copies it back to this node. It is lost
    // when another inner sprite is shown.
    sprite_->setContentSize(size);
    layoutSprite();
}

engine::Rect AnimatedSprite::getBoundingBox() const
{
    // The inner sprite's parent is this node or the batch node, which sits
    // at this node's origin.
    const engine::Node* parent = sprite_->getParent() ? sprite_->getParent() : this;
    // The inner box already includes the sheet's scale. AnimatedPhysicsSprite uses the result as
    // its collider, so it has to stay in world coordinates.
    return parent->nodeToWorldTransform().apply(sprite_->getBoundingBox());
}

void AnimatedSprite::addChild(engine::Node* child)
{
    // The child hangs on the current inner sprite and leaves the screen with it at the next
    // clear() or playAnimation().
    if (!batchNode_ && sprite_)
        sprite_->addChild(child);
}

void AnimatedSprite::stopAllActions()
{
    // A delayed start and a queued completion call are actions of this node, so they are dropped
    // too. The name, the playing flag and a stored completion stay until clear().
    Node::stopAllActions();
    sprite_->stopAllActions();
}
