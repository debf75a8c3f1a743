/*
 * Turns asset names into absolute paths and reads the files behind them into memory. The readers
 * pass through one gate that accepts either a relative name, looked up below the asset root, or an
 * absolute path lying under the root or the writable directory. Both directories are stored in the
 * same normalised form with a trailing slash, and the gate's prefix comparison depends on that.
 * Lookups share a cache that must be emptied whenever the root or the search list changes, because
 * its entries were computed from them.
 */
#include "engine/io/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A directory as an absolute, normalised path with one trailing '/'.
std::string directoryPath(const std::string& directory)
{
    // Empty stays empty, which the rest of the class reads as "not set"; without this test it
    // would turn into the working directory.
    if (directory.empty())
        return {};
    std::error_code error;
    fs::path path = fs::absolute(directory, error);
    if (error)
        path = directory;
    // With a working directory of /app, "assets/../data" becomes "/app/data/". The input "."
    // normalises to "/app/", which already ends in a slash, so none is added.
    std::string text = path.lexically_normal().string();
    if (text.back() != '/')
        text += '/';
    return text;
}

bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// True when the path lies below the directory (given with its trailing '/').
bool isBelow(const std::string& path, const std::string& directory)
{
    // The trailing slash keeps siblings apart: "/app/assets2/a.png" does not start with
    // "/app/assets/". An unset directory contains nothing; without the first test its empty text
    // would be a prefix of every path.
    return !directory.empty() && path.starts_with(directory);
}

// Reads a whole file in one go: its size first, then its bytes.
template <class Container>
std::optional<Container> readWholeFile(const std::string& path)
{
    // Opening at the end makes the first tellg() the file size. The separate regular-file test is
    // needed because some platforms let a directory be opened as a stream.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!isRegularFile(path) || !in) {
        std::fprintf(stderr, "FileUtils: cannot open %s\n", path.c_str());
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    Container contents(size > 0 ? std::size_t(size) : 0, 0);
    in.seekg(0);
    // A size of -1 means tellg() failed. An empty file reads zero bytes successfully and gives an
    // empty container, which callers can tell apart from nullopt.
    if (size < 0 || !in.read(reinterpret_cast<char*>(contents.data()), std::streamsize(contents.size()))) {
        std::fprintf(stderr, "FileUtils: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    return contents;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

bool FileUtils::isSafeAssetName(const std::string& name)
{
    const fs::path path(name);
    if (path.is_absolute())
        return false;
    // Whole components are compared, so "a..b.png" passes, while "ui/../a.png" is refused even
    // though it would stay inside the root.
    for (const fs::path& component : path) {
        if (component == "..")
            return false;
    }
    return true;
}

void FileUtils::setAssetRoot(const std::string& directory)
{
    assetRoot_ = directoryPath(directory);
    // Cached paths contain the old root and would go on being returned for it.
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& directories)
{
    searchPaths_.clear();
    for (const std::string& directory : directories) {
        if (isSafeAssetName(directory))
            searchPaths_.push_back(directory);
        else
            std::fprintf(stderr, "FileUtils: search directory \"%s\" refused: it leaves the asset root\n",
                         directory.c_str());
    }
    purgeCachedEntries();
}

std::string FileUtils::fullPathForFilename(const std::string& name)
{
    if (name.empty())
        return {};
    if (!isSafeAssetName(name)) {
        std::fprintf(stderr, "FileUtils: asset name \"%s\" refused: it leaves the asset root\n", name.c_str());
        return {};
    }
    // A hit is returned without looking at the disk again, so after a file is deleted or should
    // resolve elsewhere, its entry has to be removed by the caller.
    if (auto cached = fullPathCache_.find(name); cached != fullPathCache_.end())
        return cached->second;

    const fs::path root = rootDirectory();
    auto existing = [](const fs::path& candidate) {
        std::string path = candidate.lexically_normal().string();
        return isRegularFile(path) ? path : std::string();
    };
    // With root "/app/" and search directory "hd", "a.png" is tried as "/app/hd/a.png" and then as
    // "/app/a.png". Successes alone are cached, so a file that appears after a failed lookup is
    // found by the next one.
    for (const std::string& directory : searchPaths_) {
        if (std::string path = existing(root / directory / name); !path.empty())
            return fullPathCache_[name] = path;
    }
    if (std::string path = existing(root / name); !path.empty())
        return fullPathCache_[name] = path;
    return {};
}

std::string FileUtils::rootDirectory() const
{
    return assetRoot_.empty() ? directoryPath(".") : assetRoot_;
}

void FileUtils::removeCachedFullPath(const std::string& name)
{
    fullPathCache_.erase(name);
}

void FileUtils::purgeCachedEntries()
{
    fullPathCache_.clear();
}

bool FileUtils::isFileExist(const std::string& fullPathOrName)
{
    if (fullPathOrName.empty())
        return false;
    // Absolute paths are tested wherever they point, so true here does not promise that the
    // reading methods will accept the same path.
    if (fs::path(fullPathOrName).is_absolute())
        return isRegularFile(fullPathOrName);
    return !fullPathForFilename(fullPathOrName).empty();
}

std::string FileUtils::resolveForReading(const std::string& nameOrFullPath)
{
    if (nameOrFullPath.empty()) {
        std::fprintf(stderr, "FileUtils: empty file name\n");
        return {};
    }
    if (fs::path(nameOrFullPath).is_absolute()) {
        // Normalising has to come before the prefix test: "/app/assets/../../etc/x" begins with
        // "/app/assets/" but collapses to "/etc/x", which is refused.
        const std::string path = fs::path(nameOrFullPath).lexically_normal().string();
        if (isBelow(path, rootDirectory()) || isBelow(path, writablePath_))
            return path;
        std::fprintf(stderr, "FileUtils: %s refused: outside the asset root and the writable path\n",
                     nameOrFullPath.c_str());
        return {};
    }
    std::string path = fullPathForFilename(nameOrFullPath);
    // A refused name was logged by the lookup; a missing one is logged here.
    if (path.empty() && isSafeAssetName(nameOrFullPath))
        std::fprintf(stderr, "FileUtils: asset \"%s\" not found\n", nameOrFullPath.c_str());
    return path;
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& nameOrFullPath)
{
    const std::string path = resolveForReading(nameOrFullPath);
    if (path.empty())
        return std::nullopt;
    return readWholeFile<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& nameOrFullPath)
{
    const std::string path = resolveForReading(nameOrFullPath);
    if (path.empty())
        return std::nullopt;
    return readWholeFile<std::string>(path);
}

void FileUtils::setWritablePath(const std::string& directory)
{
    // The name cache can stay, since its lookups never involve the writable directory.
    writablePath_ = directoryPath(directory);
}

} // namespace engine
