/*
 * Exercises the settings store on real files in a per-test temporary directory: persistence,
 * journal and checkpoints, recovery from damage, and changes held in memory while the file cannot
 * be written. Tests usually write through one store, destroy it, then check through a second one
 * on the same path, so that nothing is answered from the first one's memory. A separate SQLite
 * connection shows what the file itself holds. The fault-injecting VFS is one shared instance
 * whose switches act on stores opened under its name. Stderr is captured around calls that may
 * report, and its newlines are counted as messages.
 */
#include "engine/io/SqliteKeyValueStore.h"

#include "FaultySqliteVfs.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using engine::SqliteKeyValueStore;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Runs statements on the file through a connection of the test's own.
std::string querySide(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    std::string text;
    // Only the first column of the first row is returned; a failed prepare or a result without
    // rows leaves the text empty. The text is copied here because SQLite's pointer ends with the
    // statement.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Finalize comes first, since sqlite3_close refuses a connection that still has a statement.
    // Finalizing the null left by a failed prepare does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

TEST(SqliteKeyValueStoreTest, ValuesSurviveAReopen)
{
    TempDirectory temp;
    const std::string path = temp.file("settings.db");
    {
        auto store = SqliteKeyValueStore::open(path);
        ASSERT_NE(store, nullptr);
        store->setBool("mute_music", true);
        store->setInt("Tutorial_shooting", 3);
        store->setDouble("seconds", 12.5);
        store->setString("game_state", "eyJhIjoxfQ==");
        // Set and then removed, so the reopened store must show that removals persist too.
        store->setString("gone", "x");
        store->removeKey("gone");
    }
    auto store = SqliteKeyValueStore::open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->getBool("mute_music", false));
    EXPECT_EQ(store->getInt("Tutorial_shooting", 0), 3);
    // 12.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(store->getDouble("seconds", 0), 12.5);
    EXPECT_EQ(store->getString("game_state", ""), "eyJhIjoxfQ==");
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->getInt("never", 5), 5);
    // Five keys were set and one removed; reading the absent key "never" with a default must not
    // add it.
    EXPECT_EQ(store->entries().size(), 4u);
}

TEST(SqliteKeyValueStoreTest, KeepsItsJournalUntilACheckpoint)
{
    TempDirectory temp;
    const std::string path = temp.file("settings.db");
    // A threshold no test reaches keeps the worker asleep.
    auto store = SqliteKeyValueStore::open(path, 1 << 30);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(querySide(path, "PRAGMA journal_mode"), "wal");

    // Far more commits than SQLite's own automatic threshold of 1000 pages:
    // the journal keeps every one of them.
    constexpr int kWrites = 1200;
    // The same key is rewritten each time, so the table stays tiny while the journal grows by at
    // least a page per commit.
    for (int i = 0; i < kWrites; ++i)
        store->setInt("counter", i);
    const std::string journal = path + "-wal";
    const auto pageSize = std::stoi(querySide(path, "PRAGMA page_size"));
    // With a page size of 4096, for example, 1200 commits need at least 4,915,200 bytes. Frame
    // headers only add to that, hence the lower bound.
    EXPECT_GE(std::filesystem::file_size(journal), std::uintmax_t(kWrites) * std::uintmax_t(pageSize));

    store->checkpoint();
    // The checkpoint empties the journal but leaves the file in place; file_size would throw if it
    // were gone.
    EXPECT_EQ(std::filesystem::file_size(journal), 0u);
    EXPECT_EQ(store->getInt("counter", -1), kWrites - 1);
    // An explicit checkpoint is not counted as a background one, so zero also shows that the
    // worker stayed asleep.
    EXPECT_EQ(store->backgroundCheckpointCount(), 0);
}

TEST(SqliteKeyValueStoreTest, BackgroundCheckpointsLoseNoWrites)
{
    TempDirectory temp;
    const std::string path = temp.file("settings.db");
    constexpr int kWrites = 400;
    {
        // Every commit wakes the checkpoint thread.
        auto store = SqliteKeyValueStore::open(path, 1);
        ASSERT_NE(store, nullptr);
        // Each write has its own key and value, so a lost one shows up as a missing or wrong
        // entry, not as something a later write hides.
        for (int i = 0; i < kWrites; ++i)
            store->setInt("key" + std::to_string(i), i * 3);
        // Closing explicitly keeps the object alive, so its counter can still be read, and a
        // closed store must answer that it has no keys.
        store->close();
        EXPECT_GT(store->backgroundCheckpointCount(), 0);
        EXPECT_FALSE(store->hasKey("key0"));
    }
    // SQLite deletes the journal when the last connection closes cleanly, so its absence shows
    // that everything reached the main file.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    auto store = SqliteKeyValueStore::open(path);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->entries().size(), std::size_t(kWrites));
    for (int i = 0; i < kWrites; ++i)
        EXPECT_EQ(store->getInt("key" + std::to_string(i), -1), i * 3) << i;
}

// Makes a damaged settings file at the path.
using Damage = void (*)(const TempDirectory&, const std::string& path);

// The content has no SQLite header at all, so it cannot be read as a database.
void writeGarbage(const TempDirectory& temp, const std::string&)
{
    temp.write("settings.db", std::string(3000, '\x5a'));
}

// Builds a real store and then ruins it. The inner scope closes the store before its bytes are
// read, so they include what was in the journal. The 200 values of 100 bytes take the file well
// past the 4100 bytes that substr needs.
void corruptFirstPage(const TempDirectory& temp, const std::string& path)
{
    {
        auto store = SqliteKeyValueStore::open(path);
        for (int i = 0; i < 200; ++i)
            store->setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    const std::string contents = readAll(path);
    // Keep the header, which promises pages, then corrupt the first page.
    std::string damaged = contents.substr(0, 100) + std::string(4000, '\xff') + contents.substr(4100);
    temp.write("settings.db", damaged);
}

// A sound database as far as SQLite is concerned, but its settings table lacks the key and value
// columns, so only the store's own check can reject it.
void tableOfAnotherShape(const TempDirectory&, const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings(name INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST(SqliteKeyValueStoreTest, ADamagedFileIsMovedAsideAndReplaced)
{
    const std::pair<const char*, Damage> damages[] = {
        {"garbage", writeGarbage},
        {"corrupt first page", corruptFirstPage},
        {"foreign table", tableOfAnotherShape},
    };
    for (const auto& [name, damage] : damages) {
        // A new directory for each case, so the numbering of files moved aside starts at 1 again.
        TempDirectory temp;
        const std::string path = temp.file("settings.db");
        damage(temp, path);
        // Taken before opening, because opening moves the file away.
        const std::string damagedBytes = readAll(path);

        testing::internal::CaptureStderr();
        auto store = SqliteKeyValueStore::open(path);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(store, nullptr) << name;
        EXPECT_NE(log.find("damaged"), std::string::npos) << name << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << name << ": " << log;
        // The damaged file must survive byte for byte. Comparing inside EXPECT_TRUE keeps a
        // failure from printing thousands of binary bytes.
        EXPECT_TRUE(readAll(path + ".damaged-1") == damagedBytes) << name;

        // None of these cases leaves a readable row: even the 200 rows are out of reach once the
        // first page, which holds the schema, is overwritten.
        EXPECT_TRUE(store->entries().empty()) << name;
        // The replacement must be a working store, so a value is written, the store closed, and
        // the value read through a new one.
        store->setInt("after", 1);
        store.reset();
        EXPECT_EQ(SqliteKeyValueStore::open(path)->getInt("after", 0), 1) << name;
    }
}

// Breaks the key index of a store holding rows, leaving its table intact.
void breakKeyIndex(const TempDirectory& temp, const std::string& path)
{
    {
        auto store = SqliteKeyValueStore::open(path);
        for (int i = 0; i < 50; ++i)
            store->setString("key" + std::to_string(i), "value" + std::to_string(i));
    }
    // The schema table gives the page where the key's index starts.
    const int page = std::stoi(querySide(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
    const int pageSize = std::stoi(querySide(path, "PRAGMA page_size"));
    std::string contents = readAll(path);
    // SQLite numbers pages from 1, so page 3 of 4096 bytes, for example, starts at offset 8192.
    // The replacement has the same length, which keeps every other page, and so the table's rows,
    // where it was.
    contents.replace(std::size_t(page - 1) * std::size_t(pageSize), std::size_t(pageSize),
                     std::string(std::size_t(pageSize), '\xff'));
    temp.write("settings.db", contents);
}

TEST(SqliteKeyValueStoreTest, EveryRowThatStillReadsIsCarriedOutOfADamagedFile)
{
    TempDirectory temp;
    const std::string path = temp.file("settings.db");
    breakKeyIndex(temp, path);
    const std::string damagedBytes = readAll(path);

    testing::internal::CaptureStderr();
    auto store = SqliteKeyValueStore::open(path);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr);
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    // The log tells how many rows were carried over, here all 50.
    EXPECT_NE(log.find("50 entries"), std::string::npos) << log;
    EXPECT_TRUE(readAll(path + ".damaged-1") == damagedBytes);
    store.reset();

    store = SqliteKeyValueStore::open(path);
    // Counted after a reopen, so the rescued rows must be in the new file and not just in the
    // first store's memory.
    ASSERT_EQ(store->entries().size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(store->getString("key" + std::to_string(i)), "value" + std::to_string(i)) << i;
    EXPECT_EQ(querySide(path, "PRAGMA quick_check"), "ok");
}

// A store written by an earlier run, for the tests of files that cannot be
// written now.
std::string earlierStore(const TempDirectory& temp)
{
    const std::string path = temp.file("settings.db");
    // The store is destroyed on return, so the rows are in the file and no connection holds it
    // when the caller opens the path.
    auto store = SqliteKeyValueStore::open(path);
    store->setString("game_state", "earlier");
    store->setInt("mute_music", 1);
    return path;
}

// Each message ends with a newline, so this is the number of messages.
std::size_t lineCount(const std::string& log)
{
    return std::size_t(std::count(log.begin(), log.end(), '\n'));
}

TEST(SqliteKeyValueStoreTest, AFreshFileIsCreatedAndWrittenWithoutSyncingUntilItsCheckpoint)
{
    TempDirectory temp;
    const std::string path = temp.file("settings.db");
    FaultySqliteVfs& vfs = FaultySqliteVfs::instance();
    auto store = SqliteKeyValueStore::open(path, SqliteKeyValueStore::kDefaultCheckpointPages, FaultySqliteVfs::kName);
    ASSERT_NE(store, nullptr);
    // A first launch stores its defaults one by one.
    for (const char* key : {"mute_music", "mute_effects", "Tutorial_gallery", "game_state"})
        store->setString(key, "1");
    // Neither creating the file nor the four separate writes may cause a sync; the checkpoint
    // below is the first step that does.
    EXPECT_EQ(vfs.syncs, 0);
    store->checkpoint();
    EXPECT_GT(vfs.syncs, 0);
    store.reset();

    // The file keeps the journal mode it was created with.
    EXPECT_EQ(querySide(path, "PRAGMA journal_mode"), "wal");
    store = SqliteKeyValueStore::open(path);
    EXPECT_EQ(store->getString("game_state"), "1");
    EXPECT_EQ(store->getString("mute_music"), "1");
}

TEST(SqliteKeyValueStoreTest, AFullDiskKeepsChangesInMemoryUntilItTakesThemAgain)
{
    TempDirectory temp;
    const std::string path = earlierStore(temp);
    FaultySqliteVfs& vfs = FaultySqliteVfs::instance();
    auto store = SqliteKeyValueStore::open(path, SqliteKeyValueStore::kDefaultCheckpointPages, FaultySqliteVfs::kName);
    ASSERT_NE(store, nullptr);

    // Switched on after opening, so the store starts out writable and only the changes below fail.
    vfs.diskFull = true;
    testing::internal::CaptureStderr();
    store->setString("game_state", "later");
    store->removeKey("mute_music");
    store->setInt("Tutorial_gallery", 1);
    std::string log = testing::internal::GetCapturedStderr();
    // Three changes fail but only one line is printed: repeats of the same trouble stay quiet.
    EXPECT_EQ(lineCount(log), 1u) << log;
    EXPECT_NE(log.find("progress cannot be saved"), std::string::npos) << log;
    EXPECT_NE(log.find("full"), std::string::npos) << log;
    // The removal counts as a pending change, beside the two values.
    EXPECT_EQ(store->unsavedChangeCount(), 3u);
    // Reads see pending changes before the file, so the new value and the removal already hold
    // here while the file still says "earlier".
    EXPECT_EQ(store->getString("game_state"), "later");
    EXPECT_FALSE(store->hasKey("mute_music"));
    EXPECT_EQ(querySide(path, "SELECT value FROM settings WHERE key = 'game_state'"), "earlier");

    vfs.diskFull = false;
    testing::internal::CaptureStderr();
    // This next change triggers the retry and takes the three pending ones with it, which brings
    // the count back to zero.
    store->setInt("Tutorial_lasso", 1);
    log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("saved"), std::string::npos) << log;
    EXPECT_EQ(store->unsavedChangeCount(), 0u);
    EXPECT_TRUE(store->unsavedReason().empty());
    store.reset();

    store = SqliteKeyValueStore::open(path);
    EXPECT_EQ(store->getString("game_state"), "later");
    EXPECT_FALSE(store->hasKey("mute_music"));
    EXPECT_EQ(store->getInt("Tutorial_gallery"), 1);
    EXPECT_EQ(store->getInt("Tutorial_lasso"), 1);
}

TEST(SqliteKeyValueStoreTest, AFileThatWillNotOpenForWritingIsReadAndLeftInPlace)
{
    TempDirectory temp;
    const std::string path = earlierStore(temp);
    FaultySqliteVfs& vfs = FaultySqliteVfs::instance();
    // Set before opening, so opening itself meets the read-only file. The capture spans the open
    // and the first change, which together may print one line.
    vfs.mainFileReadOnly = true;
    testing::internal::CaptureStderr();
    auto store = SqliteKeyValueStore::open(path, SqliteKeyValueStore::kDefaultCheckpointPages, FaultySqliteVfs::kName);
    store->setString("game_state", "later");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(lineCount(log), 1u) << log;
    // A file that cannot be written is not a damaged one: it must be neither reported as such nor
    // moved aside.
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
    EXPECT_EQ(store->getInt("mute_music"), 1);
    EXPECT_EQ(store->getString("game_state"), "later");
    EXPECT_EQ(querySide(path, "SELECT value FROM settings WHERE key = 'game_state'"), "earlier");

    // Once the file opens, the change kept in memory is stored.
    vfs.mainFileReadOnly = false;
    // The next change makes the store try the file again and store "later" along with it.
    store->setInt("Tutorial_gallery", 1);
    EXPECT_EQ(store->unsavedChangeCount(), 0u);
    store.reset();
    store = SqliteKeyValueStore::open(path);
    EXPECT_EQ(store->getString("game_state"), "later");
    EXPECT_EQ(store->getInt("mute_music"), 1);
    EXPECT_EQ(store->getInt("Tutorial_gallery"), 1);
}

TEST(SqliteKeyValueStoreTest, AWriteThatFindsTheStoreLockedIsKeptNotWaitedFor)
{
    TempDirectory temp;
    const std::string path = earlierStore(temp);
    auto store = SqliteKeyValueStore::open(path);
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so the store's
    // commits find the database locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    testing::internal::CaptureStderr();
    for (int i = 0; i < 30; ++i)
        store->setInt("counter", i);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(log), 1u) << log;
    EXPECT_NE(store->unsavedReason().find("locked"), std::string::npos) << store->unsavedReason();
    // Pending changes are kept per key, so 30 writes to "counter" leave one entry holding the last
    // value, 29.
    EXPECT_EQ(store->unsavedChangeCount(), 1u);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    testing::internal::CaptureStderr();
    // Nothing is written after the lock is released, so destroying the store is what must save the
    // pending value. What it prints is swallowed, not checked.
    store.reset();
    testing::internal::GetCapturedStderr();
    store = SqliteKeyValueStore::open(path);
    EXPECT_EQ(store->getInt("counter", -1), 29);
    EXPECT_EQ(store->getString("game_state"), "earlier");
}

TEST(SqliteKeyValueStoreTest, EachDamagedFileGetsItsOwnName)
{
    TempDirectory temp;
    const std::string path = temp.file("settings.db");
    // Takes the first name, so the store must go on to the next free number and leave this file's
    // content alone.
    temp.write("settings.db.damaged-1", "earlier");
    temp.write("settings.db", "first damage, long enough to be read as a header......................"
                              "........................................................");
    testing::internal::CaptureStderr();
    EXPECT_NE(SqliteKeyValueStore::open(path), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readAll(path + ".damaged-1"), "earlier");
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-2"));
}

TEST(SqliteKeyValueStoreTest, AnUnreachablePathAnswersNothing)
{
    TempDirectory temp;
    testing::internal::CaptureStderr();
    // The parent directories do not exist and the store does not make them: it returns null and
    // prints one line.
    EXPECT_EQ(SqliteKeyValueStore::open(temp.file("no/such/dir/settings.db")), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

} // namespace
