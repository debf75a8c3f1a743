#include "engine/io/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

// How long a connection waits for a lock another connection holds.
constexpr int kBusyTimeoutMilliseconds = 1000;

bool isBusy(sqlite3* db)
{
    const int code = sqlite3_errcode(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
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

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, int checkpointPages)
    : path_(std::move(path)), checkpointPages_(checkpointPages)
{
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::string& path, int checkpointPages)
{
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path, checkpointPages));
    std::optional<OpenFailure> failure = store->connect();
    if (failure && !failure->busy) {
        std::error_code error;
        if (!fs::exists(path, error)) {
            std::fprintf(stderr, "SqliteKeyValueStore: cannot create %s: %s\n", path.c_str(),
                         failure->reason.c_str());
            return nullptr;
        }
        const std::optional<std::string> movedTo = moveAside(path);
        if (!movedTo) {
            std::fprintf(stderr, "SqliteKeyValueStore: %s is damaged (%s) and cannot be moved aside\n", path.c_str(),
                         failure->reason.c_str());
            return nullptr;
        }
        std::fprintf(stderr, "SqliteKeyValueStore: %s is damaged (%s); moved to %s, starting a fresh one\n",
                     path.c_str(), failure->reason.c_str(), movedTo->c_str());
        failure = store->connect();
    }
    if (failure) {
        std::fprintf(stderr, "SqliteKeyValueStore: cannot open %s: %s\n", path.c_str(), failure->reason.c_str());
        return nullptr;
    }
    store->startCheckpointThread();
    return store;
}

std::optional<SqliteKeyValueStore::OpenFailure> SqliteKeyValueStore::connect()
{
    auto fail = [this](const std::string& step) {
        OpenFailure failure{step + ": " + sqlite3_errmsg(db_), isBusy(db_)};
        disconnect();
        return failure;
    };
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail("open");
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);

    const std::optional<std::string> check = queryText(db_, "PRAGMA quick_check");
    if (!check)
        return fail("integrity check");
    if (*check != "ok") {
        disconnect();
        return OpenFailure{"integrity check: " + *check};
    }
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
        {&select_, "SELECT value FROM settings WHERE key = ?1"},
        {&upsert_, "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM settings WHERE key = ?1"},
        {&list_, "SELECT key, value FROM settings ORDER BY key"},
    };
    for (const Prepared& prepared : statements) {
        if (sqlite3_prepare_v3(db_, prepared.sql, -1, SQLITE_PREPARE_PERSISTENT, prepared.statement, nullptr) !=
            SQLITE_OK)
            return fail("settings table");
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
    return std::nullopt;
}

void SqliteKeyValueStore::disconnect()
{
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &list_})
        finalize(*statement);
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::startCheckpointThread()
{
    if (sqlite3_open_v2(path_.c_str(), &checkpointDb_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "SqliteKeyValueStore: no background checkpoints for %s: %s\n", path_.c_str(),
                     sqlite3_errmsg(checkpointDb_));
        sqlite3_close(checkpointDb_);
        checkpointDb_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(checkpointDb_, kBusyTimeoutMilliseconds);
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
    if (!db_)
        return;
    // Truncate leaves an empty journal behind, the smallest footprint while
    // the app sits in the background.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "SqliteKeyValueStore: checkpoint of %s failed: %s\n", path_.c_str(),
                     sqlite3_errmsg(db_));
}

std::optional<std::string> SqliteKeyValueStore::getText(const std::string& key) const
{
    if (!db_)
        return std::nullopt;
    sqlite3_bind_text(select_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    std::optional<std::string> text;
    const int status = sqlite3_step(select_);
    if (status == SQLITE_ROW) {
        const char* value = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        text.emplace(value ? value : "", std::size_t(sqlite3_column_bytes(select_, 0)));
    } else if (status != SQLITE_DONE) {
        std::fprintf(stderr, "SqliteKeyValueStore: cannot read \"%s\": %s\n", key.c_str(), sqlite3_errmsg(db_));
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return text;
}

void SqliteKeyValueStore::setText(const std::string& key, const std::string& text)
{
    if (!db_) {
        std::fprintf(stderr, "SqliteKeyValueStore: \"%s\" not stored: %s is closed\n", key.c_str(), path_.c_str());
        return;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, text.data(), int(text.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        std::fprintf(stderr, "SqliteKeyValueStore: cannot store \"%s\": %s\n", key.c_str(), sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
}

void SqliteKeyValueStore::removeKey(const std::string& key)
{
    if (!db_) {
        std::fprintf(stderr, "SqliteKeyValueStore: \"%s\" not removed: %s is closed\n", key.c_str(), path_.c_str());
        return;
    }
    sqlite3_bind_text(delete_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (sqlite3_step(delete_) != SQLITE_DONE)
        std::fprintf(stderr, "SqliteKeyValueStore: cannot remove \"%s\": %s\n", key.c_str(), sqlite3_errmsg(db_));
    sqlite3_reset(delete_);
    sqlite3_clear_bindings(delete_);
}

std::vector<std::pair<std::string, std::string>> SqliteKeyValueStore::entries() const
{
    std::vector<std::pair<std::string, std::string>> all;
    if (!db_)
        return all;
    int status;
    while ((status = sqlite3_step(list_)) == SQLITE_ROW) {
        auto column = [this](int index) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(list_, index));
            return std::string(text ? text : "", std::size_t(sqlite3_column_bytes(list_, index)));
        };
        all.emplace_back(column(0), column(1));
    }
    if (status != SQLITE_DONE)
        std::fprintf(stderr, "SqliteKeyValueStore: cannot list %s: %s\n", path_.c_str(), sqlite3_errmsg(db_));
    sqlite3_reset(list_);
    return all;
}

} // namespace engine
