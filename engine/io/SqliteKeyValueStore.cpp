#include "engine/io/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

// How long opening and closing wait for a lock another connection holds.
// Writes in between never wait: one that finds the lock taken is kept.
constexpr int kOpenCloseBusyTimeoutMilliseconds = 1000;

// SQLite's own verdict that a file is damaged, as opposed to one it merely
// cannot reach or write now (full, read-only, locked, an I/O error).
bool isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The first column of the first row a statement answers ("" for no rows), or
// nothing when it fails.
std::optional<std::string> queryText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<std::string> text;
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW) {
        const unsigned char* column = sqlite3_column_text(statement, 0);
        text = column ? reinterpret_cast<const char*>(column) : "";
    } else if (status == SQLITE_DONE) {
        text = "";
    }
    sqlite3_finalize(statement);
    return text;
}

std::string columnText(sqlite3_stmt* statement, int index)
{
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return std::string(text ? text : "", std::size_t(sqlite3_column_bytes(statement, index)));
}

// Reads the settings rows in table order, without the key index (which may
// be the damaged part), stopping at the first row that cannot be read. True
// when every row was read.
bool readRows(sqlite3* db, std::map<std::string, std::string>& rows)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings NOT INDEXED", -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows[columnText(statement, 0)] = columnText(statement, 1);
    sqlite3_finalize(statement);
    return status == SQLITE_DONE;
}

// Opens the file at a URI for reading only and reads its rows. True when every row was read.
bool readRowsOnly(const std::string& uri, const std::string& vfs, std::map<std::string, std::string>& rows)
{
    sqlite3* db = nullptr;
    bool complete = false;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        vfs.empty() ? nullptr : vfs.c_str()) == SQLITE_OK) {
        sqlite3_busy_timeout(db, kOpenCloseBusyTimeoutMilliseconds);
        complete = readRows(db, rows);
    }
    sqlite3_close(db);
    return complete;
}

// A path as an SQLite file URI, with the characters a URI reserves escaped.
std::string fileUri(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

void finalize(sqlite3_stmt*& statement)
{
    sqlite3_finalize(statement);
    statement = nullptr;
}

// Renames a damaged database and its journal to the first free
// "<path>.damaged-<n>"; the shared-memory index is rebuilt, so it goes.
std::optional<std::string> moveAside(const std::string& path)
{
    std::error_code error;
    int n = 1;
    std::string target = path + ".damaged-1";
    while (fs::exists(target, error))
        target = path + ".damaged-" + std::to_string(++n);
    fs::rename(path, target, error);
    if (error)
        return std::nullopt;
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(path + suffix, error))
            fs::rename(path + suffix, target + suffix, error);
    }
    fs::remove(path + "-shm", error);
    return target;
}

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, int checkpointPages, std::string vfs)
    : path_(std::move(path)), checkpointPages_(checkpointPages), vfs_(std::move(vfs))
{
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::string& path, int checkpointPages,
                                                               const std::string& vfs)
{
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path, checkpointPages, vfs));
    const std::optional<OpenFailure> failure = store->connect();
    std::error_code error;
    if (failure && !fs::exists(path, error)) {
        std::fprintf(stderr, "SqliteKeyValueStore: cannot create %s: %s\n", path.c_str(), failure->reason.c_str());
        return nullptr;
    }
    if (failure && failure->damaged) {
        // What still reads is carried over before the file is set aside.
        std::map<std::string, std::string> rows;
        readRowsOnly(fileUri(path), vfs, rows);
        const std::optional<std::string> movedTo = moveAside(path);
        if (!movedTo) {
            std::fprintf(stderr, "SqliteKeyValueStore: %s is damaged (%s) and cannot be moved aside\n", path.c_str(),
                         failure->reason.c_str());
            return nullptr;
        }
        std::fprintf(stderr,
                     "SqliteKeyValueStore: %s is damaged (%s); moved to %s, starting a fresh one with the %zu "
                     "entries that could still be read\n",
                     path.c_str(), failure->reason.c_str(), movedTo->c_str(), rows.size());
        if (const std::optional<OpenFailure> again = store->connect()) {
            std::fprintf(stderr, "SqliteKeyValueStore: cannot create %s: %s\n", path.c_str(), again->reason.c_str());
            return nullptr;
        }
        for (auto& [key, value] : rows)
            store->pending_[key] = value;
        store->values_ = std::move(rows);
        store->flush();
    } else if (failure) {
        store->readWithoutWriting();
        store->reportUnsaved("cannot open it for writing: " + failure->reason);
        return store;
    }
    store->startCheckpointThread();
    return store;
}

std::optional<SqliteKeyValueStore::OpenFailure> SqliteKeyValueStore::connect()
{
    auto fail = [this](const std::string& step, bool damaged = false) {
        const int code = sqlite3_extended_errcode(db_);
        OpenFailure failure{step + ": " + sqlite3_errmsg(db_), damaged || isDamage(code)};
        disconnect();
        return failure;
    };
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        vfs_.empty() ? nullptr : vfs_.c_str()) != SQLITE_OK)
        return fail("open");
    // SQLite falls back to reading a file it may not write.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        disconnect();
        return OpenFailure{"the file is read-only"};
    }
    sqlite3_busy_timeout(db_, kOpenCloseBusyTimeoutMilliseconds);

    const std::optional<std::string> check = queryText(db_, "PRAGMA quick_check");
    if (!check)
        return fail("integrity check");
    if (*check != "ok") {
        disconnect();
        return OpenFailure{"integrity check: " + *check, true};
    }
    // A new, empty file is set up without syncing: creating it otherwise
    // syncs the file, its journals and the folder about ten times, and a
    // file cut short by a crash now holds nothing and is replaced on the
    // next open. Its first sync is then the first checkpoint.
    const std::optional<std::string> pages = queryText(db_, "PRAGMA page_count");
    if (!pages)
        return fail("page count");
    if (*pages == "0" &&
        sqlite3_exec(db_, "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("journal mode");
    // The table is checked (by preparing every statement) before anything
    // else writes, so a file moved aside keeps the bytes it was found with.
    if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        return fail("settings table");

    struct Prepared {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Prepared statements[] = {
        {&upsert_, "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM settings WHERE key = ?1"},
    };
    for (const Prepared& prepared : statements) {
        // A settings table of another shape is a file that is not ours.
        if (sqlite3_prepare_v3(db_, prepared.sql, -1, SQLITE_PREPARE_PERSISTENT, prepared.statement, nullptr) !=
            SQLITE_OK)
            return fail("settings table", (sqlite3_errcode(db_) & 0xff) == SQLITE_ERROR);
    }
    const std::optional<std::string> journal = queryText(db_, "PRAGMA journal_mode=WAL");
    if (!journal)
        return fail("journal mode");
    if (*journal != "wal") {
        disconnect();
        return OpenFailure{"journal mode stays " + *journal};
    }
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return fail("journal settings");
    std::map<std::string, std::string> rows;
    if (!readRows(db_, rows))
        return fail("reading the settings");
    // Rows read earlier, or changed since, keep the text this store answers;
    // keys removed since stay removed.
    values_.merge(rows);
    for (const auto& [key, value] : pending_) {
        if (!value)
            values_.erase(key);
    }
    sqlite3_busy_timeout(db_, 0);
    return std::nullopt;
}

void SqliteKeyValueStore::disconnect()
{
    for (sqlite3_stmt** statement : {&upsert_, &delete_})
        finalize(*statement);
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::readWithoutWriting()
{
    // A complete read lets later writes go to the file once it opens. When
    // even that fails, the rows checkpointed into the main file are read while
    // ignoring its locks and journal; writing then could lose the journal's
    // rows, so this run keeps its changes in memory.
    mayWrite_ = readRowsOnly(fileUri(path_), vfs_, values_);
    if (!mayWrite_) {
        values_.clear();
        readRowsOnly(fileUri(path_) + "?immutable=1", vfs_, values_);
    }
}

void SqliteKeyValueStore::reportUnsaved(const std::string& reason)
{
    if (!unsavedReason_.empty())
        return;
    unsavedReason_ = reason;
    std::fprintf(stderr,
                 "SqliteKeyValueStore: progress cannot be saved to %s (%s); changes are kept in memory%s\n",
                 path_.c_str(), reason.c_str(),
                 mayWrite_ ? " and saved as soon as the file takes them" : " for this run only");
}

void SqliteKeyValueStore::flush()
{
    if (pending_.empty() || closed_)
        return;
    if (!db_) {
        if (!mayWrite_)
            return;
        if (const std::optional<OpenFailure> failure = connect()) {
            reportUnsaved(failure->reason);
            return;
        }
        startCheckpointThread();
    }
    std::string reason;
    if (const int code = writePending(reason); code != SQLITE_OK) {
        reportUnsaved(reason);
        // A file that became unwritable is opened afresh by the next try;
        // a full disk or a lock may clear with the connection kept.
        if (code != SQLITE_FULL && code != SQLITE_BUSY && code != SQLITE_LOCKED)
            disconnect();
        return;
    }
    pending_.clear();
    if (!unsavedReason_.empty()) {
        unsavedReason_.clear();
        std::fprintf(stderr, "SqliteKeyValueStore: progress is saved to %s again\n", path_.c_str());
    }
}

int SqliteKeyValueStore::writePending(std::string& reason)
{
    // One write is its own transaction; several go in one, all or none.
    const bool batch = pending_.size() > 1;
    auto fail = [&] {
        const int code = sqlite3_errcode(db_);
        reason = sqlite3_errmsg(db_);
        if (batch && sqlite3_get_autocommit(db_) == 0)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return code;
    };
    if (batch && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail();
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = value ? upsert_ : delete_;
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value)
            sqlite3_bind_text(statement, 2, value->data(), int(value->size()), SQLITE_STATIC);
        const bool stored = sqlite3_step(statement) == SQLITE_DONE;
        const int code = stored ? SQLITE_OK : fail();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (!stored)
            return code;
    }
    if (batch && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail();
    return SQLITE_OK;
}

void SqliteKeyValueStore::startCheckpointThread()
{
    if (checkpointThread_.joinable())
        return;
    if (sqlite3_open_v2(path_.c_str(), &checkpointDb_, SQLITE_OPEN_READWRITE, vfs_.empty() ? nullptr : vfs_.c_str()) !=
        SQLITE_OK) {
        std::fprintf(stderr, "SqliteKeyValueStore: no background checkpoints for %s: %s\n", path_.c_str(),
                     sqlite3_errmsg(checkpointDb_));
        sqlite3_close(checkpointDb_);
        checkpointDb_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(checkpointDb_, kOpenCloseBusyTimeoutMilliseconds);
    sqlite3_exec(checkpointDb_, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    checkpointThread_ = std::thread(&SqliteKeyValueStore::runCheckpointThread, this);
    // Installed last: from here on commits may wake the thread.
    sqlite3_wal_hook(db_, &SqliteKeyValueStore::onJournalCommit, this);
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    close();
}

void SqliteKeyValueStore::close()
{
    if (closed_)
        return;
    if (!pending_.empty()) {
        if (db_)
            sqlite3_busy_timeout(db_, kOpenCloseBusyTimeoutMilliseconds);
        flush();
        if (!pending_.empty())
            std::fprintf(stderr, "SqliteKeyValueStore: %zu changes were not saved to %s (%s)\n", pending_.size(),
                         path_.c_str(), unsavedReason_.c_str());
    }
    closed_ = true;
    values_.clear();
    pending_.clear();
    if (checkpointThread_.joinable()) {
        sqlite3_wal_hook(db_, nullptr, nullptr);
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        checkpointThread_.join();
    }
    sqlite3_close(checkpointDb_);
    checkpointDb_ = nullptr;
    // Closing the last connection checkpoints the journal into the file.
    disconnect();
}

int SqliteKeyValueStore::onJournalCommit(void* store, sqlite3*, const char*, int pages)
{
    auto* self = static_cast<SqliteKeyValueStore*>(store);
    // A smaller journal than at the last request has started afresh.
    if (pages < self->requestedAtPages_)
        self->requestedAtPages_ = 0;
    if (pages - self->requestedAtPages_ < self->checkpointPages_ || self->checkpointPending_.load())
        return SQLITE_OK;
    self->requestedAtPages_ = pages;
    self->checkpointPending_ = true;
    {
        std::lock_guard lock(self->mutex_);
        self->checkpointRequested_ = true;
    }
    self->wake_.notify_one();
    return SQLITE_OK;
}

void SqliteKeyValueStore::runCheckpointThread()
{
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return checkpointRequested_ || stopping_; });
            // A request made before stopping is still carried out.
            if (!checkpointRequested_)
                return;
            checkpointRequested_ = false;
        }
        // Passive: copies what no reader still needs and never blocks the
        // writer on the main thread. The writer starts the journal afresh
        // only when a commit finds every frame copied; frames committed
        // during the first pass would keep it growing, so a second pass
        // copies them (saves are far apart, so it usually catches up).
        bool done = false;
        for (int pass = 0; pass < 2 && !done; ++pass) {
            int journalFrames = 0;
            int copiedFrames = 0;
            if (sqlite3_wal_checkpoint_v2(checkpointDb_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &journalFrames,
                                          &copiedFrames) != SQLITE_OK)
                break;
            if (pass == 0)
                ++backgroundCheckpoints_;
            done = copiedFrames == journalFrames;
        }
        {
            std::lock_guard lock(mutex_);
            checkpointPending_ = false;
        }
        idle_.notify_all();
    }
}

void SqliteKeyValueStore::waitForBackgroundCheckpoint()
{
    if (!checkpointThread_.joinable())
        return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !checkpointPending_.load(); });
}

void SqliteKeyValueStore::checkpoint()
{
    flush();
    if (!db_ || !pending_.empty())
        return;
    // Truncate leaves an empty journal behind, the smallest footprint while
    // the app sits in the background.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "SqliteKeyValueStore: checkpoint of %s failed: %s\n", path_.c_str(),
                     sqlite3_errmsg(db_));
}

std::optional<std::string> SqliteKeyValueStore::getText(const std::string& key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void SqliteKeyValueStore::setText(const std::string& key, const std::string& text)
{
    if (closed_) {
        std::fprintf(stderr, "SqliteKeyValueStore: \"%s\" not stored: %s is closed\n", key.c_str(), path_.c_str());
        return;
    }
    values_[key] = text;
    pending_[key] = text;
    flush();
}

void SqliteKeyValueStore::removeKey(const std::string& key)
{
    if (closed_) {
        std::fprintf(stderr, "SqliteKeyValueStore: \"%s\" not removed: %s is closed\n", key.c_str(), path_.c_str());
        return;
    }
    values_.erase(key);
    pending_[key] = std::nullopt;
    flush();
}

std::vector<std::pair<std::string, std::string>> SqliteKeyValueStore::entries() const
{
    return {values_.begin(), values_.end()};
}

} // namespace engine
