#pragma once

#include "sprites/AnimatedSprite.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/ScratchAssets.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sprites_test {

using Bytes = std::vector<std::uint8_t>;

inline void putLE32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A w × h PVR v3 texture, RGBA8888, every pixel opaque grey, in the CCZ
// (zlib) wrapper.
inline Bytes makeSheetTexture(std::uint32_t w, std::uint32_t h)
{
    Bytes pvr;
    putLE32(pvr, 0x03525650); // version 3
    putLE32(pvr, 0);          // flags
    pvr.insert(pvr.end(), {'r', 'g', 'b', 'a', 8, 8, 8, 8});
    putLE32(pvr, 0); // colour space
    putLE32(pvr, 0); // channel type
    putLE32(pvr, h);
    putLE32(pvr, w);
    for (int field = 0; field < 4; ++field)
        putLE32(pvr, 1); // depth, surfaces, faces, mipmaps
    putLE32(pvr, 0);     // metadata bytes
    for (std::uint32_t i = 0; i < w * h; ++i)
        pvr.insert(pvr.end(), {128, 128, 128, 255});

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

// Three 2 × 2 frames side by side on a 6 × 2 texture, written out of order:
// byte order of the names puts walk10 between walk1 and walk2.
inline std::string makeSheetPlist()
{
    std::string frames;
    for (auto [name, x] : {std::pair<const char*, int>{"walk2", 4}, {"walk10", 2}, {"walk1", 0}}) {
        frames += std::string("<key>") + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
                  ",0},{2,2}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{2,2}</string></dict>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
}

// Frame x positions in the sheet texture, by name.
inline float frameX(const char* name) { return std::string(name) == "walk1" ? 0 : std::string(name) == "walk10" ? 2 : 4; }

// A scratch asset root with the resource directories "HDR", "HD" and "SD"
// searched in that order, a running scene, a null renderer drawing it, and
// empty caches before and after each test.
class SpritesTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override
    {
        root_ = scratch_assets::makeRoot("sprites");
        for (const char* dir : {"HDR", "HD", "SD"})
            std::filesystem::create_directories(root_ / dir);
        scratch_assets::useRoot(root_, {"HDR", "HD", "SD"});
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(480, 320);
        director->setFrameSize(480, 320);
        engine::Renderer::setCurrent(&renderer_);
        director->setRenderer(&renderer_);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        director->mainLoop(kFrame);
    }

    void TearDown() override
    {
        for (const std::string& name : sheets_)
            AnimatedSprite::unloadAnimation(name);
        engine::Director::getInstance()->reset();
        scene_ = nullptr;
        scratch_assets::clearCaches();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::AutoreleasePool::instance().drain();
        engine::Renderer::setCurrent(nullptr);
        std::filesystem::remove_all(root_);
    }

    void writeFile(const std::filesystem::path& relative, const Bytes& bytes) const
    {
        scratch_assets::writeFile(root_, relative, bytes);
    }

    // Writes the walk sheet as animation `name` into one resource directory.
    void writeSheet(const std::string& directory, const std::string& name)
    {
        writeFile(directory + "/animations/" + name + ".pvr.ccz", makeSheetTexture(6, 2));
        std::string plist = makeSheetPlist();
        writeFile(directory + "/animations/" + name + ".plist", Bytes(plist.begin(), plist.end()));
        sheets_.push_back(name);
    }

    // An animated sprite on the running scene.
    AnimatedSprite* addSprite()
    {
        AnimatedSprite* sprite = AnimatedSprite::create();
        scene_->addChild(sprite);
        return sprite;
    }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->mainLoop(kFrame);
    }

    // The sheet frame the sprite shows, by its x in the texture.
    static float shownFrameX(const AnimatedSprite* sprite) { return sprite->getSprite()->getTextureRect().origin.x; }

    engine::NullRenderer renderer_;
    std::filesystem::path root_;
    engine::RefPtr<engine::Scene> scene_;
    std::vector<std::string> sheets_;
};

} // namespace sprites_test
