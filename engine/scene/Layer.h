#pragma once

#include "engine/input/KeypadDelegate.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that receives touches and the back and menu keys. It is registered
// with the director's dispatchers only while it is on the stage and the
// input is enabled. By default touches arrive in sets (all at once,
// onTouches*); in one-by-one mode the layer is a targeted delegate
// (onTouch*) that claims the touches it returns true for.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    // Lower priorities receive touches first.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // One-by-one mode: a claimed touch reaches no later delegate.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

protected:
    Layer();
    ~Layer() override;

    // Adds the layer to the touch dispatcher in its mode; subclasses that
    // need another registration override it.
    virtual void registerWithTouchDispatcher();

private:
    void updateTouchRegistration();
    // Registers again after a change of mode, priority or swallowing.
    void reregisterTouches();
    void updateKeypadRegistration();

    bool touchEnabled_ = false;
    bool touchRegistered_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
    bool keypadRegistered_ = false;
};

} // namespace engine
