// The cost of GameInfoManager::save() on the main thread, against a raw
// SQLite commit of the same bytes in the same mode (WAL, synchronous=NORMAL,
// no automatic checkpoint on the writing connection), in the same run.
//
// The document is a full one: five levels with 20 scores each, every
// achievement earned, every statistic set. Goals: median save at most 3x the
// raw commit, p99 at most 0.25 ms, no save over 1 ms.
//
// Both sides follow the same checkpoint policy: once the journal passes the
// store's threshold a passive checkpoint runs off the timed region and the
// writer waits for it, as saves in play (at most one a frame) leave the
// store's worker time to finish one. So the journal starts afresh on both
// sides; without the wait a save loop with no pause would grow it without end.
// The machine may be shared: the count of samples over 1 ms is printed for
// the raw commits as well, as the noise floor of the last goal.

#include "model/Base64.h"
#include "model/GameInfoManager.h"
#include "model/GameStateWriter.h"
#include "model/Level.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Journal pages after which the raw connection checkpoints, outside the
// timed region, as the store's worker thread does beside the main thread.
constexpr int kRawCheckpointPages = engine::SqliteKeyValueStore::kDefaultCheckpointPages;

struct Summary {
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    std::size_t overOneMs = 0;
    std::size_t samples = 0;
};

std::map<std::string, Summary> summaries;

Summary summarise(std::vector<double> samplesMs)
{
    std::sort(samplesMs.begin(), samplesMs.end());
    Summary summary;
    if (samplesMs.empty())
        return summary;
    summary.medianMs = samplesMs[samplesMs.size() / 2];
    summary.p99Ms = samplesMs[std::min(samplesMs.size() - 1, samplesMs.size() * 99 / 100)];
    summary.maxMs = samplesMs.back();
    summary.samples = samplesMs.size();
    summary.overOneMs = static_cast<std::size_t>(
        samplesMs.end() - std::upper_bound(samplesMs.begin(), samplesMs.end(), 1.0));
    return summary;
}

void report(benchmark::State& state, const std::string& name, const std::vector<double>& samplesMs)
{
    Summary summary = summarise(samplesMs);
    summaries[name] = summary;
    state.counters["median_ms"] = summary.medianMs;
    state.counters["p99_ms"] = summary.p99Ms;
    state.counters["max_ms"] = summary.maxMs;
}

double elapsedMs(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::filesystem::path workDirectory()
{
    static std::filesystem::path directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumblewick-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return std::filesystem::path(pattern);
    }();
    return directory;
}

engine::SqliteKeyValueStore* sqliteStore = nullptr;

// Opens the persistent store once and fills a full document through the
// store's own operations; answers the store now in use.
GameInfoManager& fullStore()
{
    static const bool built = [] {
        auto kv = engine::SqliteKeyValueStore::open((workDirectory() / "settings.db").string());
        if (!kv) {
            std::fprintf(stderr, "cannot open the settings database\n");
            std::exit(1);
        }
        sqliteStore = kv.get();
        engine::KeyValueStore::install(std::move(kv));
        GameInfoManager* manager = GameInfoManager::sharedManager();
        for (Level* level : *manager->getLevels()) {
            for (int i = 0; i < 20; ++i)
                manager->addScore(*level, 1000 + i * 37, 1401234567.0 + i * 86400);
            for (Achievement* achievement : *level->getAchievements())
                manager->playerEarnedAchievementForLevel(*level, *achievement, 100);
        }
        manager->cowboysKilled(100000);
        for (const char* stat : {"coins_shot", "metres_run", "time_played", "challenges_sent", "challenges_beaten"})
            manager->addStats(stat, 123456);
        engine::AutoreleasePool::instance().drain();
        return true;
    }();
    (void)built;
    return *GameInfoManager::sharedManager();
}

// The full document's stored text, kept once it is built.
const std::string& fullState()
{
    static const std::string state = [] {
        fullStore();
        return engine::KeyValueStore::shared()->getString(kGameStateKey);
    }();
    return state;
}

// The store reopened on the full document, so that every benchmark and each
// of its repetitions starts from the same state: without it a repetition
// would inherit the scores of the one before and time saves that change
// nothing.
GameInfoManager& freshStore()
{
    const std::string& state = fullState();
    engine::KeyValueStore::shared()->setString(kGameStateKey, state);
    sqliteStore->waitForBackgroundCheckpoint();
    GameInfoManager::resetSharedManagerForTesting();
    GameInfoManager& store = *GameInfoManager::sharedManager();
    engine::AutoreleasePool::instance().drain();
    return store;
}

// The most frequent save in play: one statistic goes up (a coin shot) and
// the whole document is written.
void BM_SaveAfterStatistic(benchmark::State& state)
{
    GameInfoManager& store = freshStore();
    std::vector<double> samples;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        store.coinShot();
        samples.push_back(elapsedMs(start));
        sqliteStore->waitForBackgroundCheckpoint();
    }
    report(state, "save (statistic)", samples);
}

// The same saves back to back with no pause for the checkpoint, so that they
// overlap it: the worst case for the main thread. No ratio is asked of it.
void BM_SaveAfterStatisticNoPause(benchmark::State& state)
{
    GameInfoManager& store = freshStore();
    std::vector<double> samples;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        store.coinShot();
        samples.push_back(elapsedMs(start));
    }
    sqliteStore->waitForBackgroundCheckpoint();
    report(state, "save (no pause)", samples);
}

// The end of a game with a new best score: the first level's list changes,
// near the start of the text.
void BM_SaveAfterTopScore(benchmark::State& state)
{
    GameInfoManager& store = freshStore();
    const Level& level = *store.getLevels()->objectAt(0);
    std::int32_t score = 100000;
    std::vector<double> samples;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        ++score;
        store.addScore(level, score, 1401234567.0 + score);
        samples.push_back(elapsedMs(start));
        state.PauseTiming();
        engine::AutoreleasePool::instance().drain();
        sqliteStore->waitForBackgroundCheckpoint();
        state.ResumeTiming();
    }
    report(state, "save (top score)", samples);
}

void BM_SaveUnchanged(benchmark::State& state)
{
    GameInfoManager& store = freshStore();
    std::vector<double> samples;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        store.save();
        samples.push_back(elapsedMs(start));
        sqliteStore->waitForBackgroundCheckpoint();
    }
    report(state, "save (unchanged)", samples);
}

void BM_SerialiseAndEncode(benchmark::State& state)
{
    const GameStateDocument& document = freshStore().getDocument();
    std::string json;
    std::string encoded;
    std::vector<double> samples;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        json.clear();
        GameStateWriter::write(document, json);
        encoded.clear();
        Base64::encode(json, encoded);
        benchmark::DoNotOptimize(encoded.data());
        samples.push_back(elapsedMs(start));
    }
    report(state, "serialise+encode", samples);
}

// Stored states captured from the store itself: the full document, then
// after one more coin shot, then after a new best score. A raw commit
// alternates between two of them, so it writes the same changed pages as the
// save it is compared with (SQLite skips pages whose bytes are unchanged).
struct CapturedStates {
    std::string full;
    std::string afterStatistic;
    std::string afterTopScore;
};

const CapturedStates& capturedStates()
{
    static CapturedStates states = [] {
        GameInfoManager& store = freshStore();
        CapturedStates captured;
        captured.full = fullState();
        store.coinShot();
        captured.afterStatistic = engine::KeyValueStore::shared()->getString(kGameStateKey);
        store.addScore(*store.getLevels()->objectAt(0), 99999, 1401234567.0);
        captured.afterTopScore = engine::KeyValueStore::shared()->getString(kGameStateKey);
        return captured;
    }();
    return states;
}

// Journal size in pages after the latest raw commit.
int onRawJournalCommit(void* journalPages, sqlite3*, const char*, int pages)
{
    *static_cast<int*>(journalPages) = pages;
    return SQLITE_OK;
}

void rawCommits(benchmark::State& state, const std::string& name, const std::string& first,
                const std::string& second)
{
    sqlite3* db = nullptr;
    std::string path = (workDirectory() / (name + ".db")).string();
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
                     "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the raw database");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    int journalPages = 0;
    sqlite3_wal_hook(db, &onRawJournalCommit, &journalPages);
    std::vector<double> samples;
    int commits = 0;
    for (auto _ : state) {
        const std::string& bytes = commits % 2 == 0 ? first : second;
        Clock::time_point start = Clock::now();
        sqlite3_bind_text(upsert, 1, kGameStateKey, -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE)
            state.SkipWithError("raw commit failed");
        sqlite3_reset(upsert);
        samples.push_back(elapsedMs(start));
        ++commits;
        if (journalPages >= kRawCheckpointPages) {
            state.PauseTiming();
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            state.ResumeTiming();
        }
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    report(state, name, samples);
}

void BM_RawCommitStatistic(benchmark::State& state)
{
    rawCommits(state, "raw (statistic)", capturedStates().full, capturedStates().afterStatistic);
}

void BM_RawCommitTopScore(benchmark::State& state)
{
    rawCommits(state, "raw (top score)", capturedStates().afterStatistic, capturedStates().afterTopScore);
}

void BM_RawCommitUnchanged(benchmark::State& state)
{
    rawCommits(state, "raw (unchanged)", capturedStates().full, capturedStates().full);
}

BENCHMARK(BM_SaveAfterStatistic)->Iterations(20000);
BENCHMARK(BM_SaveAfterTopScore)->Iterations(20000);
BENCHMARK(BM_SaveUnchanged)->Iterations(20000);
BENCHMARK(BM_RawCommitStatistic)->Iterations(20000);
BENCHMARK(BM_RawCommitTopScore)->Iterations(20000);
BENCHMARK(BM_RawCommitUnchanged)->Iterations(20000);
BENCHMARK(BM_SerialiseAndEncode)->Iterations(20000);
BENCHMARK(BM_SaveAfterStatisticNoPause)->Iterations(20000);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    capturedStates();
    std::printf("stored state: %zu bytes of base64\n", engine::KeyValueStore::shared()->getString(kGameStateKey).size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const auto& [name, summary] : summaries)
        std::printf("%-18s median %.4f ms  p99 %.4f ms  max %.4f ms  over 1 ms %zu of %zu\n", name.c_str(),
                    summary.medianMs, summary.p99Ms, summary.maxMs, summary.overOneMs, summary.samples);
    for (const char* kind : {"statistic", "top score", "unchanged"}) {
        std::string saveName = std::string("save (") + kind + ")";
        std::string rawName = std::string("raw (") + kind + ")";
        if (!summaries.count(saveName) || !summaries.count(rawName) || summaries[rawName].medianMs <= 0)
            continue;
        const Summary& save = summaries[saveName];
        double ratio = save.medianMs / summaries[rawName].medianMs;
        std::printf("%s: median / raw commit %.2f (goal <= 3: %s), p99 %s (<= 0.25 ms), max %s (<= 1 ms)\n",
                    saveName.c_str(), ratio, ratio <= 3 ? "met" : "MISSED", save.p99Ms <= 0.25 ? "met" : "MISSED",
                    save.maxMs <= 1 ? "met" : "MISSED");
    }
    // A save writes anew only what changed; what it stored must still be the
    // text of the whole document.
    std::string full;
    GameStateWriter::write(fullStore().getDocument(), full);
    const bool same = engine::KeyValueStore::shared()->getString(kGameStateKey) == Base64::encode(full);
    std::printf("stored state equals the encoding of the whole document: %s\n", same ? "yes" : "NO");
    GameInfoManager::resetSharedManagerForTesting();
    engine::KeyValueStore::install(nullptr);
    std::filesystem::remove_all(workDirectory());
    return same ? 0 : 1;
}
