#pragma once

#include "menus/AchievementsLayerDelegate.h"
#include "widgets/BaseLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/base/Set.h"
#include "engine/base/Size.h"
#include "engine/ui/ControlEvent.h"

#include <initializer_list>

class Achievement;
class AchievementsLayer;
class Level;
class LocalizedLabel;
class MenuButton;
class RoundButton;

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// The common full-screen sheet of the pause and game-over menus, over the
// paused game: the level's name, the score of the game and the best local
// score, a big header under a picture, a row of round buttons, two big
// buttons at the bottom (home and the subclass's), and the level's
// achievements list that slides in from below.
//
// A subclass adds its parts in its initWithLevel, then marks the sheet laid
// out and sets its size again; only then does the layout run, so nothing is
// placed while half built.
class GameOverlayLayer : public BaseLayer, public AchievementsLayerDelegate {
public:
    static constexpr char kAchievementsButtonImage[] = "UI/BUTTONS/UI_scoresBtn_icon.png";
    // Preferred size of the two big buttons, in design points.
    static constexpr engine::Size kBigButtonSize{512, 150};
    // Header text size in points; the one label size not scaled by the font scale.
    static constexpr float kHeaderFontSize = 80;
    // The sound of opening and closing the achievements list.
    static constexpr char kAchievementsListSound[] = "UI/UI-BUTTON_CLICKS-13";

    virtual MenuButton* getExitButton() const { return exitButton_; }
    virtual MenuButton* getBottomButton() const { return bottomButton_; }
    // The achievements list while it is shown, else null.
    virtual AchievementsLayer* getAchievementsLayer() const { return achievementsLayer_; }
    // Builds the common parts for level and the score of this game. False
    // when a part cannot be made.
    virtual bool initWithLevel(Level* level, long score);
    // The achievements the list marks as new; null for none.
    virtual engine::Set<Achievement>* getAchievementsEarned() = 0;
    // Slides the list out and turns the sheet's touches back on.
    void achievementsLayerDidFinish(AchievementsLayer* layer) override;

    // Slides the level's achievements list in, unless one is shown.
    void achievementsButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    // The sheet's own touches and its buttons' together.
    void setTouchEnabled(bool enabled) override;
    // The bands, then the layout once laid out.
    void setContentSize(const engine::Size& size) override;

    Level* getLevel() const { return level_; }
    bool isLaidOut() const { return laidOut_; }
    LocalizedLabel* getTitleLabel() const { return titleLabel_; }
    LocalizedLabel* getHeaderLabel() const { return headerLabel_; }
    engine::Sprite* getPicture() const { return picture_; }
    engine::Label* getScoreLabel() const { return scoreLabel_; }
    engine::Label* getBestCaptionLabel() const { return bestCaptionLabel_; }
    engine::Label* getBestScoreLabel() const { return bestScoreLabel_; }
    RoundButton* getAchievementsButton() const { return achievementsButton_; }

protected:
    GameOverlayLayer();
    ~GameOverlayLayer() override;

    // Adds the subclass's big button (bottom right) and picture.
    void setBottomButton(MenuButton* button);
    void setPicture(engine::Sprite* picture);
    void setLaidOut(bool laidOut) { laidOut_ = laidOut; }
    // A big button with the localized title of key.
    static MenuButton* newBigButton(const char* key);
    // Places the round buttons left to right, centred on the middle of the
    // sheet, spacing points apart, at height y.
    static void layOutButtonRow(std::initializer_list<engine::Node*> buttons, float spacing, float centreX, float y);

private:
    engine::RefPtr<MenuButton> exitButton_;
    engine::RefPtr<MenuButton> bottomButton_;
    engine::RefPtr<AchievementsLayer> achievementsLayer_;
    engine::RefPtr<Level> level_;
    bool laidOut_ = false;
    engine::RefPtr<LocalizedLabel> titleLabel_;
    engine::RefPtr<LocalizedLabel> headerLabel_;
    engine::RefPtr<engine::Sprite> picture_;
    engine::RefPtr<engine::Label> scoreLabel_;
    engine::RefPtr<engine::Label> bestCaptionLabel_;
    engine::RefPtr<engine::Label> bestScoreLabel_;
    engine::RefPtr<RoundButton> achievementsButton_;
};
