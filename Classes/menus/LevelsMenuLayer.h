#pragma once

#include "menus/LevelInfoLayerType.h"
#include "menus/MenuLayerDelegate.h"
#include "model/GameInfoManagerListener.h"
#include "widgets/CollectionLayerDataSource.h"
#include "widgets/CollectionLayerDelegate.h"
#include "widgets/GestureLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/DeferredJobs.h"
#include "engine/ui/ControlEvent.h"

#include <set>
#include <string>

class BalloonMasteryNode;
class CollectionLayer;
class CowboyHomeSprite;
class GNBLayer;
class GoldBadge;
class Level;
class LevelInfoLayer;
class LocalizedLabel;
class MenuHomeLayer;
class RoundButton;

namespace engine {
class ControlButton;
class Label;
class Node;
class Ref;
} // namespace engine

// The town menu, the app's main screen. Two screens side by side slide into
// each other: the home screen (title, the cowboy with his balloon, one
// balloon per mastered game, a hint to swipe) and the games screen (a paging
// strip with one building per game and a signpost to the sibling game, the
// current building's title and high score or what unlocks it, round buttons
// for its achievements, scores and challenges panels, the menu button that
// slides up the home menu sheet, and a close button for the panels).
// Tapping the current building opens its game through the level-loading
// scene; swiping from home brings the games, swiping past either end of the
// strip returns home.
class LevelsMenuLayer : public GestureLayer,
                        public CollectionLayerDataSource,
                        public CollectionLayerDelegate,
                        public GameInfoManagerListener,
                        public MenuLayerDelegate {
public:
    // Tag of the info label's blink when a locked building is tapped.
    static constexpr int kInfoBlinkActionTag = 187;
    // Tag of the title's fade out and in.
    static constexpr int kTitleFadeActionTag = 188;
    static constexpr char kTitleKey[] = "tumblewick";
    static constexpr char kSignpostTitleKey[] = "gunnelby";
    static constexpr char kSignpostImage[] = "UI/BUILDINGS/GNB_SignPost.png";
    static constexpr char kSignpostAnimation[] = "UI/GNB_SignPost";
    static constexpr char kPanelInSound[] = "UI/TWK_M-Game_Swipe_v3";
    static constexpr char kPanelOutSound[] = "UI/TWK_M-Game_Swipe_v3-Reverse";
    static constexpr char kTitleToLaterSound[] = "UI/Game_swipe_new_01";
    static constexpr char kTitleToEarlierSound[] = "UI/Game_swipe_new_02";
    static constexpr char kScreenSlideSound[] = "UI/Menu_screen_slide_swish";
    static constexpr char kLevelSelectedSound[] = "UI/TWK_M-GAME_SEL_LOAD_COMBO";
    static constexpr const char* kBalloonPopSounds[] = {"UI/TWK_M-Balloon_pop_COMBO-V1",
                                                        "UI/TWK_M-Balloon_pop_COMBO-V2"};
    static constexpr const char* kCowboyVoices[] = {
        "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy jump effort 1a",
        "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy jump effort 1f",
        "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy jump effort 1g"};
    static constexpr char kAmbience[] = "UI/TWK_M-Menu_screen[ballon]_ATMOS_LOOP";
    static constexpr char kMusic[] = "Music/UI Music/TWK_M-UI Groove Full-Dvrb_Distant New";

    static LevelsMenuLayer* create(const engine::Color4B& color);
    virtual bool initWithColor(const engine::Color4B& color);

    // Collection data source and delegate.
    int numberOfCellsInCollectionLayer(CollectionLayer* layer) override;
    CollectionLayerCell* collectionLayerCellForRowAtIndex(CollectionLayer* layer, int index) override;
    void collectionLayerDidReloadData(CollectionLayer* layer) override;
    void collectionLayerDidSelectCell(CollectionLayer* layer, int index) override;
    void collectionLayerWillScrollToCell(CollectionLayer* layer, int index, float duration) override;
    // A level's scores changed from outside: its building and line refresh.
    void didUpdateLevel(const Level& level) const override;
    // The home menu sheet's done button: the sheet slides down.
    void menuDoneButtonTapped(MenuLayer* menu) override;

    void onEnter() override;
    void onExit() override;
    // Taps on the cowboy push him, taps on his balloon pop it.
    void tapStarted(const engine::Point& location) override;
    void swiped(SwipeDirection direction) override;
    // Home: ends the app. Otherwise steps back: panel, sheet, more-games
    // screen, then home.
    void keyBackClicked() override;
    void keyMenuClicked() override;

    void showHome(bool animated, SwipeDirection direction);
    void showGames(bool animated, SwipeDirection direction);
    // Brings the games screen to the level with the key (nothing for an
    // unknown key).
    void showGameWithID(const char* levelKey);
    // The same for the first level with an achievement of the key.
    void showGameWithAchievementID(const char* achievementKey);
    void playLevel(Level* level);
    // The line under the current building: its high score when open, what
    // unlocks it when locked.
    void updateLevelInfo(const Level& level) const;
    void showComingSoonInfo();
    void updateBalloons();
    // Queue the loads of the cowboy's tap animations; of the buildings and
    // the signpost, then the games screen's cells for the building at
    // index; of the town's sounds.
    void queueCowboyLoads();
    void queueGamesScreenLoads(int index);
    void queueSoundLoads();
    // The current building's animation and sound, the first time it becomes
    // current since the town entered the stage.
    void playCurrentLevelRolloverSound();
    void setTitle(const std::string& key);
    void setTitleAnimated(const std::string& key);
    void toggleLevelInfoType(LevelInfoLayerType type);
    void showLevelInfoType(LevelInfoLayerType type, SwipeDirection direction);
    void hideCurrentLevelInfoLayer();
    void toggleSelectedButton(engine::ControlButton* button);
    void showMoreGamesScreen();
    void hideMoreGamesScreen();

    void achievementsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void scoresButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void challengeButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void facebookButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void twitterButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void menuButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void closeButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void backButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    void gameKitSynced(engine::Ref* object);
    void challengesUpdatedNotification(engine::Ref* object);
    void balloonPopAnimationFinished(engine::Ref* object);
    void levelsMenuFinishedScrollingAnimation(engine::Ref* object);
    void showGamesAnimationEnded();
    void levelLabelSwapAnimationEnded();
    void mainMenuDidAppear();

    // The registry level shown at a strip index, or null (the signpost).
    Level* levelAtIndex(int index) const;
    // 0 open, 1 locked.
    int levelAtIndexLocked(int index) const;

    bool isHomeShown() const { return homeShown_; }
    // Whether some of what the home screen does not show is still to load.
    bool hasPendingLoads() const { return loads_.pending() > 0; }
    engine::Node* getHomeNode() const { return homeNode_; }
    engine::Node* getHomeContentNode() const { return homeContentNode_; }
    LocalizedLabel* getTitleLabel() const { return titleLabel_; }
    CowboyHomeSprite* getCowboy() const { return cowboy_; }
    engine::Layer* getGamesLayer() const { return gamesLayer_; }
    CollectionLayer* getCollection() const { return collection_; }
    LocalizedLabel* getLevelTitleLabel() const { return levelTitleLabel_; }
    LocalizedLabel* getIncomingTitleLabel() const { return incomingTitleLabel_; }
    engine::Label* getInfoLabel() const { return infoLabel_; }
    engine::Label* getScoreLabel() const { return scoreLabel_; }
    engine::Node* getLevelButtonsNode() const { return levelButtonsNode_; }
    engine::Node* getSocialButtonsNode() const { return socialButtonsNode_; }
    RoundButton* getAchievementsButton() const { return achievementsButton_; }
    RoundButton* getScoresButton() const { return scoresButton_; }
    // Null where the game services offer no challenges.
    RoundButton* getChallengeButton() const { return challengeButton_; }
    GoldBadge* getChallengeBadge() const { return challengeBadge_; }
    engine::ControlButton* getSelectedButton() const { return selectedButton_; }
    engine::ControlButton* getMenuButton() const { return menuButton_; }
    engine::ControlButton* getCloseButton() const { return closeButton_; }
    MenuHomeLayer* getMenuSheet() const { return menuSheet_; }
    engine::Node* getBalloonsNode() const { return balloonsNode_; }
    LevelInfoLayer* getInfoPanel() const { return infoPanel_; }
    GNBLayer* getMoreGamesLayer() const { return moreGamesLayer_; }
    const std::set<std::string>& getRolloverPlayed() const { return rolloverPlayed_; }

protected:
    LevelsMenuLayer();
    ~LevelsMenuLayer() override;

private:
    using Handler = void (LevelsMenuLayer::*)(engine::Ref*, engine::ControlEvent);
    void connect(engine::ControlButton* button, Handler handler);
    // The registry index of the level with the key, or -1.
    int indexOfLevel(const std::string& key) const;
    // Touches of this layer and of the strip as the screen shown allows.
    void restoreTouches();
    void disableTouches();
    void fitTitle(LocalizedLabel* label) const;
    void playEffects(const char* first, const char* second) const;
    void stopRolloverEffect();

    engine::RefPtr<engine::Node> homeNode_;
    engine::RefPtr<engine::Node> homeContentNode_;
    engine::RefPtr<LocalizedLabel> titleLabel_;
    engine::RefPtr<CowboyHomeSprite> cowboy_;
    engine::RefPtr<engine::Layer> gamesLayer_;
    engine::RefPtr<CollectionLayer> collection_;
    engine::RefPtr<LocalizedLabel> levelTitleLabel_;
    engine::RefPtr<LocalizedLabel> incomingTitleLabel_;
    engine::RefPtr<engine::Label> infoLabel_;
    engine::RefPtr<engine::Label> scoreLabel_;
    engine::RefPtr<engine::Node> levelButtonsNode_;
    engine::RefPtr<engine::Node> socialButtonsNode_;
    engine::RefPtr<GoldBadge> challengeBadge_;
    engine::RefPtr<engine::ControlButton> selectedButton_;
    engine::RefPtr<engine::ControlButton> closeButton_;
    engine::RefPtr<MenuHomeLayer> menuSheet_;
    engine::RefPtr<engine::Node> balloonsNode_;
    std::set<std::string> rolloverPlayed_;
    unsigned rolloverEffect_;
    engine::RefPtr<LevelInfoLayer> infoPanel_;
    engine::RefPtr<GNBLayer> moreGamesLayer_;
    bool homeShown_ = true;
    bool homeFromLeft_ = false;
    // What the home screen does not show (the buildings, the cowboy's tap
    // animations, the sounds), loaded over the frames after it appears.
    engine::DeferredJobs loads_{*this, "loads"};
    engine::RefPtr<RoundButton> achievementsButton_;
    engine::RefPtr<RoundButton> scoresButton_;
    engine::RefPtr<RoundButton> challengeButton_;
    engine::RefPtr<engine::ControlButton> menuButton_;
};
