#pragma once

#include "model/Base64.h"
#include "model/GameInfoManager.h"
#include "model/Level.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A memory store that counts the writes of each key.
class CountingKeyValueStore : public engine::MemoryKeyValueStore {
public:
    void setText(const std::string& key, const std::string& text) override
    {
        if (key == kGameStateKey)
            ++gameStateWrites;
        MemoryKeyValueStore::setText(key, text);
    }

    int gameStateWrites = 0;
};

// Each test starts with an empty key-value store and builds the game info
// store afresh from it, as at launch.
class GameStoreTest : public ::testing::Test {
protected:
    void SetUp() override { installStore(); }

    void TearDown() override
    {
        GameInfoManager::resetSharedManagerForTesting();
        engine::HostBridge::getInstance()->unregisterAll();
        engine::HostBridge::getInstance()->clearCallLog();
        engine::AutoreleasePool::instance().drain();
        engine::KeyValueStore::install(nullptr);
    }

    // Installs a fresh key-value store, optionally holding a stored state.
    void installStore(const std::string* storedState = nullptr)
    {
        GameInfoManager::resetSharedManagerForTesting();
        auto store = std::make_unique<CountingKeyValueStore>();
        if (storedState)
            store->setString(kGameStateKey, *storedState);
        store->gameStateWrites = 0;
        kv_ = store.get();
        engine::KeyValueStore::install(std::move(store));
    }

    // Rebuilds the game info store from what is stored now.
    GameInfoManager* reopen()
    {
        GameInfoManager::resetSharedManagerForTesting();
        return manager();
    }

    GameInfoManager* manager() { return GameInfoManager::sharedManager(); }
    Level& level(std::size_t index) { return *manager()->getLevels()->objectAt(index); }
    Achievement& achievement(std::size_t levelIndex, std::size_t index)
    {
        return *level(levelIndex).getAchievements()->objectAt(index);
    }

    // The stored state's JSON text; "<undecodable>" when it is not base64.
    std::string storedJson() const
    {
        return Base64::decode(kv_->getString(kGameStateKey)).value_or("<undecodable>");
    }

    CountingKeyValueStore* kv_ = nullptr;
};
