// assetgen: draws the placeholder asset pack described by the manifest.
//
//   assetgen --manifest assets/manifest.json --out build/assets [--threads N]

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

int usage()
{
    std::fprintf(stderr, "usage: assetgen --manifest FILE --out DIR [--threads N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string manifestPath, outputDirectory;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (flag == "--manifest")
            manifestPath = value;
        else if (flag == "--out")
            outputDirectory = value;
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
    if (manifest->fonts.empty()) {
        std::fprintf(stderr, "assetgen: the manifest names no font to label the placeholders with\n");
        return 1;
    }

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: cannot start the font renderer: %s\n", TTF_GetError());
        return 1;
    }
    const std::string labelFont = manifest->fonts.front().source;
    PackGenerator generator(std::move(*manifest), outputDirectory, labelFont);
    const bool ok = generator.run(threads);
    TTF_Quit();
    return ok ? 0 : 1;
}
