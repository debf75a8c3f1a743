#pragma once

#include "gallery/ShootingGalleryLevelScene.h"
#include "model/GameInfoManager.h"
#include "model/ShootingGalleryLevel.h"
#include "platform/JavaHost.h"
#include "shooting/ShootingLevelScene.h"
#include "sprites/AnimatedSprite.h"
#include "widgets/GestureLayer.h"

#include "support/ScratchAssets.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/host/HostBridge.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/io/NotificationCenter.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace shooting_test {

using Bytes = std::vector<std::uint8_t>;

inline void putLE32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A w × h opaque grey PVR v3 texture (RGBA8888) in the CCZ wrapper.
inline Bytes sheetTexture(std::uint32_t w, std::uint32_t h)
{
    Bytes pvr;
    putLE32(pvr, 0x03525650);
    putLE32(pvr, 0);
    pvr.insert(pvr.end(), {'r', 'g', 'b', 'a', 8, 8, 8, 8});
    putLE32(pvr, 0);
    putLE32(pvr, 0);
    putLE32(pvr, h);
    putLE32(pvr, w);
    for (int field = 0; field < 4; ++field)
        putLE32(pvr, 1);
    putLE32(pvr, 0);
    pvr.resize(pvr.size() + static_cast<std::size_t>(w) * h * 4, 128);
    uLongf size = compressBound(static_cast<uLong>(pvr.size()));
    Bytes compressed(size);
    compress(compressed.data(), &size, pvr.data(), static_cast<uLong>(pvr.size()));
    compressed.resize(size);
    Bytes ccz = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    for (int i = 3; i >= 0; --i)
        ccz.push_back(static_cast<std::uint8_t>(pvr.size() >> (8 * i)));
    ccz.insert(ccz.end(), compressed.begin(), compressed.end());
    return ccz;
}

// frames square frames of side points, side by side.
inline std::string sheetPlist(int frames, int side)
{
    std::string entries;
    for (int i = 0; i < frames; ++i) {
        const std::string s = std::to_string(side);
        entries += "<key>f" + std::to_string(10 + i) + "</key><dict><key>frame</key><string>{{" +
                   std::to_string(i * side) + ",0},{" + s + "," + s + "}}</string><key>offset</key><string>{0,0}" +
                   "</string><key>rotated</key><false/><key>sourceSize</key><string>{" + s + "," + s +
                   "}</string></dict>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           entries + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
}

} // namespace shooting_test

// Every shooting and gallery test runs on a fresh director with a portrait
// 768 × 1024 frame of as many design points (font scale 2), a fresh store
// whose tutorial flag for the gallery is set, a recording audio engine, a
// host that answers texts with their keys and formats numbers with
// thousands separators, seeded drand48, and a scratch asset root with the
// art, sheets and sounds the games name. Target sheets have three 64-point
// frames (0.12 s at 25 frames a second) and the walk-in lasts 0.8 s; sheets
// not written play nothing and end one frame later.
class ShootingTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;
    static constexpr float kWidth = 768;
    static constexpr float kHeight = 1024;
    static constexpr int kTargetSide = 64;
    static constexpr float kChamberSide = 160;

    void SetUp() override
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tumblewick-shooting-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(getpid());
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        root_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "fonts");
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root_ / "fonts/uni05_54.ttf");
        for (const char* image : {"UI/BUTTONS/UI_ButtonSplit_Up.png", "UI/BUTTONS/UI_ButtonSplit_Down.png"})
            writeImage(image, 60, 40);
        for (const char* image : {"UI/BUTTONS/UI_RoundBtn_Up.png", "UI/BUTTONS/UI_RoundBtn_Down.png"})
            writeImage(image, 120, 120);
        for (const char* icon : {"UI/BUTTONS/UI_pauseBtn_icon.png", "UI/BUTTONS/UI_scoresBtn_icon.png",
                                 "UI/BUTTONS/UI_restartBtn_icon.png", "UI/BUTTONS/UI_helpBtn_icon.png",
                                 "UI/BUTTONS/UI_settingsBtn.png", "UI/BUTTONS/UI_tickBtn.png",
                                 "UI/BUTTONS/UI_crossBtn.png", "UI/BUTTONS/UI_facebookBtn_icon.png",
                                 "UI/BUTTONS/UI_shareBtn.png", "UI/DISPLAY/pause_image.png",
                                 "UI/DISPLAY/gameover_image.png", "UI/BUTTONS/starNotification.png"})
            writeImage(icon, 60, 60);
        writeImage("Gun Chamber/GunChamber.png", static_cast<int>(kChamberSide), static_cast<int>(kChamberSide));
        writeImage("Gun Chamber/Bullet_Single.png", 20, 20);
        writeImage("Gun Chamber/ReloadPrompt.png", 200, 80);
        writeImage("SHOOTING GALLERY/CB_OneArm.png", kTargetSide, kTargetSide);
        writeImage("SHOOTING GALLERY/CB_DrawingArm.png", 10, 30);
        writeImage("SHOOTING GALLERY/CB_PlayerReady.png", 100, 100);
        for (const char* sheet :
             {"ShootingGallery/CB_POPUP", "ShootingGallery/CB_DRAW", "ShootingGallery/WC_ENTER",
              "ShootingGallery/WC_EXIT", "ShootingGallery/Bottle_In", "ShootingGallery/Bottle_Out",
              "ShootingGallery/Bottle_Shot", "ShootingGallery/BAD_SHOT"})
            writeSheet(sheet, 3, kTargetSide);
        // The walk-in lasts 0.8 s, the chamber's power-up 0.4 s.
        writeSheet("CB_PlayerEnter", 20, 16);
        writeSheet("ChamberPowerUp", 10, 16);
        for (const std::string& sound : soundNames())
            writeFile(sound + ".ogg");
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        engine::FileUtils::getInstance()->setSearchPaths({});

        engine::HostBridge* host = engine::HostBridge::getInstance();
        host->unregisterAll();
        host->clearCallLog();
        host->registerMethod(JavaHost::kClassPath, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 return std::get<std::string>(args.at(0));
                             });
        host->registerMethod(JavaHost::kClassPath, "formattedNumberJNI", "(J)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 return groupThousands(std::get<std::int64_t>(args.at(0)));
                             });
        engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
        engine::KeyValueStore::shared()->setBool("Tutorial_shooting_gallery", true);
        auto audio = std::make_unique<engine::NullAudioEngine>();
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));
        srand48(20261230);

        GestureLayer::setClock({});
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(kWidth, kHeight);
        director->setDesignResolutionSize(kWidth, kHeight);
        GameInfoManager::resetSharedManagerForTesting();
        GameInfoManager::sharedManager()->setClock([] { return 1.7e9; });
        below_ = engine::Scene::create();
        director->runWithScene(below_);
        frame();
    }

    void TearDown() override
    {
        scene_ = nullptr;
        below_ = nullptr;
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
        GameInfoManager::resetSharedManagerForTesting();
        // The cache remembers where a sheet was found: the next test's root
        // is another directory.
        for (const std::string& sheet : sheets_)
            AnimatedSprite::unloadAnimation(sheet);
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->purgeCachedEntries();
        engine::HostBridge::getInstance()->unregisterAll();
        engine::AudioEngine::install(nullptr);
        engine::KeyValueStore::install(nullptr);
        std::filesystem::remove_all(root_);
    }

    // Every sound the shooting games play.
    static std::vector<std::string> soundNames()
    {
        std::vector<std::string> names(ShootingLevelScene::kSounds.begin(), ShootingLevelScene::kSounds.end());
        for (const char* name :
             {kReloadSound, "Shooting Gallery/TWK_SG-Chamber_turn", "Shooting Gallery/TWK_SG-dry_fire",
              "Coin Tosser/TWK_CT-Enter_game_reload", "Coin Tosser/TWK_CT-player walk-in_feet-combo -",
              ShootingGalleryLevelScene::kPlayerShotSound, ShootingGalleryLevelScene::kBottleSmashSound,
              "Shooting Gallery/TWK-SG-Baby hit_1", "Shooting Gallery/TWK-SG-Baby hit_2",
              "Shooting Gallery/TWK-SG-Woman Scream", ShootingGalleryLevelScene::kBonusReloadSound,
              "UI/UI-BUTTON_CLICKS-13", "UI/UI-BUTTON_CLICKS-12", ShootingGalleryLevelScene::kMusic,
              ShootingGalleryLevelScene::kAmbience})
            names.emplace_back(name);
        return names;
    }

    static std::string groupThousands(std::int64_t value)
    {
        std::string digits = std::to_string(value < 0 ? -value : value);
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
        return value < 0 ? "-" + digits : digits;
    }

    void writeImage(const std::string& name, int w, int h) const
    {
        engine::Image image;
        image.width = w;
        image.height = h;
        image.pixels.assign(static_cast<std::size_t>(w * h) * 4, 200);
        std::filesystem::create_directories((root_ / name).parent_path());
        ASSERT_TRUE(image.savePng((root_ / name).string()));
    }

    void writeFile(const std::string& name, const shooting_test::Bytes& bytes = {'s'}) const
    {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void writeSheet(const std::string& name, int frames, int side)
    {
        sheets_.push_back(name);
        writeFile("animations/" + name + ".pvr.ccz",
                  shooting_test::sheetTexture(static_cast<std::uint32_t>(frames * side), static_cast<std::uint32_t>(side)));
        const std::string plist = shooting_test::sheetPlist(frames, side);
        writeFile("animations/" + name + ".plist", shooting_test::Bytes(plist.begin(), plist.end()));
    }

    // The store's shooting gallery.
    static ShootingGalleryLevel* galleryLevel()
    {
        for (Level* level : *GameInfoManager::sharedManager()->getLevels()) {
            if (auto* gallery = dynamic_cast<ShootingGalleryLevel*>(level))
                return gallery;
        }
        return nullptr;
    }

    // Pushes a new gallery scene over the scene below and plays the intro
    // until the game waits for the first reload.
    ShootingGalleryLevelScene* enterGallery()
    {
        ShootingGalleryLevel* level = galleryLevel();
        EXPECT_NE(level, nullptr);
        scene_ = static_cast<ShootingGalleryLevelScene*>(level->scene());
        EXPECT_NE(scene_, nullptr);
        if (!scene_)
            return nullptr;
        scene_->setContentSize(engine::Director::getInstance()->getWinSize());
        engine::Director::getInstance()->pushScene(scene_);
        runFor(1.0f);
        return scene_.get();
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

    // A swipe to the right over the bottom third: down, 150 points across
    // in three frames, up.
    static void swipeReload()
    {
        int ids[] = {1};
        float x = 300;
        const float y = kHeight - 150;
        float xs[] = {x};
        float ys[] = {y};
        touches()->handleTouchesBegin(ids, xs, ys);
        frame();
        for (int i = 0; i < 3; ++i) {
            xs[0] = x += 50;
            touches()->handleTouchesMove(ids, xs, ys);
            frame();
        }
        touches()->handleTouchesEnd(ids, xs, ys);
        frame();
    }

    // The effects played so far, as asset names without the extension.
    std::vector<std::string> effectsPlayed() const { return scratch_assets::effectsPlayed(*audio_, root_); }

    // How often the host was asked to log (or, with method
    // "endTimedEventWithParametersJNI", to end) an event of that name.
    static int eventsLogged(const std::string& event, const std::string& method = "logEventWithParametersTimedJNI")
    {
        int count = 0;
        for (const auto& call : engine::HostBridge::getInstance()->callLog()) {
            if (call.method == method && !call.args.empty() &&
                std::holds_alternative<std::string>(call.args.front()) &&
                std::get<std::string>(call.args.front()) == event)
                ++count;
        }
        return count;
    }

    std::filesystem::path root_;
    std::vector<std::string> sheets_;
    engine::NullAudioEngine* audio_ = nullptr;
    engine::RefPtr<engine::Scene> below_;
    engine::RefPtr<ShootingGalleryLevelScene> scene_;
};
