#pragma once

#include "widgets/BaseLayer.h"

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/ui/ControlEvent.h"

class LocalizedLabel;
class MenuButton;
class MenuLayerDelegate;

namespace engine {
class Ref;
}

// One page of the home menu: a white sheet with a title above the upper band,
// a done button below the lower band and its own body between the bands
// (2/3 of the height, from h/6 up). Pages are made by their create(), which
// initialises them as a colour layer of opaque white over the visible size.
class MenuLayer : public BaseLayer {
public:
    static constexpr engine::Color3B kTitleColor{86, 86, 86};
    // Preferred size of every wide button of the menus, in design points.
    static constexpr engine::Size kMenuButtonSize{1024, 150};

    virtual MenuLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MenuLayerDelegate* delegate) { delegate_ = delegate; }
    // Localization key of the page's title.
    virtual const char* getTitle() const = 0;

    // The colour layer's own initialisation, then the title shows getTitle().
    bool initWithColor(const engine::Color4B& color, float width, float height) override;
    using BaseLayer::initWithColor;
    void setContentSize(const engine::Size& size) override;

    // A wide menu button with the localized title of key at 20 × font scale.
    static MenuButton* newMenuButton(const char* key);
    void doneButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    LocalizedLabel* getTitleLabel() const { return titleLabel_; }
    MenuButton* getDoneButton() const { return doneButton_; }

protected:
    MenuLayer();
    ~MenuLayer() override;

    // Initialises a new page as an opaque white colour layer over the
    // visible size and autoreleases it; deletes it and answers false when
    // that fails.
    static bool initPage(MenuLayer* page);

private:
    MenuLayerDelegate* delegate_ = nullptr;
    engine::RefPtr<LocalizedLabel> titleLabel_;
    engine::RefPtr<MenuButton> doneButton_;
};
