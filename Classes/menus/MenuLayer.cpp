/*
 * Builds and lays out what every menu page shares: a localized title and a done button whose tap
 * goes to the delegate. The constructor makes both widgets, initWithColor checks them and fills in
 * the title, and setContentSize places them whenever the size changes. The delegate is a plain
 * pointer, so the page does not keep it alive.
 */
#include "menus/MenuLayer.h"

#include "menus/MenuLayerDelegate.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuFont.h"

namespace {

constexpr float kTitleSize = 21;      // × font scale
constexpr float kMenuButtonTitle = 20; // × font scale

} // namespace

MenuLayer::MenuLayer()
    : titleLabel_(LocalizedLabel::create("", MenuFont::kFile, kTitleSize * MenuFont::scale())),
      doneButton_(newMenuButton("MenuButtonDone"))
{
    if (titleLabel_) {
        titleLabel_->setColor(kTitleColor);
        addChild(titleLabel_);
    }
    if (doneButton_) {
        doneButton_->addTarget(
            this, [this](engine::Ref* sender, engine::ControlEvent event) { doneButtonTapped(sender, event); },
            engine::ControlEvent::TouchUpInside);
        addChild(doneButton_);
    }
}

MenuLayer::~MenuLayer()
{
    // The callback captures this, so it must not stay registered on a button that something else
    // may still hold.
    if (doneButton_)
        doneButton_->removeTarget(this, engine::ControlEvent::TouchUpInside);
}

bool MenuLayer::initWithColor(const engine::Color4B& color, float width, float height)
{
    // The constructor cannot report failure, so a widget it could not make is caught here.
    if (!titleLabel_ || !doneButton_ || !BaseLayer::initWithColor(color, width, height))
        return false;
    // getTitle is pure virtual, so the constructor could not have asked for it.
    titleLabel_->setString(getTitle());
    // Fit the title now that it has its text.
    setContentSize(engine::Size(getContentSize()));
    return true;
}

void MenuLayer::setContentSize(const engine::Size& size)
{
    BaseLayer::setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    if (titleLabel_) {
        // On a page 1200 high the title is centred at 1100 and the done button at 100.
        titleLabel_->setPosition({w / 2, 11 * h / 12});
        LabelSize::resizeLabel(titleLabel_, kTitleSize * MenuFont::scale(), 0.9f * w);
    }
    if (doneButton_)
        doneButton_->setPosition({w / 2, h / 12});
}

bool MenuLayer::initPage(MenuLayer* page)
{
    if (!page->initWithColor(engine::Color4B{255, 255, 255, 255})) {
        delete page;
        return false;
    }
    page->autorelease();
    return true;
}

MenuButton* MenuLayer::newMenuButton(const char* key)
{
    MenuButton* button = MenuButton::create(key, kMenuButtonTitle * MenuFont::scale());
    if (button)
        button->setPreferredSize(kMenuButtonSize);
    return button;
}

void MenuLayer::doneButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    if (delegate_)
        delegate_->menuDoneButtonTapped(this);
}
