/*
 * Collects the essentials an asset pack lacks by testing each directory, font and the English text
 * table in turn, without stopping at the first gap.
 */
#include "AssetPackCheck.h"

#include "AssetPackEssentials.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The texts every language falls back to.
constexpr char kEnglishTexts[] = "strings/en.json";

bool isNonEmptyDirectory(const fs::path& path)
{
    // is_empty returns false on failure, so without the final error test an unreadable directory
    // would pass as filled.
    std::error_code error;
    return fs::is_directory(path, error) && !fs::is_empty(path, error) && !error;
}

bool isFile(const fs::path& path)
{
    std::error_code error;
    // On failure file_size returns the largest unsigned value, which is above 0, so the error must
    // be tested too.
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

// A flat object of texts, as the localization reads it.
bool isTextTable(const fs::path& path)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    // An empty object has no members and fails, as does an array.
    return !document.HasParseError() && document.IsObject() && document.MemberCount() > 0;
}

} // namespace

std::vector<std::string> AssetPackCheck::missingEssentials(const std::string& root)
{
    std::vector<std::string> missing;
    for (const char* tier : kAssetPackTierDirectories) {
        if (!isNonEmptyDirectory(fs::path(root) / tier))
            missing.push_back(std::string(tier) + "/");
    }
    for (const char* font : kAssetPackFonts) {
        if (!isFile(fs::path(root) / font))
            missing.push_back(font);
    }
    if (!isTextTable(fs::path(root) / kEnglishTexts))
        missing.push_back(kEnglishTexts);
    return missing;
}
