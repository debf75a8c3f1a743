/*
 * Shows a level's scores for one pair of player group and time span, which two buttons step
 * through. Local lists are built once at creation, while the others are requested when first
 * chosen and then kept in scores_, with loadStates_ preventing a second request. setScoresScope
 * records the choice and calls loadScores; answers arrive in didLoadScores, which stores them and
 * shows them only if their scope is still the chosen one. The table reads its rows from
 * shownScores_.
 */
#include "menus/LevelInfoLayerScores.h"

#include "app/GameApplication.h"
#include "menus/ImageButton.h"
#include "menus/ScoresTableViewCell.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/Level.h"
#include "platform/GameKit.h"
#include "platform/Localization.h"
#include "sprites/ColouredNode.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

#include "engine/io/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

#include <cstdint>

namespace {

// Both spans are counted back from the present moment, so "today" means the last 24 hours and not
// the calendar day.
constexpr double kDaySeconds = 86400;
constexpr double kWeekSeconds = 604800;

// setScoresScope uses the scope values as indices here, so the order of both tables must follow
// the numbering of the scopes.
constexpr const char* kPeopleKeys[] = {"ScoresPeopleGlobal", "ScoresPeopleFriends", "ScoresPeopleLocal"};
constexpr const char* kTimeKeys[] = {"ScoresTimeToday", "ScoresTimeWeek", "ScoresTimeAllTime"};

// May be null; signedIn checks this, which is why loadScores can use the result directly after
// that test.
GameKit* gameKit()
{
    return GameInfoManager::sharedManager()->getGameKit();
}

// The text stays empty until setScoresScope puts in the name of the chosen scope.
LocalizedLabel* newScopeLabel()
{
    LocalizedLabel* label = LocalizedLabel::create("", MenuFont::kFile, 16 * MenuFont::scale());
    if (label) {
        label->setColor(kLevelInfoLayerLightTextColor);
        label->setAnchorPoint({1, 0.5f});
    }
    return label;
}

} // namespace

LevelInfoLayerScores* LevelInfoLayerScores::create(Level* level)
{
    auto* panel = new LevelInfoLayerScores();
    if (!panel->initWithLevel(level)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool LevelInfoLayerScores::initWithLevel(Level* level)
{
    if (!initWithTitleKey("ScoresTitle", level))
        return false;
    const float s = MenuFont::scale();
    peopleLabel_ = newScopeLabel();
    timeLabel_ = newScopeLabel();
    slashLabel_ = engine::Label::create("/", MenuFont::kFile, 16 * s);
    peopleButton_ = ImageButton::create(kPeopleButtonUpImage, kPeopleButtonDownImage);
    timeButton_ = ImageButton::create(kTimeButtonUpImage, kTimeButtonDownImage);
    separator_ = newColouredNode(kLevelInfoSeparatorColor);
    tableView_ = engine::TableView::create(this, getContentSize());
    statusLabel_ = LocalizedLabel::create("Loading", MenuFont::kFile, 21 * s);
    if (!peopleLabel_ || !timeLabel_ || !slashLabel_ || !peopleButton_ || !timeButton_ || !separator_ ||
        !tableView_ || !statusLabel_)
        return false;
    slashLabel_->setColor(kLevelInfoLayerLightTextColor);
    peopleButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { leftButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    timeButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { rightButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    statusLabel_->setColor(kLevelInfoLayerDarkTextColor);
    statusLabel_->setVisible(false);
    addChild(slashLabel_);
    addChild(peopleLabel_);
    addChild(timeLabel_);
    addChild(peopleButton_);
    addChild(timeButton_);
    addChild(separator_);
    addChild(tableView_);
    addChild(statusLabel_);

    createLocalScores();
    createLoadingMap();
    // Signing in only matters to a panel made while signed out: it brings up the controls for
    // choosing the player group.
    if (!signedIn()) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, kGameKitLoggedIn, [this](engine::Ref* object) { gameKitLoggedIn(object); });
    }
    // Comes after all children are added, since the layout reads the sizes of the buttons and the
    // title.
    setContentSize(getContentSize());
    return true;
}

LevelInfoLayerScores::~LevelInfoLayerScores()
{
    // Forgets this panel in every load still running (the loads themselves
    // go on), so no answer reaches a destroyed panel.
    if (GameKit* kit = gameKit())
        kit->cancelRequestsForDelegate(this);
    // Also runs when no observer was added, or when gameKitLoggedIn has already removed it.
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameKitLoggedIn);
}

bool LevelInfoLayerScores::signedIn() const
{
    GameKit* kit = gameKit();
    return kit && kit->loggedIn();
}

// Sorts copies of the stored scores into three lists by age; one copy can be in several. An age of
// 3600 s goes into all three, 200000 s into week and all time, 700000 s into all time only.
void LevelInfoLayerScores::createLocalScores()
{
    auto* allTime = engine::Array<GameScore>::create();
    auto* week = engine::Array<GameScore>::create();
    auto* today = engine::Array<GameScore>::create();
    const double now = GameApplication::currentTime();
    for (const engine::RefPtr<GameScore>& stored : GameInfoManager::sharedManager()->scoresForLevel(*getLevel())) {
        GameScore* score = GameScore::create(stored->getPlayerName(), stored->getScore(), stored->getDate());
        allTime->addObject(score);
        const double age = now - score->getDate();
        // A date later than now gives a negative age and so counts as today.
        if (age <= kDaySeconds) {
            today->addObject(score);
            week->addObject(score);
        } else if (age <= kWeekSeconds) {
            week->addObject(score);
        }
    }
    addScores({GameKitScoresPlayerScopeLocal, GameKitScoresTimeScopeAllTime}, allTime);
    addScores({GameKitScoresPlayerScopeLocal, GameKitScoresTimeScopeWeek}, week);
    addScores({GameKitScoresPlayerScopeLocal, GameKitScoresTimeScopeToday}, today);
}

// Enters each pair of player group and time span as not loaded, which relies on both sets of scope
// values being consecutive. The local pairs get an entry too, but loadScores does not look at it.
void LevelInfoLayerScores::createLoadingMap()
{
    for (int p = GameKitScoresPlayerScopeGlobal; p <= GameKitScoresPlayerScopeLocal; ++p) {
        for (int t = GameKitScoresTimeScopeToday; t <= GameKitScoresTimeScopeAllTime; ++t) {
            loadStates_[{static_cast<GameKitScoresPlayerScope>(p), static_cast<GameKitScoresTimeScope>(t)}] =
                LevelInfoLayerScoresLoadStateNotLoaded;
        }
    }
}

void LevelInfoLayerScores::onEnter()
{
    LevelInfoLayer::onEnter();
    // The scope is chosen on each entry, so an earlier choice is replaced. This is also where the
    // first request may start, not in create.
    setScoresScope({signedIn() ? GameKitScoresPlayerScopeFriends : GameKitScoresPlayerScopeLocal,
                    GameKitScoresTimeScopeAllTime});
}

void LevelInfoLayerScores::setScoresScope(LevelInfoLayerScoresScope scope)
{
    peopleLabel_->setString(kPeopleKeys[scope.first]);
    timeLabel_->setString(kTimeKeys[scope.second]);
    // Follows the two strings, because the labels are fitted to the text they hold now.
    updateLabels();
    // Stored before loading: an answer may arrive during the call, and didLoadScores compares its
    // scope with these fields.
    playerScope_ = scope.first;
    timeScope_ = scope.second;
    loadScores(scope);
}

// Local scopes go straight to the stored list. Others show the loading text first, then either
// start a request, wait for a running one or, if already loaded, fall through to the stored list.
void LevelInfoLayerScores::loadScores(LevelInfoLayerScoresScope scope)
{
    if (scope.first != GameKitScoresPlayerScopeLocal) {
        statusLabel_->setString("Loading");
        statusLabel_->setVisible(true);
        tableView_->setVisible(false);
        // No request is made while signed out and the state stays not loaded, so choosing the
        // scope again after signing in can still start one.
        if (!signedIn())
            return;
        // A reference, so the change below is stored in the map itself.
        LevelInfoLayerScoresLoadState& state = loadStates_[scope];
        if (state == LevelInfoLayerScoresLoadStateNotLoaded) {
            // Marked first: an answer may come back before the call returns.
            state = LevelInfoLayerScoresLoadStateLoading;
            gameKit()->loadScores(*getLevel(), scope.first, scope.second, this);
            return;
        }
        // The running request will call didLoadScores, which shows the list if this scope is still
        // chosen.
        if (state == LevelInfoLayerScoresLoadStateLoading)
            return;
    }
    shownScores_ = getScores(scope);
    reloadData();
}

void LevelInfoLayerScores::didLoadScores(engine::Array<GameScore>* scores, GameKitScoresPlayerScope playerScope,
                                         GameKitScoresTimeScope timeScope)
{
    const LevelInfoLayerScoresScope scope{playerScope, timeScope};
    // A null answer counts as loaded too: the scope then shows the unavailable text, and this
    // panel does not request it again.
    loadStates_[scope] = LevelInfoLayerScoresLoadStateLoaded;
    addScores(scope, scores);
    // The player may have moved on while the scores were loading. They are stored for later in
    // that case, and the list on screen stays as it is.
    if (scope == LevelInfoLayerScoresScope{playerScope_, timeScope_}) {
        shownScores_ = scores;
        reloadData();
    }
}

void LevelInfoLayerScores::gameKitDidLoadScores(engine::Array<GameScore>* scores,
                                                GameKitScoresPlayerScope playerScope, GameKitScoresTimeScope timeScope)
{
    didLoadScores(scores, playerScope, timeScope);
}

void LevelInfoLayerScores::addScores(LevelInfoLayerScoresScope scope, engine::Array<GameScore>* scores)
{
    scores_[scope] = scores;
}

engine::Array<GameScore>* LevelInfoLayerScores::getScores(LevelInfoLayerScoresScope scope) const
{
    // Looked up with find, as indexing would add an entry for a missing scope and is not possible
    // in a const method.
    auto found = scores_.find(scope);
    return found == scores_.end() ? nullptr : found->second.get();
}

LevelInfoLayerScoresLoadState LevelInfoLayerScores::getLoadState(LevelInfoLayerScoresScope scope) const
{
    auto found = loadStates_.find(scope);
    return found == loadStates_.end() ? LevelInfoLayerScoresLoadStateNotLoaded : found->second;
}

void LevelInfoLayerScores::reloadData()
{
    const bool empty = !shownScores_ || shownScores_->empty();
    if (empty)
        statusLabel_->setString("ScoresUnavailable");
    // Either the status text or the table is visible, never both. The table is reloaded even while
    // hidden, so it does not keep rows of the previous list.
    statusLabel_->setVisible(empty);
    tableView_->setVisible(!empty);
    tableView_->reloadData();
}

// Signed in, the line under the title reads group, slash, time span around the panel's centre;
// signed out, only the time span is shown. It is called again whenever the text, the size or the
// sign-in changes.
void LevelInfoLayerScores::updateLabels()
{
    const float s = MenuFont::scale();
    const float w = getContentSize().width;
    const float y = getTitleLabel()->getBoundingBox().minY() - 16 * s;
    const bool signedInNow = signedIn();
    if (signedInNow) {
        slashLabel_->setPosition({w / 2, y});
        // Taken after the slash is placed, because both labels are set 10 points from its edges.
        const engine::Rect slash = slashLabel_->getBoundingBox();
        peopleLabel_->setAnchorPoint({1, 0.5f});
        peopleLabel_->setPosition({slash.minX() - 10, y});
        timeLabel_->setAnchorPoint({0, 0.5f});
        timeLabel_->setPosition({slash.maxX() + 10, y});
        // The room between the left button and the group label's right end: with the slash
        // starting at 500 and the button ending at 150 it is 500 - 150 - 10 = 340. The time label
        // gets the same limit on its side.
        const float available = slash.minX() - peopleButton_->getBoundingBox().maxX() - 10;
        LabelSize::resizeLabel(peopleLabel_, 16 * s, available);
        LabelSize::resizeLabel(timeLabel_, 16 * s, available);
    } else {
        timeLabel_->setAnchorPoint({0.5f, 0.5f});
        timeLabel_->setPosition({w / 2, y});
        // Leaves 10 points free on either side of the centred label.
        LabelSize::resizeLabel(timeLabel_, 16 * s, w - 20);
    }
    slashLabel_->setVisible(signedInNow);
    peopleLabel_->setVisible(signedInNow);
    peopleButton_->setVisible(signedInNow);
}

void LevelInfoLayerScores::leftButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    // Steps through the groups and wraps round: (2 + 1) % 3 = 0. This relies on the values being 0
    // to 2, as does the step through the time spans below.
    const auto next = static_cast<GameKitScoresPlayerScope>((playerScope_ + 1) % 3);
    setScoresScope({next, timeScope_});
}

void LevelInfoLayerScores::rightButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    const auto next = static_cast<GameKitScoresTimeScope>((timeScope_ + 1) % 3);
    setScoresScope({playerScope_, next});
}

void LevelInfoLayerScores::gameKitLoggedIn(engine::Ref* /*object*/)
{
    // One sign-in is enough, so the panel stops listening. The chosen scope and its list stay
    // until a button is tapped or the panel is entered again.
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameKitLoggedIn);
    updateLabels();
}

void LevelInfoLayerScores::setContentSize(const engine::Size& size)
{
    LevelInfoLayer::setContentSize(size);
    // The last child made in initWithLevel, so its presence means that all the others exist.
    if (!statusLabel_)
        return;
    const float w = size.width;
    const float h = size.height;
    const float margin = w * (1 - kBodyWidthShare) / 2;
    // Read after the base class has placed the title; the buttons are centred on the title's lower
    // edge.
    const float t = getTitleLabel()->getBoundingBox().minY();
    const float y = t - 16 * MenuFont::scale();
    // The buttons reach 45 points further out than the list. Were the width share 0.8, w = 1000
    // would give a margin of 100 and m = 55.
    const float m = margin - 45;
    const engine::Size people = peopleButton_->getContentSize();
    peopleButton_->setPosition({m + people.width / 2, t});
    timeButton_->setPosition({w - m - timeButton_->getContentSize().width / 2, t});
    separator_->setContentSize({kBodyWidthShare * w, kSeparatorHeight});
    separator_->setPosition({margin, y - 40 - people.height / 2});
    // The list reaches from the panel's bottom to the lower edge of the separator, which must
    // therefore be placed first.
    tableView_->setViewSize({kBodyWidthShare * w, separator_->getBoundingBox().minY()});
    tableView_->setPosition({margin, 0});
    tableView_->reloadData();
    statusLabel_->setDimensions({kBodyWidthShare * w, 0});
    statusLabel_->setPosition({w / 2, h / 2});
    // Last, as it measures the free space from the left button's new position.
    updateLabels();
}

unsigned LevelInfoLayerScores::numberOfCellsInTableView(engine::TableView* /*table*/)
{
    return shownScores_ ? static_cast<unsigned>(shownScores_->count()) : 0;
}

engine::Size LevelInfoLayerScores::tableCellSizeForIndex(engine::TableView* table, unsigned /*idx*/)
{
    return {table->getViewSize().width, kRowHeight};
}

engine::TableViewCell* LevelInfoLayerScores::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    // With nothing to reuse the cast gives null, and a new cell is made and coloured once.
    auto* cell = dynamic_cast<ScoresTableViewCell*>(table->dequeueCell());
    if (!cell) {
        cell = ScoresTableViewCell::create();
        if (!cell)
            return nullptr;
        cell->setLabelColors(kLevelInfoLayerLightTextColor, kLevelInfoLayerDarkTextColor);
    }
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    GameScore* score = shownScores_ ? shownScores_->objectAt(idx) : nullptr;
    if (!score)
        return cell;
    const std::string name =
        score->getPlayerName().empty() ? Localization::localizedString("ScoresMeName") : score->getPlayerName();
    const unsigned count = static_cast<unsigned>(shownScores_->count());
    // The rank is simply the position in the list, counted from 1. The last argument is true for
    // all rows but the final one: with 3 scores, rows 0 and 1 pass true and row 2 false.
    cell->updateUI(idx + 1, name.c_str(), score->getScore(), idx + 1 < count);
    return cell;
}
