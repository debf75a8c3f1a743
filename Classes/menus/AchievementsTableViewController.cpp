/*
 * Feeds a table view with achievement rows and turns a touch on a row into a challenge to friends.
 * The list is both data source and delegate of its table, which asks it for the row count, sizes
 * and cells on each reload. A new array, a new badged set or a new size triggers such a reload, so
 * the rows are filled afresh from achievements_ and badged_.
 */
#include "menus/AchievementsTableViewController.h"

#include "menus/AchievementsTableViewCell.h"
#include "model/Achievement.h"
#include "model/GameInfoManager.h"
#include "platform/GameKit.h"
#include "sprites/ColouredNode.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

namespace {

constexpr char kCellIdentifier[] = "AchievementsTableViewCell";
constexpr engine::Color4F kBackgroundColor{1, 1, 1, 1};

// The row's challenge button when it is shown and can be used, else null.
engine::ControlButton* liveChallengeButton(engine::TableViewCell* cell)
{
    auto* row = dynamic_cast<AchievementsTableViewCell*>(cell);
    engine::ControlButton* button = row ? row->getChallengeButton() : nullptr;
    // updateUI enables the button just for earned achievements, so an unearned row has nothing to
    // press.
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

} // namespace

AchievementsTableViewController* AchievementsTableViewController::create(engine::Array<Achievement>* achievements,
                                                                         engine::Set<Achievement>* badged)
{
    auto* list = new AchievementsTableViewController();
    if (!list->initWithAchievements(achievements, badged)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool AchievementsTableViewController::initWithAchievements(engine::Array<Achievement>* achievements,
                                                           engine::Set<Achievement>* badged)
{
    if (!engine::Node::init())
        return false;
    // Set before the table is created, because the table is given this list as its data source and
    // may question it from then on.
    achievements_ = achievements;
    badged_ = badged;
    tableView_ = engine::TableView::create(this, getContentSize());
    background_ = ColouredNode::create(kBackgroundColor);
    if (!tableView_ || !background_)
        return false;
    tableView_->setDelegate(this);
    tableView_->setDirection(engine::ScrollView::Direction::Vertical);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    addChild(background_);
    addChild(tableView_);
    return true;
}

void AchievementsTableViewController::setAchievements(engine::Array<Achievement>* achievements)
{
    // Passing the array already held does nothing, so a change to its contents does not reach the
    // rows this way.
    if (achievements == achievements_.get())
        return;
    achievements_ = achievements;
    if (tableView_)
        tableView_->reloadData();
}

void AchievementsTableViewController::setAchievementsBadged(engine::Set<Achievement>* badged)
{
    if (badged == badged_.get())
        return;
    // Whether a row is new is decided when it is filled, so the rows on show need a reload to gain
    // or lose their markers.
    badged_ = badged;
    if (tableView_)
        tableView_->reloadData();
}

void AchievementsTableViewController::setContentSize(const engine::Size& size)
{
    engine::Node::setContentSize(size);
    if (!tableView_)
        return;
    background_->setContentSize(size);
    tableView_->setViewSize(size);
    // Centres the rows: at a width of 1000 they are 900 wide and start at 50, leaving 50 free on
    // either side.
    tableView_->setPosition({size.width * (1 - kCellWidthShare) / 2, 0});
    tableView_->reloadData();
}

unsigned AchievementsTableViewController::numberOfCellsInTableView(engine::TableView* table)
{
    // The table has no parent until init adds it, so a count asked for while it is being created
    // is 0.
    if (!table->getParent() || !achievements_)
        return 0;
    return static_cast<unsigned>(achievements_->count());
}

engine::Size AchievementsTableViewController::tableCellSizeForIndex(engine::TableView* table, unsigned /*idx*/)
{
    return {kCellWidthShare * table->getViewSize().width, kCellHeight};
}

engine::TableViewCell* AchievementsTableViewController::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    Achievement* achievement = achievements_ ? achievements_->objectAt(idx) : nullptr;
    if (!achievement)
        return nullptr;
    // Reuses a spare row when the table has one. A new row gets the identifier so that it can be
    // found here later.
    auto* cell = dynamic_cast<AchievementsTableViewCell*>(table->dequeueCell(kCellIdentifier));
    if (!cell) {
        cell = AchievementsTableViewCell::create();
        if (!cell)
            return nullptr;
        cell->setReuseIdentifier(kCellIdentifier);
    }
    const bool isNew = badged_ && badged_->contains(achievement);
    // Fill before sizing: setContentSize places the marker and the button by the sizes of the
    // images that updateUI loads.
    cell->updateUI(achievement, isNew);
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    return cell;
}

void AchievementsTableViewController::tableCellHighlighted(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (engine::ControlButton* button = liveChallengeButton(cell))
        button->setHighlighted(true);
}

void AchievementsTableViewController::tableCellUnhighlighted(engine::TableView* /*table*/,
                                                             engine::TableViewCell* cell)
{
    if (engine::ControlButton* button = liveChallengeButton(cell))
        button->setHighlighted(false);
}

void AchievementsTableViewController::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell)
{
    if (!liveChallengeButton(cell) || !achievements_)
        return;
    GameKit* gameKit = GameInfoManager::sharedManager()->getGameKit();
    if (!gameKit)
        return;
    // Without a login the player sees the alert and no challenge is submitted.
    if (!gameKit->loggedIn()) {
        gameKit->showLoginRequiredAlert();
        return;
    }
    // Rows are built in array order, so the cell's index is also the achievement's place in
    // achievements_.
    if (Achievement* achievement = achievements_->objectAt(cell->getIdx()))
        gameKit->submitChallenge(*achievement, false, nullptr);
}
