/*
 * Checks the achievements list from single rows up to whole pages. Progress is first written to
 * the shared store, then a row or list is built from achievements, and its texts, colours,
 * textures and positions are read back. Rows can be tested without a table, because filling a cell
 * and giving it a size is enough to lay it out. Lists and pages go on the scene and get a frame
 * before they are read. The platform offers no challenges, so the challenge button stays hidden
 * and row touches must not reach the host.
 */
#include "MenuTestSupport.h"

#include "menus/AchievementsLayer.h"
#include "menus/AchievementsLayerDelegate.h"
#include "menus/AchievementsTableViewCell.h"
#include "menus/AchievementsTableViewController.h"
#include "menus/MenuAchievementsLayer.h"
#include "model/Achievement.h"
#include "model/Level.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"

#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

#include <algorithm>

namespace {

class RecordingAchievementsDelegate : public AchievementsLayerDelegate {
public:
    void achievementsLayerDidFinish(AchievementsLayer* layer) override { finished.push_back(layer); }
    std::vector<AchievementsLayer*> finished;
};

} // namespace

class AchievementsListTest : public MenuTest {
protected:
    GameInfoManager* store() { return GameInfoManager::sharedManager(); }
    // The first level in the store serves as the sample. Its achievements are the store's own
    // objects, so progress synced for them is what the rows go on to show.
    Level& gallery() { return *store()->getLevels()->objectAt(0); }
    Achievement& galleryAchievement(std::size_t index) { return *gallery().getAchievements()->objectAt(index); }

    // Makes a new achievement whose key may belong to one already in the store. The row finds
    // progress through the key and not the object, which lets a test pair stored progress with any
    // number of points.
    static Achievement* progressive(const std::string& key, const char* description, int pointsRequired)
    {
        return Achievement::create(key, "", "Title", description, "Achievements/Achievements_00000.png",
                                   pointsRequired, true);
    }

    AchievementsTableViewCell* row(Achievement* achievement, bool isNew, engine::Size size = {600, 440})
    {
        AchievementsTableViewCell* cell = AchievementsTableViewCell::create();
        EXPECT_NE(cell, nullptr);
        // The content goes in before the size, so the layout that follows from the size works with
        // the final texts.
        cell->updateUI(achievement, isNew);
        cell->setContentSize(size);
        return cell;
    }

    // Icons are compared by texture pointer. That works because the cache hands out one texture
    // per image name, so asking again for the same name gives the object the icon uses.
    static engine::Texture2D* texture(const char* name)
    {
        return engine::TextureCache::getInstance()->addImage(name);
    }

    // A list of the given size on the scene, laid out.
    AchievementsTableViewController* showList(engine::Array<Achievement>* achievements,
                                              engine::Set<Achievement>* badged)
    {
        AchievementsTableViewController* list = AchievementsTableViewController::create(achievements, badged);
        EXPECT_NE(list, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so the helper records
        // the failure, returns null and leaves it to the caller to stop the test.
        if (!list)
            return nullptr;
        list->setContentSize({kWidth, 2 * kHeight / 3});
        scene_->addChild(list);
        frame();
        return list;
    }
};

TEST_F(AchievementsListTest, ProgressLineShowsTheRoundedShareOfThePointsRequired)
{
    // 37.5 percent of 8 is exactly 3, so the first case needs no rounding. 50 percent of 5 is 2.5
    // and must give 3, where rounding halves to even would give 2.
    store()->syncAchievement(gallery(), galleryAchievement(3), 37.5);
    Achievement* global = store()->getGlobalAchievement("twk00");
    ASSERT_NE(global, nullptr);
    store()->syncGlobalAchievement(*global, 50);

    struct ProgressCase {
        std::string key;
        int pointsRequired;
        const char* expected;
    };
    const ProgressCase cases[] = {
        // A level achievement's progress, 37.5 % of 8.
        {galleryAchievement(3).getKey(), 8, "Described\n3 / 8"},
        // A global one's, 50 % of 5: halves round away from zero.
        {"twk00", 5, "Described\n3 / 5"},
        {"twk00", 2000, "Described\n1,000 / 2,000"},
        // A key the store does not know has made no progress.
        {"nowhere", 7, "Described\n0 / 7"},
    };
    for (const ProgressCase& c : cases) {
        AchievementsTableViewCell* cell = row(progressive(c.key, "Described", c.pointsRequired), false);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getDescriptionLabel()->getString(), c.expected) << c.key << " of " << c.pointsRequired;
        // The progress follows the description after a line break. Two lines in total also shows
        // that the description itself did not wrap.
        EXPECT_EQ(cell->getDescriptionLabel()->getLineCount(), 2u) << c.key;
    }
    // Achievements that are not progressive show just their description.
    AchievementsTableViewCell* plain = row(&galleryAchievement(0), false);
    EXPECT_EQ(plain->getDescriptionLabel()->getString(), galleryAchievement(0).getDescription());
}

TEST_F(AchievementsListTest, UnearnedBadgedRowShowsThePlaceholderAGreyTitleAndTheNewMarker)
{
    // A stored share of 100 percent is what makes an achievement earned; the neighbour at index 1
    // is left without progress.
    store()->syncAchievement(gallery(), galleryAchievement(0), 100);
    Achievement& earned = galleryAchievement(0);
    Achievement& unearned = galleryAchievement(1);

    // Badged and earned are independent inputs: this row carries the new marker although its
    // achievement is still locked.
    AchievementsTableViewCell* locked = row(&unearned, true);
    EXPECT_EQ(locked->getIcon()->getTexture(), texture(AchievementsTableViewCell::kPlaceholderImage));
    EXPECT_EQ(locked->getTitleLabel()->getColor(), AchievementsTableViewCell::kUnearnedTitleColor);
    EXPECT_EQ(locked->getTitleLabel()->getString(), unearned.getTitle());
    EXPECT_TRUE(locked->getNewMarker()->isVisible());
    EXPECT_FALSE(locked->getChallengeButton()->isEnabled());

    // The same cell reused for an earned achievement.
    locked->updateUI(&earned, false);
    EXPECT_EQ(locked->getIcon()->getTexture(), texture(earned.getImage().c_str()));
    EXPECT_EQ(locked->getTitleLabel()->getColor(), AchievementsTableViewCell::kEarnedTitleColor);
    EXPECT_FALSE(locked->getNewMarker()->isVisible());
    EXPECT_TRUE(locked->getChallengeButton()->isEnabled());
    EXPECT_EQ(locked->getDescriptionLabel()->getColor(), AchievementsTableViewCell::kDescriptionColor);
}

TEST_F(AchievementsListTest, RowLayoutPutsTheMarkerOnTheIconAndTheTextAgainstTheRightEdge)
{
    // A 600 by 440 row puts the icon's position at half the height, 220, and the marker 100 above
    // that, at 320.
    AchievementsTableViewCell* cell = row(&galleryAchievement(4), true, {600, 440});
    ASSERT_NE(cell, nullptr);
    // No challenges on this platform: the button is hidden and takes no width.
    EXPECT_FALSE(cell->getChallengeButton()->isVisible());
    EXPECT_EQ(cell->getIcon()->getPosition(), engine::Point(0, 220));
    EXPECT_EQ(cell->getNewMarker()->getPosition(), engine::Point(0, 220 + 100));
    EXPECT_EQ(cell->getSeparator()->getContentSize(), engine::Size(600, 10));

    // Leaves 600 - 200 - 40 = 360 points for the texts. The description gets exactly this width,
    // while the title may run up to 10 points over.
    const float available = 600 - 200 - 40;
    EXPECT_EQ(cell->getDescriptionLabel()->getDimensions(), engine::Size(available, 0));
    EXPECT_LE(cell->getTitleLabel()->getContentSize().width, available + 10);
    const float tH = cell->getTitleLabel()->getContentSize().height;
    const float dH = cell->getDescriptionLabel()->getContentSize().height;
    // The y value is the top of the text stack. With a title 40 high and a description 70 high the
    // stack measures 120, its top is at (120 + 440) / 2 + 20 = 300, and it spans 180 to 300, which
    // centres it 20 above the middle of the row.
    EXPECT_EQ(cell->getLabelsNode()->getPosition(), engine::Point(600, (tH + 10 + dH + 440) / 2 + 20));
    EXPECT_EQ(cell->getTitleLabel()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(cell->getDescriptionLabel()->getPosition(), engine::Point(0, -(tH + 10)));
}

TEST_F(AchievementsListTest, ListMarksOnlyTheBadgedRowsAndPagesPassNoBadges)
{
    engine::Array<Achievement>* achievements = gallery().getAchievements();
    auto* badged = engine::Set<Achievement>::create();
    // Only the second achievement is badged, so the first two rows cover both outcomes, and a
    // marker shown on the wrong row would fail.
    badged->addObject(achievements->objectAt(1));
    AchievementsTableViewController* list = showList(achievements, badged);
    ASSERT_NE(list, nullptr);
    engine::TableView* table = list->getTableView();
    // Rows take 90 percent of the width, so the table starts 5 percent in from the left to centre
    // them. The view itself keeps the full width.
    EXPECT_FLOAT_EQ(table->getPosition().x, kWidth * (1 - 0.9f) / 2);
    EXPECT_EQ(table->getPosition().y, 0);
    EXPECT_EQ(table->getViewSize(), engine::Size(kWidth, 2 * kHeight / 3));
    EXPECT_EQ(list->getBackground()->getContentSize(), engine::Size(kWidth, 2 * kHeight / 3));
    ASSERT_EQ(table->getNumberOfCells(), achievements->count());
    for (unsigned i = 0; i < 2; ++i) {
        auto* cell = dynamic_cast<AchievementsTableViewCell*>(table->cellAtIndex(i));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getContentSize(), engine::Size(0.9f * kWidth, 440));
        EXPECT_EQ(cell->getNewMarker()->isVisible(), i == 1) << i;
        EXPECT_EQ(cell->getTitleLabel()->getString(), achievements->objectAt(i)->getTitle());
    }

    MenuAchievementsLayer* page = MenuAchievementsLayer::create();
    ASSERT_NE(page, nullptr);
    scene_->addChild(page);
    frame();
    AchievementsTableViewController* global = page->getList();
    // The page of global achievements passes null for the badges, which has to mean that no row is
    // new.
    EXPECT_EQ(global->getAchievementsBadged(), nullptr);
    EXPECT_EQ(global->getAchievements()->count(), store()->getGlobalAchievements().size());
    EXPECT_EQ(global->getContentSize(), engine::Size(kWidth, 2 * kHeight / 3));
    EXPECT_EQ(global->getPosition(), engine::Point(kWidth / 2, kHeight / 2));
    for (unsigned i = 0; i < global->getTableView()->getNumberOfCells(); ++i) {
        // A row without a cell at the moment is skipped; the markers are checked on those that
        // have one.
        if (auto* cell = dynamic_cast<AchievementsTableViewCell*>(global->getTableView()->cellAtIndex(i))) {
            EXPECT_FALSE(cell->getNewMarker()->isVisible()) << i;
        }
    }
}

TEST_F(AchievementsListTest, EmptyArrayGivesAnEmptyTableAndRowTouchesDoNothingWithoutChallenges)
{
    AchievementsTableViewController* empty = showList(engine::Array<Achievement>::create(), nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTableView()->getNumberOfCells(), 0u);
    // The empty list goes away first, so that it does not lie in the same place as the next one
    // and take the tap.
    empty->removeFromParent();

    AchievementsTableViewController* list = showList(gallery().getAchievements(), nullptr);
    ASSERT_NE(list, nullptr);
    engine::HostBridge::getInstance()->clearCallLog();
    // The list was never positioned, so its top edge is at 2/3 of the height. A point 100 below
    // that edge falls inside the topmost row, which is 440 high.
    tap({kWidth / 2, 2 * kHeight / 3 - 100});
    // Other host calls are allowed here; a call fails the test only if its method name contains
    // "Challenge".
    for (const auto& call : engine::HostBridge::getInstance()->callLog())
        EXPECT_EQ(call.method.find("Challenge"), std::string::npos) << call.method;
    auto* first = dynamic_cast<AchievementsTableViewCell*>(list->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getChallengeButton()->isHighlighted());
}

TEST_F(AchievementsListTest, PageLaysOutListDoneButtonAndBandsAndItsDoneButtonTellsTheDelegate)
{
    AchievementsLayer* page = AchievementsLayer::create(gallery().getAchievements(), nullptr);
    ASSERT_NE(page, nullptr);
    scene_->addChild(page);
    frame();
    EXPECT_EQ(page->getContentSize(), engine::Size(kWidth, kHeight));
    // The list fills the upper four fifths and starts at one fifth of the height, which leaves the
    // bottom fifth for the Done button, placed halfway up it at one tenth.
    EXPECT_EQ(page->getList()->getContentSize(), engine::Size(kWidth, 0.8f * kHeight));
    EXPECT_EQ(page->getList()->getPosition(), engine::Point(0, kHeight / 5));
    EXPECT_EQ(page->getDoneButton()->getPosition(), engine::Point(kWidth / 2, kHeight / 10));
    EXPECT_EQ(page->getBands()->getLocalZOrder(), 1);
    // Two bands 10 points high, centred on h/5 and on the top edge.
    float lowest = kHeight, highest = 0;
    // The search starts from opposite extremes so that the vertices replace both values. The lower
    // edge of the bottom band and the upper edge of the top band then show where the two bands
    // end.
    for (const auto& vertex : page->getBands()->getVertices()) {
        lowest = std::min(lowest, vertex.position.y);
        highest = std::max(highest, vertex.position.y);
    }
    EXPECT_FLOAT_EQ(lowest, kHeight / 5 - 5);
    EXPECT_FLOAT_EQ(highest, kHeight + 5);

    RecordingAchievementsDelegate delegate;
    // The first tap happens while the page has no delegate: it must pass without effect. The same
    // tap reports the page once a delegate is set.
    tap(worldPosition(page->getDoneButton()));
    EXPECT_TRUE(delegate.finished.empty());
    page->setDelegate(&delegate);
    tap(worldPosition(page->getDoneButton()));
    EXPECT_EQ(delegate.finished, std::vector<AchievementsLayer*>{page});
}
