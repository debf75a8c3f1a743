#include "app/LevelLoadingScene.h"

#include "app/LevelLoadingLayer.h"
#include "app/Orientation.h"
#include "level/LevelScene.h"
#include "model/Level.h"
#include "platform/AudioPlayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/TransitionCrossFade.h"

#include <cstdio>

LevelLoadingScene* LevelLoadingScene::createWithLevel(Level* level)
{
    auto* scene = new LevelLoadingScene();
    if (!scene->initWithLevel(level)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool LevelLoadingScene::initWithLevel(Level* level)
{
    if (!level || !Scene::init())
        return false;
    level_ = level;
    return true;
}

engine::Layer* LevelLoadingScene::layer()
{
    return LevelLoadingLayer::create({255, 255, 255, 255});
}

bool LevelLoadingScene::isLandscapeRequired() const
{
    return !returning_ && level_ && level_->getRequiresLandscape();
}

void LevelLoadingScene::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    // The play scene is built once, while "Loading" is on screen; coming back
    // from it must not build another.
    if (!returning_ && !preparedScene_)
        preparedScene_ = getLevel()->scene();

    engine::Director* director = engine::Director::getInstance();
    const bool landscape = Orientation::isLandscape(Orientation::currentOrientation());
    if (returning_) {
        turnToPortrait();
    } else if (getLevel()->getRequiresLandscape() && !landscape) {
        Orientation::setLandscapeOrientation(true);
        setContentSize(director->getVisibleSize());
    }
    scheduleUpdate();
}

void LevelLoadingScene::turnToPortrait()
{
    if (!Orientation::isLandscape(Orientation::currentOrientation()))
        return;
    Orientation::setLandscapeOrientation(false);
    setContentSize(engine::Director::getInstance()->getVisibleSize());
}

void LevelLoadingScene::update(float /*dt*/)
{
    const bool landscape = Orientation::isLandscape(Orientation::currentOrientation());
    if (!returning_) {
        if (landscape != getLevel()->getRequiresLandscape())
            return;
        if (!preparedScene_) {
            // A level without a play scene cannot be entered: go back to the
            // town the way a finished game does.
            std::fprintf(stderr, "LevelLoadingScene: level \"%s\" has no play scene; back to the town\n",
                         getLevel()->getKey().c_str());
            returning_ = true;
            turnToPortrait();
            return;
        }
        unscheduleUpdate();
        pushLevelScene();
        return;
    }
    if (landscape)
        return;
    unscheduleUpdate();
    popSceneFaded();
}

void LevelLoadingScene::pushLevelScene()
{
    if (!preparedScene_)
        return;
    returning_ = true;
    engine::Director* director = engine::Director::getInstance();
    preparedScene_->setContentSize(director->getVisibleSize());
    director->pushScene(engine::TransitionCrossFade::create(kFadeDuration, preparedScene_));
    preparedScene_ = nullptr;
}

void LevelLoadingScene::popSceneFaded()
{
    Scene::popSceneFaded();
    AudioPlayer::sharedPlayer()->playEffect(kBackToMenuSound);
}
