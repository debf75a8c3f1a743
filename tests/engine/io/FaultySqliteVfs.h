#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

// An SQLite file system over the default one that fails on demand, for
// tests of the store's failures that a test running as root cannot cause
// with permissions: a full disk, and files that will not open for writing
// (a read-only file or folder, journal files the game cannot write). It
// also counts the syncs asked of it.
class FaultySqliteVfs {
public:
    static constexpr const char* kName = "faulty";

    // Registers the file system once, with every fault off.
    static FaultySqliteVfs& instance()
    {
        static FaultySqliteVfs vfs;
        vfs.diskFull = false;
        vfs.mainFileReadOnly = false;
        vfs.syncs = 0;
        return vfs;
    }

    // Every write and every growth of a file answers SQLITE_FULL.
    bool diskFull = false;
    // The database file (not its journal) opens for reading only, as the
    // default file system opens a file it may not write.
    bool mainFileReadOnly = false;
    // Syncs of any file asked for since the last instance() call.
    int syncs = 0;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static FaultySqliteVfs& self() { return *static_cast<FaultySqliteVfs*>(vfs_.pAppData); }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }

    FaultySqliteVfs()
    {
        real_ = sqlite3_vfs_find(nullptr);
        std::memcpy(&vfs_, real_, sizeof vfs_);
        vfs_.zName = kName;
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 0);
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        file->pMethods = nullptr;
        if (self().mainFileReadOnly && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int status = self().real_->xOpen(self().real_, name, real(file), flags, outFlags);
        if (status == SQLITE_OK)
            file->pMethods = &methods_;
        return status;
    }

    static int close(sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); }
    static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
    {
        return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
    }
    static int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
    {
        if (self().diskFull)
            return SQLITE_FULL;
        return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size)
    {
        return real(file)->pMethods->xTruncate(real(file), size);
    }
    static int sync(sqlite3_file* file, int flags)
    {
        ++self().syncs;
        return real(file)->pMethods->xSync(real(file), flags);
    }
    static int fileSize(sqlite3_file* file, sqlite3_int64* size)
    {
        return real(file)->pMethods->xFileSize(real(file), size);
    }
    static int lock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
    static int unlock(sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); }
    static int checkReservedLock(sqlite3_file* file, int* out)
    {
        return real(file)->pMethods->xCheckReservedLock(real(file), out);
    }
    static int fileControl(sqlite3_file* file, int op, void* arg)
    {
        // Growing a file in advance is a write as well.
        if (op == SQLITE_FCNTL_SIZE_HINT && self().diskFull)
            return SQLITE_FULL;
        return real(file)->pMethods->xFileControl(real(file), op, arg);
    }
    static int sectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
    static int deviceCharacteristics(sqlite3_file* file)
    {
        return real(file)->pMethods->xDeviceCharacteristics(real(file));
    }
    static int shmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory)
    {
        return real(file)->pMethods->xShmMap(real(file), page, pageSize, extend, memory);
    }
    static int shmLock(sqlite3_file* file, int offset, int n, int flags)
    {
        return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
    static int shmUnmap(sqlite3_file* file, int deleteFlag)
    {
        return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
    }
    // Memory-mapped reads are off (version 2 methods), so every read and
    // write goes through the methods above.
    static constexpr sqlite3_io_methods methods_ = {
        2,     &close,   &read,     &write,           &truncate,  &sync,     &fileSize,
        &lock, &unlock,  &checkReservedLock, &fileControl, &sectorSize, &deviceCharacteristics,
        &shmMap, &shmLock, &shmBarrier, &shmUnmap, nullptr, nullptr,
    };

    sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
};
