#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds and reads the game's asset files. Asset names are relative to the
// asset root and looked up in each search directory in order (root/dir/name),
// then in the root itself (root/name). A name that is absolute or has a ".."
// component is refused, so no asset name reaches outside the asset root.
// Found paths are cached by name until removed or purged. Main thread only.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The directory asset names are relative to (the working directory until
    // one is set); changing it purges the cache. Answered with a trailing '/',
    // or "" before one is set.
    void setAssetRoot(const std::string& directory);
    const std::string& getAssetRoot() const { return assetRoot_; }

    // Directories below the asset root, first match wins; replacing them purges
    // the cache. A directory that is absolute or has a ".." component is
    // dropped with a log line.
    void setSearchPaths(const std::vector<std::string>& directories);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The absolute path of an existing asset, or "" when it is missing or the
    // name is refused.
    std::string fullPathForFilename(const std::string& name);
    void removeCachedFullPath(const std::string& name);
    void purgeCachedEntries();

    // True for an existing regular file: a full path as given, or an asset
    // name that resolves.
    bool isFileExist(const std::string& fullPathOrName);

    // The contents of an asset (by name) or of a file given by its full path
    // below the asset root or the writable path; nothing (and a log line) when
    // the file is missing, unreadable or outside those two directories.
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& nameOrFullPath);
    std::optional<std::string> getStringFromFile(const std::string& nameOrFullPath);

    // The directory the game may write to (settings, logs). Answered with a
    // trailing '/', or "" before one is set.
    void setWritablePath(const std::string& directory);
    const std::string& getWritablePath() const { return writablePath_; }

    // True when the name is relative and has no ".." component.
    static bool isSafeAssetName(const std::string& name);

private:
    FileUtils() = default;

    // The asset root, or the working directory while none is set.
    std::string rootDirectory() const;
    // The file to read for a name or full path, or "" (with a log line).
    std::string resolveForReading(const std::string& nameOrFullPath);

    std::string assetRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::string> fullPathCache_;
};

} // namespace engine
