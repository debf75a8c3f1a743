#pragma once

#include "model/GameStateDocument.h"

#include <string>
#include <string_view>
#include <vector>

// Writes a game-state value as pretty-printed JSON: four spaces of indent
// per level, members in insertion order, integers in plain decimal and
// doubles in the C "%g" form (six significant digits), so that the stored
// text is byte for byte what the game has always written.
//
// An instance also keeps the text of each member of the root object it last
// wrote, so that a save after a small change writes only the member that
// changed: the owner of the document marks what it changes.
class GameStateWriter {
public:
    // Appends the text of value to out (no newline after it). Recurses once
    // per nesting level, which the reader bounds for stored documents.
    static void write(const GameStateValue& value, std::string& out);

    // Appends the same text as write(root, out), writing anew only the root
    // members marked changed since the last call, and those whose name or
    // place in the root differs from then.
    void writeRoot(const GameStateValue& root, std::string& out);
    // The root member of that name will be written anew.
    void markChanged(std::string_view memberName);
    // Every root member will be written anew.
    void markAllChanged() { members_.clear(); }

private:
    struct Member {
        std::string name;
        // From the line break before the name to the end of the value.
        std::string text;
        bool changed = false;
    };
    std::vector<Member> members_;
};
