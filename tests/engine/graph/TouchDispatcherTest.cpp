/*
 * Checks how touches and keys travel from raw input to delegates. The handleTouches calls queue
 * events, and dispatchQueuedTouches() delivers them: first to targeted delegates, touch by touch
 * in priority order, where the result of began decides who follows the touch, then to standard
 * delegates, which get the remaining touches as one set. Delegates write to a shared log that is
 * compared as a whole, so a missing, extra or misplaced call shows up. Later tests use layers,
 * which are on the director's dispatchers while they run with that input enabled, and a keypad
 * dispatcher on its own.
 */
#include "SceneTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionCrossFade.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace engine;
using scenetest::DirectorTest;

namespace {

using Log = std::vector<std::string>;

// Joins the touch ids with commas in the order delivered, such as "1,3", so the log also shows the
// order within a set.
std::string ids(const std::vector<Touch*>& touches)
{
    std::string text;
    for (Touch* touch : touches)
        text += (text.empty() ? "" : ",") + std::to_string(touch->getId());
    return text;
}

// Logs "<name>.<event>(<ids>)" for every event it receives.
class Recorder : public TouchDelegate {
public:
    Recorder(std::string name, Log* log, bool claims = false) : name_(std::move(name)), log_(log), claims_(claims) {}

    // Optional hook that runs after the event is logged but before the claim is returned, which
    // lets a test change the dispatcher in the middle of a delivery.
    std::function<void()> onBegan;

    bool onTouchBegan(Touch* t) override
    {
        record("began", std::to_string(t->getId()));
        if (onBegan)
            onBegan();
        // The answer is the same for every touch; it matters for targeted delegates, where true
        // claims the touch.
        return claims_;
    }
    void onTouchMoved(Touch* t) override { record("moved", std::to_string(t->getId())); }
    void onTouchEnded(Touch* t) override { record("ended", std::to_string(t->getId())); }
    void onTouchCancelled(Touch* t) override { record("cancelled", std::to_string(t->getId())); }
    void onTouchesBegan(const std::vector<Touch*>& t) override { record("setBegan", ids(t)); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { record("setMoved", ids(t)); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { record("setEnded", ids(t)); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { record("setCancelled", ids(t)); }

private:
    void record(const char* what, const std::string& which) { log_->push_back(name_ + "." + what + "(" + which + ")"); }

    std::string name_;
    Log* log_;
    bool claims_;
};

// A standalone dispatcher; view points are world points.
class TouchDispatcherTest : public DirectorTest {
protected:
    void begin(std::initializer_list<int> touchIds) { send(&TouchDispatcher::handleTouchesBegin, touchIds); }
    void move(std::initializer_list<int> touchIds) { send(&TouchDispatcher::handleTouchesMove, touchIds); }
    void end(std::initializer_list<int> touchIds) { send(&TouchDispatcher::handleTouchesEnd, touchIds); }

    using Handler = void (TouchDispatcher::*)(std::span<const int>, std::span<const float>, std::span<const float>);
    // Puts each touch at the same point (10, 20) and dispatches right away, so every begin, move
    // or end in the tests is one complete event.
    void send(Handler handler, std::initializer_list<int> touchIds)
    {
        const std::vector<int> idList(touchIds);
        const std::vector<float> xs(idList.size(), 10), ys(idList.size(), 20);
        (dispatcher.*handler)(idList, xs, ys);
        dispatcher.dispatchQueuedTouches();
    }

    TouchDispatcher dispatcher;
    Log log;
};

TEST_F(TouchDispatcherTest, TargetedDelegatesComeFirstByPriorityThenTheSetDelegates)
{
    Recorder late("late", &log), first("first", &log, true), second("second", &log), set("set", &log);
    // Added first and with the lowest priority, the set delegate is still served last: priorities
    // order delegates only within their own kind. The two targeted ones at priority 0 keep the
    // order of adding.
    dispatcher.addStandardDelegate(&set, -100);
    dispatcher.addTargetedDelegate(&second, 0, false);
    dispatcher.addTargetedDelegate(&first, -1, false);
    dispatcher.addTargetedDelegate(&late, 0, false);
    begin({1});
    EXPECT_EQ(log, (Log{"first.began(1)", "second.began(1)", "late.began(1)", "set.setBegan(1)"}));

    // Only the claimer follows the touch; it does not swallow, so the set
    // delegates see it too.
    log.clear();
    move({1});
    end({1});
    EXPECT_EQ(log, (Log{"first.moved(1)", "set.setMoved(1)", "first.ended(1)", "set.setEnded(1)"}));
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, SwallowingClaimerKeepsItsTouchFromEveryoneAfter)
{
    Recorder button("button", &log, true), after("after", &log), set("set", &log);
    // The last argument makes this delegate swallow what it claims, which hides the touch from
    // later targeted delegates and from the set delegates alike.
    dispatcher.addTargetedDelegate(&button, 0, true);
    dispatcher.addTargetedDelegate(&after, 1, false);
    dispatcher.addStandardDelegate(&set, 0);
    // Two touches in one event: the button swallows both (it claims every
    // touch), so the set delegate receives nothing.
    begin({1, 2});
    EXPECT_EQ(log, (Log{"button.began(1)", "button.began(2)"}));

    log.clear();
    // Touches are delivered in the order the event lists them, not in order of id or of beginning.
    move({2, 1});
    EXPECT_EQ(log, (Log{"button.moved(2)", "button.moved(1)"}));

    // A touch the button does not claim reaches the others as a set.
    dispatcher.removeDelegate(&button);
    log.clear();
    // Touch 1 is still active but lost its claimer with the button, so its move now reaches the
    // set delegate together with touch 3. The other targeted delegate claimed neither and gets no
    // move.
    begin({3});
    move({1, 3});
    EXPECT_EQ(log, (Log{"after.began(3)", "set.setBegan(3)", "set.setMoved(1,3)"}));
}

TEST_F(TouchDispatcherTest, DelegatesChangedDuringDeliveryAreSafe)
{
    Recorder leaver("leaver", &log, true), newcomer("newcomer", &log), set("set", &log);
    // Runs in the middle of delivering touch 1. The recorder still returns true afterwards, but a
    // claim from a delegate that has just been removed must not count, nor may it swallow.
    leaver.onBegan = [&] {
        dispatcher.removeDelegate(&leaver);
        dispatcher.removeDelegate(&set);
        dispatcher.addTargetedDelegate(&newcomer, -10, false);
    };
    dispatcher.addTargetedDelegate(&leaver, 0, true);
    dispatcher.addStandardDelegate(&set, 0);
    begin({1});
    // The leaver claims nothing, so the touch goes on; the set delegate has
    // gone, and the newcomer waits for the next event.
    EXPECT_EQ(log, (Log{"leaver.began(1)"}));
    EXPECT_FALSE(dispatcher.hasDelegate(&leaver));
    EXPECT_TRUE(dispatcher.hasDelegate(&newcomer));

    log.clear();
    // Nobody claimed touch 1 and the set delegate has gone, so this move logs nothing; only the
    // new touch 2 reaches the newcomer.
    move({1});
    begin({2});
    EXPECT_EQ(log, (Log{"newcomer.began(2)"}));
}

TEST_F(TouchDispatcherTest, TouchKeepsItsViewWorldPreviousAndStartLocations)
{
    // Halves both axes and flips y, so view and world points cannot be confused: view (50, 60)
    // becomes world (25, 70), and the start (10, 20) becomes (5, 90).
    dispatcher.setViewToWorld([](const Point& view) { return Point(view.x / 2, 100 - view.y / 2); });
    struct Catcher : TouchDelegate {
        // Holds a reference, so the touch can still be read after the dispatch.
        RefPtr<Touch> touch;
        void onTouchesBegan(const std::vector<Touch*>& t) override { touch = t[0]; }
    } catcher;
    dispatcher.addStandardDelegate(&catcher, 0);
    const std::array<int, 1> id{4};
    // The coordinate arrays are temporaries that end with each statement, so the queue has to keep
    // the values themselves until the dispatch.
    dispatcher.handleTouchesBegin(id, std::array<float, 1>{10}, std::array<float, 1>{20});
    dispatcher.handleTouchesMove(id, std::array<float, 1>{30}, std::array<float, 1>{40});
    dispatcher.handleTouchesMove(id, std::array<float, 1>{50}, std::array<float, 1>{60});
    EXPECT_EQ(catcher.touch, nullptr) << "queued until dispatched";
    // Delivers the beginning and both moves in one go. The touch kept at the beginning is the same
    // object the moves update, so it ends with the last move as its location, the one before as
    // previous, and its start unchanged.
    dispatcher.dispatchQueuedTouches();
    ASSERT_NE(catcher.touch, nullptr);
    const Touch& t = *catcher.touch;
    EXPECT_EQ(t.getId(), 4);
    EXPECT_EQ(t.getLocationInView(), Point(50, 60));
    EXPECT_EQ(t.getPreviousLocationInView(), Point(30, 40));
    EXPECT_EQ(t.getStartLocationInView(), Point(10, 20));
    EXPECT_EQ(t.getLocation(), Point(25, 70));
    EXPECT_EQ(t.getPreviousLocation(), Point(15, 80));
    EXPECT_EQ(t.getStartLocation(), Point(5, 90));
}

TEST_F(TouchDispatcherTest, MalformedAndUnknownTouchesAreIgnored)
{
    Recorder set("set", &log);
    dispatcher.addStandardDelegate(&set, 0);
    const std::array<int, 2> two{1, 2};
    // Two ids come with only one x, so the whole event is dropped, including the id that has both
    // coordinates. Touch 7 never began, so its move and end find nothing to act on.
    dispatcher.handleTouchesBegin(two, std::array<float, 1>{0}, std::array<float, 2>{0, 0});
    dispatcher.dispatchQueuedTouches();
    move({7});
    end({7});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, CancellingAllTouchesTellsTheirDelegates)
{
    Recorder claimer("claimer", &log, true), set("set", &log);
    dispatcher.addTargetedDelegate(&claimer, 0, false);
    dispatcher.addStandardDelegate(&set, 0);
    begin({1, 2});
    log.clear();
    // Delivers without a call to dispatchQueuedTouches(). The claimer is told of each touch
    // separately and the set delegate once for both, after which no touch is active.
    dispatcher.cancelAllTouches();
    EXPECT_EQ(log, (Log{"claimer.cancelled(1)", "claimer.cancelled(2)", "set.setCancelled(1,2)"}));
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0u);
}

// Layers on the director's dispatcher.
class LayerTouchTest : public DirectorTest {
protected:
    class TouchLayer : public Layer {
    public:
        static TouchLayer* create(Log* log)
        {
            auto* layer = new TouchLayer(log);
            layer->init();
            layer->autorelease();
            return layer;
        }
        void onTouchesBegan(const std::vector<Touch*>& t) override
        {
            // Locations are cut to whole numbers so that the text compares exactly.
            log_->push_back("began " + ids(t) + " at " + std::to_string(int(t[0]->getLocation().x)) + "," +
                            std::to_string(int(t[0]->getLocation().y)));
        }
        void onTouchesEnded(const std::vector<Touch*>& t) override { log_->push_back("ended " + ids(t)); }
        void keyBackClicked() override { log_->push_back("back " + getName()); }
        void keyMenuClicked() override { log_->push_back("menu " + getName()); }

    private:
        explicit TouchLayer(Log* log) : log_(log) {}
        Log* log_;
    };

    // Queues the beginning and the end together, then runs a frame, in which the director delivers
    // both.
    void tap(int id, float x, float y)
    {
        const std::array<int, 1> touch{id};
        TouchDispatcher* touches = director()->getTouchDispatcher();
        touches->handleTouchesBegin(touch, std::array<float, 1>{x}, std::array<float, 1>{y});
        touches->handleTouchesEnd(touch, std::array<float, 1>{x}, std::array<float, 1>{y});
        frames(1);
    }

    Log log;
};

TEST_F(LayerTouchTest, LayerReceivesTouchSetsOnlyWhileRunningAndEnabled)
{
    director()->setFrameSize(1080, 1920);
    director()->setDesignResolutionSize(1536, 2048);
    Scene* scene = Scene::create();
    TouchLayer* layer = TouchLayer::create(&log);
    scene->addChild(layer);
    layer->setTouchEnabled(true);
    // Enabling touches on a layer that is not running registers nothing yet; that happens once its
    // scene is on the stage.
    EXPECT_FALSE(director()->getTouchDispatcher()->hasDelegate(layer)) << "not on the stage yet";
    director()->runWithScene(scene);
    frames(1);
    EXPECT_TRUE(director()->getTouchDispatcher()->hasDelegate(layer));

    // The frame is scaled by height, 2048 / 1920, so x 540 becomes 576. View y runs downwards, so
    // the bottom edge at 1920 becomes world 0.
    tap(1, 540, 1920);
    EXPECT_EQ(log, (Log{"began 1 at 576,0", "ended 1"}));

    log.clear();
    layer->setTouchEnabled(false);
    tap(2, 0, 0);
    // Touches are switched on again before the layer is taken out, so the next tap checks that
    // leaving the stage is enough to stop them.
    layer->setTouchEnabled(true);
    layer->removeFromParentAndCleanup(false);
    tap(3, 0, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(director()->getTouchDispatcher()->hasDelegate(layer));
}

TEST_F(LayerTouchTest, NoTouchReachesEitherSceneDuringACrossFade)
{
    Scene* from = Scene::create();
    Scene* to = Scene::create();
    TouchLayer* fromLayer = TouchLayer::create(&log);
    TouchLayer* toLayer = TouchLayer::create(&log);
    fromLayer->setTouchEnabled(true);
    toLayer->setTouchEnabled(true);
    from->addChild(fromLayer);
    to->addChild(toLayer);
    // Apart from the pool nothing owns this scene until the transition takes it, so this reference
    // carries it through the frame in between.
    RefPtr<Scene> keep = to;
    director()->runWithScene(from);
    frames(1);
    director()->replaceScene(TransitionCrossFade::create(0.25f, to));
    frames(1);
    tap(1, 0, 0);
    EXPECT_TRUE(log.empty());
    // Outlasts the 0.25 s fade. Both layers share one log, so the single pair expected after the
    // next tap shows that just one of them still answers. View (0, 0) is the top left corner,
    // hence world y 2048.
    frames(20);
    tap(2, 0, 0);
    EXPECT_EQ(log, (Log{"began 2 at 0,2048", "ended 2"}));
}

TEST_F(LayerTouchTest, KeysReachRunningKeypadLayersNewestFirst)
{
    Scene* scene = Scene::create();
    TouchLayer* older = TouchLayer::create(&log);
    TouchLayer* newer = TouchLayer::create(&log);
    TouchLayer* off = TouchLayer::create(&log);
    older->setName("older");
    newer->setName("newer");
    off->setName("off");
    for (TouchLayer* layer : {older, newer, off})
        scene->addChild(layer);
    director()->runWithScene(scene);
    frames(1);
    // The older layer is enabled first, so the newer one is asked first. The third layer never
    // enables its keypad and must stay silent.
    older->setKeypadEnabled(true);
    newer->setKeypadEnabled(true);
    KeypadDispatcher* keys = director()->getKeypadDispatcher();
    keys->dispatchBack();
    keys->dispatchMenu();
    EXPECT_EQ(log, (Log{"back newer", "back older", "menu newer", "menu older"}));

    log.clear();
    // Covers both ways to lose the keys: leaving the stage and switching the keypad off.
    newer->removeFromParent();
    older->setKeypadEnabled(false);
    keys->dispatchBack();
    EXPECT_TRUE(log.empty());
}

TEST(KeypadDispatcherTest, DelegateMayRemoveItselfAndOthersWhileAKeyIsDelivered)
{
    KeypadDispatcher keys;
    Log keyLog;
    struct Key : KeypadDelegate {
        Key(std::string n, Log* l) : name(std::move(n)), log(l) {}
        std::string name;
        Log* log;
        std::function<void()> then;
        void keyBackClicked() override
        {
            log->push_back(name);
            if (then)
                then();
        }
    };
    Key a("a", &keyLog), b("b", &keyLog), c("c", &keyLog);
    // Keys go to c, b, a. While handling its key, c removes itself and b and then adds b again; b
    // now counts as new and waits, so only a follows. The next press finds b newest and gives b,
    // a.
    c.then = [&] {
        keys.removeDelegate(&c);
        keys.removeDelegate(&b);
        keys.addDelegate(&b);
    };
    keys.addDelegate(&a);
    keys.addDelegate(&b);
    keys.addDelegate(&c);
    keys.dispatchBack();
    EXPECT_EQ(keyLog, (Log{"c", "a"}));
    keyLog.clear();
    keys.dispatchBack();
    EXPECT_EQ(keyLog, (Log{"b", "a"}));
}

} // namespace
