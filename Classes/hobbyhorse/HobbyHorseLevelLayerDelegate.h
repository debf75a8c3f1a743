#pragma once

#include "level/LevelLayerDelegate.h"

#include "engine/base/Array.h"

class CowboyOnHorseSprite;
class GameScore;

// What the runner's layer reports to its scene: the touches and every event
// of the rider. Implemented by the runner's scene; never retained.
class HobbyHorseLevelLayerDelegate : public LevelLayerDelegate {
public:
    // The runner reads taps as touch-down and touch-up, not as points.
    void pointTapped(LevelLayer*, const engine::Point&) override {}

    // A touch began on the layer.
    virtual void tapStarted() = 0;
    // That touch ended.
    virtual void tapEnded() = 0;
    // A fatal crash has begun (obstacle, trip, barrels, head smack end).
    virtual void cowboyDeathAnimationStarted(CowboyOnHorseSprite* cowboy) = 0;
    // He landed from a jump, a fall or a dynamite flight.
    virtual void cowboyLanded(CowboyOnHorseSprite* cowboy, bool perfect) = 0;
    // He hit a ceiling from below.
    virtual void cowboyBumpedHisHead(CowboyOnHorseSprite* cowboy) = 0;
    // A death animation has ended.
    virtual void cowboyHitObstacle(CowboyOnHorseSprite* cowboy) = 0;
    // The barrels' explosion has ended.
    virtual void cowboyHitDynamite(CowboyOnHorseSprite* cowboy) = 0;
    // He fell out of the bottom of the world.
    virtual void cowboyFellToHisDeath(CowboyOnHorseSprite* cowboy) = 0;
    // The challengers a score beats, lowest first (autoreleased).
    virtual engine::Array<GameScore>* popBeatenChallenges(long score) = 0;
    // Barrels launched him; canyon: over a canyon.
    virtual void cowboyJumpedOffDynamite(CowboyOnHorseSprite* cowboy, bool canyon) = 0;
    // He passed a barrel stack without touching it.
    virtual void cowboyJumpedOverDynamite(CowboyOnHorseSprite* cowboy) = 0;
    // The last of the three barrel boosts launched him.
    virtual void cowboyJumpedOffBarrelBoost(CowboyOnHorseSprite* cowboy) = 0;
};
