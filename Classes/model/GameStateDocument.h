#pragma once

#include <rapidjson/document.h>

// The in-memory JSON document of the game state. It uses the C heap
// allocator rather than rapidjson's memory pool so that values replaced on
// every save (the score lists) give their memory back instead of growing the
// pool for the life of the process.
using GameStateDocument = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::CrtAllocator>;
using GameStateValue = GameStateDocument::ValueType;
