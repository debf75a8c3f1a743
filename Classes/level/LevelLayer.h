#pragma once

#include "widgets/GestureLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/ui/ControlEvent.h"

class LevelLayerDelegate;
class RoundButton;

namespace engine {
class ColorLayer;
class Ref;
} // namespace engine

// The base of every mini-game's game layer, the main layer of its level
// scene: a gesture layer over a coloured background that always has the
// layer's size, with a pause button in the bottom-left corner and the back
// key on. Taps and the pause button go to the delegate (the scene); the back
// key goes to the running level scene.
class LevelLayer : public GestureLayer {
public:
    static constexpr char kPauseButtonImage[] = "UI/BUTTONS/UI_pauseBtn_icon.png";

    virtual RoundButton* getPauseButton() const { return pauseButton_; }
    // The layer's own initialisation, the background in that colour, the
    // pause button (its tap reaches pauseButtonTapped through the virtual
    // table) and the back key. False when the layer or its button cannot be
    // made.
    virtual bool initWithColor(const engine::Color4B& color);
    // The mini-game resets its play field for a new game.
    virtual void restart() = 0;
    // Plays the button sound and asks the delegate to pause.
    virtual void pauseButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    virtual void setDelegate(LevelLayerDelegate* delegate) { delegate_ = delegate; }

    LevelLayerDelegate* getDelegate() const { return delegate_; }
    engine::ColorLayer* getBackground() const { return background_; }

    // Gestures on or off, and the pause button enabled with them.
    void setTouchEnabled(bool enabled) override;
    // Hands the back key to the running level scene's backButtonTapped().
    void keyBackClicked() override;
    // Every accepted touch-down is a tap for the delegate.
    void tapStarted(const engine::Point& location) override;
    // The background follows the layer's size.
    void setContentSize(const engine::Size& size) override;

protected:
    LevelLayer();
    ~LevelLayer() override;

private:
    engine::RefPtr<RoundButton> pauseButton_;
    LevelLayerDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::ColorLayer> background_;
};
