/*
 * Collects thumbnails per tier while jobs run on several threads, then lays each tier out as a
 * captioned grid and writes it as a PNG. Adding and writing share one mutex, and writing belongs
 * after the last add, since later pictures miss the sheet. Backgrounds and thumbnails are composed
 * on a canvas, which is copied to an SDL surface for the captions.
 */
#include "ContactSheet.h"

#include "PlaceholderPainter.h"
#include "PngEncoder.h"
#include "SheetWriter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kCell = 160;
constexpr int kCaption = 28;
constexpr int kColumns = 12;

} // namespace

void ContactSheet::add(const std::string& tier, const std::string& name, const Canvas& picture)
{
    // Scaling happens before the lock is taken, so threads wait for each other just for the
    // insertion.
    Canvas::Bitmap thumbnail = picture.thumbnail(kCell - 8);
    std::lock_guard guard(lock_);
    tiers_[tier].push_back({name, std::move(thumbnail)});
}

bool ContactSheet::write(const std::string& directory, PlaceholderPainter& painter) const
{
    std::lock_guard guard(lock_);
    bool ok = true;
    for (const auto& [tier, unsorted] : tiers_) {
        std::vector<const Entry*> entries;
        for (const Entry& entry : unsorted)
            entries.push_back(&entry);
        // Entries arrive in whatever order the threads finish; sorting by name makes the layout
        // repeatable. Pointers are sorted because this const method cannot reorder tiers_.
        std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
        // Rounds up: 25 entries give (25 + 11) / 12 = 3 rows.
        const int rows = (int(entries.size()) + kColumns - 1) / kColumns;
        Canvas canvas(kColumns * kCell, rows * (kCell + kCaption));
        canvas.fillRect(0, 0, float(canvas.width()), float(canvas.height()), {0.93f, 0.91f, 0.86f, 1});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const float x = float(int(i) % kColumns * kCell), y = float(int(i) / kColumns * (kCell + kCaption));
            // A checkerboard shows where a picture is transparent.
            for (int cy = 0; cy < 8; ++cy)
                for (int cx = 0; cx < 8; ++cx)
                    canvas.fillRect(x + 4 + float(cx * 19), y + 4 + float(cy * 19), 19, 19,
                                    (cx + cy) % 2 ? Canvas::Colour{0.8f, 0.8f, 0.8f, 1} : Canvas::Colour{1, 1, 1, 1});
            const Canvas::Bitmap& thumbnail = entries[i]->thumbnail;
            // Centres the thumbnail in the 152-pixel checkerboard: one 100 wide is shifted right
            // by 26.
            canvas.drawBitmap(thumbnail, x + 4 + float(kCell - 8 - thumbnail.width) / 2,
                              y + 4 + float(kCell - 8 - thumbnail.height) / 2, float(thumbnail.width),
                              float(thumbnail.height));
        }
        SDL_Surface* surface = painter.createSheet(canvas.width(), canvas.height());
        if (!surface) {
            std::fprintf(stderr, "assetgen: out of memory for the %s contact sheet\n", tier.c_str());
            ok = false;
            continue;
        }
        // Has to come before the captions, which the copy would otherwise paint over.
        canvas.copyTo(surface, 0, 0, false);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int x = int(i) % kColumns * kCell, y = int(i) / kColumns * (kCell + kCaption);
            const std::string& name = entries[i]->name;
            painter.drawCaption(surface, name.substr(name.find_last_of('/') + 1), x + 2, y + kCell, kCell - 4,
                                kCaption - 2);
        }
        const std::vector<std::uint8_t> png = PngEncoder::encode(surface);
        PlaceholderPainter::release(surface);
        const std::string path = directory + "/" + tier + ".png";
        ok = !png.empty() && SheetWriter::writeFile(path, png.data(), png.size()) && ok;
    }
    return ok;
}
