// Trimmed and packed animation sheets: every frame still shows exactly its
// cell's pixels at its offset, a sheet that packing would not shrink keeps
// its grid, and so does one the manifest marks untrimmed.

#include "AssetManifest.h"
#include "SheetPacker.h"
#include "SheetWriter.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCellWidth = 20;
constexpr int kCellHeight = 16;

using Colour = std::array<std::uint8_t, 4>;

struct Surface {
    explicit Surface(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))
    {
        SDL_FillRect(surface, nullptr, 0);
    }
    ~Surface() { SDL_FreeSurface(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    std::uint8_t* at(int x, int y) const
    {
        return static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch + std::size_t(x) * 4;
    }
    void fill(int x, int y, int w, int h, Colour colour) const
    {
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column)
                std::memcpy(at(column, row), colour.data(), 4);
    }

    SDL_Surface* surface;
};

// The pixels of a cell-sized picture, row after row.
using Cell = std::vector<std::uint8_t>;

Cell cellOf(const Surface& sheet, int x, int y, int w, int h)
{
    Cell cell;
    for (int row = 0; row < h; ++row)
        cell.insert(cell.end(), sheet.at(x, y + row), sheet.at(x, y + row) + std::size_t(w) * 4);
    return cell;
}

// What a frame shows over its whole cell: its sheet pixels put back at its
// place in the cell, transparent around them.
Cell shownCell(const SDL_Surface* sheet, const SheetWriter::Frame& frame)
{
    Cell cell(std::size_t(frame.sourceWidth) * frame.sourceHeight * 4, 0);
    for (int row = 0; row < frame.height; ++row)
        std::memcpy(&cell[(std::size_t(frame.trimY + row) * frame.sourceWidth + frame.trimX) * 4],
                    static_cast<const std::uint8_t*>(sheet->pixels) + std::size_t(frame.y + row) * sheet->pitch +
                        std::size_t(frame.x) * 4,
                    std::size_t(frame.width) * 4);
    return cell;
}

// A row of cells, one frame each.
std::vector<SheetWriter::Frame> cellFrames(int count)
{
    std::vector<SheetWriter::Frame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back({"f" + std::to_string(i), i * kCellWidth, 0, kCellWidth, kCellHeight, 0, 0, kCellWidth,
                          kCellHeight});
    return frames;
}

} // namespace

TEST(SheetPacker, TrimmedFramesShowTheirWholeCellsAndIdenticalOnesShareTheirPixels)
{
    constexpr int kCells = 4;
    Surface grid(kCells * kCellWidth, kCellHeight);
    // A two-coloured blob, the same again, nothing, and a bar against the
    // right and bottom edges of its cell.
    for (int cell : {0, 1}) {
        grid.fill(cell * kCellWidth + 5, 6, 4, 3, {200, 40, 10, 255});
        grid.fill(cell * kCellWidth + 9, 7, 1, 1, {30, 30, 90, 128});
    }
    grid.fill(3 * kCellWidth + 12, 10, 8, 6, {0, 120, 0, 255});
    const std::vector<SheetWriter::Frame> frames = cellFrames(kCells);

    const SheetPacker::Result packed = SheetPacker::pack(grid.surface, frames);
    ASSERT_NE(packed.sheet, nullptr);
    ASSERT_EQ(packed.frames.size(), frames.size());
    EXPECT_LT(packed.sheet->w * packed.sheet->h, grid.surface->w * grid.surface->h / 2);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(frames[i].name);
        const SheetWriter::Frame& frame = packed.frames[i];
        EXPECT_EQ(frame.name, frames[i].name);
        EXPECT_EQ(frame.sourceWidth, kCellWidth);
        EXPECT_EQ(frame.sourceHeight, kCellHeight);
        ASSERT_LE(frame.x + frame.width, packed.sheet->w);
        ASSERT_LE(frame.y + frame.height, packed.sheet->h);
        EXPECT_EQ(shownCell(packed.sheet, frame), cellOf(grid, frames[i].x, 0, kCellWidth, kCellHeight));
    }
    // The blob keeps a transparent pixel on every side; the bar has none
    // beyond its cell.
    const SheetWriter::Frame& blob = packed.frames[0];
    EXPECT_EQ((std::array{blob.trimX, blob.trimY, blob.width, blob.height}), (std::array{4, 5, 7, 5}));
    const SheetWriter::Frame& bar = packed.frames[3];
    EXPECT_EQ((std::array{bar.trimX, bar.trimY, bar.width, bar.height}), (std::array{11, 9, 9, 7}));
    EXPECT_EQ((std::array{packed.frames[1].x, packed.frames[1].y}), (std::array{blob.x, blob.y}));
    // Different pictures never overlap on the sheet.
    for (const auto& [a, b] : {std::pair{0, 2}, std::pair{0, 3}, std::pair{2, 3}}) {
        const SheetWriter::Frame& p = packed.frames[a];
        const SheetWriter::Frame& q = packed.frames[b];
        EXPECT_TRUE(p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y)
            << a << " and " << b;
    }
    SDL_FreeSurface(packed.sheet);
}

TEST(SheetPacker, FramesThatFillTheirCellsKeepTheGrid)
{
    Surface grid(3 * kCellWidth, kCellHeight);
    for (int cell = 0; cell < 3; ++cell)
        grid.fill(cell * kCellWidth, 0, kCellWidth, kCellHeight, {90, 60, std::uint8_t(30 * cell), 255});
    const std::vector<SheetWriter::Frame> frames = cellFrames(3);
    const SheetPacker::Result packed = SheetPacker::pack(grid.surface, frames);
    EXPECT_EQ(packed.sheet, nullptr);
    ASSERT_EQ(packed.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ((std::array{packed.frames[i].x, packed.frames[i].width, packed.frames[i].trimX}),
                  (std::array{frames[i].x, frames[i].width, frames[i].trimX}));
}

TEST(SheetWriter, ATrimmedFrameNamesItsPlaceInItsCellAndTheOffsetOfItsCentre)
{
    // 5 x 6 pixels at (3, 4) of a 12 x 16 cell: the centre lies half a pixel
    // left of the cell's and one pixel above it.
    const std::string plist =
        SheetWriter::framesPlist({{"walk_0000.png", 30, 40, 5, 6, 3, 4, 12, 16}}, 64, 64, "walk.pvr.ccz");
    EXPECT_NE(plist.find("<key>frame</key><string>{{30,40},{5,6}}</string>"), std::string::npos) << plist;
    EXPECT_NE(plist.find("<key>offset</key><string>{-0.5,1}</string>"), std::string::npos) << plist;
    EXPECT_NE(plist.find("<key>sourceColorRect</key><string>{{3,4},{5,6}}</string>"), std::string::npos) << plist;
    EXPECT_NE(plist.find("<key>sourceSize</key><string>{12,16}</string>"), std::string::npos) << plist;
}

TEST(SheetPacker, AnAnimationMarkedUntrimmedIsReadAsSuchAndAnythingButABooleanIsRefused)
{
    auto manifest = [](const std::string& flag) {
        return R"({"tiers": [{"directory": "SD", "scale": 0.25}], "images": [],
                   "animations": [{"name": "Walk", "frames": 2, "frameSize": [40, 40]},
                                  {"name": "Cactus", "frames": 2, "frameSize": [40, 40])" +
               flag + R"(}],
                   "fonts": [{"name": "f.ttf", "source": "/f.ttf"}], "sounds": [], "music": [],
                   "soundRecipes": {}, "tunes": {}})";
    };
    const std::optional<AssetManifest> read = AssetManifest::parse(manifest(R"(, "untrimmed": true)"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->animations.size(), 2u);
    EXPECT_FALSE(read->animations[0].untrimmed);
    EXPECT_TRUE(read->animations[1].untrimmed);
    EXPECT_FALSE(AssetManifest::parse(manifest(R"(, "untrimmed": "yes")")));
}
