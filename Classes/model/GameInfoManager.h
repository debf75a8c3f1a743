#pragma once

#include "model/GameStat.h"
#include "model/GameStateArchive.h"
#include "model/GameStateDocument.h"
#include "model/GameStateWriter.h"

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Achievement;
class GameInfoManagerListener;
class GameKit;
class GameScore;
class Level;

// Key of the stored game state in the key-value store: the base64 of the
// document's pretty-printed JSON.
inline constexpr char kGameStateKey[] = "game_state";
// Where a stored state that could not be read is copied, unchanged, before
// the store starts afresh, so a damaged save can still be recovered by hand
// (the last few copies, see GameStateArchive).
inline constexpr char kGameStateUnreadableKey[] = "game_state_unreadable";
// Where a part of a readable state that has the wrong JSON type is copied,
// as JSON text, before it is replaced (kept the same way).
inline constexpr char kGameStateReplacedPartsKey[] = "game_state_replaced_parts";

// The one store of everything the player has achieved on this device: the
// five levels in their fixed order, each level's best local scores, the
// progress of every achievement and the play statistics. It holds them in
// one JSON document and rewrites the whole document into the key-value store
// after every change; earned scores and achievements also go to the
// game-services facade, which it owns, and earned achievements to analytics.
//
// JSON layout: root.<level key>.scores (array of {player_name, score, date},
// highest first, at most 20), root.<level key>.achievements (percent by
// achievement key), root.achievements (percent of the global achievements),
// root.stats (integer statistics by name). A member of the wrong JSON type
// reads as missing and is replaced when it is next needed, after a copy of
// it has been kept under kGameStateReplacedPartsKey.
class GameInfoManager {
public:
    // Scores kept per level.
    static constexpr std::size_t kMaxScores = 20;
    // Copies kept of unreadable states and of replaced parts of the state
    // (one damaged state may have several).
    static constexpr std::size_t kKeptUnreadableStates = 5;
    static constexpr std::size_t kKeptReplacedParts = 20;

    // The process-wide store, built from the installed key-value store on
    // first use.
    static GameInfoManager* sharedManager();
    // Destroys the shared store, so the next sharedManager() builds a new one
    // from the key-value store then installed, exactly as at launch. For tests
    // and tools that restart the store within one process.
    static void resetSharedManagerForTesting();

    virtual ~GameInfoManager();

    virtual GameKit* getGameKit() const;

    // The five levels in registry order: the town menu's order and the
    // locking chain.
    engine::Array<Level>* getLevels() const { return levels_.get(); }
    // The registry level with the same key, or null.
    Level* levelFromLevel(const Level& level) const;
    // 0 unlocked, 1 locked: a level is locked until the first achievement of
    // the level before it is earned; the first level never is.
    int getLevelLockedState(const Level& level) const;

    // The JSON containers of the layout, created empty (or replacing a value
    // of the wrong type) when needed. A save writes anew only the parts of the
    // document handed out since the last save, so get the container again
    // for changes after a save rather than keep the reference.
    GameStateValue& getLevelData(const Level& level);
    GameStateValue& getAchievementsData(const Level& level);
    GameStateValue& getScoresData(const Level& level);
    GameStateValue& getGlobalAchievementsData();
    GameStateValue& getStatsData();
    const GameStateDocument& getDocument() const { return document_; }

    // The level and achievement of a level achievement's key, or two nulls.
    std::pair<Level*, Achievement*> getLevelAndAchievement(const std::string& key) const;
    // The global achievement of the key, or null.
    Achievement* getGlobalAchievement(const std::string& key) const;
    // The levels' master achievements in registry order, then "twk00" (and
    // "twk01" to "twk04" where the game services offer challenges).
    const std::vector<engine::RefPtr<Achievement>>& getGlobalAchievements() const { return globalAchievements_; }

    // Listeners are not retained; adding one twice keeps one entry.
    void addUpdateListener(GameInfoManagerListener* listener);
    void removeUpdateListener(GameInfoManagerListener* listener);

    // Records a finished game's score, stamped with the current time, and
    // submits it to the game services. The player name is not used.
    void playerEarnedScoreForLevel(const Level& level, const std::string& playerName, long score);
    // Inserts a local score after all scores at least as high, keeping the
    // best kMaxScores, and saves; a score that would land beyond them
    // changes nothing. date: seconds since 1970.
    void addScore(const Level& level, std::int32_t score, double date);
    // Adds a score from elsewhere when it beats the level's top score, and
    // tells the listeners.
    void syncScore(const Level& level, std::int32_t score, double date);
    // The level's local scores, highest first.
    const std::vector<engine::RefPtr<GameScore>>& scoresForLevel(const Level& level) const;
    // A copy of the top score (autoreleased), or an empty score of 0 points.
    GameScore* topScoreForLevel(const Level& level) const;

    // Stored progress in percent, 0 when absent or not a number.
    double achievementPercentCompleted(const Level& level, const Achievement& achievement) const;
    double globalAchievementPercentCompleted(const Achievement& achievement) const;
    bool achievementEarned(const Level& level, const Achievement& achievement) const;
    bool globalAchievementEarned(const Achievement& achievement) const;
    // Looks the key up among the level achievements, else among the global
    // ones.
    bool achievementEarned(const Achievement& achievement) const;
    // How many of the level's achievements are earned (not its master).
    int achievementsEarned(const Level& level) const;

    // Records progress from play: stores it (progress never goes down),
    // submits it and the level's master progress, logs it when complete.
    void playerEarnedAchievementForLevel(const Level& level, const Achievement& achievement, double percent);
    void playerEarnedGlobalAchievement(const Achievement& achievement, double percent);
    // Stores progress that rose and the level's master progress; saves when
    // something rose.
    void syncAchievement(const Level& level, const Achievement& achievement, double percent);
    // Stores progress that rose and raises a linked statistic to match.
    void syncGlobalAchievement(const Achievement& achievement, double percent);
    // Logs "Achievement Earned" for every report at 100 percent.
    void logAchievement(const Achievement& achievement, double percent);

    // Adds n to a statistic (creating it) and saves.
    void addStats(const std::string& name, std::int64_t n);
    void coinShot();
    void metresRun(std::int64_t metres);
    void secondsPlayed(std::int64_t seconds);
    // Adds to "cowboys_shot" and reports "twk00"'s progress; returns "twk00"
    // when this call earned it, otherwise null.
    Achievement* cowboysKilled(std::int64_t n);
    void challengesSent(std::int64_t n);
    void challengesBeaten(std::int64_t n);

    // Makes sure the statistic exists as an integer (0 when absent or not an
    // integer) and returns it with the total.
    GameStat getGameStat(const std::string& name, std::int64_t total);
    // Earned achievements out of all of them, level and global.
    GameStat getAchievementsStat() const;
    // The statistics screen's lines, in order; "time_played" in whole hours,
    // rounded to the nearest.
    std::vector<GameStat> getGameStats();

    // Writes the whole document under kGameStateKey.
    void save();

    // Source of the current time, in seconds since 1970, for scores;
    // the system clock unless a test fixes it.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

private:
    GameInfoManager();

    void loadStoredState();
    void replaceUnreadableState(const std::string& storedText, const char* reason);
    // Keeps a copy of a part of the document (named by its path from the
    // root) that does not have the type the layout gives it.
    void keepWrongTypedPart(const std::string& path, const GameStateValue& part, const char* expected);
    // The member of an object that must be a container of the given type:
    // added empty when absent, emptied (after a copy is kept) when it holds
    // another type. object is an object; path names the member.
    GameStateValue& containerMember(GameStateValue& object, const std::string& name, const std::string& path,
                                    rapidjson::Type type);
    void readScores(const Level& level);
    void addGlobalAchievement(Achievement* achievement, const char* linkedStatistic);
    double masterProgress(const Level& level) const;
    // Stores percent under key in progress (at progressPath) when it is
    // absent, not a number or lower; true when something was stored.
    bool storeProgress(GameStateValue& progress, const std::string& progressPath, const std::string& key,
                       double percent);
    void setStat(const std::string& name, std::int64_t value);
    void reportChallengeStat(const char* statName, std::int64_t n, const char* onceKey, const char* progressKey);

    engine::RefPtr<GameKit> gameKit_;
    GameStateDocument document_;
    engine::RefPtr<engine::Array<Level>> levels_;
    std::vector<engine::RefPtr<Achievement>> globalAchievements_;
    std::map<std::string, std::pair<engine::RefPtr<Level>, engine::RefPtr<Achievement>>> levelAchievements_;
    std::map<std::string, engine::RefPtr<Achievement>> globalAchievementsByKey_;
    std::map<std::string, std::string> linkedStatistics_;
    std::map<std::string, std::vector<engine::RefPtr<GameScore>>> scores_;
    std::vector<GameInfoManagerListener*> listeners_;
    std::function<double()> clock_;
    GameStateArchive unreadableStates_{kGameStateUnreadableKey, kKeptUnreadableStates};
    GameStateArchive replacedParts_{kGameStateReplacedPartsKey, kKeptReplacedParts};

    // Keeps the text of the parts of the document a save did not change.
    GameStateWriter writer_;
    // Reused by every save so a save allocates nothing once they have grown:
    // the text of this save and of the previous one, and the encoding of the
    // latest.
    std::string jsonBuffer_;
    std::string previousJson_;
    std::string encodedBuffer_;
};
