#pragma once

#include "platform/JavaHost.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4B.h"
#include "engine/base/RefPtr.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "widgets/GestureLayer.h"

#include "support/ScratchAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

// Every widget test runs on a fresh director with a running scene on an
// 800 × 600 frame showing 800 × 600 design points (so view pixels are design
// points, y down), a scratch asset root with the game's font and the button
// images, and a host that translates a few keys and formats numbers.
class WidgetTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;
    static constexpr float kHeight = 600;

    // Host texts by key; other keys come back as "?key".
    inline static const std::map<std::string, std::string> kTexts = {
        {"Play", "Play the game"},
        {"Reload", "Reload!"},
        {"Wide", "A rather long text that needs fitting"},
    };

    void SetUp() override
    {
        root_ = scratch_assets::makeRoot("widgets");
        scratch_assets::addGameFont(root_);
        writeImage("UI/BUTTONS/UI_ButtonSplit_Up.png", 60, 40);
        writeImage("UI/BUTTONS/UI_ButtonSplit_Down.png", 60, 40);
        writeImage("UI/BUTTONS/UI_RoundBtn_Up.png", 80, 84);
        writeImage("UI/BUTTONS/UI_RoundBtn_Down.png", 80, 84);
        writeImage("UI/BUTTONS/starNotification.png", 30, 30);
        writeImage("UI/icon.png", 40, 40);
        scratch_assets::useRoot(root_);

        engine::HostBridge* host = engine::HostBridge::getInstance();
        host->unregisterAll();
        host->clearCallLog();
        host->registerMethod(JavaHost::kClassPath, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 const std::string key = std::get<std::string>(args.at(0));
                                 auto found = kTexts.find(key);
                                 return found != kTexts.end() ? found->second : "?" + key;
                             });
        host->registerMethod(JavaHost::kClassPath, "formattedNumberJNI", "(J)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 return "#" + std::to_string(std::get<std::int64_t>(args.at(0)));
                             });

        GestureLayer::setClock({});
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(800, kHeight);
        director->setDesignResolutionSize(800, kHeight);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        frame();
    }

    void TearDown() override
    {
        scene_ = nullptr;
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
        scratch_assets::clearCaches();
        engine::HostBridge::getInstance()->unregisterAll();
        GestureLayer::setClock({});
        std::filesystem::remove_all(root_);
    }

    // An opaque orange placeholder picture.
    void writeImage(const std::string& name, int w, int h) const
    {
        scratch_assets::writePng(root_, name, w, h, {200, 120, 40, 255});
    }

    static void frame() { engine::Director::getInstance()->mainLoop(kStep); }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            frame();
    }

    enum class Phase { Begin, Move, End, Cancel };

    // Reports one touch event at a view point (pixels, y down) and runs the
    // frame that delivers it.
    static void touchView(Phase phase, engine::Point view, int id = 1)
    {
        int ids[] = {id};
        float xs[] = {view.x};
        float ys[] = {view.y};
        engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
        switch (phase) {
        case Phase::Begin: dispatcher->handleTouchesBegin(ids, xs, ys); break;
        case Phase::Move: dispatcher->handleTouchesMove(ids, xs, ys); break;
        case Phase::End: dispatcher->handleTouchesEnd(ids, xs, ys); break;
        case Phase::Cancel: dispatcher->handleTouchesCancel(ids, xs, ys); break;
        }
        frame();
    }
    // The same at a world point (design points, y up).
    static void touchWorld(Phase phase, engine::Point world, int id = 1)
    {
        touchView(phase, {world.x, kHeight - world.y}, id);
    }

    engine::RefPtr<engine::Scene> scene_;
    std::filesystem::path root_;
};
