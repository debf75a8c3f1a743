/*
 * Hosts the town menu layer, asks for a pending rating once the menu has fully appeared, and
 * forwards challenges to the layer.
 */
#include "app/LevelsMenuScene.h"

#include "menus/LevelsMenuLayer.h"
#include "platform/AppRating.h"

LevelsMenuScene* LevelsMenuScene::create()
{
    auto* scene = new LevelsMenuScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Layer* LevelsMenuScene::layer()
{
    return LevelsMenuLayer::create({255, 255, 255, 255});
}

void LevelsMenuScene::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    AppRating* rating = AppRating::getInstance();
    if (rating->isRatingRequested()) {
        rating->askForRating();
        // The request is cleared after asking, so coming back to the menu does not ask again until
        // someone sets it anew.
        rating->setRatingRequested(false);
    }
}

LevelsMenuLayer* LevelsMenuScene::getMenuLayer() const
{
    return static_cast<LevelsMenuLayer*>(getMainLayer());
}

void LevelsMenuScene::showGameFromScoreChallenge(const char* gameID, long /*score*/)
{
    // The menu layer is null until init has made it; a challenge arriving then is dropped.
    if (LevelsMenuLayer* menu = getMenuLayer())
        menu->showGameWithID(gameID);
}

void LevelsMenuScene::showGameFromAchievementChallenge(const char* achievementID)
{
    if (LevelsMenuLayer* menu = getMenuLayer())
        menu->showGameWithAchievementID(achievementID);
}
