#pragma once

#include "level/GameOverlayLayer.h"

#include "engine/base/RefPtr.h"

// The pause menu: the level's name, the score so far and the best score over
// the "Pause" header, the achievements, help, settings and restart buttons,
// and home and resume at the bottom. The level scene connects its buttons.
class PauseLayer : public GameOverlayLayer {
public:
    static constexpr char kRestartButtonImage[] = "UI/BUTTONS/UI_restartBtn_icon.png";
    static constexpr char kInfoButtonImage[] = "UI/BUTTONS/UI_helpBtn_icon.png";
    static constexpr char kSettingsButtonImage[] = "UI/BUTTONS/UI_settingsBtn.png";
    static constexpr char kPictureImage[] = "UI/DISPLAY/pause_image.png";

    // Null when a part cannot be made.
    static PauseLayer* create(Level* level, long score);

    bool initWithLevel(Level* level, long score) override;
    // Nothing is new while a game is paused.
    engine::Set<Achievement>* getAchievementsEarned() override { return nullptr; }
    virtual RoundButton* getRestartButton() const { return restartButton_; }
    virtual RoundButton* getInfoButton() const { return infoButton_; }
    virtual RoundButton* getSettingsButton() const { return settingsButton_; }

    // While the are-you-sure panel is up, restart and exit stay disabled
    // whatever the sheet's touches.
    void setConfirmationShown(bool shown);
    bool isConfirmationShown() const { return confirmationShown_; }

    void setTouchEnabled(bool enabled) override;
    void setContentSize(const engine::Size& size) override;

protected:
    PauseLayer();

private:
    engine::RefPtr<RoundButton> restartButton_;
    engine::RefPtr<RoundButton> infoButton_;
    engine::RefPtr<RoundButton> settingsButton_;
    bool confirmationShown_ = false;
};
