#pragma once

#include "level/GameOverlayLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/base/Set.h"
#include "engine/ui/ControlEvent.h"

class GameOverLayerDelegate;
class GameScore;
class GoldBadge;

// The game-over menu: the level's name, the final and the best score over
// the "GameOver" header, the achievements button (with a gold badge counting
// the achievements this game earned), the social and share buttons, and home
// and play again at the bottom.
class GameOverLayer : public GameOverlayLayer {
public:
    static constexpr char kFacebookButtonImage[] = "UI/BUTTONS/UI_facebookBtn_icon.png";
    static constexpr char kShareButtonImage[] = "UI/BUTTONS/UI_shareBtn.png";
    static constexpr char kPictureImage[] = "UI/DISPLAY/gameover_image.png";
    static constexpr int kPictureTag = 13;
    // Offset of the badge from the achievements button's centre, in points.
    static constexpr float kBadgeOffset = 60;

    // The menu for a copy of finalScore; earned (retained, may be null) are
    // the achievements this game earned. Null when a part cannot be made.
    static GameOverLayer* create(Level* level, const GameScore& finalScore, engine::Set<Achievement>* earned);

    bool initWithLevel(Level* level, long score) override;
    engine::Set<Achievement>* getAchievementsEarned() override { return earned_; }
    virtual GameOverLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GameOverLayerDelegate* delegate) { delegate_ = delegate; }

    void playAgainButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void exitButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void facebookButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void shareButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    void setTouchEnabled(bool enabled) override;
    void setContentSize(const engine::Size& size) override;

    GameScore* getFinalScore() const { return finalScore_; }
    RoundButton* getFacebookButton() const { return facebookButton_; }
    RoundButton* getShareButton() const { return shareButton_; }
    // Null when no earned set was given.
    GoldBadge* getBadge() const { return badge_; }

protected:
    GameOverLayer(const GameScore& finalScore, engine::Set<Achievement>* earned);
    ~GameOverLayer() override;

private:
    GameOverLayerDelegate* delegate_ = nullptr;
    engine::RefPtr<GameScore> finalScore_;
    engine::RefPtr<engine::Set<Achievement>> earned_;
    engine::RefPtr<RoundButton> facebookButton_;
    engine::RefPtr<RoundButton> shareButton_;
    engine::RefPtr<GoldBadge> badge_;
};
