#pragma once

#include "menus/MenuLayer.h"
#include "menus/MenuLayerDelegate.h"

#include "engine/base/RefPtr.h"
#include "engine/ui/ControlEvent.h"

// The home menu sheet: the app title, a column of wide buttons (statistics,
// achievements, settings, credits and, where game services exist, the
// game-services page) and the done button. Each button slides its sub-page
// in from the right, sheet and page moving left together; the page's done
// button slides it back out. At most one sub-page exists at a time.
class MenuHomeLayer : public MenuLayer, public MenuLayerDelegate {
public:
    // Seconds of the long and the short leg of a slide, and the points the
    // long leg overshoots by.
    static constexpr float kSlideDuration = 0.16f;
    static constexpr float kSettleDuration = 0.04f;
    static constexpr float kSlideOvershoot = 50;
    static constexpr float kSlideEaseRate = 2;
    static constexpr int kSlideActionTag = 1301;

    static MenuHomeLayer* create();

    const char* getTitle() const override;
    // Closes the open sub-page; the argument is not used.
    void menuDoneButtonTapped(MenuLayer* menu) override;

    void setContentSize(const engine::Size& size) override;

    // Adds the page just right of the sheet and slides both left until the
    // page covers the screen.
    void showChildLayer(MenuLayer* page);
    // Slides the sheet back, removing the page part-way; nothing without one.
    void hideChildLayer();
    // The sub-page shown, or null.
    MenuLayer* getChildLayer() const { return childPage_; }

    void gameStatsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void achievementsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void settingsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void creditsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void googlePlayButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    MenuButton* getGameStatsButton() const { return gameStatsButton_; }
    MenuButton* getAchievementsButton() const { return achievementsButton_; }
    MenuButton* getSettingsButton() const { return settingsButton_; }
    MenuButton* getCreditsButton() const { return creditsButton_; }
    // Null without game services.
    MenuButton* getGooglePlayButton() const { return googlePlayButton_; }

protected:
    MenuHomeLayer();
    ~MenuHomeLayer() override;

private:
    using Handler = void (MenuHomeLayer::*)(engine::Ref*, engine::ControlEvent);
    MenuButton* addColumnButton(const char* key, Handler handler);
    void removeLeavingPage();
    // Ends a slide in progress, removing at once a page that was on its way out.
    void finishSlide();

    engine::RefPtr<MenuButton> gameStatsButton_;
    engine::RefPtr<MenuButton> achievementsButton_;
    engine::RefPtr<MenuButton> settingsButton_;
    engine::RefPtr<MenuButton> creditsButton_;
    engine::RefPtr<MenuButton> googlePlayButton_;
    engine::RefPtr<MenuLayer> childPage_;
    // A closed page still sliding out, removed part-way through the slide.
    engine::RefPtr<MenuLayer> leavingPage_;
};
