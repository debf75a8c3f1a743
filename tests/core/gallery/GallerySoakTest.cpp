/*
 * Plays the gallery with seeded random input and checks after each event that the scene's state
 * still agrees with itself. Every pass of the loop goes through the same stages: re-enter the
 * gallery if the last event left it, perform one random action, in about one pass of three also
 * shoot at a live target, then run the assertions. The test's own generator picks the events while
 * srand48 seeds the draws behind the waves, so both take the seed from the test parameter.
 */
#include "support/ShootingTestSupport.h"

#include "gallery/ShootingGalleryLevelLayer.h"
#include "level/GameOverLayer.h"
#include "level/PauseLayer.h"
#include "shooting/GunChamberLayer.h"
#include "widgets/MenuButton.h"

#include "engine/render/Label.h"
#include "engine/ui/ControlButton.h"

#include <cstdlib>
#include <random>
#include <span>
#include <string>

namespace {

// Random play of the gallery: taps anywhere, swipes over the chamber, the
// back key, the overlays' big buttons and idle time, re-entering whenever a
// tap left the gallery. Checks the scene's invariants after every event.
// TUMBLEWICK_GALLERY_SOAK_EVENTS sets the events per seed (default 600).
class GallerySoakTest : public ShootingTest, public ::testing::WithParamInterface<unsigned> {
protected:
    static int eventCount()
    {
        const char* text = std::getenv("TUMBLEWICK_GALLERY_SOAK_EVENTS");
        const int events = text ? std::atoi(text) : 0;
        // atoi gives 0 for text without a leading number, so an unset variable, "abc", "0" and
        // "-5" all end in 600 events.
        return events > 0 ? events : 600;
    }

    // The phase is a pointer to a dispatcher method, so one helper sends begin, move and end. The
    // phases of one drag must share an id to count as one finger.
    static void press(int id, engine::Point view, void (engine::TouchDispatcher::*phase)(std::span<const int>,
                                                                                     std::span<const float>,
                                                                                     std::span<const float>))
    {
        int ids[] = {id};
        float xs[] = {view.x};
        float ys[] = {view.y};
        (touches()->*phase)(std::span<const int>(ids), std::span<const float>(xs), std::span<const float>(ys));
    }

    // A null button is ignored. The centre is found in the button's own space and then converted,
    // so a 200 by 80 button is hit at its local (100, 40) wherever it stands.
    static void tapButton(engine::ControlButton* button)
    {
        if (!button)
            return;
        const engine::Size& size = button->getContentSize();
        tapWorld(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};

TEST_P(GallerySoakTest, RandomPlayKeepsTheGameConsistent)
{
    std::mt19937 random(GetParam());
    srand48(GetParam());
    ShootingGalleryLevelScene* scene = enterGallery();
    ASSERT_NE(scene, nullptr);
    auto uniform = [&random](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    int games = 0;
    const int events = eventCount();
    for (int event = 0; event < events; ++event) {
        if (engine::Director::getInstance()->getRunningScene() != scene_) {
            scene = enterGallery();
            ASSERT_NE(scene, nullptr);
        }
        // Nine equally likely draws: three tap, two (7 and 8) idle through default, and one each
        // goes to the swipe, the drag, the back key and the overlays.
        switch (random() % 9) {
        case 0:
        case 1:
        case 2:
            tapWorld({uniform(0, kWidth), uniform(0, kHeight)});
            break;
        case 3:
            swipeReload();
            break;
        case 4: {
            // A drag in any direction somewhere.
            const engine::Point from(uniform(0, kWidth), uniform(0, kHeight));
            press(2, from, &engine::TouchDispatcher::handleTouchesBegin);
            frame();
            press(2, from + engine::Point(uniform(-300, 300), uniform(-300, 300)),
                  &engine::TouchDispatcher::handleTouchesMove);
            frame();
            press(2, from, &engine::TouchDispatcher::handleTouchesEnd);
            frame();
            break;
        }
        case 5:
            if (random() % 4 == 0) {
                engine::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
                frame();
            }
            break;
        case 6:
            if (GameOverLayer* menu = scene->getGameOverLayer()) {
                tapButton(menu->getBottomButton());
                ++games;
            } else if (PauseLayer* pause = scene->getPauseLayer()) {
                tapButton(pause->getBottomButton());
            }
            break;
        default:
            runFor(uniform(0, 1.5f));
            break;
        }
        // Shooting at a target that is really there: the one in the lowest
        // cell, so the run does not depend on where objects were allocated.
        if (random() % 3 == 0) {
            // Cells form the outer loop and the first match is kept, so the order of the active
            // targets has no say. With no live target aim stays null and no shot follows.
            AnimatedSprite* aim = nullptr;
            for (AnimatedSprite* cell : *scene->galleryLayer()->getCells()) {
                for (ShootingGalleryTarget* target : scene->getActiveTargets()) {
                    if (!aim && scene->galleryLayer()->spriteForTarget(target) == cell)
                        aim = cell;
                }
            }
            if (aim)
                tapWorld(aim->getParent()->convertToWorldSpace(aim->getPosition()));
        }

        ASSERT_LE(scene->getActiveTargets().size(), 16u);
        ASSERT_GE(scene->getMultiplier(), 0);
        ASSERT_LE(scene->getMultiplier(), 5);
        ASSERT_EQ(scene->galleryLayer()->getScoreLabel()->getString(), groupThousands(scene->getScore()));
        ASSERT_LE(scene->galleryLayer()->getFreeCells()->count(), 16u);
        // This holds one way only: waiting for the first reload rules out a running game, but a
        // game that is not running need not be waiting.
        if (scene->isWaitingForFirstReload()) {
            ASSERT_FALSE(scene->isGameRunning());
        }
    }
    RecordProperty("games", games);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GallerySoakTest, ::testing::Values(1u, 2u, 3u));

} // namespace
