#pragma once

#include "engine/base/Ref.h"

#include <string>

// A challenge a friend sent through the game services: who sent it and
// when. The two kinds, a score to beat and an achievement to earn, derive
// from it.
class Challenge : public engine::Ref {
public:
    // date: seconds since 1970-01-01 UTC.
    static Challenge* create(const std::string& challengerName, double date);

    virtual const std::string& getChallengerName() const { return challengerName_; }
    virtual void setChallengerName(const std::string& name) { challengerName_ = name; }
    virtual double getDate() const { return date_; }
    virtual void setDate(double date) { date_ = date; }

protected:
    Challenge(const std::string& challengerName, double date) : challengerName_(challengerName), date_(date) {}

private:
    std::string challengerName_;
    double date_;
};
