/*
 * Shows a column of buttons, each opening a child page that slides in from the right. The child is
 * added one page width to the right of this layer, and the layer itself moves, carrying both.
 * childPage_ is the open page and leavingPage_ the one sliding out; showChildLayer and
 * hideChildLayer first call finishSlide, so that a new slide starts with no old one running.
 */
#include "menus/MenuHomeLayer.h"

#include "menus/MenuAboutLayer.h"
#include "menus/MenuAchievementsLayer.h"
#include "menus/MenuGameStatsLayer.h"
#include "menus/MenuGooglePlayLayer.h"
#include "menus/MenuSettingsLayer.h"
#include "model/GameInfoManager.h"
#include "platform/AudioPlayer.h"
#include "platform/GameKit.h"
#include "widgets/MenuButton.h"

#include "engine/time/CallFunc.h"
#include "engine/time/EaseIn.h"
#include "engine/time/EaseOut.h"
#include "engine/time/MoveTo.h"
#include "engine/time/Sequence.h"

namespace {

bool gameServicesAvailable()
{
    GameKit* gameKit = GameInfoManager::sharedManager()->getGameKit();
    return gameKit && gameKit->available();
}

} // namespace

MenuHomeLayer* MenuHomeLayer::create()
{
    auto* page = new MenuHomeLayer();
    return initPage(page) ? page : nullptr;
}

// Availability is asked once, here; without game services googlePlayButton_ stays null, which the
// loops over the buttons allow for.
MenuHomeLayer::MenuHomeLayer()
    : gameStatsButton_(addColumnButton("MenuGameStatsTitle", &MenuHomeLayer::gameStatsButtonTapped)),
      achievementsButton_(addColumnButton("MenuAchievementsTitle", &MenuHomeLayer::achievementsButtonTapped)),
      settingsButton_(addColumnButton("MenuSettingsTitle", &MenuHomeLayer::settingsButtonTapped)),
      creditsButton_(addColumnButton("MenuCreditsTitle", &MenuHomeLayer::creditsButtonTapped)),
      googlePlayButton_(gameServicesAvailable()
                            ? addColumnButton("google play", &MenuHomeLayer::googlePlayButtonTapped)
                            : nullptr)
{
}

MenuHomeLayer::~MenuHomeLayer()
{
    for (MenuButton* button :
         {gameStatsButton_.get(), achievementsButton_.get(), settingsButton_.get(), creditsButton_.get(),
          googlePlayButton_.get()}) {
        if (button)
            button->removeTarget(this, engine::ControlEvent::TouchUpInside);
    }
    // Pages kept alive elsewhere must not call back into a destroyed sheet.
    for (MenuLayer* page : {childPage_.get(), leavingPage_.get()}) {
        if (page)
            page->setDelegate(nullptr);
    }
}

MenuButton* MenuHomeLayer::addColumnButton(const char* key, Handler handler)
{
    MenuButton* button = newMenuButton(key);
    if (!button)
        return nullptr;
    button->addTarget(
        this, [this, handler](engine::Ref* sender, engine::ControlEvent event) { (this->*handler)(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(button);
    return button;
}

const char* MenuHomeLayer::getTitle() const
{
    return "tumblewick";
}

void MenuHomeLayer::setContentSize(const engine::Size& size)
{
    MenuLayer::setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    // Six equal steps over the body between the bands.
    const float step = h / 9;
    // The body runs from 5/6 down to 1/6 of the height, which is six steps of h / 9. With h = 900,
    // y starts at 750 and the five buttons go to 650, 550, 450, 350 and 250.
    float y = 5 * h / 6;
    for (MenuButton* button :
         {gameStatsButton_.get(), achievementsButton_.get(), settingsButton_.get(), creditsButton_.get(),
          googlePlayButton_.get()}) {
        // The step is taken for a missing button too, so the others keep their places.
        y -= step;
        if (button)
            button->setPosition({w / 2, y});
    }
}

void MenuHomeLayer::gameStatsButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    // A new page is built for each tap, so it shows the statistics as they stand at that moment.
    showChildLayer(MenuGameStatsLayer::create());
}

void MenuHomeLayer::achievementsButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    showChildLayer(MenuAchievementsLayer::create());
}

void MenuHomeLayer::settingsButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    showChildLayer(MenuSettingsLayer::create());
}

void MenuHomeLayer::creditsButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    showChildLayer(MenuAboutLayer::create());
}

void MenuHomeLayer::googlePlayButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    showChildLayer(MenuGooglePlayLayer::create());
}

void MenuHomeLayer::removeLeavingPage()
{
    // Both finishSlide and the slide-out's callback come here, so having no leaving page is a
    // normal case.
    if (leavingPage_) {
        leavingPage_->removeFromParent();
        leavingPage_ = nullptr;
    }
}

void MenuHomeLayer::finishSlide()
{
    // Stopping the slide also drops its pending callback, so the leaving page has to be removed by
    // hand or it would stay a child of this layer.
    stopActionByTag(kSlideActionTag);
    removeLeavingPage();
}

void MenuHomeLayer::showChildLayer(MenuLayer* page)
{
    // A second button reached during the slide-in opens nothing more.
    if (!page || childPage_)
        return;
    finishSlide();
    const float w = getContentSize().width;
    childPage_ = page;
    page->setDelegate(this);
    // Just off the right edge while the layer is at 0; moving the layer to -w brings the page into
    // view.
    page->setPosition({w, 0});
    addChild(page);
    // Runs past the target by kSlideOvershoot, then settles back on it. The targets are absolute
    // positions, so a slide that follows an interrupted one still ends in the right place.
    auto* slide = engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(kSlideDuration, {-w - kSlideOvershoot, 0}), kSlideEaseRate),
        engine::EaseOut::create(engine::MoveTo::create(kSettleDuration, {-w, 0}), kSlideEaseRate));
    // finishSlide finds the running slide by this tag.
    slide->setTag(kSlideActionTag);
    runAction(slide);
    AudioPlayer::sharedPlayer()->playEffect(kMenuSwipeLeftSound);
}

void MenuHomeLayer::hideChildLayer()
{
    if (!childPage_)
        return;
    // This must come before leavingPage_ is set, or it would remove the page that is about to
    // slide out.
    finishSlide();
    leavingPage_ = childPage_;
    // Cleared at the start of the slide, not its end: a button can then open another page at once,
    // and a second request to close does nothing.
    childPage_ = nullptr;
    // The page is removed between the two moves, when the layer is at kSlideOvershoot and the page
    // is wholly beyond the right edge, so it does not vanish in view.
    auto* slide = engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(kSlideDuration, {kSlideOvershoot, 0}), kSlideEaseRate),
        engine::CallFunc::create([this] { removeLeavingPage(); }),
        engine::EaseOut::create(engine::MoveTo::create(kSettleDuration, {0, 0}), kSlideEaseRate));
    slide->setTag(kSlideActionTag);
    runAction(slide);
    AudioPlayer::sharedPlayer()->playEffect(kMenuSwipeRightSound);
}

// Reached through the delegate that showChildLayer sets on the page. The argument is not needed,
// as only one child page is open at a time.
void MenuHomeLayer::menuDoneButtonTapped(MenuLayer* /*menu*/)
{
    hideChildLayer();
}
