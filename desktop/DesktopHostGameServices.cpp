/*
 * Imitates online game services with a JSON file, the clock values passed in and a frame counter.
 * Stored scores and achievements are read at construction, and each submission updates the maps
 * and rewrites the whole file. Nothing runs in the background: a sign-in completes inside loggedIn
 * once its deadline has passed, and a leaderboard load is answered by pollScores once enough
 * frames have gone by, so callers have to keep polling.
 */
#include "DesktopHostGameServices.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// Scores are drawn in this order, so inserting a name shifts the scores of those after it.
const char* const kFriends[] = {"Calamity Jo", "Dusty Pete", "Rattlesnake Rosa", "Slim Hank", "Tumbleweed Tess"};
const char* const kPlayerName = "Player";

} // namespace

DesktopHostGameServices::DesktopHostGameServices(std::string storePath, std::uint32_t seed)
    : storePath_(std::move(storePath)), seed_(seed)
{
    load();
}

void DesktopHostGameServices::login(double now)
{
    // A request while signed in or already waiting changes nothing, so repeated calls cannot push
    // the deadline back. A login at 3.0 completes at the first loggedIn call from 4.0 on.
    if (!signedIn_ && !signInAt_)
        signInAt_ = now + kSignInSeconds;
}

void DesktopHostGameServices::logout()
{
    // Cleared as well, so a sign-out before the first loggedIn call cancels the silent sign-in;
    // resetting the deadline below drops a sign-in still under way.
    silentSignInPending_ = false;
    signedIn_ = false;
    signInAt_.reset();
}

bool DesktopHostGameServices::loggedIn(double now)
{
    // Unless login was called earlier, the deadline is counted from this first call, which
    // therefore answers false.
    if (silentSignInPending_) {
        silentSignInPending_ = false;
        login(now);
    }
    if (signInAt_ && now >= *signInAt_) {
        signedIn_ = true;
        signInAt_.reset();
    }
    return signedIn_;
}

void DesktopHostGameServices::submitScore(const std::string& leaderboard, std::int64_t score)
{
    // Every score is kept, repeats included, in the order submitted; the best is picked out on
    // reading.
    scores_[leaderboard].push_back(score);
    save();
}

void DesktopHostGameServices::submitAchievement(const std::string& achievement, double percent)
{
    // Progress never goes down, as on the real services.
    double& kept = achievements_[achievement];
    // A new achievement starts at 0, the value operator[] gives it. With 40 stored, submitting 25
    // leaves 40, and submitting 130 stores 100.
    kept = std::max(kept, std::clamp(percent, 0.0, 100.0));
    save();
}

void DesktopHostGameServices::loadScores(const std::string& leaderboard, int playerScope, int timeScope)
{
    // Loading the same board and scopes again before the answer restarts the wait from the current
    // frame.
    loads_[{leaderboard, playerScope, timeScope}] = frame_;
}

std::optional<std::vector<std::string>> DesktopHostGameServices::pollScores(const std::string& leaderboard,
                                                                          int playerScope, int timeScope)
{
    auto request = loads_.find({leaderboard, playerScope, timeScope});
    // A load started in frame 10 is answered from frame 15 on.
    if (request == loads_.end() || frame_ < request->second + kLoadFrames)
        return std::nullopt;
    // Each load is answered once; later polls get nothing until loadScores is called again.
    loads_.erase(request);

    // The player gets a single entry with the best score, or none before the first submission.
    std::vector<std::pair<std::string, std::int64_t>> entries;
    if (auto own = scores_.find(leaderboard); own != scores_.end() && !own->second.empty())
        entries.emplace_back(kPlayerName, *std::max_element(own->second.begin(), own->second.end()));
    if (playerScope != 2)
        for (const auto& entry : friendsScores(leaderboard))
            entries.push_back(entry);
    // Stable, so on equal scores the player, who was added first, stays ahead of the friends.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> lines;
    for (const auto& [name, score] : entries)
        lines.push_back(name + ":" + std::to_string(score));
    return lines;
}

std::vector<std::pair<std::string, std::int64_t>>
DesktopHostGameServices::friendsScores(const std::string& leaderboard) const
{
    // Seeded by the run's seed and the board, so each board has its own
    // friends' scores and a run sees the same ones every time.
    std::seed_seq sequence{seed_, std::uint32_t(std::hash<std::string>{}(leaderboard))};
    // Made anew on each call: a generator kept between calls would give a board different scores
    // at its second load.
    std::mt19937 random(sequence);
    std::uniform_int_distribution<std::int64_t> score(10, 5000);
    std::vector<std::pair<std::string, std::int64_t>> friends;
    for (const char* name : kFriends)
        friends.emplace_back(name, score(random));
    return friends;
}

void DesktopHostGameServices::load()
{
    // A file that cannot be opened, as on a first run, leaves the maps empty without a message.
    // Damaged contents are reported, and the next save replaces them.
    std::ifstream file(storePath_);
    if (!file)
        return;
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    if (document.HasParseError() || !document.IsObject()) {
        std::fprintf(stderr, "tumblewick: %s is damaged; the local game services start empty\n", storePath_.c_str());
        return;
    }
    // Read through const iterators, whose comparison is unambiguous in C++20.
    const rapidjson::Value& root = document;
    // Entries of the wrong type are skipped one by one, so the rest still loads. As save writes
    // only what the maps hold, skipped entries are gone after the next submission.
    if (auto scores = root.FindMember("scores"); scores != root.MemberEnd() && scores->value.IsObject())
        for (const auto& board : scores->value.GetObject())
            if (board.value.IsArray())
                for (const auto& score : board.value.GetArray())
                    if (score.IsInt64())
                        scores_[board.name.GetString()].push_back(score.GetInt64());
    // IsNumber also accepts a whole number such as 100, which GetDouble converts.
    if (auto achievements = root.FindMember("achievements");
        achievements != root.MemberEnd() && achievements->value.IsObject())
        for (const auto& achievement : achievements->value.GetObject())
            if (achievement.value.IsNumber())
                achievements_[achievement.name.GetString()] = achievement.value.GetDouble();
}

void DesktopHostGameServices::save() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("scores");
    writer.StartObject();
    for (const auto& [board, scores] : scores_) {
        writer.Key(board.c_str());
        writer.StartArray();
        for (std::int64_t score : scores)
            writer.Int64(score);
        writer.EndArray();
    }
    writer.EndObject();
    writer.Key("achievements");
    writer.StartObject();
    for (const auto& [achievement, percent] : achievements_) {
        writer.Key(achievement.c_str());
        writer.Double(percent);
    }
    writer.EndObject();
    writer.EndObject();

    // Written beside and renamed, so a kill never leaves half a file.
    const std::string temporary = storePath_ + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so the buffered text has been
        // handed over by then.
        std::ofstream file(temporary, std::ios::trunc);
        file << buffer.GetString() << '\n';
        // Returning here skips the rename, which keeps the previous store in place.
        if (!file) {
            std::fprintf(stderr, "tumblewick: cannot write %s\n", temporary.c_str());
            return;
        }
    }
    if (std::rename(temporary.c_str(), storePath_.c_str()) != 0)
        std::fprintf(stderr, "tumblewick: cannot replace %s\n", storePath_.c_str());
}

std::string DesktopHostGameServices::describe() const
{
    std::string text;
    // The cast drops the fraction, so 99.9 is shown as 99% and 100% appears only when fully
    // reached.
    for (const auto& [achievement, percent] : achievements_)
        text += "  achievement " + achievement + ": " + std::to_string(int(percent)) + "%\n";
    // Dereferencing max_element needs a non-empty list. That holds because submitScore and load
    // create a board only while pushing a score into it; a lookup with operator[] elsewhere would
    // break it.
    for (const auto& [board, scores] : scores_)
        text += "  leaderboard " + board + ": " + std::to_string(scores.size()) + " scores, best " +
                std::to_string(*std::max_element(scores.begin(), scores.end())) + "\n";
    return text.empty() ? "  nothing submitted yet\n" : text;
}
