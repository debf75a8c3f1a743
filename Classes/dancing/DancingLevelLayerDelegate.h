#pragma once

#include "dancing/DancingSymbolType.h"
#include "shooting/ShootingLevelLayerDelegate.h"

class DancingSymbolCluster;

// What the rhythm game's layer asks of and tells its scene, after what every
// shooting layer does.
class DancingLevelLayerDelegate : public ShootingLevelLayerDelegate {
public:
    // An answer was judged; shot: it was a shot, not a reload.
    virtual void symbolPressed(SymbolHitType hit, bool shot) = 0;
    // The next cluster of symbols for the wheel (autoreleased).
    virtual DancingSymbolCluster* getLevelCluster() = 0;
    // Called every frame with the symbols answered in this stage.
    virtual void checkNextLevelReached(int symbolsHit) = 0;
    virtual void missedShot() = 0;
    // The cowboy's death has begun: the game is over from here on.
    virtual void cowboyKillStarted() = 0;
    // The cowboy's death animation has ended.
    virtual void cowboyKilled() = 0;
    // Whether a stage has just been finished.
    virtual bool nextLevel() const = 0;
    virtual void playMusic() = 0;
    // Seconds spent paused since the last call; the call uses them up.
    virtual float getPausedDelay() = 0;
    virtual bool getNeedsToResume() = 0;
    // The third stage: the pads fade away and flash on each shot.
    virtual bool isFadeAwayStage() const = 0;
    // The fourth stage on: the pads stay away.
    virtual bool isInvisibleStage() const = 0;
};
