// Feeds arbitrary stored game states to the game info store: the store reads
// them at start-up (base64, JSON, levels, scores, achievements, statistics),
// applies one change of each kind and saves. The saved state must decode and
// parse again and read back to the same text.
//
// Input: the first byte chooses the form. Even: the rest is JSON text that is
// stored base64-encoded, so mutations reach the JSON reader. Odd: the rest is
// stored as it is, so mutations reach the base64 decoder.

#include "model/Base64.h"
#include "model/GameInfoManager.h"
#include "model/GameStateReader.h"
#include "model/Level.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "GameStateFuzz: %s\n", what);
        std::abort();
    }
}

GameInfoManager& openStore(const std::string& stored)
{
    GameInfoManager::resetSharedManagerForTesting();
    engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
    engine::KeyValueStore::shared()->setString(kGameStateKey, stored);
    return *GameInfoManager::sharedManager();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string stored = data[0] % 2 == 0 ? Base64::encode(rest) : rest;

    GameInfoManager& store = openStore(stored);
    Level& level = *store.getLevels()->objectAt(data[0] / 2 % store.getLevels()->count());
    store.addScore(level, static_cast<std::int32_t>(size), 1401234567);
    store.playerEarnedAchievementForLevel(level, *level.getAchievements()->objectAt(0), 100);
    store.cowboysKilled(3);
    store.getGameStats();
    store.save();

    std::string saved = engine::KeyValueStore::shared()->getString(kGameStateKey);
    std::optional<std::string> json = Base64::decode(saved);
    check(json.has_value(), "the saved state is not base64");
    check(Base64::encode(*json) == saved, "the saved encoding differs from a fresh encoding of its text");
    GameStateDocument document;
    check(GameStateReader::parse(*json, document), "the saved state is not JSON");
    check(document.IsObject(), "the saved state's root is not an object");

    // Reading the saved state back and saving it again changes nothing.
    GameInfoManager& reopened = openStore(saved);
    check(!engine::KeyValueStore::shared()->hasKey(kGameStateUnreadableKey), "the saved state was refused");
    reopened.save();
    check(engine::KeyValueStore::shared()->getString(kGameStateKey) == saved, "the saved state does not round-trip");

    GameInfoManager::resetSharedManagerForTesting();
    engine::AutoreleasePool::instance().drain();
    // The score submissions are logged as host calls; a log that grew with
    // every input would look like a leak to the fuzzer and slow every run.
    engine::HostBridge::getInstance()->clearCallLog();
    return 0;
}
