/*
 * Prepares a stage on which the town can be opened and played: it writes small picture and sound
 * files, answers text lookups, and offers touches and a count of played effects. The files have to
 * exist before openTown() creates the town, which then runs frames until its loads are done.
 * Touches go through the director's dispatcher with a frame after each event, so the town handles
 * them as it would on a device.
 */
#pragma once

#include "MenuTestSupport.h"

#include "menus/LevelsMenuLayer.h"
#include "model/Level.h"

#include "engine/base/Array.h"

#include <set>

// The town on the menus' scratch stage, with placeholder art for every
// level's buildings and balloon, the town's buttons and the sounds it plays,
// and a host that translates "EarnGame" (every other text stays its key).
class TownTest : public MenuTest {
protected:
    // One width for all buildings lets tests reach a neighbour by adding 300 to a point.
    static constexpr float kBuildingWidth = 300;
    static constexpr float kBuildingHeight = 400;

    void SetUp() override
    {
        // Comes first because the files below are written under the base fixture's root_.
        MenuTest::SetUp();
        // The strip centres its cells as if they were all one width.
        buildings_.insert(LevelsMenuLayer::kSignpostImage);
        // Sets, so a name that several levels share is written once.
        std::set<std::string> images = {"UI/BUTTONS/UI_menuBtn.png",
                                        "UI/BUTTONS/UI_menuCloseBtn.png",
                                        "UI/BUTTONS/UI_scoresBtn_icon.png",
                                        "UI/BUTTONS/UI_achBtn_icon.png",
                                        "UI/BUTTONS/UI_facebookBtn_icon.png",
                                        "UI/BUTTONS/UI_twitterBtn_icon.png",
                                        "UI/BUTTONS/UI_scoresPeopleBtn_Up.png",
                                        "UI/BUTTONS/UI_scoresTimeBtn_Up.png",
                                        "UI/BUTTONS/GNB_Up.png",
                                        "UI/BALLOONS/Rock.png"};
        std::set<std::string> sounds = {LevelsMenuLayer::kPanelInSound,      LevelsMenuLayer::kPanelOutSound,
                                        LevelsMenuLayer::kTitleToLaterSound, LevelsMenuLayer::kTitleToEarlierSound,
                                        LevelsMenuLayer::kScreenSlideSound,  LevelsMenuLayer::kLevelSelectedSound};
        for (Level* level : *GameInfoManager::sharedManager()->getLevels()) {
            for (const std::string& image : {level->getBuildingImage(), level->getClosedBuildingImage()}) {
                // A level may leave a picture name empty; it gets no file and must stay out of
                // buildings_, whose entries are looked up one by one.
                if (!image.empty())
                    buildings_.insert(image);
            }
            images.insert(level->getBalloonImage());
            sounds.insert(level->getRolloverSound());
        }
        for (const std::string& image : buildings_)
            writeImage(image, kBuildingWidth, kBuildingHeight);
        for (const std::string& image : images)
            writeImage(image, 120, 120);
        for (const std::string& sound : sounds) {
            std::filesystem::path path = root_ / (sound + ".ogg");
            // A sound's name may contain folders, and an output stream does not create them.
            std::filesystem::create_directories(path.parent_path());
            // One byte makes the file exist; the tests look at which effects were played, not at
            // their audio.
            std::ofstream(path).put('\0');
        }
        registerHost("localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                     [](const std::vector<engine::HostValue>& args) {
                         const std::string key = std::get<std::string>(args.at(0));
                         // The pattern has two places, the achievement's title and the level's
                         // name, as in "Earn SGAchievementTitle1 in shooting_gallery".
                         return engine::HostValue(key == "EarnGame" ? std::string("Earn %1$s in %2$s") : key);
                     });
    }

    void TearDown() override
    {
        // Lets go of the town before the base fixture takes down the stage it stood on.
        town_ = nullptr;
        MenuTest::TearDown();
    }

    void writeImage(const std::string& name, float width, float height)
    {
        writePng({name.c_str(), static_cast<int>(width), static_cast<int>(height), {120, 90, 60, 255}});
    }

    LevelsMenuLayer* openTown()
    {
        town_ = LevelsMenuLayer::create({255, 255, 255, 255});
        // EXPECT, since googletest's ASSERT works only in functions returning void. The null is
        // passed on for the caller to assert.
        EXPECT_NE(town_, nullptr);
        if (town_)
            scene_->addChild(town_);
        frame();
        // The games screen fills over the frames after the home screen shows.
        while (town_ && town_->hasPendingLoads())
            frame();
        return town_;
    }

    static Level* level(std::size_t index)
    {
        return GameInfoManager::sharedManager()->getLevels()->objectAt(index);
    }

    // A touch dragged from one world point to another over a few frames.
    static void drag(engine::Point from, engine::Point to)
    {
        engine::Director* director = engine::Director::getInstance();
        int ids[] = {1};
        auto send = [&](engine::Point world, int phase) {
            // Tests think in world points, while the dispatcher takes view coordinates.
            engine::Point view = director->convertToUI(world);
            float xs[] = {view.x};
            float ys[] = {view.y};
            if (phase == 0)
                director->getTouchDispatcher()->handleTouchesBegin(ids, xs, ys);
            else if (phase == 1)
                director->getTouchDispatcher()->handleTouchesMove(ids, xs, ys);
            else
                director->getTouchDispatcher()->handleTouchesEnd(ids, xs, ys);
            frame();
        };
        send(from, 0);
        // The moves go in quarters: from x = 614.4 to 153.6 they pass 499.2, 384 and 268.8. The
        // fourth already reaches the end, so the release adds no movement.
        for (int step = 1; step <= 4; ++step)
            send(from + (to - from) * (step / 4.0f), 1);
        send(to, 2);
    }

    // Compares whole names, extension included, and counts repeats, so tests can tell "once" from
    // "again".
    std::size_t effectCount(const std::string& file) const
    {
        std::size_t count = 0;
        for (const std::string& played : effectsPlayed()) {
            if (played == file)
                ++count;
        }
        return count;
    }

    // Kept apart from the other images so a test can check that each building's picture has left
    // the cache.
    std::set<std::string> buildings_;
    // An owning reference: the town survives removeFromParent() and can be put back on the stage.
    engine::RefPtr<LevelsMenuLayer> town_;
};
