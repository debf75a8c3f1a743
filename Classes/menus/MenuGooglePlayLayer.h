#pragma once

#include "menus/MenuLayer.h"

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlEvent.h"

#include <cstdint>

class LocalizedLabel;
class RoundButton;

namespace engine {
class Ref;
}

// The game-services page: sign in or out, and open the services' own
// achievements and leaderboards screens. While signed out those two buttons
// are dimmed and inert; sign-in changes update the page while it is open.
class MenuGooglePlayLayer : public MenuLayer {
public:
    static constexpr engine::Color3B kLabelColor{88, 88, 88};
    static constexpr std::uint8_t kDimmedOpacity = 127;

    static MenuGooglePlayLayer* create();

    const char* getTitle() const override;
    void setContentSize(const engine::Size& size) override;

    void logInOutButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void achievementsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void leaderboardsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    // "Logout" with both buttons live while signed in, else "Login" with
    // both dimmed and disabled.
    void updateLoginStateLabel();
    void gameKitStateChangedNotification(engine::Ref* object);

    RoundButton* getLogInOutButton() const { return logInOutButton_; }
    RoundButton* getAchievementsButton() const { return achievementsButton_; }
    RoundButton* getLeaderboardsButton() const { return leaderboardsButton_; }
    LocalizedLabel* getLogInOutLabel() const { return logInOutLabel_; }
    LocalizedLabel* getAchievementsLabel() const { return achievementsLabel_; }
    LocalizedLabel* getLeaderboardsLabel() const { return leaderboardsLabel_; }

protected:
    MenuGooglePlayLayer();
    ~MenuGooglePlayLayer() override;

private:
    using Handler = void (MenuGooglePlayLayer::*)(engine::Ref*, engine::ControlEvent);
    RoundButton* addButton(const char* image, Handler handler);
    LocalizedLabel* addLabel(const char* key);
    // Fits the three labels beside the buttons; once the page has a size.
    void fitLabels();

    engine::RefPtr<RoundButton> logInOutButton_;
    engine::RefPtr<RoundButton> achievementsButton_;
    engine::RefPtr<RoundButton> leaderboardsButton_;
    engine::RefPtr<LocalizedLabel> logInOutLabel_;
    engine::RefPtr<LocalizedLabel> achievementsLabel_;
    engine::RefPtr<LocalizedLabel> leaderboardsLabel_;
};
