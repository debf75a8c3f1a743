#pragma once

#include "menus/MenuLayer.h"

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlEvent.h"

namespace engine {
class Node;
class Ref;
}

// The credits page: who made the game, each name a link to its web page
// under a small gold heading, stacked about the middle of the page.
class MenuAboutLayer : public MenuLayer {
public:
    using CreditHandler = void (MenuAboutLayer::*)(engine::Ref* sender, engine::ControlEvent event);

    static constexpr engine::Color3B kHeadingColor{223, 194, 0};
    static constexpr engine::Color3B kNameColor{102, 102, 102};
    static constexpr char kHeadingRibbonImage[] = "UI/DISPLAY/Credits_Heading.png";

    static MenuAboutLayer* create();

    const char* getTitle() const override;
    void setContentSize(const engine::Size& size) override;

    void developerButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void animationStudioButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void soundStudioButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void engineButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void fontButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    // The stack of credit items, anchored at its top centre.
    engine::Node* getCreditsNode() const { return credits_; }

protected:
    MenuAboutLayer();
    ~MenuAboutLayer() override;

private:
    engine::RefPtr<engine::Node> credits_;
};

// A localized label of key at size points, gold for a heading, grey
// otherwise. With a target it becomes the title of a new button (on an empty
// stretchable background) whose tap calls action on target, and the button
// is returned; without one the label is. Null when the label cannot be made.
engine::Node* newLabel(const char* key, bool heading, float size, MenuAboutLayer* target,
                       MenuAboutLayer::CreditHandler action);
