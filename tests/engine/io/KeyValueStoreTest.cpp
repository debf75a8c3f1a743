/*
 * Runs one set of tests against a memory store and an SQLite store through their common interface,
 * so both must agree on defaults, typed round trips, stored text and removal. Each of these tests
 * opens its own store through the backend's factory. Values show up as text: what a typed setter
 * writes appears as a string in entries(), and a typed getter answers the caller's default when
 * the text does not parse as its type. A last test covers the shared store, which can be replaced
 * while the program runs.
 */
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace {

using engine::KeyValueStore;

// The typed behaviour both backends share, run against each.
struct Backend {
    // Becomes the suffix of the generated test names, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempDirectory&)> open;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Backend& backend, std::ostream* out)
{
    *out << backend.name;
}

const Backend kBackends[] = {
    {"Memory", [](const TempDirectory&) { return std::make_unique<engine::MemoryKeyValueStore>(); }},
    {"Sqlite", [](const TempDirectory& temp) { return engine::SqliteKeyValueStore::open(temp.file("settings.db")); }},
};

class KeyValueStoreTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // Opened here and not in a constructor, because a fatal assertion needs a function
        // returning void, and its failure in SetUp skips the test body.
        store_ = GetParam().open(temp_);
        ASSERT_NE(store_, nullptr);
    }

    // Declared before store_, so the store is destroyed before the directory object that its file
    // belongs to.
    TempDirectory temp_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, MissingKeysAnswerTheDefault)
{
    EXPECT_TRUE(store_->getBool("mute_music", true));
    EXPECT_FALSE(store_->getBool("mute_music"));
    EXPECT_EQ(store_->getInt("count", -3), -3);
    EXPECT_EQ(store_->getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store_->getDouble("time", 2.25), 2.25);
    EXPECT_EQ(store_->getString("name", "none"), "none");
    EXPECT_FALSE(store_->hasKey("name"));
    EXPECT_TRUE(store_->entries().empty());
}

TEST_P(KeyValueStoreTest, TypedValuesRoundTripExactly)
{
    const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const float floats[] = {0.1f, -0.0f, 1.0f / 3, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
    const double doubles[] = {0.1, 1.0 / 3, -1e308, std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(), -std::numeric_limits<double>::infinity()};
    const std::string strings[] = {"", "plain", "quotes ' \" and ;--", "H\xc3\xa9ros \xe2\x98\x85",
                                   std::string(5000, 'x')};

    for (bool value : {true, false}) {
        store_->setBool("b", value);
        // The default is the opposite of the stored value, so falling back to it would fail the
        // check. The loops below use 7 or "default" for the same purpose.
        EXPECT_EQ(store_->getBool("b", !value), value);
    }
    for (int value : ints) {
        store_->setInt("i", value);
        EXPECT_EQ(store_->getInt("i", 7), value);
    }
    for (float value : floats) {
        store_->setFloat("f", value);
        const float read = store_->getFloat("f", 7);
        EXPECT_EQ(read, value);
        // -0.0f equals 0.0f in a comparison, so only the sign bit shows that the minus survived.
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    for (double value : doubles) {
        store_->setDouble("d", value);
        EXPECT_EQ(store_->getDouble("d", 7), value);
    }
    for (const std::string& value : strings) {
        store_->setString("s", value);
        EXPECT_EQ(store_->getString("s", "default"), value);
    }
}

TEST_P(KeyValueStoreTest, StoresReadableText)
{
    store_->setBool("yes", true);
    store_->setBool("no", false);
    store_->setInt("int", -42);
    store_->setFloat("float", 0.1f);
    store_->setDouble("double", 0.1);
    store_->setString("text", "abc");
    store_->setString("text", "latest");
    // The entries come sorted by key, not in the order of the calls: "yes" was set first and
    // stands last. The second write to "text" replaces the first. A float is written as the
    // shortest "0.1", not with the extra digits it would show once widened to a double.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"double", "0.1"}, {"float", "0.1"}, {"int", "-42"}, {"no", "false"}, {"text", "latest"}, {"yes", "true"},
    };
    EXPECT_EQ(store_->entries(), expected);
}

TEST_P(KeyValueStoreTest, TextThatIsNotTheAskedTypeAnswersTheDefault)
{
    struct Case {
        const char* text;
        bool isBool;
        bool isInt;
        bool isNumber;
    };
    // The whole text must parse, so spaces and trailing letters are refused. 99999999999 is too
    // large for an int yet still a number, and 1.5 is not cut down to the int 1.
    const Case cases[] = {
        {"true", true, false, false},   {"false", true, false, false}, {"TRUE", false, false, false},
        {"1", false, true, true},       {"-7", false, true, true},     {"1.5", false, false, true},
        {"1e3", false, false, true},    {"", false, false, false},     {" 5", false, false, false},
        {"5 ", false, false, false},    {"12abc", false, false, false}, {"99999999999", false, false, true},
        {"0x10", false, false, false},
    };
    for (const Case& c : cases) {
        store_->setString("k", c.text);
        // Asks with both defaults: text that is no bool echoes each one, so the answers differ,
        // while a real bool gives the same answer twice.
        EXPECT_EQ(store_->getBool("k", true) != store_->getBool("k", false), !c.isBool) << c.text;
        EXPECT_EQ(store_->getInt("k", 1234) == 1234, !c.isInt) << c.text;
        // No text in the table parses to NaN, so reading NaN means the default came back.
        EXPECT_EQ(std::isnan(store_->getDouble("k", std::nan(""))), !c.isNumber) << c.text;
        EXPECT_EQ(store_->getString("k", "default"), c.text);
    }
}

TEST_P(KeyValueStoreTest, RemovedKeysAreGone)
{
    store_->setInt("a", 1);
    store_->setInt("b", 2);
    EXPECT_TRUE(store_->hasKey("a"));
    store_->removeKey("a");
    // Removing a key that was never set is allowed and changes nothing.
    store_->removeKey("never-set");
    EXPECT_FALSE(store_->hasKey("a"));
    EXPECT_EQ(store_->getInt("a", 9), 9);
    EXPECT_EQ(store_->entries(), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreTest, testing::ValuesIn(kBackends),
                         [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

TEST(KeyValueStoreSharedTest, AMemoryStoreIsInstalledUntilReplaced)
{
    ASSERT_NE(KeyValueStore::shared(), nullptr);
    KeyValueStore::shared()->setInt("k", 1);

    auto replacement = std::make_unique<engine::MemoryKeyValueStore>();
    // Taken before the move, after which replacement holds null.
    KeyValueStore* installed = replacement.get();
    KeyValueStore::install(std::move(replacement));
    EXPECT_EQ(KeyValueStore::shared(), installed);
    EXPECT_FALSE(KeyValueStore::shared()->hasKey("k"));

    // Installing null does not leave shared() null; another store takes the place of the installed
    // one.
    KeyValueStore::install(nullptr);
    ASSERT_NE(KeyValueStore::shared(), nullptr);
    EXPECT_NE(KeyValueStore::shared(), installed);
}

} // namespace
