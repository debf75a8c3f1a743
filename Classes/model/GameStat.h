#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One line of the statistics screen: a statistic's name (its localization
// key), its value and, for counts out of a whole, the total (0 otherwise).
class GameStat {
public:
    GameStat(std::string name, std::int64_t value, std::int64_t total)
        : name_(std::move(name)), value_(value), total_(total)
    {
    }

    const std::string& getName() const { return name_; }
    std::int64_t getValue() const { return value_; }
    std::int64_t getTotal() const { return total_; }

private:
    std::string name_;
    std::int64_t value_;
    std::int64_t total_;
};
