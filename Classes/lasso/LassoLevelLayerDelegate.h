#pragma once

#include "lasso/LassoAnimal.h"
#include "level/LevelLayerDelegate.h"

#include <vector>

class LassoSprite;

// What the lasso layer asks of and tells its scene, after what every level
// layer does.
class LassoLevelLayerDelegate : public LevelLayerDelegate {
public:
    // An animal ran out at the far side.
    virtual void animalDidEscape(LassoSprite* animal) = 0;
    // The points of one caught animal of the type, before the modifier.
    virtual long scoreForAnimal(LassoAnimal type) = 0;
    // Seconds a run across the playfield takes in that state.
    virtual float runTimeForAnimalState(LassoAnimal type, LassoAnimalState state) = 0;
    // A loop landed on hits animals (at least one): caught are those
    // caught, each scoring its points × modifier; offScreen when one of the
    // hits was already off the screen.
    virtual void animalsWereCaptured(const std::vector<LassoSprite*>& caught, long modifier, long hits,
                                     bool offScreen) = 0;
    // The multiplier reached its top step.
    virtual void lassoDidUpgrade() = 0;
};
