#pragma once

#include "model/GameStateDocument.h"

#include <string_view>

// Parses stored game-state JSON without recursion: the parser keeps its own
// stack, and a document nested deeper than kMaxDepth is refused as an
// ordinary parse error rather than exhausting the call stack or the heap.
class GameStateReader {
public:
    // Far deeper than the state's own layout (root, level, scores, score);
    // bounds what every later walk over the document (writing, destruction)
    // may recurse through.
    static constexpr unsigned kMaxDepth = 64;

    // Replaces document's content with the parsed text. False (and an empty
    // object in document) when the text is not one well-formed JSON value
    // within kMaxDepth.
    static bool parse(std::string_view text, GameStateDocument& document);
};
