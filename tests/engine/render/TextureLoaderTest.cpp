/*
 * Feeds hand-built PNG, PVR and CCZ bytes to the image decoder, the texture cache and the archive
 * reader, and checks both what they accept and what they refuse. The helpers here and in the
 * fixture build valid files; the damage tests then cut or overwrite those bytes, so each case
 * starts from a file that would otherwise decode. The cache tests write files to the asset folder
 * and tell one decode from another by the texture's width or by pointer equality. Image decoding
 * reports failure as an empty optional and the cache as a null pointer, so the tests assert on the
 * result before they read from it.
 */
#include "RenderFixture.h"

#include "engine/render/CczArchive.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

std::optional<Image> decode(const Bytes& bytes) { return Image::decode(std::span<const std::uint8_t>(bytes), "test"); }

// One pixel format packed in both PVR versions. Both files hold the same pixel bytes, so one
// expected result serves for the two.
struct Format {
    const char* name;
    Bytes v2;
    Bytes v3;
    PixelFormat format;
    // Used to rebuild the expected pixels, so it has to match the last argument given to
    // patternPixels for this entry.
    std::size_t bytesPerPixel;
};

std::vector<Format> formats()
{
    // Width and height differ, so swapping them is noticed. A row of 5 two-byte pixels is 10
    // bytes, not a multiple of four, so padding added to rows would show up too.
    const std::uint32_t w = 5, h = 3;
    return {
        {"RGBA8888", makePvrV2(0x12, 32, w, h, patternPixels(w, h, 4)),
         makePvrV3("rgba", {8, 8, 8, 8}, w, h, patternPixels(w, h, 4)), PixelFormat::RGBA8888, 4},
        {"RGBA4444", makePvrV2(0x10, 16, w, h, patternPixels(w, h, 2)),
         makePvrV3("rgba", {4, 4, 4, 4}, w, h, patternPixels(w, h, 2)), PixelFormat::RGBA4444, 2},
        {"RGB565", makePvrV2(0x13, 16, w, h, patternPixels(w, h, 2)),
         makePvrV3("rgb\0", {5, 6, 5}, w, h, patternPixels(w, h, 2)), PixelFormat::RGB565, 2},
    };
}

// A one-pixel PNG of the given bit depth and colour type, its one row
// unfiltered, with extra chunks (a palette, transparency) before the data.
Bytes onePixelPng(std::uint8_t depth, std::uint8_t colourType, const Bytes& sample,
                  const std::vector<std::pair<std::string, Bytes>>& extraChunks = {})
{
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Appends one PNG chunk: big-endian data length, type, data, checksum. The checksum covers
    // type and data but not the length, which is why start is taken after the length has been
    // written.
    auto chunk = [&out](const std::string& type, const Bytes& data) {
        putBE32(out, static_cast<std::uint32_t>(data.size()));
        const std::size_t start = out.size();
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), data.begin(), data.end());
        putBE32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, uInt(out.size() - start))));
    };
    Bytes header;
    // Width, then height.
    putBE32(header, 1);
    putBE32(header, 1);
    // The three zeros are the compression method, the filter method and no interlacing.
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    chunk("IHDR", header);
    // These have to sit between the header and the pixel data, and the caller's order is kept: a
    // palette must come before its transparency.
    for (const auto& [type, data] : extraChunks)
        chunk(type, data);
    // Each PNG row begins with a filter byte, and 0 means the samples follow as they are.
    Bytes row = {0};
    row.insert(row.end(), sample.begin(), sample.end());
    // This goes in as the room available and comes back from compress as the bytes used, so the
    // buffer is cut to it before it becomes a chunk.
    uLongf size = compressBound(uLong(row.size()));
    Bytes compressed(size);
    compress(compressed.data(), &size, row.data(), uLong(row.size()));
    compressed.resize(size);
    chunk("IDAT", compressed);
    chunk("IEND", {});
    return out;
}

} // namespace

// Art dropped into the pack may come in any PNG flavour; each arrives as
// RGBA8888 with its colours as stored (no gamma applied).
TEST_F(RenderTest, EveryPngColourTypeDecodesToRgba8888)
{
    struct Case {
        const char* what;
        Bytes file;
        Bytes rgba;
    };
    // Grey is copied into all three colours, and a missing alpha becomes 255. The palette sample
    // is index 1, which picks the second colour (10, 20, 30) and the second transparency entry,
    // 40. Sixteen-bit samples keep their high byte: 0x0a01 becomes 10 and 0x6410 becomes 100.
    const Case cases[] = {
        {"grey", onePixelPng(8, 0, {100}), {100, 100, 100, 255}},
        {"grey with alpha", onePixelPng(8, 4, {100, 50}), {100, 100, 100, 50}},
        {"RGB", onePixelPng(8, 2, {10, 20, 30}), {10, 20, 30, 255}},
        {"RGBA", onePixelPng(8, 6, {10, 20, 30, 40}), {10, 20, 30, 40}},
        {"palette with transparency", onePixelPng(8, 3, {1}, {{"PLTE", {0, 0, 0, 10, 20, 30}}, {"tRNS", {255, 40}}}),
         {10, 20, 30, 40}},
        {"16-bit RGBA", onePixelPng(16, 6, {0x0a, 0x01, 0x14, 0x02, 0x1e, 0x03, 0x28, 0x04}), {10, 20, 30, 40}},
        {"16-bit grey", onePixelPng(16, 0, {0x64, 0x10}), {100, 100, 100, 255}},
    };
    for (const Case& c : cases) {
        std::optional<Image> image = decode(c.file);
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image->format, PixelFormat::RGBA8888) << c.what;
        EXPECT_EQ(image->width, 1) << c.what;
        EXPECT_EQ(image->height, 1) << c.what;
        EXPECT_EQ(image->pixels, c.rgba) << c.what;
    }
}

TEST_F(RenderTest, PvrV2AndV3InCczDecodeEachFormat)
{
    for (const Format& f : formats()) {
        for (const Bytes* pvr : {&f.v2, &f.v3}) {
            // Each PVR is tried bare and wrapped, so the decoder has to recognise the container
            // from the bytes: the name passed with them is the same for both.
            for (const Bytes& file : {*pvr, wrapCcz(*pvr)}) {
                auto image = decode(file);
                ASSERT_TRUE(image) << f.name;
                EXPECT_EQ(image->format, f.format) << f.name;
                EXPECT_EQ(image->width, 5);
                EXPECT_EQ(image->height, 3);
                EXPECT_EQ(image->pixels, patternPixels(5, 3, f.bytesPerPixel)) << f.name;
                EXPECT_FALSE(image->premultipliedAlpha);
            }
        }
    }
}

TEST_F(RenderTest, PvrPremultipliedAlphaComesFromTheSwitchOrTheV3Flag)
{
    Bytes pixels = patternPixels(2, 2, 4);
    Bytes v2 = wrapCcz(makePvrV2(0x12, 32, 2, 2, pixels));
    Bytes v3 = wrapCcz(makePvrV3("rgba", {8, 8, 8, 8}, 2, 2, pixels));
    // The 0x02 sets the premultiplied flag in the file's own header, so this file needs no help
    // from the global switch.
    Bytes v3Flagged = wrapCcz(makePvrV3("rgba", {8, 8, 8, 8}, 2, 2, pixels, 0x02, 12));
    // These two checks have to come before the switch is turned on, because it is static and
    // affects the PVR decodes that follow.
    EXPECT_FALSE(decode(v2)->premultipliedAlpha);
    EXPECT_TRUE(decode(v3Flagged)->premultipliedAlpha);
    Texture2D::setPvrImagesHavePremultipliedAlpha(true);
    EXPECT_TRUE(decode(v2)->premultipliedAlpha);
    EXPECT_TRUE(decode(v3)->premultipliedAlpha);
    // PNGs are never taken as premultiplied.
    EXPECT_FALSE(decode(makePng(root_, 2, 2, {1, 2, 3, 4}))->premultipliedAlpha);
}

TEST_F(RenderTest, TruncatedFilesYieldNothing)
{
    for (const Format& f : formats()) {
        for (const Bytes& file : {f.v2, f.v3, wrapCcz(f.v2), wrapCcz(f.v3)}) {
            // The cuts fall around the boundaries: nothing at all, inside the magic, one byte
            // short of the 16-byte CCZ header and exactly at its end, one byte short of the
            // 52-byte PVR header, and a single byte missing at the end. A cut must not exceed the
            // file's size, or the iterator would run past the end.
            for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{15}, std::size_t{16},
                                    std::size_t{20}, std::size_t{51}, file.size() / 2, file.size() - 1}) {
                Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut));
                EXPECT_FALSE(decode(truncated)) << f.name << " cut at " << cut;
            }
        }
    }
    Bytes png = makePng(root_, 4, 4, {9, 9, 9, 255});
    // 8 leaves only the signature and 23 stops one byte before the height is complete. Dropping 13
    // bytes removes the 12-byte end chunk and one byte of what precedes it.
    for (std::size_t cut : {std::size_t{8}, std::size_t{23}, std::size_t{40}, png.size() - 13})
        EXPECT_FALSE(decode(Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(cut)))) << cut;
}

TEST_F(RenderTest, DamagedHeadersYieldNothing)
{
    const Bytes pixels = patternPixels(4, 4, 4);
    const Bytes v2 = makePvrV2(0x12, 32, 4, 4, pixels);
    const Bytes v3 = makePvrV3("rgba", {8, 8, 8, 8}, 4, 4, pixels);
    // The bytes are taken by value, so each case damages its own copy. Calls can be nested to
    // change two fields.
    auto patched = [](Bytes bytes, std::size_t offset, std::uint32_t value) {
        setLE32(bytes, offset, value);
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes file;
    };
    // The 4 by 4 image needs 64 bytes. A v2 length of 60 is one pixel short, and 8 bytes of v3
    // metadata leave only 56 for pixels. The extreme values test the arithmetic: a 52-byte header
    // plus 0xFFFFFFF0 of metadata wraps to 36 in 32 bits, which would look like a valid position,
    // so sizes have to be compared without overflow.
    const Case cases[] = {
        {"v2 zero width", patched(v2, 8, 0)},
        {"v2 zero height", patched(v2, 4, 0)},
        {"v2 huge width", patched(v2, 8, 9000)},
        {"v2 huge both", patched(patched(v2, 8, 0xFFFFFFFF), 4, 0xFFFFFFFF)},
        {"v2 data longer than file", patched(v2, 20, 1000)},
        {"v2 data shorter than pixels", patched(v2, 20, 60)},
        {"v2 header length past file", patched(v2, 0, 0x7FFFFFFF)},
        {"v2 header length too short", patched(v2, 0, 12)},
        {"v2 bpp mismatch", patched(v2, 24, 16)},
        {"v2 compressed type", patched(v2, 16, 0x19)},
        {"v2 dimensions past data", patched(patched(v2, 8, 8192), 4, 8192)},
        {"v3 zero width", patched(v3, 28, 0)},
        {"v3 huge height", patched(v3, 24, 100000)},
        {"v3 dimensions past data", patched(patched(v3, 28, 8192), 24, 8192)},
        {"v3 metadata past file", patched(v3, 48, 0xFFFFFFF0)},
        {"v3 metadata eats pixels", patched(v3, 48, 8)},
        {"v3 unknown format", patched(v3, 8, 0x12345678)},
        {"v3 no surfaces", patched(v3, 36, 0)},
        {"v3 volume", patched(v3, 32, 4)},
        {"ccz length too big", wrapCcz(v3, static_cast<std::uint32_t>(v3.size() + 1))},
        {"ccz length too small", wrapCcz(v3, static_cast<std::uint32_t>(v3.size() - 1))},
        {"ccz length zero", wrapCcz(v3, 0)},
        {"ccz length huge", wrapCcz(v3, 0xFFFFFFFF)},
        {"ccz of garbage", wrapCcz(Bytes(100, 0x55))},
        {"png huge", [] {
             // Only the start of a file: a header claiming 100000 by 100000 pixels, then zeros up
             // to 40 bytes. It has to be refused without first reserving memory for that many
             // pixels.
             Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
             putBE32(png, 100000);
             putBE32(png, 100000);
             png.resize(40, 0);
             return png;
         }()},
        {"unknown", Bytes(64, 0x42)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(decode(c.file)) << c.what;

    Bytes corrupt = wrapCcz(v3);
    // Byte 20 lies past the 16-byte header, so this damages the compressed stream and leaves the
    // header intact.
    corrupt[20] ^= 0xFF;
    EXPECT_FALSE(decode(corrupt));
    Bytes encrypted = wrapCcz(v3);
    // The fourth byte of the magic tells the encrypted variant, "CCZp", from the plain one,
    // "CCZ!".
    encrypted[3] = 'p';
    EXPECT_FALSE(decode(encrypted));
    Bytes bzip = wrapCcz(v3);
    // Bytes 4 and 5 hold the compression type, high byte first, and zlib is 0.
    bzip[5] = 1;
    EXPECT_FALSE(decode(bzip));
}

TEST_F(RenderTest, TextureCacheLoadsByFullPathAndCachesNothingOnFailure)
{
    writeAsset("sheet.pvr.ccz", wrapCcz(makePvrV2(0x12, 32, 4, 2, patternPixels(4, 2, 4))));
    writeAsset("art/box.png", makePng(root_, 3, 3, {10, 20, 30, 255}));
    // The magic is right but the file ends inside the header, so it fails in the decoder and not
    // in the search for the file.
    writeAsset("broken.pvr.ccz", Bytes{'C', 'C', 'Z', '!', 0});
    TextureCache* cache = TextureCache::getInstance();

    Texture2D* sheet = cache->addImage("sheet.pvr.ccz");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getPixelsWide(), 4);
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename("sheet.pvr.ccz");
    // The short name and the full path must reach one entry; otherwise the same texture would be
    // held twice and the count below would be 3.
    EXPECT_EQ(cache->addImage(fullPath), sheet);
    EXPECT_EQ(cache->getTextureForKey(fullPath), sheet);
    ASSERT_NE(cache->addImage("art/box.png"), nullptr);
    EXPECT_EQ(cache->textureCount(), 2u);

    EXPECT_EQ(cache->addImage("broken.pvr.ccz"), nullptr);
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    // A failed load must not leave an empty entry behind, or a later lookup would find a key with
    // no texture.
    EXPECT_EQ(cache->textureCount(), 2u);

    // Removed by short name and looked up by full path; the next removal goes by full path for a
    // texture added by short name.
    cache->removeTextureForKey("sheet.pvr.ccz");
    EXPECT_EQ(cache->getTextureForKey(fullPath), nullptr);
    cache->removeTextureForKey(FileUtils::getInstance()->fullPathForFilename("art/box.png"));
    EXPECT_EQ(cache->textureCount(), 0u);
}

// A prefetched file is decoded from the bytes read when it was asked for:
// rewriting the file afterwards shows which decode a texture came from.
TEST_F(RenderTest, TextureCacheTakesPrefetchedPixelsAndDropsThemWithTheTexture)
{
    TextureCache* cache = TextureCache::getInstance();
    // The two sizes are the markers: width 3 means the pixels were read before the rewrite, width
    // 5 means after it.
    const Bytes small = makePng(root_, 3, 3, {10, 20, 30, 255});
    const Bytes large = makePng(root_, 5, 5, {40, 50, 60, 255});
    writeAsset("art/box.png", small);
    cache->prefetchImage("art/box.png");
    writeAsset("art/box.png", large);
    Texture2D* texture = cache->addImage("art/box.png");
    ASSERT_NE(texture, nullptr);
    // The file on disk is already 5 wide, so 3 proves that the prefetched pixels were used.
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(cache->addImage("art/box.png"), texture);
    EXPECT_EQ(cache->textureCount(), 1u);
    // A cached file is not decoded again.
    cache->prefetchImage("art/box.png");
    EXPECT_EQ(cache->addImage("art/box.png"), texture);

    // Each removal forgets a decode not yet claimed as well.
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename("art/box.png");
    struct Removal {
        const char* what;
        std::function<void()> remove;
    };
    const Removal removals[] = {
        {"by name", [&] { cache->removeTextureForKey("art/box.png"); }},
        {"by full path", [&] { cache->removeTextureForKey(fullPath); }},
        {"all", [&] { cache->removeAllTextures(); }},
        {"unused", [&] { cache->removeUnusedTextures(); }},
    };
    for (const Removal& removal : removals) {
        // A texture still cached from the round before would make the prefetch do nothing, and the
        // removal would then have no pending decode to forget.
        cache->removeAllTextures();
        writeAsset("art/box.png", small);
        cache->prefetchImage("art/box.png");
        removal.remove();
        writeAsset("art/box.png", large);
        Texture2D* reloaded = cache->addImage("art/box.png");
        ASSERT_NE(reloaded, nullptr) << removal.what;
        // A removal that left the pending decode in place would give 3 here.
        EXPECT_EQ(reloaded->getPixelsWide(), 5) << removal.what;
    }
}

TEST_F(RenderTest, PrefetchedDamagedOrMissingFilesYieldNothing)
{
    // A full PNG signature and two more bytes: enough to be taken for a PNG, but it ends inside
    // the first chunk's length.
    writeAsset("broken.png", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0});
    TextureCache* cache = TextureCache::getInstance();
    for (const char* name : {"broken.png", "missing.png"}) {
        // The worker may report the damage before the texture is asked for.
        ::testing::internal::CaptureStderr();
        cache->prefetchImage(name);
        EXPECT_EQ(cache->addImage(name), nullptr) << name;
        // Read only after addImage has returned, so it covers a report made by the worker as well
        // as one made by addImage. The capture also has to end before the next round starts
        // another.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(name), std::string::npos) << log;
    }
    EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(RenderTest, CczArchiveInflatesExactlyItsDeclaredLength)
{
    Bytes payload(200000);
    // The pattern repeats every 256 bytes, so the payload packs into a file far smaller than
    // itself.
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(i * 7);
    std::string error;
    Bytes file = wrapCcz(payload);
    auto inflated = CczArchive::inflate(std::span<const std::uint8_t>(file), error);
    ASSERT_TRUE(inflated) << error;
    EXPECT_EQ(*inflated, payload);
    // The stream yields 200000 bytes but the header promises 150000, so inflating has to stop at
    // the promised size and report the surplus.
    Bytes longer = wrapCcz(payload, 150000);
    EXPECT_FALSE(CczArchive::inflate(std::span<const std::uint8_t>(longer), error));
    EXPECT_EQ(error, "CCZ data longer than its declared length");
    // A length no deflate stream of this size can reach is refused up front.
    Bytes tiny = wrapCcz(Bytes(16, 0), 64u * 1024 * 1024);
    EXPECT_FALSE(CczArchive::inflate(std::span<const std::uint8_t>(tiny), error));
    EXPECT_NE(error.find("exceeds what its"), std::string::npos) << error;
}
