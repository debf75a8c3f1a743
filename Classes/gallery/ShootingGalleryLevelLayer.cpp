/*
 * Shares out a grid of animated cells among the targets of the shooting gallery. queueSpawn gives
 * a spawn the first free cell or, when none is free, a place in the queue; createSpawn books the
 * cell and tells the delegate. removeTarget empties the cell and passes it straight to the next
 * waiting spawn, or back to the free cells. In play a cell is therefore either free or booked to a
 * target, and spawns wait only while no cell is free.
 */
#include "gallery/ShootingGalleryLevelLayer.h"

#include "gallery/ShootingGalleryLevelLayerDelegate.h"
#include "gallery/ShootingGallerySpawn.h"
#include "gallery/ShootingGalleryTarget.h"
#include "shooting/GunChamberLayer.h"
#include "shooting/ShootingLevelBonusIndicator.h"
#include "shooting/ShootingRandom.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"

#include "engine/render/Sprite.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// Freezes an animated sprite after frames frames of the default rate.
void freezeAfterFrames(AnimatedSprite* sprite, int frames)
{
    // The delay is frames divided by the default rate, so it fits only animations played at that
    // rate. Speed 0 then holds the picture shown at that moment.
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(frames) / kAnimationDefaultFPS),
        engine::CallFunc::create([sprite] { sprite->setPlaybackSpeed(0); })));
}

} // namespace

ShootingGalleryLevelLayer* ShootingGalleryLevelLayer::create(const engine::Color4B& color)
{
    auto* layer = new ShootingGalleryLevelLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void ShootingGalleryLevelLayer::setDelegate(ShootingGalleryLevelLayerDelegate* delegate)
{
    // The cast selects the overload for the base delegate; without it this method would call
    // itself without end.
    setDelegate(static_cast<LevelLayerDelegate*>(delegate));
}

void ShootingGalleryLevelLayer::setDelegate(LevelLayerDelegate* delegate)
{
    ShootingLevelLayer::setDelegate(delegate);
    // Null when the delegate is not of the gallery kind; createSpawn then still books cells but
    // reports them to nobody.
    delegate_ = dynamic_cast<ShootingGalleryLevelLayerDelegate*>(delegate);
}

bool ShootingGalleryLevelLayer::initWithColor(const engine::Color4B& color)
{
    if (!ShootingLevelLayer::initWithColor(color))
        return false;
    const engine::Size size = getContentSize();
    bonusBar_ = ShootingLevelBonusIndicator::create(size.width, CHAMBER_BULLETS);
    gridNode_ = engine::Node::create();
    cells_ = engine::Array<AnimatedSprite>::createWithCapacity(kCellCount);
    freeCells_ = engine::Array<AnimatedSprite>::createWithCapacity(kCellCount);
    if (!bonusBar_ || !gridNode_)
        return false;
    bonusBar_->setPosition({0, size.height / 3});
    addChild(bonusBar_, kBonusBarZOrder);

    // A square over the upper two thirds; lower rows are drawn in front.
    const float side = std::min(size.width, size.height * 2 / 3);
    const float cellSide = side / kGridColumns;
    gridNode_->setAnchorPoint({0.5f, 0.5f});
    gridNode_->setContentSize({side, side});
    gridNode_->setPosition({size.width / 2, size.height * 2 / 3});
    addChild(gridNode_, 0);
    // Scenery only: without its image the targets still play on white.
    engine::Sprite* backdrop = engine::Sprite::create(kBackdropImage);
    // The width is a divisor in the scale below, so an image of no width is left out as well.
    if (backdrop && backdrop->getContentSize().width > 0) {
        backdrop->setAnchorPoint({0.5f, 0});
        backdrop->setPosition({side / 2, 0});
        // Scaled so that the share kBackdropGridShare of the image's width covers the side of the
        // grid.
        backdrop->setScale(side / (backdrop->getContentSize().width * kBackdropGridShare));
        gridNode_->addChild(backdrop, kBackdropZOrder);
    }
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            AnimatedSprite* cell = AnimatedSprite::create();
            if (!cell)
                return false;
            cell->setPosition({(static_cast<float>(column) + 0.5f) * cellSide, (static_cast<float>(row) + 0.5f) * cellSide});
            gridNode_->addChild(cell, -row);
            // Cells are stored row by row from the bottom left, so the index getCell takes is row
            // * kGridColumns + column.
            cells_->addObject(cell);
        }
    }
    setSpritesOrdered();
    return true;
}

AnimatedSprite* ShootingGalleryLevelLayer::getCell(int index) const
{
    // Negative numbers are refused before the cast, which would turn them into huge indexes.
    return index < 0 ? nullptr : cells_->objectAt(static_cast<std::size_t>(index));
}

void ShootingGalleryLevelLayer::queueSpawn(ShootingGallerySpawn* spawn)
{
    assert(spawn && "queueSpawn: a missing spawn");
    if (!spawn)
        return;
    // Spawns are served from the front, so the order of freeCells_ decides where the next target
    // appears.
    if (AnimatedSprite* cell = freeCells_->objectAt(0))
        createSpawn(spawn, cell);
    else
        spawnQueue_.emplace_back(spawn);
}

// The cell is booked before the delegate is told, so spriteForTarget already finds it from within
// spawnCreated. When removeTarget hands a cell over, it was never put back among the free ones.
void ShootingGalleryLevelLayer::createSpawn(ShootingGallerySpawn* spawn, AnimatedSprite* cell)
{
    targetCells_[spawn->getTarget()] = cell;
    freeCells_->removeObject(cell);
    if (delegate_)
        delegate_->spawnCreated(spawn, cell);
}

void ShootingGalleryLevelLayer::removeTarget(ShootingGalleryTarget* target)
{
    auto found = targetCells_.find(engine::RefPtr<ShootingGalleryTarget>(target));
    if (found == targetCells_.end())
        return;
    // Held by its own reference, because erasing the entry below drops the one in the map.
    engine::RefPtr<AnimatedSprite> cell = found->second;
    cell->clear();
    targetCells_.erase(found);
    if (spawnQueue_.empty()) {
        freeCells_->addObject(cell);
        // The freed cell was added at the end and now trades places with the one randomIndex
        // picks, so cells do not simply come back in the order they were freed.
        freeCells_->exchangeObjectsAtIndices(freeCells_->count() - 1, randomIndex(freeCells_->count()));
        return;
    }
    // Held here, because pop_front drops the queue's reference before createSpawn uses the spawn.
    engine::RefPtr<ShootingGallerySpawn> next = spawnQueue_.front();
    spawnQueue_.pop_front();
    createSpawn(next, cell);
}

AnimatedSprite* ShootingGalleryLevelLayer::spriteForTarget(ShootingGalleryTarget* target) const
{
    auto found = targetCells_.find(engine::RefPtr<ShootingGalleryTarget>(target));
    return found == targetCells_.end() ? nullptr : found->second.get();
}

void ShootingGalleryLevelLayer::unqueueAllSpawns()
{
    spawnQueue_.clear();
}

// Makes every cell free without looking at targetCells_, so it should run only while no target is
// on the grid; otherwise a booked cell could be given out twice.
void ShootingGalleryLevelLayer::setSpritesOrdered()
{
    freeCells_->removeAllObjects();
    for (AnimatedSprite* cell : *cells_)
        freeCells_->addObject(cell);
}

void ShootingGalleryLevelLayer::setSpritesRandomised()
{
    // Goes from the last cell down to index 1, exchanging each with one at index 0 to n. Three
    // cells give n = 2 and then 1; with none or one the loop does not run.
    for (std::size_t n = freeCells_->count(); n-- > 1;)
        freeCells_->exchangeObjectsAtIndices(n, static_cast<std::size_t>(std::lround(drand48() * static_cast<double>(n))));
}

void ShootingGalleryLevelLayer::clearAllNodes()
{
    ShootingLevelLayer::clearAllNodes();
    spawnQueue_.clear();
    // Busy cells go back in grid order, so a new game does not depend on
    // where the targets happened to be allocated.
    for (AnimatedSprite* cell : *cells_) {
        // The test keeps a cell that is already free from being listed twice.
        if (!freeCells_->contains(cell))
            freeCells_->addObject(cell);
    }
    targetCells_.clear();
    // By now every cell is free again, so this loop reaches the whole grid. Stopping the actions
    // also drops a freeze still pending from setupScreenshot, which would halt a later animation.
    for (AnimatedSprite* cell : *freeCells_) {
        cell->stopAllActions();
        cell->clear();
        // A game that ended dimmed the cells it left.
        cell->setOpacity(255);
    }
}

void ShootingGalleryLevelLayer::restart()
{
    ShootingLevelLayer::restart();
    clearAllNodes();
    unqueueAllSpawns();
}

void ShootingGalleryLevelLayer::moveIntoGrid(engine::Node* mark, const engine::Point& point)
{
    // Keeps the mark alive between leaving its old parent and joining the grid, in case that
    // parent held the last reference.
    engine::RefPtr<engine::Node> held(mark);
    mark->removeFromParentAndCleanup(false);
    gridNode_->addChild(mark, kMarksZOrder);
    // point is in world coordinates and is converted, because the mark is now placed relative to
    // the grid.
    mark->setPosition(gridNode_->convertToNodeSpace(point));
}

void ShootingGalleryLevelLayer::addBulletHole(const engine::Point& point)
{
    if (AnimatedSprite* hole = makeBulletHole(point))
        moveIntoGrid(hole, point);
}

void ShootingGalleryLevelLayer::addBloodSplat(const engine::Point& point)
{
    if (AnimatedSprite* splat = makeBloodSplat(point))
        moveIntoGrid(splat, point);
}

void ShootingGalleryLevelLayer::setupScreenshot()
{
    setSpritesOrdered();
    hideReloadIndicator();

    struct Pose {
        int cell;
        const char* animation;
        int freezeFrames; // 0: plays on
    };
    static constexpr Pose kPoses[] = {
        {1, "ShootingGallery/CB_POPUP", 6},  {8, "ShootingGallery/CB_POPUP", 0},
        {10, "ShootingGallery/CB_POPUP", 0}, {11, "Deaths/Death_21", 24},
        {3, "ShootingGallery/WC_ENTER", 0},  {5, "ShootingGallery/WC_ENTER", 0},
        {15, "ShootingGallery/Bottle_In", 1},
    };
    for (const Pose& pose : kPoses) {
        AnimatedSprite* cell = getCell(pose.cell);
        if (!cell)
            continue;
        // Posed cells leave the free list without being booked to a target, so no spawn takes
        // them; clearAllNodes brings them back.
        freeCells_->removeObject(cell);
        cell->playAnimation(pose.animation, false, false, kAnimationDefaultFPS);
        if (pose.freezeFrames > 0)
            freezeAfterFrames(cell, pose.freezeFrames);
    }
    // A splat beside the dying cowboy.
    if (AnimatedSprite* dying = getCell(11)) {
        if (AnimatedSprite* splat = AnimatedSprite::create()) {
            gridNode_->addChild(splat, kMarksZOrder);
            splat->setPosition(dying->getPosition() + engine::Point(50, 0));
            splat->playAnimation(kBloodAnimation, false, false, kAnimationDefaultFPS);
            // The same 24 frames as the Death_21 pose in cell 11, so the splat and the dying
            // cowboy freeze together.
            freezeAfterFrames(splat, 24);
        }
    }
}
