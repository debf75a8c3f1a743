// assetgen: draws the asset pack described by the manifest.
//
//   assetgen --manifest assets/manifest.json --out build/assets [--threads N]
//            [--emoji-font FILE] [--icon-font FILE] [--asset-labels]
//
// --asset-labels writes each picture's name small in its top left corner, for
// whoever checks a layout against the manifest.

#include "AssetManifest.h"
#include "PackGenerator.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Returns the exit status 2 so that main can end with "return usage()"; failures after the command
// line has been accepted return 1 instead.
int usage()
{
    std::fprintf(stderr, "usage: assetgen --manifest FILE --out DIR [--threads N] [--emoji-font FILE]\n"
                         "                [--icon-font FILE] [--asset-labels]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string manifestPath, outputDirectory;
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::string iconFont = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
    bool assetLabels = false;
    // hardware_concurrency() may return 0 when the count is unknown, so the floor of 1 keeps at
    // least one thread.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // This flag takes no value, so it is handled before the check for a following argument and
        // may come last.
        if (flag == "--asset-labels") {
            assetLabels = true;
            continue;
        }
        if (i + 1 >= argc)
            return usage();
        // Taking the value advances i past it, whatever it looks like: in "--out --threads 4" the
        // directory becomes "--threads", and "4" is then read as a flag with nothing after it,
        // which ends in usage().
        const std::string value = argv[++i];
        // A thread count that atoi reads as zero or less, such as "0" or "abc", fails its
        // condition and falls through to usage(), just as an unknown flag does.
        if (flag == "--manifest")
            manifestPath = value;
        else if (flag == "--out")
            outputDirectory = value;
        else if (flag == "--emoji-font")
            emojiFont = value;
        else if (flag == "--icon-font")
            iconFont = value;
        else if (flag == "--threads" && std::atoi(value.c_str()) > 0)
            threads = unsigned(std::atoi(value.c_str()));
        else
            return usage();
    }
    if (manifestPath.empty() || outputDirectory.empty())
        return usage();

    std::ifstream file(manifestPath);
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", manifestPath.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::optional<AssetManifest> manifest = AssetManifest::parse(text.str());
    if (!manifest)
        return 1;
    // The call to front() below needs at least one font, since it is undefined on an empty list.
    if (manifest->fonts.empty()) {
        std::fprintf(stderr, "assetgen: the manifest names no font to label the placeholders with\n");
        return 1;
    }

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: cannot start the font renderer: %s\n", TTF_GetError());
        return 1;
    }
    // Copied out here because the manifest is moved into the generator further down.
    const std::string labelFont = manifest->fonts.front().source;
    // From here on TTF_Init has succeeded, so an early return has to call TTF_Quit first.
    for (const std::string& font : {emojiFont, iconFont})
        if (!std::ifstream(font)) {
            std::fprintf(stderr, "assetgen: cannot read the picture font %s (scripts/install-deps.sh installs it)\n",
                         font.c_str());
            TTF_Quit();
            return 1;
        }
    // Declared outside the block so that the result outlives the generator.
    bool ok = false;
    {
        // The generator closes its fonts before the font renderer stops.
        PackGenerator generator(std::move(*manifest), outputDirectory, labelFont, emojiFont, iconFont, assetLabels);
        ok = generator.run(threads);
    }
    TTF_Quit();
    return ok ? 0 : 1;
}
