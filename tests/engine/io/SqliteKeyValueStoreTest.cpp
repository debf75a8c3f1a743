#include "engine/io/SqliteKeyValueStore.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using engine::SqliteKeyValueStore;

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
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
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
        store->setString("gone", "x");
        store->removeKey("gone");
    }
    auto store = SqliteKeyValueStore::open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->getBool("mute_music", false));
    EXPECT_EQ(store->getInt("Tutorial_shooting", 0), 3);
    EXPECT_EQ(store->getDouble("seconds", 0), 12.5);
    EXPECT_EQ(store->getString("game_state", ""), "eyJhIjoxfQ==");
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->getInt("never", 5), 5);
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
    for (int i = 0; i < kWrites; ++i)
        store->setInt("counter", i);
    const std::string journal = path + "-wal";
    const auto pageSize = std::stoi(querySide(path, "PRAGMA page_size"));
    EXPECT_GE(std::filesystem::file_size(journal), std::uintmax_t(kWrites) * std::uintmax_t(pageSize));

    store->checkpoint();
    EXPECT_EQ(std::filesystem::file_size(journal), 0u);
    EXPECT_EQ(store->getInt("counter", -1), kWrites - 1);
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
        for (int i = 0; i < kWrites; ++i)
            store->setInt("key" + std::to_string(i), i * 3);
        store->close();
        EXPECT_GT(store->backgroundCheckpointCount(), 0);
        EXPECT_FALSE(store->hasKey("key0"));
    }
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    auto store = SqliteKeyValueStore::open(path);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->entries().size(), std::size_t(kWrites));
    for (int i = 0; i < kWrites; ++i)
        EXPECT_EQ(store->getInt("key" + std::to_string(i), -1), i * 3) << i;
}

// Makes a damaged settings file at the path.
using Damage = void (*)(const TempDirectory&, const std::string& path);

void writeGarbage(const TempDirectory& temp, const std::string&)
{
    temp.write("settings.db", std::string(3000, '\x5a'));
}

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
        TempDirectory temp;
        const std::string path = temp.file("settings.db");
        damage(temp, path);
        const std::string damagedBytes = readAll(path);

        testing::internal::CaptureStderr();
        auto store = SqliteKeyValueStore::open(path);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(store, nullptr) << name;
        EXPECT_NE(log.find("damaged"), std::string::npos) << name << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << name << ": " << log;
        EXPECT_TRUE(readAll(path + ".damaged-1") == damagedBytes) << name;

        EXPECT_TRUE(store->entries().empty()) << name;
        store->setInt("after", 1);
        store.reset();
        EXPECT_EQ(SqliteKeyValueStore::open(path)->getInt("after", 0), 1) << name;
    }
}

TEST(SqliteKeyValueStoreTest, EachDamagedFileGetsItsOwnName)
{
    TempDirectory temp;
    const std::string path = temp.file("settings.db");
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
    EXPECT_EQ(SqliteKeyValueStore::open(temp.file("no/such/dir/settings.db")), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

} // namespace
