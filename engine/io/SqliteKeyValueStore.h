#pragma once

#include "engine/io/KeyValueStore.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value store kept in an SQLite database: one table
// settings(key TEXT PRIMARY KEY, value TEXT NOT NULL) in WAL mode with
// synchronous=NORMAL. Every set is one transaction, so a kill loses at most
// the last writes, never the file.
//
// Automatic checkpoints are off on the main connection, because one costs a
// whole frame (10 to 16 ms). Once the journal grows past a threshold, a worker
// thread checkpoints it through a second connection while the caller goes on;
// checkpoint() runs one on the caller's thread.
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Journal size, in pages, that wakes the checkpoint thread.
    static constexpr int kDefaultCheckpointPages = 1000;

    // Opens or creates the database. One that cannot be opened or is damaged
    // is renamed to "<path>.damaged-<n>" (with a log line) and a fresh one is
    // made. Nothing (and a log line) when no usable database can be had, or
    // another process keeps it locked.
    static std::unique_ptr<SqliteKeyValueStore> open(const std::string& path,
                                                     int checkpointPages = kDefaultCheckpointPages);
    // Closes the database.
    ~SqliteKeyValueStore() override;

    // Finishes the checkpoint thread's pending work and closes the database,
    // which moves the journal into the file. Afterwards reads answer nothing
    // and writes are dropped with a log line.
    void close();

    void removeKey(const std::string& key) override;
    std::vector<std::pair<std::string, std::string>> entries() const override;
    void checkpoint() override;
    std::optional<std::string> getText(const std::string& key) const override;
    void setText(const std::string& key, const std::string& text) override;

    const std::string& path() const { return path_; }
    // Checkpoints the worker thread has finished so far (final after close()).
    int backgroundCheckpointCount() const { return backgroundCheckpoints_.load(); }
    // Blocks until the worker thread has carried out the checkpoint it was
    // asked for, if any: for benchmarks and tests that need the journal in a
    // known state.
    void waitForBackgroundCheckpoint();

private:
    struct OpenFailure {
        std::string reason;
        // Another connection holds a lock: the file is not damaged.
        bool busy = false;
    };

    SqliteKeyValueStore(std::string path, int checkpointPages);

    std::optional<OpenFailure> connect();
    void disconnect();
    void startCheckpointThread();
    void runCheckpointThread();
    static int onJournalCommit(void* store, sqlite3* db, const char* database, int pages);

    std::string path_;
    int checkpointPages_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* list_ = nullptr;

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
