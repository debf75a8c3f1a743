/*
 * Picks the panel class that fits the type and lets its create method build the panel; the result
 * is also null for a known type when that build fails.
 */
#include "menus/LevelInfoLayerFactory.h"

#include "menus/LevelInfoLayerAchievements.h"
#include "menus/LevelInfoLayerChallenges.h"
#include "menus/LevelInfoLayerScores.h"

LevelInfoLayer* LevelInfoLayerFactory::newLevelInfoLayer(Level* level, LevelInfoLayerType type)
{
    switch (type) {
    case LevelInfoLayerTypeAchievements:
        return LevelInfoLayerAchievements::create(level);
    case LevelInfoLayerTypeScores:
        return LevelInfoLayerScores::create(level);
    case LevelInfoLayerTypeChallenges:
        return LevelInfoLayerChallenges::create(level);
    }
    return nullptr;
}
