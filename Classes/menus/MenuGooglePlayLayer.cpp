/*
 * Lays out three rows of a label and a round button, and keeps them in step with the login state
 * of the GameKit. A tap on the first button only asks the GameKit to log in or out; the page
 * changes when kGameKitStateChanged arrives and updateLoginStateLabel runs. That method and
 * setContentSize both end in fitLabels, because the room for a label depends on the page width and
 * its size on the text.
 */
#include "menus/MenuGooglePlayLayer.h"

#include "model/GameInfoManager.h"
#include "platform/GameKit.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/io/NotificationCenter.h"

namespace {

constexpr float kLabelSize = 20; // × font scale
constexpr float kRowGap = 100;   // points between one button and the next

// The result can be null, so callers test it before use.
GameKit* gameKit()
{
    return GameInfoManager::sharedManager()->getGameKit();
}

} // namespace

MenuGooglePlayLayer* MenuGooglePlayLayer::create()
{
    auto* page = new MenuGooglePlayLayer();
    return initPage(page) ? page : nullptr;
}

// The first label starts with an empty key, as its text depends on the login state;
// updateLoginStateLabel sets it once all the widgets exist.
MenuGooglePlayLayer::MenuGooglePlayLayer()
    : logInOutButton_(addButton("Google Play/googlePlayBtns_Controller.png", &MenuGooglePlayLayer::logInOutButtonTapped)),
      achievementsButton_(
          addButton("Google Play/googlePlayBtns_Achievments.png", &MenuGooglePlayLayer::achievementsButtonTapped)),
      leaderboardsButton_(
          addButton("Google Play/googlePlayBtns_Crown.png", &MenuGooglePlayLayer::leaderboardsButtonTapped)),
      logInOutLabel_(addLabel("")),
      achievementsLabel_(addLabel("MenuAchievementsTitle")),
      leaderboardsLabel_(addLabel("LeaderboardsTitle"))
{
    engine::NotificationCenter::getInstance()->addObserver(
        this, kGameKitStateChanged, [this](engine::Ref* object) { gameKitStateChangedNotification(object); });
    updateLoginStateLabel();
}

MenuGooglePlayLayer::~MenuGooglePlayLayer()
{
    // The observer and the button callbacks capture this, so they must be gone before the page is.
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameKitStateChanged);
    for (RoundButton* button : {logInOutButton_.get(), achievementsButton_.get(), leaderboardsButton_.get()}) {
        if (button)
            button->removeTarget(this, engine::ControlEvent::TouchUpInside);
    }
}

RoundButton* MenuGooglePlayLayer::addButton(const char* image, Handler handler)
{
    RoundButton* button = RoundButton::create(image);
    if (!button)
        return nullptr;
    // Buttons are placed by their right edge and labels by their left, which keeps both margins
    // straight whatever the widths.
    button->setAnchorPoint({1, 0.5f});
    button->addTarget(
        this, [this, handler](engine::Ref* sender, engine::ControlEvent event) { (this->*handler)(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(button);
    return button;
}

LocalizedLabel* MenuGooglePlayLayer::addLabel(const char* key)
{
    LocalizedLabel* label = LocalizedLabel::create(key, MenuFont::kFile, kLabelSize * MenuFont::scale(),
                                                   engine::Size(), engine::TextHAlignment::Left);
    if (!label)
        return nullptr;
    label->setAnchorPoint({0, 0.5f});
    label->setColor(kLabelColor);
    addChild(label);
    return label;
}

const char* MenuGooglePlayLayer::getTitle() const
{
    return "google play";
}

void MenuGooglePlayLayer::setContentSize(const engine::Size& size)
{
    MenuLayer::setContentSize(size);
    // The row spacing comes from a button's height, and the loop uses all three buttons unchecked,
    // so a missing one leaves every row unplaced. A missing label is merely skipped.
    if (!logInOutButton_ || !achievementsButton_ || !leaderboardsButton_)
        return;
    const float w = size.width;
    const float b = logInOutButton_->getContentSize().height;
    // Centres the three rows on the page. With a height of 1000 and buttons 200 high, y starts at
    // 800 and falls by 300 a row, to 500 and 200.
    float y = (size.height + 2 * b + 2 * kRowGap) / 2;
    RoundButton* buttons[] = {logInOutButton_, achievementsButton_, leaderboardsButton_};
    LocalizedLabel* labels[] = {logInOutLabel_, achievementsLabel_, leaderboardsLabel_};
    for (int row = 0; row < 3; ++row) {
        buttons[row]->setPosition({0.85f * w, y});
        if (labels[row])
            labels[row]->setPosition({0.15f * w, y});
        y -= b + kRowGap;
    }
    fitLabels();
}

void MenuGooglePlayLayer::fitLabels()
{
    const float w = getContentSize().width;
    if (w <= 0 || !logInOutButton_)
        return;
    // The rows run from 0.15 to 0.85 of the width. On a page 1000 wide with a button 200 wide, a
    // label may take 500, from 150 to the button's left edge at 650.
    const float maximumWidth = 0.7f * w - logInOutButton_->getContentSize().width;
    for (LocalizedLabel* label : {logInOutLabel_.get(), achievementsLabel_.get(), leaderboardsLabel_.get()}) {
        if (label)
            LabelSize::resizeLabel(label, kLabelSize * MenuFont::scale(), maximumWidth);
    }
}

void MenuGooglePlayLayer::updateLoginStateLabel()
{
    // Without a GameKit the page counts as signed out.
    const bool signedIn = gameKit() && gameKit()->loggedIn();
    if (logInOutLabel_)
        logInOutLabel_->setString(signedIn ? "Logout" : "Login");
    for (RoundButton* button : {achievementsButton_.get(), leaderboardsButton_.get()}) {
        if (!button)
            continue;
        button->setEnabled(signedIn);
        button->setOpacity(signedIn ? 255 : kDimmedOpacity);
    }
    // The new text may need another size to fit beside its button.
    fitLabels();
}

void MenuGooglePlayLayer::gameKitStateChangedNotification(engine::Ref* /*object*/)
{
    updateLoginStateLabel();
}

void MenuGooglePlayLayer::logInOutButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    GameKit* services = gameKit();
    if (!services)
        return;
    // The label is not changed here, since the login state may not have changed yet when the call
    // returns.
    if (services->loggedIn())
        services->logout();
    else
        services->login();
}

void MenuGooglePlayLayer::achievementsButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    // The login state is not tested here: updateLoginStateLabel keeps this button disabled while
    // signed out. The same goes for the leaderboards button.
    if (GameKit* services = gameKit())
        services->openAchievementsIntent();
}

void MenuGooglePlayLayer::leaderboardsButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    if (GameKit* services = gameKit())
        services->openLeaderboardIntent();
}
