#pragma once

#include "engine/audio/NullAudioEngine.h"
#include "engine/base/Color4B.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// Scratch asset roots for the test fixtures: a directory of their own per
// test, filled with just the files the test needs.
namespace scratch_assets {

// A fresh, empty directory named after the running test and this process
// ("tumblewick-<kind>-<suite>-<test>-<pid>" in the temporary directory), so
// tests run in parallel never share one. Parameterised names hold '/', which
// becomes '_'.
inline std::filesystem::path makeRoot(const std::string& kind)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tumblewick-" + kind + "-" + test->test_suite_name() + "-" + test->name() + "-" +
                       std::to_string(getpid());
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    const std::filesystem::path root = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

// Makes root the engine's asset root, searched through these directories.
inline void useRoot(const std::filesystem::path& root, const std::vector<std::string>& searchPaths = {})
{
    engine::FileUtils::getInstance()->setAssetRoot(root.string());
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
}

// Puts a system font where the game looks for its own, "fonts/uni05_54.ttf".
inline void addGameFont(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "fonts");
    std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "fonts/uni05_54.ttf");
}

// Writes a w × h PNG of one colour at root / name.
inline void writePng(const std::filesystem::path& root, const std::string& name, int w, int h, engine::Color4B color)
{
    engine::Image image;
    image.width = w;
    image.height = h;
    image.pixels.reserve(static_cast<std::size_t>(w * h) * 4);
    for (int i = 0; i < w * h; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    const std::filesystem::path path = root / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(image.savePng(path.string()));
}

// Writes bytes to root / name and returns the file's full path.
inline std::string writeFile(const std::filesystem::path& root, const std::filesystem::path& name,
                             std::string_view bytes)
{
    const std::filesystem::path path = root / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

inline std::string writeFile(const std::filesystem::path& root, const std::filesystem::path& name,
                             const std::vector<std::uint8_t>& bytes)
{
    return writeFile(root, name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Forgets every texture, sprite frame and found path, so the next test's
// root is searched afresh.
inline void clearCaches()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->purgeCachedEntries();
}

// The effects a recording audio engine was asked to play, as asset names
// relative to root and without their extension.
inline std::vector<std::string> effectsPlayed(const engine::NullAudioEngine& audio, const std::filesystem::path& root)
{
    std::vector<std::string> names;
    const std::string prefix = root.string() + "/";
    for (const auto& call : audio.calls()) {
        if (call.method != "playEffect")
            continue;
        std::string name = call.path.substr(call.path.rfind(prefix) == 0 ? prefix.size() : 0);
        names.push_back(name.substr(0, name.size() - 4));
    }
    return names;
}

} // namespace scratch_assets
