/*
 * Drives the home sheet, its pages and their buttons through simulated taps, and checks positions,
 * sounds, host calls and which page is open. A page is a child of the sheet placed one screen
 * width to its right, so sliding the sheet left brings the page into view. The sheet drops its
 * pointer to a page as soon as closing starts, while the page node itself stays until the slide
 * ends or another page opens. Tests therefore wait out the slide before they count children. The
 * game services and credits pages are also opened on their own, directly in the scene.
 */
#include "MenuTestSupport.h"

#include "menus/CreditsConfig.h"
#include "menus/MenuAboutLayer.h"
#include "menus/MenuAchievementsLayer.h"
#include "menus/MenuGameStatsLayer.h"
#include "menus/MenuGooglePlayLayer.h"
#include "menus/MenuHomeLayer.h"
#include "menus/MenuLayerDelegate.h"
#include "menus/MenuSettingsLayer.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/RoundButton.h"

#include "engine/ui/ControlButton.h"

#include <functional>

namespace {

// Keeps the menus that reported a done tap, in order and with repeats, so a test can compare
// sender and number of calls at once. The pointers are not owned.
class RecordingMenuDelegate : public MenuLayerDelegate {
public:
    void menuDoneButtonTapped(MenuLayer* menu) override { tapped.push_back(menu); }
    std::vector<MenuLayer*> tapped;
};

} // namespace

class MenuHomeTest : public MenuTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one. The sheet can therefore come back null, and callers assert it
    // again.
    MenuHomeLayer* openSheet()
    {
        MenuHomeLayer* sheet = MenuHomeLayer::create();
        EXPECT_NE(sheet, nullptr);
        if (sheet)
            scene_->addChild(sheet);
        frame();
        return sheet;
    }

    // The host answers read these two flags by reference at each call. As fixture members they
    // outlive the registration, which TearDown removes.
    bool servicesAvailable_ = false;
    bool signedIn_ = false;
};

TEST_F(MenuHomeTest, WithoutGameServicesTheCreditsButtonIsTheLowestOfTheColumn)
{
    MenuHomeLayer* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getGooglePlayButton(), nullptr);
    EXPECT_EQ(sheet->getTitleLabel()->getString(), "tumblewick");
    EXPECT_EQ(sheet->getTitleLabel()->getPosition(), engine::Point(kWidth / 2, 11 * kHeight / 12));
    EXPECT_EQ(sheet->getDoneButton()->getPosition(), engine::Point(kWidth / 2, kHeight / 12));

    // Listed from top to bottom; the index gives the number of steps below the title.
    MenuButton* column[] = {sheet->getGameStatsButton(), sheet->getAchievementsButton(), sheet->getSettingsButton(),
                            sheet->getCreditsButton()};
    const float step = kHeight / 9;
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(column[i], nullptr);
        EXPECT_FLOAT_EQ(column[i]->getPosition().x, kWidth / 2);
        // The steps count down from 5/6 of the height: with 1024 / 9 ≈ 113.8 the first button sits
        // at about 739.6 and the fourth at about 398.2.
        EXPECT_FLOAT_EQ(column[i]->getPosition().y, 5 * kHeight / 6 - (i + 1) * step) << i;
        EXPECT_EQ(column[i]->getPreferredSize(), engine::Size(1024, 150));
    }
    // Nothing but the done button lies below the credits button.
    for (const auto& child : sheet->getChildren()) {
        if (dynamic_cast<MenuButton*>(child.get()) && child.get() != sheet->getDoneButton()) {
            EXPECT_GE(child->getPosition().y, sheet->getCreditsButton()->getPosition().y);
        }
    }
}

TEST_F(MenuHomeTest, WithGameServicesTheirButtonSitsOneStepBelowTheCredits)
{
    servicesAvailable_ = true;
    // Registered before the sheet is made, because the button is expected as soon as openSheet
    // returns.
    answerBool("gameServicesAvailableJNI", servicesAvailable_);
    MenuHomeLayer* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->getGooglePlayButton(), nullptr);
    // The fifth step of the same column: 5/6 - 5/9 = 5/18 of the height, about 284.4.
    EXPECT_FLOAT_EQ(sheet->getGooglePlayButton()->getPosition().y, 5 * kHeight / 18);
    EXPECT_FLOAT_EQ(sheet->getCreditsButton()->getPosition().y - sheet->getGooglePlayButton()->getPosition().y,
                    kHeight / 9);
}

TEST_F(MenuHomeTest, EachButtonSlidesItsPageInAndItsDoneButtonLeavesTheSheetAtTheOriginWithoutPage)
{
    servicesAvailable_ = true;
    answerBool("gameServicesAvailableJNI", servicesAvailable_);
    MenuHomeLayer* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    struct PageCase {
        const char* name;
        MenuButton* button;
        // The lambdas return the cast pointer, which std::function turns into a bool: a page of
        // another type gives null and so false.
        std::function<bool(MenuLayer*)> isExpectedPage;
    };
    const PageCase cases[] = {
        {"statistics", sheet->getGameStatsButton(), [](MenuLayer* p) { return dynamic_cast<MenuGameStatsLayer*>(p); }},
        {"achievements", sheet->getAchievementsButton(),
         [](MenuLayer* p) { return dynamic_cast<MenuAchievementsLayer*>(p); }},
        {"settings", sheet->getSettingsButton(), [](MenuLayer* p) { return dynamic_cast<MenuSettingsLayer*>(p); }},
        {"credits", sheet->getCreditsButton(), [](MenuLayer* p) { return dynamic_cast<MenuAboutLayer*>(p); }},
        {"game services", sheet->getGooglePlayButton(),
         [](MenuLayer* p) { return dynamic_cast<MenuGooglePlayLayer*>(p); }},
    };
    // Counted before the first page opens; every round has to come back to this number, or a
    // closed page was left in the sheet.
    const std::size_t sheetChildren = sheet->getChildrenCount();
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each tap so that the recorded effects belong to that tap alone.
        audio_->clearCalls();
        tap(worldPosition(c.button));
        // Held here so the page can be checked after the sheet let it go.
        engine::RefPtr<MenuLayer> page = sheet->getChildLayer();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(c.isExpectedPage(page));
        EXPECT_EQ(page->getParent(), sheet);
        EXPECT_EQ(page->getDelegate(), sheet);
        // Relative to the sheet, so it stays at 768 through the slide. Once the sheet is at -768
        // the page lies at 768 - 768 = 0 on screen.
        EXPECT_EQ(page->getPosition(), engine::Point(kWidth, 0));
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"UI-BUTTON_CLICKS-12.ogg"});
        wait(0.25f);
        EXPECT_EQ(sheet->getPosition(), engine::Point(-kWidth, 0));

        audio_->clearCalls();
        // Can only be hit after the slide: before it, the button lies a screen width to the right.
        tap(worldPosition(page->getDoneButton()));
        // Checked before the wait: the pointer clears with the tap, while the node is only
        // expected gone after the slide back.
        EXPECT_EQ(sheet->getChildLayer(), nullptr);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"UI-BUTTON_CLICKS-13.ogg"});
        wait(0.25f);
        EXPECT_EQ(sheet->getPosition(), engine::Point(0, 0));
        EXPECT_EQ(sheet->getChildrenCount(), sheetChildren);
        // Reading the parent is possible only because the reference above keeps the removed page
        // alive.
        EXPECT_EQ(page->getParent(), nullptr);
    }
}

TEST_F(MenuHomeTest, BackKeyCloseAndASecondButtonDuringTheSlideKeepOnePageAtMost)
{
    MenuHomeLayer* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    const std::size_t sheetChildren = sheet->getChildrenCount();
    tap(worldPosition(sheet->getSettingsButton()));
    // A counted reference, since the page is looked at again after the sheet has removed it.
    engine::RefPtr<MenuLayer> settings = sheet->getChildLayer();
    ASSERT_NE(settings, nullptr);
    // Still sliding: another button of the column opens nothing more.
    tap(worldPosition(sheet->getCreditsButton()));
    EXPECT_EQ(sheet->getChildLayer(), settings.get());
    EXPECT_EQ(sheet->getChildrenCount(), sheetChildren + 1);

    // The town menu closes the page this way on the back key.
    sheet->menuDoneButtonTapped(nullptr);
    // The sheet was passed null in place of the page, so closing must not depend on the argument.
    EXPECT_EQ(sheet->getChildLayer(), nullptr);
    // Reopened before the old page has gone: that one goes at once.
    frame();
    // Calls the handler without a touch, so reopening does not depend on where the moving sheet
    // has its button at this frame.
    sheet->creditsButtonTapped(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(settings->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<MenuAboutLayer*>(sheet->getChildLayer()), nullptr);
    // One page more than at the start; two more would mean that the settings page was still
    // attached next to the new one.
    EXPECT_EQ(sheet->getChildrenCount(), sheetChildren + 1);
    wait(0.25f);
    EXPECT_EQ(sheet->getPosition(), engine::Point(-kWidth, 0));

    sheet->hideChildLayer();
    wait(0.25f);
    EXPECT_EQ(sheet->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(sheet->getChildrenCount(), sheetChildren);
    // Without a page there is nothing to close.
    audio_->clearCalls();
    sheet->hideChildLayer();
    wait(0.25f);
    EXPECT_EQ(sheet->getPosition(), engine::Point(0, 0));
    // With no page open the call must neither move the sheet nor play the closing sound.
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(MenuHomeTest, TheSheetDoneButtonTellsItsDelegate)
{
    MenuHomeLayer* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    RecordingMenuDelegate delegate;
    sheet->setDelegate(&delegate);
    tap(worldPosition(sheet->getDoneButton()));
    EXPECT_EQ(delegate.tapped, std::vector<MenuLayer*>{sheet});
    // The delegate is a local, while the sheet stays in the scene until TearDown, so the pointer
    // is taken back before the delegate goes.
    sheet->setDelegate(nullptr);
}

TEST_F(MenuHomeTest, GameServicesPageFollowsTheSignInStateAndCallsTheServices)
{
    // Signed out at first. The answer follows the variable, so setting it later changes what the
    // host reports without registering again.
    answerBool("gameServicesLoggedInJNI", signedIn_);
    // These methods return nothing; registering them lets the calls succeed, and the bridge's call
    // log is what the test counts.
    for (const char* method : {"gameServicesLoginJNI", "gameServicesLogoutJNI",
                               "gameServicesOpenAchievementsIntentJNI", "gameServicesOpenLeaderboardIntentJNI"})
        registerHost(method, "()V", [](const std::vector<engine::HostValue>&) { return engine::HostValue(); });
    MenuGooglePlayLayer* page = MenuGooglePlayLayer::create();
    ASSERT_NE(page, nullptr);
    scene_->addChild(page);
    frame();

    EXPECT_EQ(page->getTitleLabel()->getString(), "google play");
    EXPECT_EQ(page->getLogInOutLabel()->getString(), "Login");
    for (RoundButton* button : {page->getAchievementsButton(), page->getLeaderboardsButton()}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->getOpacity(), 127);
    }
    tap(worldPosition(page->getAchievementsButton()));
    // A tap on a disabled button must not get as far as the host.
    EXPECT_EQ(hostCallCount("gameServicesOpenAchievementsIntentJNI"), 0u);
    tap(worldPosition(page->getLogInOutButton()));
    EXPECT_EQ(hostCallCount("gameServicesLoginJNI"), 1u);

    // The facade's poll posts the change once the host reports the sign-in.
    signedIn_ = true;
    // Setting the flag sends nothing by itself. The notification is posted after it, so a page
    // that asks the host on receiving it gets the new answer.
    engine::NotificationCenter::getInstance()->postNotification("kGameKitStateChanged");
    EXPECT_EQ(page->getLogInOutLabel()->getString(), "Logout");
    for (RoundButton* button : {page->getAchievementsButton(), page->getLeaderboardsButton()}) {
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->getOpacity(), 255);
    }
    tap(worldPosition(page->getAchievementsButton()));
    tap(worldPosition(page->getLeaderboardsButton()));
    tap(worldPosition(page->getLogInOutButton()));
    EXPECT_EQ(hostCallCount("gameServicesOpenAchievementsIntentJNI"), 1u);
    EXPECT_EQ(hostCallCount("gameServicesOpenLeaderboardIntentJNI"), 1u);
    EXPECT_EQ(hostCallCount("gameServicesLogoutJNI"), 1u);

    // Rows from the top: sign-in, achievements, leaderboards.
    const float b = page->getLogInOutButton()->getContentSize().height;
    // Rows are b + 100 apart and the middle one lands on half the height. With b = 160, y is (1024
    // + 320 + 200) / 2 = 772, and the rows sit at 772, 512 and 252.
    const float y = (kHeight + 2 * b + 200) / 2;
    EXPECT_EQ(page->getLogInOutButton()->getPosition(), engine::Point(0.85f * kWidth, y));
    EXPECT_EQ(page->getAchievementsLabel()->getPosition(), engine::Point(0.15f * kWidth, y - (b + 100)));
    EXPECT_EQ(page->getLeaderboardsButton()->getPosition(), engine::Point(0.85f * kWidth, y - 2 * (b + 100)));

    // Kept as a plain address for the lookup below, because the page may be destroyed by then and
    // must not be used as an object.
    const void* observer = page;
    page->removeFromParent();
    // Releases references still waiting in the pool, so that the page's destructor can run before
    // the observer is looked up.
    engine::AutoreleasePool::instance().drain();
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(observer, "kGameKitStateChanged"));
}

TEST_F(MenuHomeTest, CreditsStackAboutTheMiddleAndEachNameOpensItsPage)
{
    std::vector<std::string> opened;
    registerHost("openURLJNI", "(Ljava/lang/String;)V", [&opened](const std::vector<engine::HostValue>& args) {
        opened.push_back(std::get<std::string>(args.at(0)));
        return engine::HostValue();
    });
    MenuAboutLayer* page = MenuAboutLayer::create();
    ASSERT_NE(page, nullptr);
    scene_->addChild(page);
    frame();

    engine::Node* credits = page->getCreditsNode();
    ASSERT_EQ(credits->getChildrenCount(), 10u);
    const float height = credits->getContentSize().height;
    EXPECT_EQ(credits->getPosition(), engine::Point(kWidth / 2, (kHeight + 3 * height) / 2));
    // Items go down from half the first one's height, each below the last.
    const auto& items = credits->getChildren();
    EXPECT_FLOAT_EQ(items[0]->getPosition().y, -items[0]->getContentSize().height / 2);
    // Any start value above the first item's will do; that item lies below 0, so 1 lets it pass.
    float previous = 1;
    std::vector<engine::ControlButton*> links;
    for (const auto& item : items) {
        EXPECT_LT(item->getPosition().y, previous);
        previous = item->getPosition().y;
        // An item is either a link or a heading: 10 children with 5 links leave 5 to be checked
        // for the heading colour.
        if (auto* link = dynamic_cast<engine::ControlButton*>(item.get()))
            links.push_back(link);
        else
            EXPECT_EQ(item->getColor(), MenuAboutLayer::kHeadingColor);
    }
    ASSERT_EQ(links.size(), 5u);
    for (engine::ControlButton* link : links)
        tap(worldPosition(link));
    // In the order of the items from the top, since the links were collected and tapped in that
    // order.
    const std::vector<std::string> expected = {CreditsConfig::kDeveloperAddress,
                                               CreditsConfig::kAnimationStudioAddress,
                                               CreditsConfig::kSoundStudioAddress, CreditsConfig::kEngineAddress,
                                               CreditsConfig::kFontAddress};
    EXPECT_EQ(opened, expected);
}
