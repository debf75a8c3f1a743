#pragma once

#include "AssetManifest.h"

#include <memory>
#include <string>

class ArtPainter;
class ContactSheet;
class GlyphCache;
class PlaceholderPainter;

// Draws the whole placeholder pack of a manifest into an output directory:
// every image and animation sheet once per resource tier at that tier's scale,
// every sound and music track under "Sounds", and the fonts.
class PackGenerator {
public:
    // The emoji and icon fonts give the pictures; with assetLabels each
    // picture also carries its short name small in a corner.
    PackGenerator(AssetManifest manifest, std::string outputDirectory, std::string labelFontPath,
                  std::string emojiFontPath, std::string iconFontPath, bool assetLabels);
    ~PackGenerator();

    // Generates everything, spread over the given number of threads; false
    // when any file could not be produced (each failure is logged).
    bool run(unsigned threads);

    // The frame names of an animation's sheet: its short name (the last path
    // component) with a zero-padded counter, or its whole name with the
    // slashes turned into underscores when another animation shares the
    // short name (the frame cache is global).
    static std::string frameBaseName(const AssetManifest& manifest, const std::string& animationName);

private:
    bool writeImage(const AssetManifest::Image& image, PlaceholderPainter& painter);
    bool writeAnimation(const AssetManifest::Animation& animation, PlaceholderPainter& painter);
    bool writeSound(const AssetManifest::Sound& sound, bool music);
    bool copyFonts();
    bool writeLicenses();

    AssetManifest manifest_;
    std::string output_;
    std::string labelFont_;
    bool assetLabels_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<ArtPainter> artPainter_;
    std::unique_ptr<ContactSheet> contactSheet_;
};
