#pragma once

#include "model/GameStateDocument.h"

#include <string>

// Writes a game-state value as pretty-printed JSON: four spaces of indent
// per level, members in insertion order, integers in plain decimal and
// doubles in the C "%g" form (six significant digits), so that the stored
// text is byte for byte what the game has always written.
class GameStateWriter {
public:
    // Appends the text of value to out (no newline after it). Recurses once
    // per nesting level, which the reader bounds for stored documents.
    static void write(const GameStateValue& value, std::string& out);
};
