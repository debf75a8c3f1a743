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
        rating->setRatingRequested(false);
    }
}
