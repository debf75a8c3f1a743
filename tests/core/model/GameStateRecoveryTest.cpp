/*
 * Checks what becomes of a stored game state that is damaged, oddly typed or deeply nested. Most
 * tests put base64 text into a counting key-value store, let manager() build the game info store
 * from it, then inspect both the rewritten state and the archives of kept copies. Text that cannot
 * be read as a whole goes to one archive, and single parts of a readable document go to another.
 * The Base64 and writer tests cover the two conversions that the stored text passes through.
 */
#include "GameStoreFixture.h"

#include "model/GameScore.h"
#include "model/GameStateArchive.h"
#include "model/GameStateReader.h"
#include "model/GameStateWriter.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

// Gives valid JSON of exactly the asked depth: nested(2) is "[[]]", and nested(0) is an empty
// string.
std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

// Lists one state per level in level order; a store without progress gives 0, 1, 1, 1, 1.
std::vector<int> lockedStates(GameInfoManager& store)
{
    std::vector<int> states;
    for (const Level* level : *store.getLevels())
        states.push_back(store.getLevelLockedState(*level));
    return states;
}

GameStateArchive unreadableStates()
{
    return {kGameStateUnreadableKey, GameInfoManager::kKeptUnreadableStates};
}

GameStateArchive replacedPartsArchive()
{
    return {kGameStateReplacedPartsKey, GameInfoManager::kKeptReplacedParts};
}

} // namespace

TEST(Base64, RoundTripsAndRefusesMalformedText)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // One, two and three bytes cover both padding lengths and none. The last case needs its
    // explicit length because it contains a zero byte, and its text uses both "/" and "+".
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {std::string("\xff\x00\xfe", 3), "/wD+"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        EXPECT_EQ(Base64::decode(c.text), c.bytes);
    }
    // In turn: a missing pad, data after the padding, too much padding, a line break, a character
    // of the URL alphabet, and a pad at the start.
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z===", "Zm9v\n", "Zm-v", "=Zm9"})
        EXPECT_FALSE(Base64::decode(bad).has_value()) << bad;
}

TEST_F(GameStoreTest, UnreadableStateIsKeptAsideAndReplacedByAnEmptyDocument)
{
    // The million brackets must be refused without exhausting the stack. In the last case the root
    // and "stats" objects add two levels to kMaxDepth arrays, so it is two over the limit.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not base64", "this is not base64!"},
        {"not JSON", Base64::encode("{\"shooting_gallery\": ")},
        {"trailing garbage", Base64::encode("{} x")},
        {"root is an array", Base64::encode("[{\"stats\": {}}]")},
        {"nested a million deep", Base64::encode(nested(1000000))},
        {"nested too deep inside a member",
         Base64::encode("{\"stats\": {\"x\": " + nested(GameStateReader::kMaxDepth) + "}}")},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        installStore(&stored);
        GameInfoManager& store = *manager();
        // installStore resets the counter after seeding the state, so the single write is the
        // replacement made while the store is built.
        EXPECT_EQ(kv_->gameStateWrites, 1);
        EXPECT_EQ(storedJson(), "{}");
        const std::vector<GameStateArchive::Copy> copies = unreadableStates().copies();
        // Every case gets its own key-value store, so copies from the previous case cannot add to
        // this count.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].text, stored);
        EXPECT_GT(copies[0].time, 0);
        EXPECT_EQ(lockedStates(store), (std::vector<int>{0, 1, 1, 1, 1}));
    }
}

TEST_F(GameStoreTest, EveryUnreadableStateIsKeptNewestLastUpToTheLimit)
{
    // What an earlier version kept under the key: one plain copy.
    const std::string earlier = "an older unreadable copy";
    // Acts out one launch: the text must be in place before manager() builds the store from it.
    // coinShot then changes the state, and the next launch overwrites it with new text.
    auto launchWith = [&](const std::string& stored) {
        engine::KeyValueStore::shared()->setString(kGameStateKey, stored);
        GameInfoManager::resetSharedManagerForTesting();
        manager()->setClock([] { return 1.5e9; });
        manager()->coinShot();
    };
    engine::KeyValueStore::shared()->setString(kGameStateUnreadableKey, earlier);
    std::vector<std::string> expected = {earlier};
    for (int i = 0; i < 3; ++i) {
        // The length 19 takes in the embedded zero byte and the literal's closing one, and "\xff"
        // is not valid UTF-8, so a copy survives only if it is kept as raw bytes.
        const std::string bad = std::string("unreadable \0 copy ", 19) + std::to_string(i) + "\xff";
        launchWith(bad);
        expected.push_back(bad);
    }
    // The same copy again moves to the end rather than being kept twice.
    launchWith(expected[1]);
    // With the copies named by number, the list goes from earlier, 0, 1, 2 to earlier, 1, 2, 0.
    expected.push_back(expected[1]);
    expected.erase(expected.begin() + 1);

    auto texts = [] {
        std::vector<std::string> kept;
        for (const GameStateArchive::Copy& copy : unreadableStates().copies())
            kept.push_back(copy.text);
        return kept;
    };
    EXPECT_EQ(texts(), expected);
    // The plain copy carried no time of its own, so it reads as 0, and it is still the oldest.
    EXPECT_EQ(unreadableStates().copies()[0].time, 0);

    for (int i = 0; i < 4; ++i) {
        const std::string bad = "later unreadable copy " + std::to_string(i);
        launchWith(bad);
        expected.push_back(bad);
    }
    // Eight distinct copies have been seen by now; only the newest kKeptUnreadableStates stay, and
    // the oldest are dropped first.
    expected.erase(expected.begin(), expected.end() - GameInfoManager::kKeptUnreadableStates);
    EXPECT_EQ(texts(), expected);
    // Each launch replaced the unreadable state by a readable one.
    EXPECT_EQ(reopen()->getGameStat("coins_shot", 0).getValue(), 1);
    EXPECT_FALSE(kv_->hasKey(kGameStateReplacedPartsKey));
}

TEST_F(GameStoreTest, EmptyStateStartsAfreshWithoutACopy)
{
    std::string empty;
    // The pointer is not null, so the key exists with empty text, unlike the default set-up where
    // it is absent.
    installStore(&empty);
    EXPECT_EQ(lockedStates(*manager()), (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(storedJson(), "{}");
    EXPECT_FALSE(kv_->hasKey(kGameStateUnreadableKey));
}

TEST_F(GameStoreTest, NestingUpToTheLimitIsKeptAndWrittenBack)
{
    // Root object plus the member's arrays: exactly the limit.
    std::string json = "{\"extra\": " + nested(GameStateReader::kMaxDepth - 1) + "}";
    std::string stored = Base64::encode(json);
    installStore(&stored);
    // A change makes the store write its state, so the text parsed below is the written-back
    // document and not the seeded one.
    manager()->coinShot();
    EXPECT_FALSE(kv_->hasKey(kGameStateUnreadableKey));
    GameStateDocument document;
    ASSERT_TRUE(GameStateReader::parse(storedJson(), document));
    ASSERT_TRUE(document.HasMember("extra"));
}

TEST_F(GameStoreTest, MembersOfTheWrongTypeReadAsMissing)
{
    // Each member breaks a different expectation: an array for an object, an object for an array,
    // text or a boolean for a percentage, and scores that are missing, fractional or, at
    // 4294967296 (two to the power 32), too large.
    const std::string json = R"({
        "shooting_gallery": [1, 2],
        "hoofwhirl": {"scores": {"score": 5}, "achievements": ["hh01"]},
        "coin_shooter": {
            "scores": [
                7,
                {"player_name": 3, "score": 1.5, "date": 12},
                {"player_name": "Ann", "score": 300, "date": 1.5e9},
                {"score": 4294967296}
            ],
            "achievements": {"cs01": "100", "cs02": true, "cs03": 100}
        },
        "achievements": "sg00",
        "stats": 12
    })";
    std::string stored = Base64::encode(json);
    installStore(&stored);
    GameInfoManager& store = *manager();
    EXPECT_FALSE(kv_->hasKey(kGameStateUnreadableKey));
    auto replacedParts = [] {
        std::vector<std::pair<std::string, std::string>> parts;
        for (const GameStateArchive::Copy& copy : replacedPartsArchive().copies())
            parts.emplace_back(copy.reason, copy.text);
        return parts;
    };
    // The containers of the wrong type are replaced at once, each after a
    // copy is kept, and so are the scores that have no integer score.
    using Parts = std::vector<std::pair<std::string, std::string>>;
    // The indexes are those of the original array: 0, 1 and 3, since entry 2 is valid. "stats" and
    // the top-level "achievements" are absent here because they are replaced only when something
    // is next written to them.
    EXPECT_EQ(replacedParts(), (Parts{
                                   {"shooting_gallery is not an object", "[\n    1,\n    2\n]"},
                                   {"hoofwhirl.scores is not an array", "{\n    \"score\": 5\n}"},
                                   {"coin_shooter.scores[0] is not a score with an integer \"score\"", "7"},
                                   {"coin_shooter.scores[1] is not a score with an integer \"score\"",
                                    "{\n    \"player_name\": 3,\n    \"score\": 1.5,\n    \"date\": 12\n}"},
                                   {"coin_shooter.scores[3] is not a score with an integer \"score\"",
                                    "{\n    \"score\": 4294967296\n}"},
                               }));

    // Only a JSON integer is a score and only a number with a fraction or
    // exponent a date; a percentage must be a number.
    const auto& coins = store.scoresForLevel(*store.getLevels()->objectAt(2));
    // Replaced scores keep their places as blank entries, so there are still four. Ann's is third
    // in the JSON but comes first here.
    ASSERT_EQ(coins.size(), 4u);
    EXPECT_EQ(coins[0]->getPlayerName(), "Ann");
    EXPECT_EQ(coins[0]->getDate(), 1.5e9);
    for (std::size_t i = 1; i < coins.size(); ++i) {
        EXPECT_EQ(coins[i]->getScore(), 0);
        EXPECT_EQ(coins[i]->getDate(), 0);
        EXPECT_TRUE(coins[i]->getPlayerName().empty());
    }
    const Level& coinShooter = *store.getLevels()->objectAt(2);
    // "100" is text and true is a boolean, so only cs03 counts. The array under hoofwhirl counts
    // for nothing.
    EXPECT_EQ(store.achievementsEarned(coinShooter), 1);
    EXPECT_EQ(store.achievementsEarned(*store.getLevels()->objectAt(1)), 0);
    EXPECT_EQ(lockedStates(store), (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(store.getGameStat("coins_shot", 0).getValue(), 0);

    // The next changes replace the wrong-typed containers.
    store.coinShot();
    // One of nine achievements is now complete, so the master sg00 moves to 100 / 9, the 11.1111
    // expected below.
    store.playerEarnedAchievementForLevel(*store.getLevels()->objectAt(0),
                                          *store.getLevels()->objectAt(0)->getAchievements()->objectAt(0), 100);
    store.addScore(*store.getLevels()->objectAt(1), 10, 1.5);
    const std::string text = storedJson();
    EXPECT_THAT(text, ::testing::HasSubstr("\"stats\": {\n        \"coins_shot\": 1\n    }"));
    EXPECT_THAT(text, ::testing::HasSubstr("\"shooting_gallery\": {\n        \"scores\": [],\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\"achievements\": {\n        \"sg00\": 11.1111\n    }"));
    const Parts parts = replacedParts();
    ASSERT_EQ(parts.size(), 7u);
    // Five parts were kept while loading and two now, in the order of the calls: coinShot needed
    // "stats", the achievement needed "achievements".
    EXPECT_EQ(Parts(parts.end() - 2, parts.end()),
              (Parts{{"stats is not an object", "12"}, {"achievements is not an object", "\"sg00\""}}));
    // The second level's state went from 1 to 0, and it is read after a reopen, so the change
    // reached the stored state.
    EXPECT_EQ(lockedStates(*reopen()), (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(manager()->scoresForLevel(*manager()->getLevels()->objectAt(1)).size(), 1u);
}

TEST(GameStateWriter, WritesEveryJsonTypeAndEscapesStrings)
{
    GameStateDocument document;
    ASSERT_TRUE(GameStateReader::parse(
        R"({"s": "a\"b\\c\n\u0001", "t": true, "f": false, "n": null, "i": -12, "u": 18446744073709551615,)"
        R"( "d": 0.1, "e": 1e-7, "o": {}, "a": [[], {"k": 1}]})",
        document));
    std::string out;
    GameStateWriter::write(document, out);
    // The largest unsigned 64-bit number would lose digits if it passed through a double. Empty
    // containers stay on one line, the control character stays escaped, and 1e-7 comes back as
    // 1e-07.
    EXPECT_EQ(out, R"({
    "s": "a\"b\\c\n\u0001",
    "t": true,
    "f": false,
    "n": null,
    "i": -12,
    "u": 18446744073709551615,
    "d": 0.1,
    "e": 1e-07,
    "o": {},
    "a": [
        [],
        {
            "k": 1
        }
    ]
})");
}
