#pragma once

#include "shooting/ShootingLevelLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"

#include <deque>
#include <map>

class AnimatedSprite;
class ShootingGalleryLevelLayerDelegate;
class ShootingGallerySpawn;
class ShootingGalleryTarget;
class ShootingLevelBonusIndicator;

namespace engine {
class Node;
}

// The gallery's play field: a 4 × 4 grid of cells in the upper two thirds of
// the screen, each showing at most one target, and the bonus bar. Spawns get
// the first free cell or wait in a queue until one is freed.
class ShootingGalleryLevelLayer : public ShootingLevelLayer {
public:
    static constexpr int kGridColumns = 4;
    static constexpr int kGridRows = 4;
    static constexpr int kCellCount = kGridColumns * kGridRows;
    // z-order of the marks of shots in the grid: behind every cell.
    static constexpr int kMarksZOrder = -4;
    // The shop front behind the grid: its windows take the middle two thirds
    // of its width, and its bottom edge is the grid's.
    static constexpr char kBackdropImage[] = "SHOOTING GALLERY/Backdrop.png";
    static constexpr float kBackdropGridShare = 2.0f / 3.0f;
    static constexpr int kBackdropZOrder = -5;
    static constexpr int kBonusBarZOrder = 10;

    static ShootingGalleryLevelLayer* create(const engine::Color4B& color);

    virtual void setDelegate(ShootingGalleryLevelLayerDelegate* delegate);
    void setDelegate(LevelLayerDelegate* delegate) override;

    bool initWithColor(const engine::Color4B& color) override;
    void restart() override;
    void clearAllNodes() override;
    // In the grid, behind the cells.
    void addBulletHole(const engine::Point& point) override;
    void addBloodSplat(const engine::Point& point) override;

    // The spawn takes the first free cell, or waits for one.
    void queueSpawn(ShootingGallerySpawn* spawn);
    // Gives the spawn's target the cell and tells the delegate.
    void createSpawn(ShootingGallerySpawn* spawn, AnimatedSprite* cell);
    // Frees the target's cell: to the first waiting spawn, or back among the
    // free cells at a random place.
    void removeTarget(ShootingGalleryTarget* target);
    // The target's cell, or nothing.
    AnimatedSprite* spriteForTarget(ShootingGalleryTarget* target) const;
    void unqueueAllSpawns();
    // Free cells: all 16 in index order.
    void setSpritesOrdered();
    // Shuffles the free cells.
    void setSpritesRandomised();
    // Poses fixed targets for the sharing picture.
    void setupScreenshot();

    engine::Array<AnimatedSprite>* getCells() const { return cells_; }
    engine::Array<AnimatedSprite>* getFreeCells() const { return freeCells_; }
    AnimatedSprite* getCell(int index) const;
    engine::Node* getGridNode() const { return gridNode_; }
    ShootingLevelBonusIndicator* getBonusBar() const { return bonusBar_; }
    std::size_t getQueuedSpawnCount() const { return spawnQueue_.size(); }

protected:
    ShootingGalleryLevelLayer() = default;

private:
    // A mark of a shot moved into the grid at the point.
    void moveIntoGrid(engine::Node* mark, const engine::Point& point);

    ShootingGalleryLevelLayerDelegate* delegate_ = nullptr;
    std::deque<engine::RefPtr<ShootingGallerySpawn>> spawnQueue_;
    engine::RefPtr<engine::Array<AnimatedSprite>> cells_;
    engine::RefPtr<engine::Array<AnimatedSprite>> freeCells_;
    std::map<engine::RefPtr<ShootingGalleryTarget>, engine::RefPtr<AnimatedSprite>> targetCells_;
    engine::RefPtr<engine::Node> gridNode_;
    engine::RefPtr<ShootingLevelBonusIndicator> bonusBar_;
};
