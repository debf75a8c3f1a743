/*
 * Lists a level's challenges and shows a status text while they load or when there are none.
 * loadChallenges sends the request, and the answer reaches didLoadChallenges through the delegate
 * method; an update notification starts the same path again. The table then asks this panel for
 * its rows, which are the stored records with one blank row before and one after them. Both the
 * request and the observer refer to this object, so the destructor withdraws them.
 */
#include "menus/LevelInfoLayerChallenges.h"

#include "menus/ChallengeAchievement.h"
#include "menus/ChallengeScore.h"
#include "menus/ChallengesTableViewCell.h"
#include "model/GameInfoManager.h"
#include "model/Level.h"
#include "platform/GameKit.h"
#include "platform/Localization.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

#include "engine/io/NotificationCenter.h"
#include "engine/ui/TableView.h"

#include <cstring>
#include <string>

namespace {

// The localized text of key used as a printf-style format with one
// argument: its first conversion ("%d", "%s", "%1$s", "%@", ...) shows the
// argument, later ones show nothing and "%%" a percent sign. Done by hand, as
// the format comes from the translations and must never be able to read
// arguments that are not there.
std::string formatted(const char* key, const std::string& argument)
{
    const std::string format = Localization::localizedString(key);
    std::string text;
    bool substituted = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Ordinary characters are copied, and so is a percent sign that ends the text.
        if (format[i] != '%' || i + 1 >= format.size()) {
            text += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        // Position ("1$"), flags, width, precision and length, then the
        // conversion letter.
        std::size_t j = i + 1;
        // Stops at the conversion letter: in "Over %1$d points" it skips "1$" and stops at "d", so
        // the argument 1200 gives "Over 1200 points". A space counts as a flag, so a plain percent
        // sign in a translation must be written "%%".
        while (j < format.size() && std::strchr("0123456789$-+ #.lhqLzjt", format[j]))
            ++j;
        // The text ended before a conversion letter, so the rest is copied as it stands, percent
        // sign included.
        if (j >= format.size()) {
            text.append(format, i, std::string::npos);
            break;
        }
        if (!substituted)
            text += argument;
        substituted = true;
        // The loop's own step then moves past the conversion letter.
        i = j;
    }
    return text;
}

} // namespace

LevelInfoLayerChallenges* LevelInfoLayerChallenges::create(Level* level)
{
    auto* panel = new LevelInfoLayerChallenges();
    if (!panel->initWithLevel(level)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool LevelInfoLayerChallenges::initWithLevel(Level* level)
{
    if (!initWithTitleKey("ChallengesTitle", level))
        return false;
    separator_ = newColouredNode(kLevelInfoSeparatorColor);
    tableView_ = engine::TableView::create(this, getContentSize());
    statusLabel_ = LocalizedLabel::create("Loading", MenuFont::kFile, 80);
    if (!separator_ || !tableView_ || !statusLabel_)
        return false;
    separator_->setAnchorPoint({0.5f, 0});
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView_->setVisible(false);
    statusLabel_->setColor(kLevelInfoLayerDarkTextColor);
    addChild(tableView_);
    addChild(statusLabel_);
    addChild(separator_);
    // Runs the layout now that the children exist; calls before this point stop at the check for
    // statusLabel_.
    setContentSize(getContentSize());

    // Registered after the children are made, because the handler changes the label and the table
    // at once.
    engine::NotificationCenter::getInstance()->addObserver(
        this, kGameKitChallengesUpdatedNotification,
        [this](engine::Ref* object) { gameKitChallengesUpdatedNotification(object); });
    loadChallenges();
    return true;
}

LevelInfoLayerChallenges::~LevelInfoLayerChallenges()
{
    // Without game services there is no request to withdraw.
    if (GameKit* gameKit = GameInfoManager::sharedManager()->getGameKit())
        gameKit->cancelRequestsForDelegate(this);
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameKitChallengesUpdatedNotification);
}

void LevelInfoLayerChallenges::setChallenges(engine::Array<>* challenges)
{
    if (challenges_.get() == challenges)
        return;
    challenges_ = challenges;
}

void LevelInfoLayerChallenges::setContentSize(const engine::Size& size)
{
    LevelInfoLayer::setContentSize(size);
    if (!statusLabel_)
        return;
    const float w = size.width;
    const float h = size.height;
    const float body = h - (kTitleAreaHeight + kTitleToBodyGap);
    separator_->setContentSize({0.9f * w, kSeparatorHeight});
    // List and separator are raised by 10, the height of the bottom band: with h = 1230 the body
    // is 1000, the list spans 10 to 1010 and the separator starts at 1010.
    separator_->setPosition({w / 2, body + 10});
    tableView_->setViewSize({kTableWidth, body});
    tableView_->setPosition({(w - kTableWidth) / 2, 10});
    // The rows take their width from the view size, so they are rebuilt after it changes.
    tableView_->reloadData();
    statusLabel_->setDimensions({0.9f * w, 0});
    statusLabel_->setPosition({w / 2, h / 2});
}

void LevelInfoLayerChallenges::loadChallenges()
{
    // The loading state is set before the request. Without game services didLoadChallenges runs
    // within this call, and its result would be overwritten if the order were reversed.
    statusLabel_->setString("Loading");
    statusLabel_->setVisible(true);
    tableView_->setVisible(false);
    if (GameKit* gameKit = GameInfoManager::sharedManager()->getGameKit())
        gameKit->loadIncompleteChallenges(*getLevel(), this);
    else
        didLoadChallenges(nullptr);
}

void LevelInfoLayerChallenges::didLoadChallenges(engine::Ref* result)
{
    // Null, or an object that is not an array, ends up as null here and is shown as having no
    // challenges.
    setChallenges(dynamic_cast<engine::Array<>*>(result));
    // The rows are counted from challenges_, so the table is reloaded only after the new array is
    // stored.
    tableView_->reloadData();
    const bool empty = !challenges_ || challenges_->empty();
    if (empty)
        statusLabel_->setString("ChallengesEmpty");
    statusLabel_->setVisible(empty);
    tableView_->setVisible(!empty);
}

void LevelInfoLayerChallenges::gameKitDidLoadChallenges(engine::Ref* challenges)
{
    didLoadChallenges(challenges);
}

void LevelInfoLayerChallenges::gameKitChallengesUpdatedNotification(engine::Ref* /*object*/)
{
    loadChallenges();
}

unsigned LevelInfoLayerChallenges::numberOfCellsInTableView(engine::TableView* /*table*/)
{
    // Two more for the blank end rows: 3 challenges make 5 rows. No array at all means no rows.
    return challenges_ ? static_cast<unsigned>(challenges_->count()) + 2 : 0;
}

engine::Size LevelInfoLayerChallenges::tableCellSizeForIndex(engine::TableView* table, unsigned idx)
{
    const unsigned count = challenges_ ? static_cast<unsigned>(challenges_->count()) : 0;
    // With 3 challenges rows 0 and 4 are blank and rows 1 to 3 are challenges.
    const bool blank = idx == 0 || idx >= count + 1;
    return {table->getViewSize().width, blank ? kBlankRowHeight : kChallengeRowHeight};
}

engine::TableViewCell* LevelInfoLayerChallenges::tableCellAtIndex(engine::TableView* table, unsigned idx)
{
    const engine::Size size = tableCellSizeForIndex(table, idx);
    // Shifted by one for the blank first row, so row 1 shows record 0.
    engine::Ref* challenge = challenges_ && idx >= 1 ? challenges_->objectAt(idx - 1) : nullptr;
    if (!challenge) {
        engine::TableViewCell* blank = engine::TableViewCell::create();
        if (blank)
            blank->setContentSize(size);
        return blank;
    }
    // A recycled cell can be one of the plain blank ones; the cast then gives null and a proper
    // cell is made.
    auto* cell = dynamic_cast<ChallengesTableViewCell*>(table->dequeueCell());
    if (!cell) {
        cell = ChallengesTableViewCell::create();
        if (!cell)
            return nullptr;
        // Set once when the cell is made, as a reused cell has its colours already.
        cell->setLabelColors(kLevelInfoLayerDarkTextColor, kLevelInfoLayerLightTextColor);
    }
    cell->setContentSize(size);
    if (auto* score = dynamic_cast<ChallengeScore*>(challenge)) {
        cell->updateUI(score->getChallengerName().c_str(), formatted("ScoreOver", std::to_string(score->getScore())).c_str(),
                       Localization::formattedDate(score->getDate()).c_str(), true);
    } else if (auto* achievement = dynamic_cast<ChallengeAchievement*>(challenge)) {
        // A record without its achievement gets an empty title, so the sentence is still shown,
        // only without the name.
        const std::string title =
            achievement->getAchievement() ? Localization::localizedString(achievement->getAchievement()->getTitle())
                                          : std::string();
        cell->updateUI(achievement->getChallengerName().c_str(), formatted("EarnAchievement", title).c_str(),
                       Localization::formattedDate(achievement->getDate()).c_str(), false);
    }
    return cell;
}
