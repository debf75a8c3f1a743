#pragma once

#include <map>
#include <string>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

// Draws readable placeholder art: a flat colour derived from the asset's name,
// a darker border and the short name as text. One painter per thread (the
// font rasteriser is not shared between threads).
class PlaceholderPainter {
public:
    explicit PlaceholderPainter(std::string fontPath);
    ~PlaceholderPainter();
    PlaceholderPainter(const PlaceholderPainter&) = delete;
    PlaceholderPainter& operator=(const PlaceholderPainter&) = delete;

    // A new RGBA surface (byte order R, G, B, A) of the given size in pixels
    // showing the placeholder for name; null when out of memory.
    SDL_Surface* paintImage(const std::string& name, int width, int height);

    // A new transparent RGBA surface for a sheet of frames; null when out of
    // memory.
    SDL_Surface* createSheet(int width, int height);

    // Frees a surface made by this painter; null is ignored.
    static void release(SDL_Surface* surface);

    // Draws frame index of count of an animation into the rectangle of sheet
    // at (x, y): the placeholder look plus the frame number and a marker that
    // moves from left to right over the frames.
    void paintFrame(SDL_Surface* sheet, int x, int y, int width, int height, const std::string& name, int index,
                    int count);

    // Writes text small and dark, fitted into the box: the names on the
    // contact sheet and, when asked for, in a corner of each picture.
    void drawCaption(SDL_Surface* target, const std::string& text, int x, int y, int width, int height);

private:
    void paintCard(SDL_Surface* target, int x, int y, int width, int height, const std::string& name);
    // Blits text centred in the box, shrunk to fit it.
    void drawText(SDL_Surface* target, const std::string& text, int boxX, int boxY, int boxWidth, int boxHeight,
                  int pointSize, bool darkText);
    TTF_Font* font(int pointSize);

    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
};
