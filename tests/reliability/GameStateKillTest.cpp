// Kill test of the stored game state: a child process records a new score
// and a statistic in a loop, acknowledging each completed save on a pipe, and
// is killed with SIGKILL at seeded random moments. After every kill the state
// is opened through the normal start-up path (the SQLite settings store, then
// the game info store) and must decode to the last acknowledged save or the
// one after it.
//
// Every save is numbered by the state it leaves: the gallery's top score
// plus the "coins_shot" statistic, both of which each save raises by one.
//
// The run is bounded by its number of kills, never by time, so a slow
// machine makes it longer but not wrong; it prints its progress every
// kProgressKills kills.
//
// Usage: game_state_kill_test [--kills N] [--seed N] [--dir DIR]
// Without --dir the store lives in a fresh directory in memory (/dev/shm)
// when there is one, else in the temporary directory: a kill, unlike a power
// cut, loses nothing the process has written, so memory tests the same as
// a disk without waiting on it.
// Exit code 0 when no save was lost and every state decoded.

#include "model/Base64.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/GameStateReader.h"
#include "model/Level.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr char kCoinsShot[] = "coins_shot";
constexpr int kProgressKills = 100;
constexpr char kGalleryKey[] = "shooting_gallery";

// The save number a stored document stands for, or nothing when it does not
// decode.
std::optional<std::int64_t> saveNumberOf(const std::string& stored)
{
    std::optional<std::string> json = Base64::decode(stored);
    GameStateDocument document;
    if (!json || !GameStateReader::parse(*json, document) || !document.IsObject())
        return std::nullopt;
    std::int64_t number = 0;
    auto level = document.FindMember(kGalleryKey);
    if (level != document.MemberEnd() && level->value.IsObject()) {
        auto scores = level->value.FindMember("scores");
        if (scores != level->value.MemberEnd() && scores->value.IsArray() && !scores->value.Empty()) {
            const GameStateValue& top = scores->value[0];
            if (top.IsObject() && top.HasMember(kGameScoreScoreKey) && top[kGameScoreScoreKey].IsInt())
                number += top[kGameScoreScoreKey].GetInt();
        }
    }
    auto stats = document.FindMember("stats");
    if (stats != document.MemberEnd() && stats->value.IsObject()) {
        auto coins = stats->value.FindMember(kCoinsShot);
        if (coins != stats->value.MemberEnd() && coins->value.IsInt64())
            number += coins->value.GetInt64();
    }
    return number;
}

bool openStore(const std::string& path)
{
    auto store = engine::SqliteKeyValueStore::open(path);
    if (!store)
        return false;
    engine::KeyValueStore::install(std::move(store));
    return true;
}

std::int64_t saveNumber(GameInfoManager& manager, const Level& gallery)
{
    return manager.topScoreForLevel(gallery)->getScore() + manager.getGameStat(kCoinsShot, 0).getValue();
}

[[noreturn]] void runChild(const std::string& path, int ackFd)
{
    if (!openStore(path))
        std::_Exit(2);
    GameInfoManager& manager = *GameInfoManager::sharedManager();
    const Level& gallery = *manager.getLevels()->objectAt(0);
    auto acknowledge = [&] {
        std::int64_t number = saveNumber(manager, gallery);
        if (write(ackFd, &number, sizeof number) != static_cast<ssize_t>(sizeof number))
            std::_Exit(3);
    };
    for (std::int64_t date = 1;; ++date) {
        manager.addScore(gallery, manager.topScoreForLevel(gallery)->getScore() + 1, static_cast<double>(date));
        acknowledge();
        manager.coinShot();
        acknowledge();
        engine::AutoreleasePool::instance().drain();
    }
}

// A fresh directory of its own, so runs side by side do not share a store.
std::filesystem::path makeScratchDirectory()
{
    std::error_code error;
    std::filesystem::path parent = "/dev/shm";
    if (!std::filesystem::is_directory(parent, error) || access(parent.c_str(), W_OK) != 0)
        parent = std::filesystem::temp_directory_path();
    std::string pattern = (parent / "tumblewick-kill-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void sleepMicroseconds(long micros)
{
    timespec pause{micros / 1000000, (micros % 1000000) * 1000};
    nanosleep(&pause, nullptr);
}

struct Totals {
    int kills = 0;
    std::int64_t saves = 0;
    int losses = 0;
    int undecodable = 0;
    int ahead = 0;
    int startFailures = 0;
    // Kills that landed after a save was committed but before it was
    // acknowledged: the state holds the save after the last acknowledged.
    int unacknowledgedKept = 0;
};

} // namespace

int main(int argc, char** argv)
{
    int kills = 1000;
    unsigned seed = 1;
    std::filesystem::path directory;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--kills")
            kills = std::atoi(argv[i + 1]);
        else if (option == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--dir")
            directory = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (directory.empty())
        directory = makeScratchDirectory();
    if (directory.empty()) {
        std::perror("mkdtemp");
        return 2;
    }
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    const std::string path = (directory / "settings.db").string();

    std::mt19937 random(seed);
    // Saves to wait for before the kill, then a further pause in
    // microseconds, so kills land anywhere in a save.
    std::uniform_int_distribution<int> savesBeforeKill(0, 40);
    std::uniform_int_distribution<long> pauseMicros(0, 2000);

    Totals totals;
    std::int64_t verified = 0;
    for (int round = 0; round < kills; ++round) {
        int ack[2];
        if (pipe(ack) != 0) {
            std::perror("pipe");
            return 2;
        }
        // The child is a plain fork: the parent holds no open store or
        // state at this point, and starting a fresh program for every kill
        // would cost more than the kill itself.
        pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 2;
        }
        if (child == 0) {
            close(ack[0]);
            runChild(path, ack[1]);
        }
        close(ack[1]);

        std::int64_t lastAck = verified;
        auto readAck = [&] {
            std::int64_t number = 0;
            if (read(ack[0], &number, sizeof number) != static_cast<ssize_t>(sizeof number))
                return false;
            lastAck = number;
            ++totals.saves;
            return true;
        };
        for (int wanted = savesBeforeKill(random); wanted > 0 && readAck(); --wanted) {
        }
        sleepMicroseconds(pauseMicros(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readAck()) {
        }
        close(ack[0]);
        if (!WIFSIGNALED(status)) {
            ++totals.startFailures;
            std::fprintf(stderr, "round %d: the child ended by itself (status %d)\n", round, status);
            continue;
        }
        ++totals.kills;

        // The normal start-up path: the settings store, then the game info
        // store over it.
        if (!openStore(path)) {
            ++totals.startFailures;
            std::fprintf(stderr, "round %d: the settings store does not open\n", round);
            break;
        }
        std::optional<std::int64_t> stored = saveNumberOf(engine::KeyValueStore::shared()->getString(kGameStateKey));
        GameInfoManager& manager = *GameInfoManager::sharedManager();
        if (!stored || engine::KeyValueStore::shared()->hasKey(kGameStateUnreadableKey)) {
            ++totals.undecodable;
            std::fprintf(stderr, "round %d: the stored state does not decode\n", round);
        } else if (*stored < lastAck) {
            ++totals.losses;
            std::fprintf(stderr, "round %d: save %lld acknowledged, %lld stored\n", round,
                         static_cast<long long>(lastAck), static_cast<long long>(*stored));
        } else if (*stored == lastAck + 1) {
            ++totals.unacknowledgedKept;
        } else if (*stored > lastAck + 1) {
            ++totals.ahead;
            std::fprintf(stderr, "round %d: save %lld acknowledged, %lld stored\n", round,
                         static_cast<long long>(lastAck), static_cast<long long>(*stored));
        }
        verified = saveNumber(manager, *manager.getLevels()->objectAt(0));
        GameInfoManager::resetSharedManagerForTesting();
        engine::AutoreleasePool::instance().drain();
        engine::KeyValueStore::install(nullptr);

        if (totals.kills % kProgressKills == 0) {
            std::printf("%d of %d kills, %lld saves, %d lost\n", totals.kills, kills,
                        static_cast<long long>(totals.saves), totals.losses + totals.undecodable + totals.ahead);
            std::fflush(stdout);
        }
    }

    std::printf("kills %d, saves %lld, losses %d, undecodable %d, ahead %d, start failures %d "
                "(kept a save not yet acknowledged: %d)\n",
                totals.kills, static_cast<long long>(totals.saves), totals.losses, totals.undecodable, totals.ahead,
                totals.startFailures, totals.unacknowledgedKept);
    std::filesystem::remove_all(directory);
    bool clean = totals.losses == 0 && totals.undecodable == 0 && totals.ahead == 0 && totals.startFailures == 0 &&
                 totals.kills == kills;
    return clean ? 0 : 1;
}
