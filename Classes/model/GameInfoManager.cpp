/*
 * Keeps the player's scores, achievement progress and statistics in one JSON document and writes
 * it, base64-encoded, to the key-value store. The constructor loads that document first, then
 * registers the levels and achievements whose progress is looked up in it. Gameplay reports update
 * the document and save; the playerEarned methods also submit to GameKit, while the sync methods
 * store a value without submitting that same value. A level's master achievement is recomputed
 * from the level's stored progress. Accessors that hand out a writable part of the document first
 * tell the writer which root member may change.
 */
#include "model/GameInfoManager.h"

#include "model/Achievement.h"
#include "model/Base64.h"
#include "model/CoinShootingLevel.h"
#include "model/DancingLevel.h"
#include "model/GameInfoManagerListener.h"
#include "model/GameScore.h"
#include "model/GameStateReader.h"
#include "model/GameStateWriter.h"
#include "model/HobbyHorseLevel.h"
#include "model/LassoLevel.h"
#include "model/ServiceIds.h"
#include "model/ShootingGalleryLevel.h"
#include "platform/Analytics.h"
#include "platform/GameKit.h"

#include "engine/io/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <string_view>

namespace {

// The same text serves two depths: inside a level's object here, and at the root for
// kGlobalAchievementsKey. Level keys are root members too, so no level may use "achievements" or
// "stats" as its key.
constexpr char kLevelAchievementsKey[] = "achievements";
constexpr char kLevelScoresKey[] = "scores";
constexpr char kGlobalAchievementsKey[] = "achievements";
constexpr char kStatsKey[] = "stats";

constexpr char kCowboysShotStat[] = "cowboys_shot";
constexpr char kCoinsShotStat[] = "coins_shot";
constexpr char kMetresRunStat[] = "metres_run";
constexpr char kTimePlayedStat[] = "time_played";
constexpr char kChallengesSentStat[] = "challenges_sent";
constexpr char kChallengesBeatenStat[] = "challenges_beaten";
constexpr char kAchievementsEarnedStat[] = "achievements_earned";

constexpr char kCowboysShotAchievementKey[] = "twk00";
constexpr char kFirstChallengeSentAchievementKey[] = "twk01";
constexpr char kFirstChallengeBeatenAchievementKey[] = "twk02";
constexpr char kChallengesSentAchievementKey[] = "twk03";
constexpr char kChallengesBeatenAchievementKey[] = "twk04";

constexpr double kCompletePercent = 100;
constexpr double kSecondsPerHour = 3600;

GameInfoManager* sharedInstance = nullptr;

// Percentages outside 0..100 (and NaN) are clamped before anything is stored
// or submitted.
double clampPercent(double percent)
{
    // Written as a negated comparison because NaN compares false with everything and so lands
    // here. A test for percent <= 0 would let NaN through, and std::min would then return it.
    if (!(percent > 0))
        return 0;
    return std::min(percent, kCompletePercent);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed: the maximum plus 1 stays at the maximum.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

GameStateValue nameValue(const std::string& name)
{
    // StringRef does not copy, so the value is good only while name lives. That suits a lookup;
    // names put into the document are copied with its allocator instead.
    return GameStateValue(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
}

// The member of an object, or null when the value is not an object or has
// no such member.
const GameStateValue* findMember(const GameStateValue& object, const std::string& name)
{
    if (!object.IsObject())
        return nullptr;
    // The returned pointer leads into the object's own storage. Adding a member to that object may
    // move the storage, so look the member up again afterwards.
    auto member = object.FindMember(nameValue(name));
    return member == object.MemberEnd() ? nullptr : &member->value;
}

GameStateValue* findMember(GameStateValue& object, const std::string& name)
{
    // Casting const away is sound because the object came in as non-const.
    return const_cast<GameStateValue*>(findMember(static_cast<const GameStateValue&>(object), name));
}

double storedPercent(const GameStateValue* progress, const std::string& key)
{
    // A missing container, a missing key and a value that is not a number all read as 0 percent,
    // so readers need no checks of their own.
    const GameStateValue* value = progress ? findMember(*progress, key) : nullptr;
    return value && value->IsNumber() ? value->GetDouble() : 0;
}

std::size_t commonPrefixLength(std::string_view a, std::string_view b)
{
    std::size_t limit = std::min(a.size(), b.size());
    constexpr std::size_t kBlock = 64;
    std::size_t length = 0;
    // Whole blocks are compared first and the loop below finishes byte by byte. For texts that
    // agree in 130 bytes, two blocks reach 128 and the last two bytes are counted singly.
    while (length + kBlock <= limit && std::memcmp(a.data() + length, b.data() + length, kBlock) == 0)
        length += kBlock;
    while (length < limit && a[length] == b[length])
        ++length;
    return length;
}

std::int32_t clampToInt32(long value)
{
    // A long can be wider than 32 bits; clamping keeps a huge score at the top, where a plain cast
    // could turn it negative.
    return static_cast<std::int32_t>(std::clamp<long>(value, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

} // namespace

GameInfoManager* GameInfoManager::sharedManager()
{
    if (!sharedInstance)
        sharedInstance = new GameInfoManager();
    return sharedInstance;
}

void GameInfoManager::resetSharedManagerForTesting()
{
    delete sharedInstance;
    sharedInstance = nullptr;
}

GameInfoManager::GameInfoManager()
    : gameKit_(GameKit::create()), levels_(engine::Array<Level>::create()),
      clock_([] { return static_cast<double>(std::time(nullptr)); })
{
    // The root must be an object before loading, since a first run saves it as it stands and the
    // accessors below add members to it.
    document_.SetObject();
    loadStoredState();

    // The order of this list is the order of unlocking: getLevelLockedState() opens a level on the
    // first achievement of the one before it.
    levels_->addObject(ShootingGalleryLevel::create());
    levels_->addObject(HobbyHorseLevel::create());
    levels_->addObject(CoinShootingLevel::create());
    levels_->addObject(LassoLevel::create());
    levels_->addObject(DancingLevel::create());

    // Needs the loaded document, as readScores() takes the level's scores out of it. The map made
    // here also lets achievementEarned() tell a level's achievement from a global one by key
    // alone.
    for (Level* level : *levels_) {
        for (Achievement* achievement : *level->getAchievements())
            levelAchievements_[achievement->getKey()] = {level, achievement};
        readScores(*level);
        addGlobalAchievement(level->getMasterAchievement(), nullptr);
    }

    // Registered whatever the platform offers, so cowboysKilled() can use it without a null check.
    // The link to the statistic lets synced progress raise the count of cowboys shot.
    addGlobalAchievement(Achievement::create(kCowboysShotAchievementKey, kCowboysShotAchievementServiceId,
                                             "TWKAchievementTitle0", "TWKAchievementDescription0",
                                             "Achievements/Achievements_00030.png", 100000, true),
                         kCowboysShotStat);
    // Without challenge support these four do not exist: they are left out of the totals, and
    // looking up their keys gives null, which reportChallengeStat() allows for.
    if (gameKit_->challengesAvailable()) {
        addGlobalAchievement(Achievement::create(kFirstChallengeSentAchievementKey, "", "TWKAchievementTitle1",
                                                 "TWKAchievementDescription1", "Achievements/Achievements_00031.png",
                                                 1, false),
                             nullptr);
        addGlobalAchievement(Achievement::create(kFirstChallengeBeatenAchievementKey, "", "TWKAchievementTitle2",
                                                 "TWKAchievementDescription2", "Achievements/Achievements_00032.png",
                                                 1, false),
                             nullptr);
        addGlobalAchievement(Achievement::create(kChallengesSentAchievementKey, "", "TWKAchievementTitle3",
                                                 "TWKAchievementDescription3", "Achievements/Achievements_00033.png",
                                                 50, true),
                             kChallengesSentStat);
        addGlobalAchievement(Achievement::create(kChallengesBeatenAchievementKey, "", "TWKAchievementTitle4",
                                                 "TWKAchievementDescription4", "Achievements/Achievements_00034.png",
                                                 50, true),
                             kChallengesBeatenStat);
    }
}

GameInfoManager::~GameInfoManager() = default;

void GameInfoManager::loadStoredState()
{
    std::string stored = engine::KeyValueStore::shared()->getString(kGameStateKey);
    // Empty text counts as no saved state, not as damage: the empty object is written out and
    // nothing is set aside.
    if (stored.empty()) {
        save();
        return;
    }
    std::optional<std::string> json = Base64::decode(stored);
    if (!json) {
        replaceUnreadableState(stored, "it is not base64");
        return;
    }
    // The checks run from the outside in: base64, then JSON, then the type of the root. A failure
    // at any step ends in an empty root object, whatever the failed parse left in document_.
    if (!GameStateReader::parse(*json, document_)) {
        replaceUnreadableState(stored, "it is not JSON within the nesting limit");
        return;
    }
    if (!document_.IsObject())
        replaceUnreadableState(stored, "its root is not an object");
}

void GameInfoManager::replaceUnreadableState(const std::string& storedText, const char* reason)
{
    std::cerr << "GameInfoManager: the stored game state cannot be read (" << reason << "); starting afresh, the old "
              << "state is kept under \"" << kGameStateUnreadableKey << "\"\n";
    // Must come before save(), which overwrites the stored text; this copy is then what remains of
    // the old state.
    unreadableStates_.keep({static_cast<std::int64_t>(std::floor(clock_())), reason, storedText});
    document_.SetObject();
    // The whole root was replaced without going through the accessors that mark single members, so
    // the writer has to be told here.
    writer_.markAllChanged();
    save();
}

void GameInfoManager::keepWrongTypedPart(const std::string& path, const GameStateValue& part, const char* expected)
{
    std::string text;
    // The part is turned into text at once because the caller overwrites it next. Call this before
    // replacing a value, not after.
    GameStateWriter::write(part, text);
    std::cerr << "GameInfoManager: the stored " << path << " is not " << expected << "; replaced, the old value is "
              << "kept under \"" << kGameStateReplacedPartsKey << "\"\n";
    replacedParts_.keep({static_cast<std::int64_t>(std::floor(clock_())), path + " is not " + expected, text});
}

// Finds a container or creates it empty, so callers always get the type they asked for, either
// array or object. The path is used only to report a replaced value. The reference holds until
// another member is added to the same object.
GameStateValue& GameInfoManager::containerMember(GameStateValue& object, const std::string& name,
                                                 const std::string& path, rapidjson::Type type)
{
    GameStateDocument::AllocatorType& allocator = document_.GetAllocator();
    if (GameStateValue* member = findMember(object, name)) {
        if (member->GetType() != type) {
            const bool array = type == rapidjson::kArrayType;
            // Keeps the old value before SetArray() or SetObject() discards it.
            keepWrongTypedPart(path, *member, array ? "an array" : "an object");
            if (array)
                member->SetArray();
            else
                member->SetObject();
        }
        return *member;
    }
    // The name is copied into the document's allocator because the document outlives the caller's
    // string.
    object.AddMember(GameStateValue(name.data(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                     GameStateValue(type), allocator);
    // AddMember() appends, so the new member is the last one.
    return (object.MemberEnd() - 1)->value;
}

void GameInfoManager::readScores(const Level& level)
{
    // Indexing creates the level's entry even when it has no scores, and clearing it means a
    // second read would not double the list.
    std::vector<engine::RefPtr<GameScore>>& scores = scores_[level.getKey()];
    scores.clear();
    const std::string scoresPath = level.getKey() + "." + kLevelScoresKey;
    for (const GameStateValue& element : getScoresData(level).GetArray()) {
        // The entry reads as a score of 0 and goes at the next new score.
        if (const GameStateValue* value = findMember(element, kGameScoreScoreKey); !value || !value->IsInt())
            keepWrongTypedPart(scoresPath + "[" + std::to_string(scores.size()) + "]", element,
                               "a score with an integer \"score\"");
        // Each field falls back to its default separately, so an entry with a broken date still
        // keeps its name and score.
        std::string playerName;
        std::int32_t score = 0;
        double date = 0;
        if (const GameStateValue* name = findMember(element, kGameScorePlayerNameKey); name && name->IsString())
            playerName.assign(name->GetString(), name->GetStringLength());
        if (const GameStateValue* value = findMember(element, kGameScoreScoreKey); value && value->IsInt())
            score = value->GetInt();
        // IsDouble() is stricter than IsNumber(): a date that was parsed as an integer is read as
        // 0.
        if (const GameStateValue* value = findMember(element, kGameScoreDateKey); value && value->IsDouble())
            date = value->GetDouble();
        scores.emplace_back(GameScore::create(playerName, score, date));
    }
    // Highest first, which topScoreForLevel() and addScore() rely on. The stable sort leaves equal
    // scores in stored order, matching addScore(), which places a new score after its equals.
    std::stable_sort(scores.begin(), scores.end(), [](const engine::RefPtr<GameScore>& a,
                                                      const engine::RefPtr<GameScore>& b) {
        return a->getScore() > b->getScore();
    });
}

void GameInfoManager::addGlobalAchievement(Achievement* achievement, const char* linkedStatistic)
{
    // The list gives the order for counting and the map gives lookup by key. A null
    // linkedStatistic means that no statistic follows this achievement.
    globalAchievements_.emplace_back(achievement);
    globalAchievementsByKey_[achievement->getKey()] = achievement;
    if (linkedStatistic)
        linkedStatistics_[achievement->getKey()] = linkedStatistic;
}

GameKit* GameInfoManager::getGameKit() const
{
    return gameKit_.get();
}

Level* GameInfoManager::levelFromLevel(const Level& level) const
{
    // Compares keys, not addresses, so another instance of the same level finds the registered
    // one.
    for (Level* candidate : *levels_) {
        if (candidate->getKey() == level.getKey())
            return candidate;
    }
    return nullptr;
}

// Returns 0 for playable and 1 for locked. The first level is always open; the second opens once
// the first level's achievement at index 0 stands at 100 percent.
int GameInfoManager::getLevelLockedState(const Level& level) const
{
    std::size_t index = 0;
    while (index < levels_->count() && levels_->objectAt(index)->getKey() != level.getKey())
        ++index;
    if (index == 0)
        return 0;
    // A level the registry does not know cannot be played.
    if (index == levels_->count())
        return 1;
    const Level* previous = levels_->objectAt(index - 1);
    const Achievement* gate = previous->getAchievements()->objectAt(0);
    return gate && achievementEarned(*previous, *gate) ? 0 : 1;
}

GameStateValue& GameInfoManager::getLevelData(const Level& level)
{
    // Marked even if the caller ends up only reading, since the reference allows changes. Code
    // that edits a root member by another route must mark it too.
    writer_.markChanged(level.getKey());
    return containerMember(document_, level.getKey(), level.getKey(), rapidjson::kObjectType);
}

GameStateValue& GameInfoManager::getAchievementsData(const Level& level)
{
    return containerMember(getLevelData(level), kLevelAchievementsKey, level.getKey() + "." + kLevelAchievementsKey,
                           rapidjson::kObjectType);
}

GameStateValue& GameInfoManager::getScoresData(const Level& level)
{
    return containerMember(getLevelData(level), kLevelScoresKey, level.getKey() + "." + kLevelScoresKey,
                           rapidjson::kArrayType);
}

GameStateValue& GameInfoManager::getGlobalAchievementsData()
{
    writer_.markChanged(kGlobalAchievementsKey);
    return containerMember(document_, kGlobalAchievementsKey, kGlobalAchievementsKey, rapidjson::kObjectType);
}

GameStateValue& GameInfoManager::getStatsData()
{
    writer_.markChanged(kStatsKey);
    return containerMember(document_, kStatsKey, kStatsKey, rapidjson::kObjectType);
}

// Gives a pair of nulls for a key that is not in the levels' own achievement lists;
// achievementEarned() then treats the key as global.
std::pair<Level*, Achievement*> GameInfoManager::getLevelAndAchievement(const std::string& key) const
{
    auto found = levelAchievements_.find(key);
    if (found == levelAchievements_.end())
        return {nullptr, nullptr};
    return {found->second.first.get(), found->second.second.get()};
}

Achievement* GameInfoManager::getGlobalAchievement(const std::string& key) const
{
    auto found = globalAchievementsByKey_.find(key);
    return found == globalAchievementsByKey_.end() ? nullptr : found->second.get();
}

void GameInfoManager::addUpdateListener(GameInfoManagerListener* listener)
{
    // Null and repeated listeners are ignored, so a listener is told once per update. The list
    // holds plain pointers, so a listener must remove itself before it is destroyed.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void GameInfoManager::removeUpdateListener(GameInfoManagerListener* listener)
{
    std::erase(listeners_, listener);
}

void GameInfoManager::playerEarnedScoreForLevel(const Level& level, const std::string& playerName, long score)
{
    (void)playerName;
    // The date is cut to whole seconds and the score clamped once, so the local list and GameKit
    // receive the same values.
    double now = std::floor(clock_());
    std::int32_t points = clampToInt32(score);
    addScore(level, points, now);
    gameKit_->submitScore(level, points, now);
}

void GameInfoManager::addScore(const Level& level, std::int32_t score, double date)
{
    Level* registered = levelFromLevel(level);
    if (!registered)
        return;
    std::vector<engine::RefPtr<GameScore>>& scores = scores_[registered->getKey()];
    // The list is sorted from high to low, so the number of scores at or above the new one is its
    // place. With 50, 30, 30, 10 a new 30 goes to index 3, after its equals and before the 10.
    std::size_t position = static_cast<std::size_t>(
        std::count_if(scores.begin(), scores.end(),
                      [score](const engine::RefPtr<GameScore>& existing) { return existing->getScore() >= score; }));
    // A score that would land beyond the limit changes nothing, so nothing is saved.
    if (position >= kMaxScores)
        return;
    scores.emplace(scores.begin() + static_cast<std::ptrdiff_t>(position), GameScore::create("", score, date));
    if (scores.size() > kMaxScores)
        scores.resize(kMaxScores);

    GameStateDocument::AllocatorType& allocator = document_.GetAllocator();
    GameStateValue& array = getScoresData(*registered);
    // The stored array is rebuilt from the list in memory, which also drops malformed entries that
    // readScores() met.
    array.Clear();
    array.Reserve(static_cast<rapidjson::SizeType>(scores.size()), allocator);
    for (const engine::RefPtr<GameScore>& entry : scores) {
        const std::string& name = entry->getPlayerName();
        GameStateValue object(rapidjson::kObjectType);
        // The member keys are constants held by reference, while the name is copied because the
        // GameScore may be gone before the document.
        object.AddMember(kGameScorePlayerNameKey,
                         GameStateValue(name.data(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                         allocator);
        object.AddMember(kGameScoreScoreKey, entry->getScore(), allocator);
        object.AddMember(kGameScoreDateKey, entry->getDate(), allocator);
        array.PushBack(object, allocator);
    }
    save();
}

void GameInfoManager::syncScore(const Level& level, std::int32_t score, double date)
{
    const std::vector<engine::RefPtr<GameScore>>& scores = scoresForLevel(level);
    // Only a score above the local best is taken. With a best of 500, another 500 is ignored and
    // 501 is added, so syncing the same score twice leaves no duplicate.
    if (!scores.empty() && scores.front()->getScore() >= score)
        return;
    addScore(level, score, date);
    // A listener may remove itself while being told.
    std::vector<GameInfoManagerListener*> listeners = listeners_;
    for (GameInfoManagerListener* listener : listeners)
        listener->didUpdateLevel(level);
}

const std::vector<engine::RefPtr<GameScore>>& GameInfoManager::scoresForLevel(const Level& level) const
{
    // Lets an unknown level return a reference that stays valid, without adding an entry to the
    // map.
    static const std::vector<engine::RefPtr<GameScore>> kNoScores;
    auto found = scores_.find(level.getKey());
    return found == scores_.end() ? kNoScores : found->second;
}

GameScore* GameInfoManager::topScoreForLevel(const Level& level) const
{
    const std::vector<engine::RefPtr<GameScore>>& scores = scoresForLevel(level);
    if (scores.empty())
        return GameScore::create("", 0, 0);
    const GameScore& top = *scores.front();
    // Hands out a fresh copy, so a caller cannot change the entry in the list. A level without
    // scores gives a score of 0.
    return GameScore::create(top.getPlayerName(), top.getScore(), top.getDate());
}

double GameInfoManager::achievementPercentCompleted(const Level& level, const Achievement& achievement) const
{
    // Reads the document directly and not through getAchievementsData(), which would create
    // missing members and mark the level as changed. Anything missing on the way gives 0.
    const GameStateValue* levelData = findMember(document_, level.getKey());
    const GameStateValue* progress = levelData ? findMember(*levelData, kLevelAchievementsKey) : nullptr;
    return storedPercent(progress, achievement.getKey());
}

double GameInfoManager::globalAchievementPercentCompleted(const Achievement& achievement) const
{
    return storedPercent(findMember(document_, kGlobalAchievementsKey), achievement.getKey());
}

bool GameInfoManager::achievementEarned(const Level& level, const Achievement& achievement) const
{
    return achievementPercentCompleted(level, achievement) >= kCompletePercent;
}

bool GameInfoManager::globalAchievementEarned(const Achievement& achievement) const
{
    return globalAchievementPercentCompleted(achievement) >= kCompletePercent;
}

bool GameInfoManager::achievementEarned(const Achievement& achievement) const
{
    auto [level, levelAchievement] = getLevelAndAchievement(achievement.getKey());
    if (level)
        return achievementEarned(*level, *levelAchievement);
    return globalAchievementEarned(achievement);
}

int GameInfoManager::achievementsEarned(const Level& level) const
{
    int earned = 0;
    for (const Achievement* achievement : *level.getAchievements()) {
        if (achievementEarned(level, *achievement))
            ++earned;
    }
    return earned;
}

double GameInfoManager::masterProgress(const Level& level) const
{
    std::size_t count = level.getAchievements()->count();
    if (count == 0)
        return 0;
    // Counts only finished achievements: 3 of 9 gives about 33.3, however far the others have
    // come. Dividing first makes a full set exactly 1, so the result reaches exactly 100 and
    // counts as earned.
    return static_cast<double>(achievementsEarned(level)) / static_cast<double>(count) * kCompletePercent;
}

// Raises a stored percentage and returns whether the document changed, leaving the save to the
// caller. With 40 stored, 30 or 40 returns false and 55 is written. A new key is added even at 0,
// and a value that is not a number is replaced whatever the new percentage is.
bool GameInfoManager::storeProgress(GameStateValue& progress, const std::string& progressPath, const std::string& key,
                                    double percent)
{
    if (GameStateValue* stored = findMember(progress, key)) {
        if (stored->IsNumber() && !(percent > stored->GetDouble()))
            return false;
        if (!stored->IsNumber())
            keepWrongTypedPart(progressPath + "." + key, *stored, "a number");
        stored->SetDouble(percent);
        return true;
    }
    GameStateDocument::AllocatorType& allocator = document_.GetAllocator();
    progress.AddMember(GameStateValue(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator),
                       GameStateValue(percent), allocator);
    return true;
}

void GameInfoManager::playerEarnedAchievementForLevel(const Level& level, const Achievement& achievement,
                                                      double percent)
{
    percent = clampPercent(percent);
    // Has to run before masterProgress() below, which counts from the document. If 8 of 9 are
    // earned and this call completes the ninth, the master then gets 100.
    syncAchievement(level, achievement, percent);
    gameKit_->submitAchievement(achievement, percent);
    logAchievement(achievement, percent);
    if (const Achievement* master = level.getMasterAchievement())
        playerEarnedGlobalAchievement(*master, masterProgress(level));
}

void GameInfoManager::playerEarnedGlobalAchievement(const Achievement& achievement, double percent)
{
    percent = clampPercent(percent);
    syncGlobalAchievement(achievement, percent);
    gameKit_->submitAchievement(achievement, percent);
    logAchievement(achievement, percent);
}

void GameInfoManager::syncAchievement(const Level& level, const Achievement& achievement, double percent)
{
    // The result is held back because the master must be worked out from the updated progress
    // first. syncGlobalAchievement() may already save; the save at the end covers the usual case
    // where the master did not rise.
    bool stored = storeProgress(getAchievementsData(level), level.getKey() + "." + kLevelAchievementsKey,
                                achievement.getKey(), clampPercent(percent));
    if (const Achievement* master = level.getMasterAchievement()) {
        double progress = masterProgress(level);
        syncGlobalAchievement(*master, progress);
        gameKit_->submitAchievement(*master, progress);
    }
    if (stored)
        save();
}

void GameInfoManager::syncGlobalAchievement(const Achievement& achievement, double percent)
{
    percent = clampPercent(percent);
    bool stored = storeProgress(getGlobalAchievementsData(), kGlobalAchievementsKey, achievement.getKey(), percent);
    auto linked = linkedStatistics_.find(achievement.getKey());
    if (linked != linkedStatistics_.end()) {
        // Turns the percentage back into a count: 25 percent of 100000 points is 25000. Rounding
        // absorbs the small error of the division that made the percentage, so a count of its own
        // does not come back one short.
        auto target = static_cast<std::int64_t>(std::llround(achievement.getPointsRequired() * percent / 100));
        const GameStateValue* stat = findMember(getStatsData(), linked->second);
        // The statistic is only raised, so a count beyond the target stays. Counting then goes on
        // from the synced value instead of falling behind the achievement.
        if (!stat || !stat->IsInt64() || stat->GetInt64() < target) {
            setStat(linked->second, target);
            // This one save also writes the progress stored above, hence the early return.
            save();
            return;
        }
    }
    if (stored)
        save();
}

void GameInfoManager::logAchievement(const Achievement& achievement, double percent)
{
    // Partial progress is not logged.
    if (percent >= kCompletePercent)
        Analytics::logEvent(kAnalyticsAchievementEarnedEvent, {{kAnalyticsAchievementKeyParameter, achievement.getKey()}},
                            false);
}

void GameInfoManager::setStat(const std::string& name, std::int64_t value)
{
    // Changes the document only; saving is up to the caller, which lets syncGlobalAchievement()
    // write progress and statistic together.
    GameStateValue& stats = getStatsData();
    if (GameStateValue* stat = findMember(stats, name)) {
        if (!stat->IsInt64())
            keepWrongTypedPart(std::string(kStatsKey) + "." + name, *stat, "an integer");
        stat->SetInt64(value);
        return;
    }
    GameStateDocument::AllocatorType& allocator = document_.GetAllocator();
    stats.AddMember(GameStateValue(name.data(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                    GameStateValue(static_cast<int64_t>(value)), allocator);
}

void GameInfoManager::addStats(const std::string& name, std::int64_t n)
{
    const GameStateValue* stat = findMember(getStatsData(), name);
    // A missing or wrongly typed statistic counts from 0. setStat() keeps a copy of the wrong
    // value before replacing it.
    std::int64_t current = stat && stat->IsInt64() ? stat->GetInt64() : 0;
    // Stops at the limits of 64 bits, so a huge count cannot wrap round to a negative one.
    setStat(name, saturatingAdd(current, n));
    save();
}

void GameInfoManager::coinShot()
{
    addStats(kCoinsShotStat, 1);
}

void GameInfoManager::metresRun(std::int64_t metres)
{
    addStats(kMetresRunStat, metres);
}

void GameInfoManager::secondsPlayed(std::int64_t seconds)
{
    addStats(kTimePlayedStat, seconds);
}

Achievement* GameInfoManager::cowboysKilled(std::int64_t n)
{
    addStats(kCowboysShotStat, n);
    Achievement* cowboys = getGlobalAchievement(kCowboysShotAchievementKey);
    // Has to be read before the progress is updated. Going from 99999 to 100000 finds it unearned
    // here and earned below, so that call returns the achievement; later calls return null.
    bool earnedBefore = globalAchievementEarned(*cowboys);
    std::int64_t shot = getGameStat(kCowboysShotStat, 0).getValue();
    // The cast avoids integer division, which would give 0 until the goal is reached. Counts past
    // the goal are clamped to 100 percent.
    playerEarnedGlobalAchievement(*cowboys, static_cast<double>(shot) / cowboys->getPointsRequired() * 100);
    return !earnedBefore && globalAchievementEarned(*cowboys) ? cowboys : nullptr;
}

void GameInfoManager::reportChallengeStat(const char* statName, std::int64_t n, const char* onceKey,
                                          const char* progressKey)
{
    // A report of nothing must not earn the one-time achievement below.
    if (n <= 0)
        return;
    addStats(statName, n);
    // Repeating this on later reports is harmless to the stored value, as 100 does not exceed 100.
    // The tenth challenge also gives the other achievement 10 of 50, or 20 percent.
    if (const Achievement* once = getGlobalAchievement(onceKey))
        playerEarnedGlobalAchievement(*once, kCompletePercent);
    if (const Achievement* progress = getGlobalAchievement(progressKey)) {
        std::int64_t count = getGameStat(statName, 0).getValue();
        playerEarnedGlobalAchievement(*progress,
                                      static_cast<double>(count) / progress->getPointsRequired() * kCompletePercent);
    }
}

void GameInfoManager::challengesSent(std::int64_t n)
{
    reportChallengeStat(kChallengesSentStat, n, kFirstChallengeSentAchievementKey, kChallengesSentAchievementKey);
}

void GameInfoManager::challengesBeaten(std::int64_t n)
{
    reportChallengeStat(kChallengesBeatenStat, n, kFirstChallengeBeatenAchievementKey,
                        kChallengesBeatenAchievementKey);
}

// Not const because a missing or wrongly typed statistic is set to 0 in the document. That zero is
// not saved here; it goes out with the next save.
GameStat GameInfoManager::getGameStat(const std::string& name, std::int64_t total)
{
    const GameStateValue* stat = findMember(getStatsData(), name);
    if (!stat || !stat->IsInt64()) {
        setStat(name, 0);
        return GameStat(name, 0, total);
    }
    return GameStat(name, stat->GetInt64(), total);
}

GameStat GameInfoManager::getAchievementsStat() const
{
    std::int64_t earned = 0;
    std::int64_t total = 0;
    for (const Level* level : *levels_) {
        for (const Achievement* achievement : *level->getAchievements()) {
            ++total;
            if (achievementEarned(*level, *achievement))
                ++earned;
        }
    }
    // This list also holds the master achievement of each level, so finishing a level's set adds
    // one more to the count.
    for (const engine::RefPtr<Achievement>& achievement : globalAchievements_) {
        ++total;
        if (globalAchievementEarned(*achievement))
            ++earned;
    }
    return GameStat(kAchievementsEarnedStat, earned, total);
}

std::vector<GameStat> GameInfoManager::getGameStats()
{
    std::vector<GameStat> stats;
    stats.push_back(getAchievementsStat());
    stats.push_back(getGameStat(kCowboysShotStat, 0));
    stats.push_back(getGameStat(kCoinsShotStat, 0));
    stats.push_back(getGameStat(kMetresRunStat, 0));
    if (gameKit_->challengesAvailable()) {
        stats.push_back(getGameStat(kChallengesSentStat, 0));
        stats.push_back(getGameStat(kChallengesBeatenStat, 0));
    }
    GameStat timePlayed = getGameStat(kTimePlayedStat, 0);
    // Time is stored in seconds but shown in whole hours, rounded to the nearest: 5400 seconds is
    // 1.5 hours and shows as 2, while 1799 seconds shows as 0.
    auto hours = static_cast<std::int64_t>(std::llround(static_cast<double>(timePlayed.getValue()) / kSecondsPerHour));
    stats.emplace_back(timePlayed.getName(), hours, timePlayed.getTotal());
    return stats;
}

void GameInfoManager::save()
{
    // Moves the last written text to previousJson_ for the comparison below and reuses the older
    // buffer for the new text. previousJson_ and encodedBuffer_ must describe the same text, so
    // change these buffers only together.
    std::swap(jsonBuffer_, previousJson_);
    jsonBuffer_.clear();
    writer_.writeRoot(document_, jsonBuffer_);
    // encodedBuffer_ holds the encoding of the previous text. Most saves
    // change a statistic or a score and leave the start of the text as it
    // was; the encoding of that start, in whole 3-byte groups, is kept.
    std::size_t unchanged = commonPrefixLength(jsonBuffer_, previousJson_) / 3 * 3;
    // With a common start of 100 bytes, 99 count as unchanged and 132 characters stay. Had the old
    // text ended at byte 100, its last group would carry padding; the cut removes that group, so
    // no padding is left in the middle.
    encodedBuffer_.resize(unchanged / 3 * 4);
    Base64::encode(std::string_view(jsonBuffer_).substr(unchanged), encodedBuffer_);
    engine::KeyValueStore::shared()->setString(kGameStateKey, encodedBuffer_);
}
