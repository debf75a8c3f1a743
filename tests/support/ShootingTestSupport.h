#pragma once

#include "gallery/ShootingGalleryLevelScene.h"
#include "model/GameInfoManager.h"
#include "model/ShootingGalleryLevel.h"
#include "platform/JavaHost.h"
#include "shooting/ShootingLevelScene.h"
#include "sprites/AnimatedSprite.h"

#include "support/PlayTest.h"
#include "support/ScratchAssets.h"

#include "engine/base/RefPtr.h"
#include "engine/host/HostBridge.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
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

// Every shooting and gallery test runs on the common ground of the play
// tests (font scale 2 on its 768 × 1024 frame), with the gallery's tutorial
// flag set, a host that also formats numbers with thousands separators,
// seeded drand48, and the art, sheets and sounds the games name. Target
// sheets have three 64-point frames (0.12 s at 25 frames a second) and the
// walk-in lasts 0.8 s; sheets not written play nothing and end one frame
// later.
class ShootingTest : public PlayTest {
protected:
    static constexpr int kTargetSide = 64;
    static constexpr float kChamberSide = 160;

    void SetUp() override
    {
        makeRoot("shooting");
        writeImage("UI/BUTTONS/starNotification.png", 60, 60);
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
        srand48(20261230);
        installServices();
        engine::HostBridge::getInstance()->registerMethod(
            JavaHost::kClassPath, "formattedNumberJNI", "(J)Ljava/lang/String;",
            [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                return groupThousands(std::get<std::int64_t>(args.at(0)));
            });
        engine::KeyValueStore::shared()->setBool("Tutorial_shooting_gallery", true);
        runBelowScene();
    }

    void TearDown() override
    {
        scene_ = nullptr;
        // The cache remembers where a sheet was found: the next test's root
        // is another directory.
        for (const std::string& sheet : sheets_)
            AnimatedSprite::unloadAnimation(sheet);
        PlayTest::TearDown();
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

    void writeFile(const std::string& name, const shooting_test::Bytes& bytes = {'s'}) const
    {
        scratch_assets::writeFile(root_, name, bytes);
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
        return storedLevel<ShootingGalleryLevel>();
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

    std::vector<std::string> sheets_;
    engine::RefPtr<ShootingGalleryLevelScene> scene_;
};
