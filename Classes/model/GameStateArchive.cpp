/*
 * Keeps a bounded list of texts as a JSON array under one key of the key-value store. Each keep
 * reads the stored array back, drops a duplicate and the oldest excess, and writes the whole array
 * again. Nothing is cached between calls, so the store holds the only state.
 */
#include "model/GameStateArchive.h"

#include "model/GameStateDocument.h"
#include "model/GameStateReader.h"
#include "model/GameStateWriter.h"

#include "engine/io/KeyValueStore.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char kTimeKey[] = "time";
constexpr char kReasonKey[] = "reason";
constexpr char kTextKey[] = "text";

std::string stringOf(const GameStateValue& object, const char* name)
{
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return {};
    // The length is passed because a JSON string may contain null characters.
    return {member->value.GetString(), member->value.GetStringLength()};
}

// The copies of an archive's text, or nothing when it is not an archive.
std::optional<std::vector<GameStateArchive::Copy>> parseArchive(const std::string& stored)
{
    GameStateDocument document;
    if (!GameStateReader::parse(stored, document) || !document.IsArray())
        return std::nullopt;
    std::vector<GameStateArchive::Copy> copies;
    for (const GameStateValue& element : document.GetArray()) {
        // One element without a string text disqualifies the whole array; copies() then returns
        // the stored value as a single raw copy, so nothing is dropped.
        if (!element.IsObject() || !element.HasMember(kTextKey) || !element[kTextKey].IsString())
            return std::nullopt;
        auto time = element.FindMember(kTimeKey);
        // Only the text is required: a missing or non-integer time reads as 0, a missing reason as
        // empty.
        copies.push_back({time != element.MemberEnd() && time->value.IsInt64() ? time->value.GetInt64() : 0,
                          stringOf(element, kReasonKey), stringOf(element, kTextKey)});
    }
    return copies;
}

GameStateValue stringValue(const std::string& text, GameStateDocument::AllocatorType& allocator)
{
    // Passing the allocator makes rapidjson copy the characters, so the value does not depend on
    // the lifetime of text.
    return GameStateValue(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

} // namespace

std::vector<GameStateArchive::Copy> GameStateArchive::copies() const
{
    engine::KeyValueStore* store = engine::KeyValueStore::shared();
    if (!store->hasKey(key_))
        return {};
    const std::string stored = store->getString(key_);
    if (std::optional<std::vector<Copy>> copies = parseArchive(stored))
        return *copies;
    return {{0, "kept by an earlier version", stored}};
}

void GameStateArchive::keep(const Copy& copy) const
{
    std::vector<Copy> kept = copies();
    // Matched by text alone and removed before the append, so a repeat does not push out another
    // copy.
    std::erase_if(kept, [&](const Copy& old) { return old.text == copy.text; });
    kept.push_back(copy);
    // With a limit of 5 and 6 entries, the erase stops at the second entry, so just the oldest
    // goes.
    if (kept.size() > maxCopies_)
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(maxCopies_));

    GameStateDocument document;
    document.SetArray();
    GameStateDocument::AllocatorType& allocator = document.GetAllocator();
    for (const Copy& entry : kept) {
        GameStateValue object(rapidjson::kObjectType);
        object.AddMember(kTimeKey, entry.time, allocator);
        object.AddMember(kReasonKey, stringValue(entry.reason, allocator), allocator);
        object.AddMember(kTextKey, stringValue(entry.text, allocator), allocator);
        document.PushBack(object, allocator);
    }
    std::string text;
    GameStateWriter::write(document, text);
    engine::KeyValueStore::shared()->setString(key_, text);
}
