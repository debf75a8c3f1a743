#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Copies of stored game state that the game info store could not use, kept
// in the key-value store under one key so that a player's progress can still
// be recovered by hand: a JSON array, oldest first, of
// {"time": whole seconds since 1970, "reason": text, "text": the copy}. A value
// under the key that is not such an array (the single copy that earlier
// versions kept there) reads as one copy of time 0, so it is kept too.
class GameStateArchive {
public:

    struct Copy {
        std::int64_t time = 0;
        std::string reason;
        std::string text;
    };

    // Keeps at most maxCopies under key; the oldest go first.
    GameStateArchive(std::string key, std::size_t maxCopies) : key_(std::move(key)), maxCopies_(maxCopies) {}

    // Appends a copy, newest last. A text kept already moves to the end with
    // the new time and reason instead of being kept twice.
    void keep(const Copy& copy) const;
    // The copies kept, oldest first.
    std::vector<Copy> copies() const;

private:
    std::string key_;
    std::size_t maxCopies_;
};
