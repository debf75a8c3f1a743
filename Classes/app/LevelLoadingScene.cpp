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
    waitedSeconds_ = 0;
    if (returning_) {
        turnTo(false);
    } else {
        const bool landscape = getLevel()->getRequiresLandscape();
        turnTo(landscape);
        // A host that turns during the call has already made the surface.
        if (landscape == Orientation::isLandscape(Orientation::currentOrientation()))
            prepareScene();
    }
    scheduleUpdate();
}

void LevelLoadingScene::prepareScene()
{
    // Built once, while "Loading" is on screen; coming back from the play
    // scene must not build another.
    if (sceneMade_)
        return;
    sceneMade_ = true;
    preparedScene_ = getLevel()->scene();
}

void LevelLoadingScene::turnTo(bool landscape)
{
    const bool current = Orientation::isLandscape(Orientation::currentOrientation());
    if (pendingTurn_ ? *pendingTurn_ == landscape : current == landscape)
        return;
    pendingTurn_ = landscape;
    if (current == landscape) {
        // A turn to the other orientation was asked and has not come yet:
        // asking for this one calls it off.
        Orientation::requestOrientation(landscape);
    } else {
        Orientation::setLandscapeOrientation(landscape);
    }
    setContentSize(engine::Director::getInstance()->getVisibleSize());
}

void LevelLoadingScene::backButtonTapped()
{
    // Once the play scene is pushed, or on the way out, the key is not ours.
    if (returning_)
        return;
    returning_ = true;
    preparedScene_ = nullptr;
    waitedSeconds_ = 0;
    turnTo(false);
}

void LevelLoadingScene::update(float dt)
{
    const bool landscape = Orientation::isLandscape(Orientation::currentOrientation());
    if (pendingTurn_ == landscape)
        pendingTurn_.reset();
    waitedSeconds_ += dt;
    // A host that does not turn the screen must not leave "Loading" up: the
    // scene goes on with the screen as it is, and a later wait asks again.
    const bool waitedEnough = waitedSeconds_ >= kOrientationWaitSeconds;
    if (waitedEnough)
        pendingTurn_.reset();
    const bool wanted = !returning_ && getLevel()->getRequiresLandscape();
    if (landscape != wanted && !waitedEnough)
        return;
    if (!returning_) {
        prepareScene();
        if (!preparedScene_) {
            // A level without a play scene cannot be entered: go back to the
            // town the way a finished game does.
            std::fprintf(stderr, "LevelLoadingScene: level \"%s\" has no play scene; back to the town\n",
                         getLevel()->getKey().c_str());
            returning_ = true;
            waitedSeconds_ = 0;
            turnTo(false);
            return;
        }
        unscheduleUpdate();
        pushLevelScene();
        return;
    }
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
