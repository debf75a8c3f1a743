#pragma once

#include "model/GameInfoManager.h"
#include "platform/JavaHost.h"
#include "widgets/GestureLayer.h"

#include "support/ScratchAssets.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/host/HostBridge.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The common ground of the tests that play a level scene: a scratch asset
// root, a host that answers every text with its key, a memory store, a
// recording audio engine, a fresh director with a 768 × 1024 portrait frame
// of as many design points, a fresh game info store with a fixed clock, and
// a scene below the level's to return to; plus stepping frames and touching.
// A fixture fills the root, then calls installServices() and runBelowScene()
// from its SetUp, and ends its TearDown with PlayTest::TearDown().
class PlayTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1024;

    // A fresh root named after kind holding the game's font and the button
    // and overlay art every level scene shows.
    void makeRoot(const std::string& kind)
    {
        root_ = scratch_assets::makeRoot(kind);
        scratch_assets::addGameFont(root_);
        for (const char* image : {"UI/BUTTONS/UI_ButtonSplit_Up.png", "UI/BUTTONS/UI_ButtonSplit_Down.png"})
            writeImage(image, 60, 40);
        for (const char* image : {"UI/BUTTONS/UI_RoundBtn_Up.png", "UI/BUTTONS/UI_RoundBtn_Down.png"})
            writeImage(image, 120, 120);
        for (const char* icon : {"UI/BUTTONS/UI_pauseBtn_icon.png", "UI/BUTTONS/UI_scoresBtn_icon.png",
                                 "UI/BUTTONS/UI_restartBtn_icon.png", "UI/BUTTONS/UI_helpBtn_icon.png",
                                 "UI/BUTTONS/UI_settingsBtn.png", "UI/BUTTONS/UI_tickBtn.png",
                                 "UI/BUTTONS/UI_crossBtn.png", "UI/BUTTONS/UI_facebookBtn_icon.png",
                                 "UI/BUTTONS/UI_shareBtn.png", "UI/DISPLAY/pause_image.png",
                                 "UI/DISPLAY/gameover_image.png"})
            writeImage(icon, 60, 60);
    }

    // Makes the root the asset root and installs the host, the store, the
    // audio engine, the director and the game info store.
    void installServices()
    {
        scratch_assets::useRoot(root_);
        engine::HostBridge* host = engine::HostBridge::getInstance();
        host->unregisterAll();
        host->clearCallLog();
        host->registerMethod(JavaHost::kClassPath, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 return std::get<std::string>(args.at(0));
                             });
        engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
        auto audio = std::make_unique<engine::NullAudioEngine>();
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));

        GestureLayer::setClock({});
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(kWidth, kHeight);
        director->setDesignResolutionSize(kWidth, kHeight);
        // The store's game-services facade polls on the director's scheduler,
        // so it is built after the reset.
        GameInfoManager::resetSharedManagerForTesting();
        GameInfoManager::sharedManager()->setClock([] { return 1.7e9; });
    }

    // Runs the scene a level scene is pushed over, for one frame.
    void runBelowScene()
    {
        below_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(below_);
        frame();
    }

    void TearDown() override
    {
        below_ = nullptr;
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
        GameInfoManager::resetSharedManagerForTesting();
        scratch_assets::clearCaches();
        engine::HostBridge::getInstance()->unregisterAll();
        engine::AudioEngine::install(nullptr);
        engine::KeyValueStore::install(nullptr);
        std::filesystem::remove_all(root_);
    }

    // A light grey, translucent placeholder picture.
    void writeImage(const std::string& name, int w, int h) const
    {
        scratch_assets::writePng(root_, name, w, h, {200, 200, 200, 200});
    }

    // The store's level of one kind, or nothing.
    template <typename LevelKind>
    static LevelKind* storedLevel()
    {
        for (Level* level : *GameInfoManager::sharedManager()->getLevels()) {
            if (auto* found = dynamic_cast<LevelKind*>(level))
                return found;
        }
        return nullptr;
    }

    static void frame() { engine::Director::getInstance()->mainLoop(kStep); }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            frame();
    }
    static void runFor(float seconds) { frames(static_cast<int>(seconds / kStep + 0.5f)); }

    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    // A touch down and up at a world point, one frame each.
    static void tapWorld(engine::Point world)
    {
        int ids[] = {1};
        float xs[] = {world.x};
        float ys[] = {kHeight - world.y};
        touches()->handleTouchesBegin(ids, xs, ys);
        frame();
        touches()->handleTouchesEnd(ids, xs, ys);
        frame();
    }
    // A tap at the centre of a node.
    static void tap(const engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        tapWorld(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    static void pressBack()
    {
        engine::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
        frame();
    }

    // The effects played so far, as asset names without the extension.
    std::vector<std::string> effectsPlayed() const { return scratch_assets::effectsPlayed(*audio_, root_); }

    std::filesystem::path root_;
    engine::NullAudioEngine* audio_ = nullptr;
    engine::RefPtr<engine::Scene> below_;
};
