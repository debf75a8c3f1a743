#pragma once

#include <memory>
#include <string>

// One running game per data directory: an advisory lock on a file in it,
// held while this object lives and released by the system when the process
// dies, so a crash never leaves the directory locked.
class DataDirectoryLock {
public:
    enum class Outcome { Locked, HeldByAnother, Unavailable };

    // Tries the lock without waiting. Unavailable when the lock file cannot
    // be made (a read-only directory, where no copy can save anyway).
    static Outcome acquire(const std::string& directory, std::unique_ptr<DataDirectoryLock>& lock);
    ~DataDirectoryLock();

    static constexpr const char* kFileName = "tumblewick.lock";

private:
    explicit DataDirectoryLock(int descriptor) : descriptor_(descriptor) {}
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    int descriptor_;
};
