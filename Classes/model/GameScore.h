#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// JSON member names of a stored score.
inline constexpr char kGameScorePlayerNameKey[] = "player_name";
inline constexpr char kGameScoreScoreKey[] = "score";
inline constexpr char kGameScoreDateKey[] = "date";

// One score: a local one (empty player name) or one loaded from a
// leaderboard.
class GameScore : public engine::Ref {
public:
    // date: seconds since 1970-01-01 UTC, whole seconds.
    static GameScore* create(const std::string& playerName, std::int32_t score, double date);

    virtual const std::string& getPlayerName() const { return playerName_; }
    virtual std::int32_t getScore() const { return score_; }
    virtual void setScore(std::int32_t score) { score_ = score; }
    virtual double getDate() const { return date_; }
    virtual void setDate(double date) { date_ = date; }

private:
    GameScore(const std::string& playerName, std::int32_t score, double date)
        : playerName_(playerName), score_(score), date_(date)
    {
    }

    std::string playerName_;
    std::int32_t score_;
    double date_;
};
