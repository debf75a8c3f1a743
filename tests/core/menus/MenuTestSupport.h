/*
 * Gives the menu tests a small running engine over scratch assets, and helpers that step it, tap
 * in it and read back what it did. SetUp replaces process-wide services such as the host bridge,
 * the key-value store and the audio engine before it starts a scene, and TearDown takes them away
 * again so that nothing carries over to the next test. Menus reach the test's answers through that
 * bridge, and the helpers read its call log and the audio engine's record. The director advances
 * only through frame, which wait and tap call as well.
 */
#pragma once

#include "model/GameInfoManager.h"
#include "platform/JavaHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4B.h"
#include "engine/host/HostBridge.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/io/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include "support/ScratchAssets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The images the menus load, with the sizes (points) of their placeholders.
struct MenuTestImage {
    // Path below the scratch root, as the menus ask for it.
    const char* name;
    int width;
    int height;
    // Fills the whole image. The screenshot test expects the achievement placeholder's 128 grey on
    // screen, so that entry cannot change alone.
    engine::Color4B color;
};

inline const MenuTestImage kMenuTestImages[] = {
    {"UI/BUTTONS/UI_ButtonSplit_Up.png", 60, 40, {220, 180, 60, 255}},
    {"UI/BUTTONS/UI_ButtonSplit_Down.png", 60, 40, {180, 140, 40, 255}},
    {"UI/BUTTONS/UI_RoundBtn_Up.png", 160, 160, {200, 200, 200, 255}},
    {"UI/BUTTONS/UI_RoundBtn_Down.png", 160, 160, {160, 160, 160, 255}},
    {"UI/BUTTONS/UI_challengeBtn_Up.png", 120, 120, {0, 160, 0, 255}},
    {"UI/BUTTONS/UI_achChallengeDotBtn.png", 120, 120, {160, 160, 160, 255}},
    {"UI/DISPLAY/Ach_earnt.png", 80, 60, {255, 0, 0, 255}},
    {"Achievements/Achievements_Placeholder.png", 200, 200, {128, 128, 128, 255}},
    {"Achievements/Achievements_00000.png", 200, 200, {0, 0, 255, 255}},
    {"Google Play/googlePlayBtns_Controller.png", 100, 100, {0, 100, 200, 255}},
    {"Google Play/googlePlayBtns_Achievments.png", 100, 100, {0, 150, 200, 255}},
    {"Google Play/googlePlayBtns_Crown.png", 100, 100, {0, 200, 200, 255}},
};

// Every menus test runs on a fresh director showing a portrait 768 × 1024
// design (font scale 2) in a frame of the same size, over a scratch asset
// root holding the font, placeholder images and the two slide sounds; with
// an empty memory store, a recording audio engine, a host that formats
// numbers with thousands separators (texts stay their keys) and a fresh game
// info store.
class MenuTest : public ::testing::Test {
protected:
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1024;
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override
    {
        root_ = scratch_assets::makeRoot("menus");
        scratch_assets::addGameFont(root_);
        for (const MenuTestImage& image : kMenuTestImages)
            writePng(image);
        // One zero byte is no playable sound, but the audio engine installed below only records
        // calls.
        for (const char* sound : {"UI/UI-BUTTON_CLICKS-12.ogg", "UI/UI-BUTTON_CLICKS-13.ogg"})
            scratch_assets::writeFile(root_, sound, std::string(1, '\0'));
        scratch_assets::useRoot(root_);
        // Done once the new root is in use, so that nothing cached under an earlier root is
        // served.
        scratch_assets::clearCaches();

        engine::HostBridge::getInstance()->unregisterAll();
        engine::HostBridge::getInstance()->clearCallLog();
        registerHost("formattedNumberJNI", "(J)Ljava/lang/String;", [](const std::vector<engine::HostValue>& args) {
            return engine::HostValue(groupThousands(std::get<std::int64_t>(args.at(0))));
        });
        engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
        auto audio = std::make_unique<engine::NullAudioEngine>();
        // The pointer is taken before ownership moves to the engine registry; it is good until
        // TearDown installs null.
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));

        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(kWidth, kHeight);
        director->setDesignResolutionSize(kWidth, kHeight);
        // Comes after the empty key-value store is installed, so a manager made from here on
        // cannot read an earlier test's data.
        GameInfoManager::resetSharedManagerForTesting();
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        frame();
    }

    void TearDown() override
    {
        // The scene goes first, then the director's hold and the pool's references, so that nodes
        // are destroyed while the host bridge, audio engine and store are still there for them.
        scene_ = nullptr;
        engine::Director::getInstance()->reset();
        GameInfoManager::resetSharedManagerForTesting();
        engine::AutoreleasePool::instance().drain();
        scratch_assets::clearCaches();
        engine::HostBridge::getInstance()->unregisterAll();
        engine::AudioEngine::install(nullptr);
        engine::KeyValueStore::install(nullptr);
        std::filesystem::remove_all(root_);
    }

    void writePng(const MenuTestImage& picture) const
    {
        scratch_assets::writePng(root_, picture.name, picture.width, picture.height, picture.color);
    }

    static std::string groupThousands(std::int64_t value)
    {
        // The sign is left out while grouping and put back at the end, so that it does not count
        // as a digit.
        std::string digits = std::to_string(value < 0 ? -value : value);
        // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 at 4
        // and then 1,234,567 at 1. Three digits or fewer give a start of 0 or less and no comma.
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
        return value < 0 ? "-" + digits : digits;
    }

    static void registerHost(const std::string& method, const std::string& signature,
                             engine::HostBridge::Method function)
    {
        // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
        ASSERT_TRUE(engine::HostBridge::getInstance()->registerMethod(JavaHost::kClassPath, method, signature,
                                                                       std::move(function)));
    }

    // Holds a reference, not a copy: the variable must outlive the registration, and a later
    // change to it changes the answer.
    static void answerBool(const std::string& method, const bool& answer)
    {
        registerHost(method, "()Z", [&answer](const std::vector<engine::HostValue>&) {
            return engine::HostValue(answer);
        });
    }

    // How often the host method was called so far.
    static std::size_t hostCallCount(const std::string& method)
    {
        std::size_t count = 0;
        for (const auto& call : engine::HostBridge::getInstance()->callLog()) {
            if (call.method == method)
                ++count;
        }
        return count;
    }

    // The paths of the effects played so far.
    std::vector<std::string> effectsPlayed() const
    {
        std::vector<std::string> paths;
        for (const auto& call : audio_->calls()) {
            // Only the file name is kept, so UI/UI-BUTTON_CLICKS-12.ogg is compared without its
            // folder. Order and repeats stay as played.
            if (call.method == "playEffect")
                paths.push_back(std::filesystem::path(call.path).filename().string());
        }
        return paths;
    }

    static void frame() { engine::Director::getInstance()->mainLoop(kStep); }
    static void wait(float seconds)
    {
        // Runs whole frames until the time is reached: 0.25 seconds take about 15, and 0 takes
        // none.
        for (float t = 0; t < seconds; t += kStep)
            frame();
    }

    // A tap at a world point: down in one frame, up in the next.
    static void tap(engine::Point world)
    {
        engine::Director* director = engine::Director::getInstance();
        // The dispatcher is fed view coordinates, as from a real screen, so the world point is
        // converted first.
        engine::Point view = director->convertToUI(world);
        // One finger; the same id in both calls lets the release be matched to its press.
        int ids[] = {1};
        float xs[] = {view.x};
        float ys[] = {view.y};
        director->getTouchDispatcher()->handleTouchesBegin(ids, xs, ys);
        frame();
        director->getTouchDispatcher()->handleTouchesEnd(ids, xs, ys);
        frame();
    }

    // The world position of a node's anchor point.
    static engine::Point worldPosition(const engine::Node* node)
    {
        // A node's position is given in its parent's space, so the parent does the conversion. The
        // node must have a parent.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    std::filesystem::path root_;
    engine::RefPtr<engine::Scene> scene_;
    // Not owned: it points into the installed audio engine.
    engine::NullAudioEngine* audio_ = nullptr;
};
