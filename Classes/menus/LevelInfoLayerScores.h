#pragma once

#include "menus/LevelInfoLayer.h"
#include "platform/GameKitDelegate.h"
#include "platform/GameKitScoresScope.h"

#include "engine/base/Array.h"
#include "engine/render/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"

#include <map>
#include <utility>

class GameScore;

namespace engine {
class Ref;
} // namespace engine

enum LevelInfoLayerScoresLoadState : int {
    LevelInfoLayerScoresLoadStateNotLoaded = 0,
    LevelInfoLayerScoresLoadStateLoading = 1,
    LevelInfoLayerScoresLoadStateLoaded = 2,
};

// Which players and which period a table of scores covers.
using LevelInfoLayerScoresScope = std::pair<GameKitScoresPlayerScope, GameKitScoresTimeScope>;

// The panel of the level's scores, one table per scope. The three local
// tables (today, this week, all time) are built from the stored scores when
// the panel is made; the global and friends tables are asked of the game
// services the first time they are shown and kept while the panel lives.
// The people button steps global → friends → local, the time button
// today → week → all time. Signed out, only the time button shows.
class LevelInfoLayerScores : public LevelInfoLayer,
                             public engine::TableViewDataSource,
                             public GameKitDelegate {
public:
    static constexpr char kPeopleButtonUpImage[] = "UI/BUTTONS/UI_scoresPeopleBtn_Up.png";
    static constexpr char kPeopleButtonDownImage[] = "UI/BUTTONS/UI_scoresPeopleBtn_Down.png";
    static constexpr char kTimeButtonUpImage[] = "UI/BUTTONS/UI_scoresTimeBtn_Up.png";
    static constexpr char kTimeButtonDownImage[] = "UI/BUTTONS/UI_scoresTimeBtn_Down.png";
    // Height of a score row, in design points.
    static constexpr float kRowHeight = 100;
    // Share of the panel's width the table and the separator take.
    static constexpr float kBodyWidthShare = 0.9f;

    static LevelInfoLayerScores* create(Level* level);

    LevelInfoLayerType getType() const override { return LevelInfoLayerTypeScores; }
    virtual LocalizedLabel* getPeopleTitleLabel() const { return peopleLabel_; }
    virtual void setPeopleTitleLabel(LocalizedLabel* label) { peopleLabel_ = label; }
    virtual LocalizedLabel* getTimeTitleLabel() const { return timeLabel_; }
    virtual void setTimeTitleLabel(LocalizedLabel* label) { timeLabel_ = label; }

    // Opens on the friends' all-time scores when signed in, otherwise on the
    // local all-time scores.
    void onEnter() override;
    void setContentSize(const engine::Size& size) override;

    void setScoresScope(LevelInfoLayerScoresScope scope);
    // Shows the scope's table, first asking the game services for a global
    // or friends table not asked for before.
    void loadScores(LevelInfoLayerScoresScope scope);
    // A table loaded for a scope; shown at once only when it is the current
    // scope, otherwise kept for when the player steps to it.
    void didLoadScores(engine::Array<GameScore>* scores, GameKitScoresPlayerScope playerScope,
                       GameKitScoresTimeScope timeScope);
    void gameKitDidLoadScores(engine::Array<GameScore>* scores, GameKitScoresPlayerScope playerScope,
                              GameKitScoresTimeScope timeScope) override;
    // Stores (and retains) the table of a scope, replacing the one before;
    // scores may be null.
    void addScores(LevelInfoLayerScoresScope scope, engine::Array<GameScore>* scores);
    void createLocalScores();
    void createLoadingMap();
    // Shows the table, or "ScoresUnavailable" when there is nothing to show.
    void reloadData();
    // Lays out the scope line under the title.
    void updateLabels();
    void leftButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void rightButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    // Signed in while open: the scope line gains the people button; the
    // table shown stays until a button is tapped.
    void gameKitLoggedIn(engine::Ref* object);

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;

    GameKitScoresPlayerScope getPlayerScope() const { return playerScope_; }
    GameKitScoresTimeScope getTimeScope() const { return timeScope_; }
    engine::Array<GameScore>* getShownScores() const { return shownScores_; }
    // The table stored for a scope, or null.
    engine::Array<GameScore>* getScores(LevelInfoLayerScoresScope scope) const;
    LevelInfoLayerScoresLoadState getLoadState(LevelInfoLayerScoresScope scope) const;
    engine::Label* getSlashLabel() const { return slashLabel_; }
    engine::ControlButton* getPeopleButton() const { return peopleButton_; }
    engine::ControlButton* getTimeButton() const { return timeButton_; }
    ColouredNode* getSeparator() const { return separator_; }
    engine::TableView* getTableView() const { return tableView_; }
    LocalizedLabel* getStatusLabel() const { return statusLabel_; }

protected:
    LevelInfoLayerScores() = default;
    ~LevelInfoLayerScores() override;
    bool initWithLevel(Level* level);

private:
    bool signedIn() const;

    engine::RefPtr<LocalizedLabel> peopleLabel_;
    engine::RefPtr<LocalizedLabel> timeLabel_;
    engine::RefPtr<engine::Label> slashLabel_;
    GameKitScoresPlayerScope playerScope_ = GameKitScoresPlayerScopeLocal;
    GameKitScoresTimeScope timeScope_ = GameKitScoresTimeScopeAllTime;
    engine::Array<GameScore>* shownScores_ = nullptr; // held by scores_
    std::map<LevelInfoLayerScoresScope, engine::RefPtr<engine::Array<GameScore>>> scores_;
    std::map<LevelInfoLayerScoresScope, LevelInfoLayerScoresLoadState> loadStates_;
    engine::RefPtr<engine::ControlButton> peopleButton_;
    engine::RefPtr<engine::ControlButton> timeButton_;
    engine::RefPtr<ColouredNode> separator_;
    engine::RefPtr<engine::TableView> tableView_;
    engine::RefPtr<LocalizedLabel> statusLabel_;
};
