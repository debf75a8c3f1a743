/*
 * Shows the splash layer and, once its entry has finished, swaps itself for the scene its delegate
 * creates.
 */
#include "app/SplashScreenScene.h"

#include "app/SplashScreenLayer.h"
#include "app/SplashScreenSceneDelegate.h"
#include "engine/scene/Director.h"

SplashScreenScene* SplashScreenScene::create(SplashScreenSceneDelegate* delegate)
{
    auto* scene = new SplashScreenScene();
    scene->delegate_ = delegate;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Layer* SplashScreenScene::layer()
{
    return SplashScreenLayer::create({255, 255, 255, 255});
}

void SplashScreenScene::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    showNextScene();
}

void SplashScreenScene::showNextScene()
{
    if (!delegate_)
        return;
    // When the delegate is missing or returns null, the splash stays on screen.
    if (engine::Scene* next = delegate_->createFirstScene())
        engine::Director::getInstance()->replaceScene(next);
}
