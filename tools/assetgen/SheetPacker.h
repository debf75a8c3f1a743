#pragma once

#include "SheetWriter.h"

#include <vector>

struct SDL_Surface;

// Packs the frames of a sheet drawn on a grid of whole cells tighter: each
// frame keeps only the rectangle around the pixels it shows, grown by one
// transparent pixel on every side, and identical frames share one
// rectangle. The game draws a trimmed frame at its offset within the
// original cell, so it shows exactly what the whole cell showed: the
// transparent border gives the bilinear filter the same empty neighbours
// the cell had, and what is left out drew nothing.
class SheetPacker {
public:
    struct Result {
        // Null when packing would not save enough of the texture to be worth
        // it: the grid sheet is kept as it is.
        SDL_Surface* sheet = nullptr;
        std::vector<SheetWriter::Frame> frames;
    };

    // Packing must save at least this fraction of the grid's pixels.
    static constexpr float kMinimumSaving = 0.1f;
    // No side of a packed sheet is longer (the grid's own sides stay well
    // under the GL limit too).
    static constexpr int kMaximumSide = 4096;

    // grid is a 32-bit RGBA surface whose frames cover whole cells (their
    // source size is their own size); the packed sheet is a new surface of
    // the same format, to be freed by the caller.
    static Result pack(const SDL_Surface* grid, const std::vector<SheetWriter::Frame>& frames);
};
