/*
 * Trims the frames of a grid sheet, merges those with equal pixels and lays the remaining boxes
 * out in rows, trying several sheet widths and keeping the smallest area. When the saving is too
 * small or the new surface cannot be made, the result has a null sheet and the frames as they came
 * in. Otherwise pixels are copied from grid to sheet and each frame is pointed at its box. Only
 * the creation and clearing of the new surface take the SDL lock, so the caller must not hold it.
 */
#include "SheetPacker.h"

#include "SdlLock.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <numeric>
#include <type_traits>

namespace {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// Carries the constness of the surface over to the bytes, so one template serves both the grid
// that is read and the sheet that is written. The 4 is the bytes per pixel.
template <typename Surface>
auto* pixelAt(Surface* surface, int x, int y)
{
    using Byte = std::conditional_t<std::is_const_v<Surface>, const std::uint8_t, std::uint8_t>;
    return static_cast<Byte*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch) + std::size_t(x) * 4;
}

// The pixels of a frame that show anything (any byte set: premultiplied,
// so a transparent pixel is all zero), grown by one pixel on every side
// and kept inside the cell. An empty frame keeps one transparent pixel.
Box trimmedBox(const SDL_Surface* grid, const SheetWriter::Frame& frame)
{
    // The bounds start inside out, so the first visible pixel sets all four, and x1 is still -1
    // when there was none.
    int x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* row = pixelAt(grid, frame.x, frame.y + y);
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t* p = row + std::size_t(x) * 4;
            if (p[0] | p[1] | p[2] | p[3]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return {frame.width / 2, frame.height / 2, 1, 1};
    // Visible columns 10 to 20 of a cell 64 wide become 9 to 21, a width of 13. At the cell's edge
    // the clamp drops the extra pixel, which would belong to the neighbouring cell.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(frame.width - 1, x1 + 1);
    y1 = std::min(frame.height - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The box's pixels, row after row, to find frames that show the same.
std::vector<std::uint8_t> boxPixels(const SDL_Surface* grid, const SheetWriter::Frame& frame, const Box& box)
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t(box.width) * box.height * 4);
    for (int y = 0; y < box.height; ++y) {
        const std::uint8_t* row = pixelAt(grid, frame.x + box.x, frame.y + box.y + y);
        pixels.insert(pixels.end(), row, row + std::size_t(box.width) * 4);
    }
    return pixels;
}

struct Placement {
    int width = 0, height = 0;
    std::vector<Box> spots;
};

// Rows of boxes, tallest first, on a sheet of the given width; one
// transparent pixel between neighbours keeps their borders apart.
Placement shelves(const std::vector<Box>& boxes, const std::vector<std::size_t>& order, int width)
{
    Placement placement;
    placement.spots.resize(boxes.size());
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t index : order) {
        const Box& box = boxes[index];
        // A box that opens a row is placed without the width test. At width 100, boxes 50 and 50
        // wide do not share a row, because the second would start at 51 and end at 101.
        if (x > 0 && x + box.width > width) {
            y += rowHeight + 1;
            x = 0;
            rowHeight = 0;
        }
        placement.spots[index] = {x, y, box.width, box.height};
        // The width really used, without the gap after the last box, so it can be smaller than the
        // width asked for.
        placement.width = std::max(placement.width, x + box.width);
        x += box.width + 1;
        rowHeight = std::max(rowHeight, box.height);
    }
    placement.height = y + rowHeight;
    return placement;
}

} // namespace

SheetPacker::Result SheetPacker::pack(const SDL_Surface* grid, const std::vector<SheetWriter::Frame>& frames)
{
    Result result;
    result.frames = frames;
    if (frames.empty())
        return result;

    // One box per distinct picture; frames showing the same share it.
    std::vector<Box> boxes;
    std::vector<std::size_t> boxOfFrame;
    std::vector<Box> trimOfFrame;
    // The size is part of the key because equal bytes can have different shapes: six pixels of one
    // colour may be 2 by 3 or 3 by 2. Comparing the full bytes rules out a false match.
    std::map<std::pair<std::pair<int, int>, std::vector<std::uint8_t>>, std::size_t> seen;
    for (const SheetWriter::Frame& frame : frames) {
        const Box trim = trimmedBox(grid, frame);
        auto key = std::make_pair(std::make_pair(trim.width, trim.height), boxPixels(grid, frame, trim));
        auto found = seen.find(key);
        if (found == seen.end()) {
            found = seen.emplace(std::move(key), boxes.size()).first;
            // The box is in grid coordinates for the copy below, while trim stays relative to its
            // cell. Frames that share a box may still have different trims.
            boxes.push_back({frame.x + trim.x, frame.y + trim.y, trim.width, trim.height});
        }
        boxOfFrame.push_back(found->second);
        trimOfFrame.push_back(trim);
    }

    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, the box that opens a row sets its height. The stable sort keeps
    // boxes of equal size in frame order.
    std::stable_sort(order.begin(), order.end(), [&boxes](std::size_t a, std::size_t b) {
        return boxes[a].height != boxes[b].height ? boxes[a].height > boxes[b].height
                                                  : boxes[a].width > boxes[b].width;
    });
    int widest = 0, totalWidth = 0;
    for (const Box& box : boxes) {
        widest = std::max(widest, box.width);
        totalWidth += box.width + 1;
    }
    // The sheet width that gives the fewest pixels, on a coarse ladder.
    Placement best;
    long bestArea = 0;
    // The step is a sixteenth of the widest box, so 160 gives steps of 10. When the widest box
    // exceeds kMaximumSide the loop does not run, bestArea stays 0 and the grid is kept.
    for (int width = widest; width <= std::min(totalWidth, kMaximumSide); width += std::max(1, widest / 16)) {
        Placement candidate = shelves(boxes, order, width);
        const long area = long(candidate.width) * candidate.height;
        if (candidate.height <= kMaximumSide && (bestArea == 0 || area < bestArea)) {
            best = std::move(candidate);
            bestArea = area;
        }
    }
    const long gridArea = long(grid->w) * grid->h;
    // A grid of 1024 by 512 has 524288 pixels, so a packed sheet of more than 471859 is turned
    // down.
    if (bestArea == 0 || float(bestArea) > float(gridArea) * (1 - kMinimumSaving))
        return result;

    SDL_Surface* sheet = nullptr;
    {
        std::lock_guard guard(SdlLock::get());
        sheet = SDL_CreateRGBSurfaceWithFormat(0, best.width, best.height, 32, grid->format->format);
        if (sheet)
            SDL_FillRect(sheet, nullptr, 0);
    }
    if (!sheet)
        return result;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& from = boxes[i];
        const Box& to = best.spots[i];
        // Raw rows are copied instead of blitted, so alpha is carried over without blending, and
        // each surface is stepped by its own pitch.
        for (int y = 0; y < from.height; ++y)
            std::memcpy(pixelAt(sheet, to.x, to.y + y), pixelAt(grid, from.x, from.y + y), std::size_t(from.width) * 4);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SheetWriter::Frame& frame = result.frames[i];
        const Box& spot = best.spots[boxOfFrame[i]];
        const Box& trim = trimOfFrame[i];
        frame.x = spot.x;
        frame.y = spot.y;
        frame.width = spot.width;
        frame.height = spot.height;
        // The position on the sheet is replaced, but the trim is added to what the frame already
        // had. Name and source size stay, as framesPlist needs the cell's size for the offset.
        frame.trimX = frames[i].trimX + trim.x;
        frame.trimY = frames[i].trimY + trim.y;
    }
    result.sheet = sheet;
    return result;
}
