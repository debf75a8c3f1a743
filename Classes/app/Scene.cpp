/*
 * Gives each screen its main layer, keeps that layer at the scene's size, and switches its touches
 * with the transitions.
 */
#include "app/Scene.h"

#include "engine/scene/Director.h"
#include "engine/scene/TransitionCrossFade.h"

bool Scene::init()
{
    if (!engine::Scene::init())
        return false;
    engine::Layer* main = layer();
    // Without a main layer init fails, and the create functions of the derived scenes then delete
    // the scene.
    if (!main)
        return false;
    mainLayer_ = main;
    addChild(main);
    return true;
}

void Scene::setContentSize(const engine::Size& size)
{
    engine::Scene::setContentSize(size);
    if (mainLayer_)
        mainLayer_->setContentSize(size);
}

void Scene::onEnterTransitionDidFinish()
{
    if (mainLayer_)
        mainLayer_->setTouchEnabled(true);
    engine::Scene::onEnterTransitionDidFinish();
}

void Scene::onExitTransitionDidStart()
{
    if (mainLayer_)
        mainLayer_->setTouchEnabled(false);
    engine::Scene::onExitTransitionDidStart();
}

void Scene::popSceneFaded()
{
    // Keeps a second back press during the fade from reaching this layer.
    if (mainLayer_)
        mainLayer_->setKeypadEnabled(false);
    engine::Director* director = engine::Director::getInstance();
    const auto& stack = director->getSceneStack();
    if (stack.size() < 2) {
        director->popScene();
        return;
    }
    engine::Scene* below = stack[stack.size() - 2];
    // The scene below may have been laid out for another orientation, so it gets the current size
    // before it fades in.
    below->setContentSize(director->getWinSize());
    director->popSceneWithTransition([](engine::Scene* scene) {
        return engine::TransitionCrossFade::create(0.25f, scene);
    });
}

void Scene::takeScreenshot(engine::Ref*) {}
