#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PvrDecoder.h"
#include "engine/scene/Director.h"

#include "support/ScratchAssets.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The font every label test uses.
inline const char* kTestFontDirectory = "/usr/share/fonts/truetype/dejavu";
inline const char* kTestFont = "DejaVuSans.ttf";

inline void putLE32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void putBE32(Bytes& out, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void setLE32(Bytes& bytes, std::size_t offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Pixels of a w × h image, bytesPerPixel each, counting up from 1 so any
// misplaced byte shows.
inline Bytes patternPixels(std::uint32_t w, std::uint32_t h, std::size_t bytesPerPixel)
{
    Bytes pixels(w * h * bytesPerPixel);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i + 1);
    return pixels;
}

// PVR version 2: 52-byte header, then the data. type is the pixel type of
// the flags' low byte (0x12 RGBA8888, 0x10 RGBA4444, 0x13 RGB565).
inline Bytes makePvrV2(std::uint32_t type, std::uint32_t bitsPerPixel, std::uint32_t w, std::uint32_t h,
                       const Bytes& pixels)
{
    Bytes out;
    putLE32(out, 52);
    putLE32(out, h);
    putLE32(out, w);
    putLE32(out, 0);
    putLE32(out, type);
    putLE32(out, static_cast<std::uint32_t>(pixels.size()));
    putLE32(out, bitsPerPixel);
    for (int i = 0; i < 4; ++i)
        putLE32(out, 0);
    out.insert(out.end(), {'P', 'V', 'R', '!'});
    putLE32(out, 1);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// PVR version 3 with `metadata` bytes of metadata. channels like "rgba",
// bits like {8, 8, 8, 8}.
inline Bytes makePvrV3(const char (&channels)[5], std::initializer_list<std::uint8_t> bits, std::uint32_t w,
                       std::uint32_t h, const Bytes& pixels, std::uint32_t flags = 0, std::uint32_t metadata = 0)
{
    Bytes out;
    putLE32(out, 0x03525650);
    putLE32(out, flags);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(channels[i]));
    std::size_t n = 0;
    for (std::uint8_t b : bits) {
        out.push_back(b);
        ++n;
    }
    for (; n < 4; ++n)
        out.push_back(0);
    putLE32(out, 0); // colour space
    putLE32(out, 0); // channel type
    putLE32(out, h);
    putLE32(out, w);
    putLE32(out, 1); // depth
    putLE32(out, 1); // surfaces
    putLE32(out, 1); // faces
    putLE32(out, 1); // mipmaps
    putLE32(out, metadata);
    out.insert(out.end(), metadata, 0xAB);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// Wraps bytes in the CCZ header with zlib compression.
inline Bytes wrapCcz(const Bytes& payload, std::uint32_t declaredLength)
{
    uLongf size = compressBound(static_cast<uLong>(payload.size()));
    Bytes compressed(size);
    compress(compressed.data(), &size, payload.data(), static_cast<uLong>(payload.size()));
    compressed.resize(size);
    Bytes out = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    putBE32(out, declaredLength);
    out.insert(out.end(), compressed.begin(), compressed.end());
    return out;
}

inline Bytes wrapCcz(const Bytes& payload) { return wrapCcz(payload, static_cast<std::uint32_t>(payload.size())); }

// RGBA8888 PNG bytes of a w × h image of one colour.
inline Bytes makePng(const std::filesystem::path& scratch, int w, int h, engine::Color4B color)
{
    engine::Image image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    std::string path = (scratch / "scratch.png").string();
    image.savePng(path);
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// A null renderer installed as current, a scratch asset root, content scale
// 1, and empty caches before and after each test.
class RenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = scratch_assets::makeRoot("render");
        scratch_assets::useRoot(root_);
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setDesignResolutionSize(480, 320);
        engine::Director::getInstance()->setFrameSize(480, 320);
        clearCaches();
        engine::Renderer::setCurrent(&renderer_);
    }

    void TearDown() override
    {
        clearCaches();
        engine::AutoreleasePool::instance().drain();
        engine::Renderer::setCurrent(nullptr);
        engine::PvrDecoder::setImagesHavePremultipliedAlpha(false);
        std::filesystem::remove_all(root_);
    }

    static void clearCaches() { scratch_assets::clearCaches(); }

    // Writes bytes or text at name in the asset root; answers the full path.
    std::string writeAsset(const std::string& name, const Bytes& bytes) const
    {
        return scratch_assets::writeFile(root_, name, bytes);
    }
    std::string writeAsset(const std::string& name, std::string_view text) const
    {
        return scratch_assets::writeFile(root_, name, text);
    }

    // Draws node as the only content of one frame and returns what was drawn.
    const std::vector<engine::NullRenderer::DrawCall>& drawFrame(engine::Node* node)
    {
        renderer_.clearRecord();
        renderer_.beginFrame(engine::AffineTransform::identity(), engine::Size(480, 320));
        node->visit(renderer_, engine::AffineTransform::identity());
        renderer_.endFrame();
        return renderer_.drawCalls();
    }

    engine::NullRenderer renderer_;
    std::filesystem::path root_;
};
