#pragma once

#include "ArtRecipe.h"
#include "SoundRecipe.h"
#include "TuneRecipe.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The list of every asset the game loads by name, read from
// assets/manifest.json. Sizes are in design points at the largest tier.
struct AssetManifest {
    struct Tier {
        std::string directory;
        float scale = 1;
    };
    struct Image {
        std::string name;
        int width = 0;
        int height = 0;
        ArtRecipe art;
    };
    struct Animation {
        std::string name;
        int frames = 0;
        int frameWidth = 0;
        int frameHeight = 0;
        ArtRecipe art;
        // Frames keep their whole cells on the sheet (the game shows this
        // sheet's frames by their texture rectangles alone); others are
        // trimmed to what they show.
        bool untrimmed = false;
    };
    // An effect is its recipe played at a pitch factor. A music track is
    // either a tune or a recipe looped seamlessly over its seconds (ambience).
    struct Sound {
        std::string name;
        std::string recipe;
        float pitch = 1;
        std::string tune;
        float seconds = 0;
    };
    struct Font {
        std::string name;
        std::string source;
    };

    std::vector<Tier> tiers;
    std::vector<Image> images;
    std::vector<Animation> animations;
    std::vector<Sound> sounds;
    std::vector<Sound> music;
    std::vector<Font> fonts;
    std::map<std::string, SoundRecipe> soundRecipes;
    std::map<std::string, TuneRecipe> tunes;

    // Parses the manifest text; on malformed input prints one line naming the
    // problem and returns nothing.
    static std::optional<AssetManifest> parse(const std::string& json);
};
