#pragma once

#include "model/LevelTutorial.h"

#include "engine/base/RefPtr.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ControlEvent.h"

#include <vector>

class AnimatedSprite;
class Level;
class LocalizedLabel;
class MenuButton;
class TutorialLayerDelegate;

namespace engine {
class ControlButton;
class Ref;
} // namespace engine

// The how-to-play sequence of one level, over the paused game: the level's
// pages one at a time, each a picture or a looping animation with a line of
// text, with back, next (done on the last page) and skip. Every page's art
// is loaded when the layer is made and let go when it leaves the stage.
class TutorialLayer : public engine::ColorLayer {
public:
    static constexpr engine::Color4B kBackgroundColor{229, 229, 229, 255};
    static constexpr char kNextSound[] = "UI/UI-BUTTON_CLICKS-13";
    static constexpr char kBackSound[] = "UI/UI-BUTTON_CLICKS-12";
    // Smallest touch area of the back and skip buttons, in points.
    static constexpr float kMinimumTextButtonSize = 200;

    // Null when a part cannot be made.
    static TutorialLayer* create(Level* level);

    virtual std::vector<LevelTutorial> getTutorials() const { return tutorials_; }
    virtual void setTutorials(const std::vector<LevelTutorial>& tutorials) { tutorials_ = tutorials; }
    virtual TutorialLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(TutorialLayerDelegate* delegate) { delegate_ = delegate; }

    bool initWithColor(const engine::Color4B& color, Level* level);
    using engine::ColorLayer::initWithColor;

    // Shows page i.
    void setIndex(unsigned i);
    unsigned getIndex() const { return index_; }
    // The next page, or finished after the last.
    void next();
    // The page before, or skipped on the first.
    void back();
    // Finished at once.
    void skip();

    void backButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void nextButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void skipButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    // Lets go of every page's picture or animation.
    void onExit() override;

    AnimatedSprite* getPageSprite() const { return pageSprite_; }
    LocalizedLabel* getTextLabel() const { return textLabel_; }
    engine::ControlButton* getBackButton() const { return backButton_; }
    MenuButton* getNextButton() const { return nextButton_; }
    engine::ControlButton* getSkipButton() const { return skipButton_; }

protected:
    TutorialLayer();
    ~TutorialLayer() override;

private:
    // A text button in the font at 16 × font scale with the localized title
    // of key, in the buttons' grey.
    static engine::ControlButton* newTextButton(const char* key);
    bool isLastPage() const { return index_ + 1 >= tutorials_.size(); }

    std::vector<LevelTutorial> tutorials_;
    engine::RefPtr<AnimatedSprite> pageSprite_;
    engine::RefPtr<LocalizedLabel> textLabel_;
    engine::RefPtr<engine::ControlButton> backButton_;
    engine::RefPtr<MenuButton> nextButton_;
    TutorialLayerDelegate* delegate_ = nullptr;
    unsigned index_ = 0;
    engine::RefPtr<engine::ControlButton> skipButton_;
};
