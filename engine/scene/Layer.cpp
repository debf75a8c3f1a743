/*
 * Keeps a node's touch and keypad registrations in step with two conditions: input enabled and
 * node running. The enabling setters and the stage call-backs end in the update methods, which
 * compare the wanted state with a flag and contact the dispatcher only when the two differ. The
 * flags must therefore match what the dispatchers hold.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create()
{
    Layer* layer = new Layer();
    if (!layer->init()) {
        // Until autorelease nothing else is set to release the layer, so a failed init deletes it
        // here.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

Layer::~Layer()
{
    // A layer destroyed while registered (never left the stage) must not
    // stay behind in the dispatchers.
    Director* director = Director::getInstance();
    if (touchRegistered_)
        director->getTouchDispatcher()->removeDelegate(this);
    if (keypadRegistered_)
        director->getKeypadDispatcher()->removeDelegate(this);
}

bool Layer::init()
{
    if (!Node::init())
        return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    updateTouchRegistration();
}

void Layer::setTouchMode(TouchMode mode)
{
    // While the layer is unregistered the value is only stored; the next registration uses it.
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority)
{
    touchPriority_ = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool swallows)
{
    swallowsTouches_ = swallows;
    reregisterTouches();
}

void Layer::setKeypadEnabled(bool enabled)
{
    keypadEnabled_ = enabled;
    updateKeypadRegistration();
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce)
        dispatcher->addStandardDelegate(this, touchPriority_);
    else
        dispatcher->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::reregisterTouches()
{
    if (!touchRegistered_)
        return;
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // Without this reset the update would find the wanted state already met and leave the layer
    // unregistered.
    touchRegistered_ = false;
    updateTouchRegistration();
}

void Layer::updateTouchRegistration()
{
    const bool wanted = touchEnabled_ && isRunning();
    if (wanted == touchRegistered_)
        return;
    touchRegistered_ = wanted;
    if (wanted)
        registerWithTouchDispatcher();
    else
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::updateKeypadRegistration()
{
    const bool wanted = keypadEnabled_ && isRunning();
    if (wanted == keypadRegistered_)
        return;
    keypadRegistered_ = wanted;
    KeypadDispatcher* dispatcher = Director::getInstance()->getKeypadDispatcher();
    if (wanted)
        dispatcher->addDelegate(this);
    else
        dispatcher->removeDelegate(this);
}

void Layer::onEnter()
{
    // The base call comes first, because both updates read isRunning().
    Node::onEnter();
    updateTouchRegistration();
    updateKeypadRegistration();
}

void Layer::onExit()
{
    // The base call is first here too: once the node no longer runs, the updates remove the
    // delegate, while the enabled settings stay for the next onEnter.
    Node::onExit();
    updateTouchRegistration();
    updateKeypadRegistration();
}

} // namespace engine
