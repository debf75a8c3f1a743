#pragma once

#include "engine/io/KeyValueStore.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value store kept in an SQLite database: one table
// settings(key TEXT PRIMARY KEY, value TEXT NOT NULL) in WAL mode with
// synchronous=NORMAL. Every set is one transaction, so a kill loses at most
// the last writes, never the file. Every row is read once at open; reads are
// answered from memory.
//
// A write that cannot be stored now (a full disk, a read-only file, a lock
// held by another process, an I/O error) is kept in memory and stored with the
// next write, a checkpoint or the close; it never waits for a lock. The first
// such failure is logged once with its reason, and the recovery once again.
//
// Automatic checkpoints are off on the main connection, because one costs a
// whole frame (10 to 16 ms). Once the journal grows past a threshold, a worker
// thread checkpoints it through a second connection while the caller goes on;
// checkpoint() runs one on the caller's thread.
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Journal size, in pages, that wakes the checkpoint thread.
    static constexpr int kDefaultCheckpointPages = 1000;

    // Opens or creates the database. Only a file SQLite reports as corrupt or
    // not a database (or one holding a settings table of another shape) is
    // damaged: every row that still reads is carried into a fresh database,
    // and the damaged file is renamed to "<path>.damaged-<n>". A file that
    // merely cannot be opened for writing stays where it is: its rows are
    // read if they can be, and writes are kept in memory until it opens.
    // Nothing (and a log line) when the file neither exists nor can be made.
    // `vfs` names a registered SQLite file system other than the default.
    static std::unique_ptr<SqliteKeyValueStore> open(const std::string& path,
                                                     int checkpointPages = kDefaultCheckpointPages,
                                                     const std::string& vfs = {});
    // Closes the database.
    ~SqliteKeyValueStore() override;

    // Stores the writes kept in memory (waiting up to a second for a lock,
    // which is fine at exit), finishes the checkpoint thread's pending work
    // and closes the database, which moves the journal into the file.
    // Afterwards reads answer nothing and writes are dropped with a log line.
    void close();

    void removeKey(const std::string& key) override;
    std::vector<std::pair<std::string, std::string>> entries() const override;
    void checkpoint() override;
    std::optional<std::string> getText(const std::string& key) const override;
    void setText(const std::string& key, const std::string& text) override;

    const std::string& path() const { return path_; }
    // Why the latest writes are not in the file yet; empty while they are.
    const std::string& unsavedReason() const { return unsavedReason_; }
    // Writes kept in memory because the file could not take them.
    std::size_t unsavedChangeCount() const { return pending_.size(); }
    // Checkpoints the worker thread has finished so far (final after close()).
    int backgroundCheckpointCount() const { return backgroundCheckpoints_.load(); }
    // Blocks until the worker thread has carried out the checkpoint it was
    // asked for, if any: for benchmarks and tests that need the journal in a
    // known state.
    void waitForBackgroundCheckpoint();

private:
    struct OpenFailure {
        std::string reason;
        // SQLite found the file corrupt, not a database, or not ours.
        bool damaged = false;
    };

    SqliteKeyValueStore(std::string path, int checkpointPages, std::string vfs);

    std::optional<OpenFailure> connect();
    void disconnect();
    // Reads the rows of a file that cannot be opened for writing.
    void readWithoutWriting();
    // Stores the pending writes, connecting first if need be.
    void flush();
    // SQLITE_OK, or the failure's code with its reason.
    int writePending(std::string& reason);
    void reportUnsaved(const std::string& reason);
    void startCheckpointThread();
    void runCheckpointThread();
    static int onJournalCommit(void* store, sqlite3* db, const char* database, int pages);

    std::string path_;
    int checkpointPages_;
    std::string vfs_;
    // Every key with its text, as the store answers it.
    std::map<std::string, std::string> values_;
    // Writes not yet in the file: the new text, or nothing for a removal.
    std::map<std::string, std::optional<std::string>> pending_;
    // Every row of the file was read, so writing to it loses nothing.
    bool mayWrite_ = true;
    bool closed_ = false;
    std::string unsavedReason_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;

    // The worker's own connection, used only on its thread.
    sqlite3* checkpointDb_ = nullptr;
    std::thread checkpointThread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool checkpointRequested_ = false;
    bool stopping_ = false;
    // From a request until the worker has finished it. Read without the lock
    // on every commit, so a commit while a checkpoint is due or running costs
    // one load rather than a lock and a wake-up.
    std::atomic<bool> checkpointPending_{false};
    // Journal size, in pages, at the last request; used only by commits. The
    // next request waits until another checkpointPages_ have been written, so
    // a writer that keeps the journal from starting afresh does not keep the
    // worker copying and syncing without pause.
    int requestedAtPages_ = 0;
    std::atomic<int> backgroundCheckpoints_{0};
};

} // namespace engine
