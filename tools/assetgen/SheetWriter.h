#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

// Writes a sprite sheet the way the game loads animations: the texture as a
// PVR (version 3, RGBA8888, premultiplied alpha) inside the CCZ zlib wrapper,
// and the frame list as a property list in the sheet format 2.
class SheetWriter {
public:
    struct Frame {
        std::string name;
        // Where the frame's pixels lie on the sheet.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // Where those pixels lay in the frame's whole cell, and the cell's
        // size (a frame that was not trimmed covers its whole cell).
        int trimX = 0;
        int trimY = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
    };

    // The CCZ file bytes for a 32-bit RGBA surface.
    static std::vector<std::uint8_t> encodePvrCcz(const SDL_Surface* surface);
    // The property-list text describing frames on a sheet of the given size,
    // whose texture file is textureFileName.
    static std::string framesPlist(const std::vector<Frame>& frames, int sheetWidth, int sheetHeight,
                                   const std::string& textureFileName);
    // Writes bytes to path, creating the directories above it; false on failure.
    static bool writeFile(const std::string& path, const void* data, std::size_t size);
};
