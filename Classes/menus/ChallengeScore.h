/*
 * Adds a number of points to the sender and date kept by the base class.
 */
#pragma once

#include "menus/Challenge.h"

#include <cstdint>

// A friend's challenge to beat a score.
class ChallengeScore : public Challenge {
public:
    static ChallengeScore* create(const std::string& challengerName, double date, std::int32_t score);

    virtual std::int32_t getScore() const { return score_; }
    virtual void setScore(std::int32_t score) { score_ = score; }

protected:
    ChallengeScore(const std::string& challengerName, double date, std::int32_t score)
        : Challenge(challengerName, date), score_(score)
    {
    }

private:
    // Signed, and stored as given by both the constructor and setScore.
    std::int32_t score_;
};
