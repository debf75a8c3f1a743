#pragma once

#include "platform/JavaHost.h"

#include "model/Achievement.h"
#include "model/Level.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A level with just the identity the platform facades read.
class TestLevel : public Level {
public:
    static TestLevel* create(const char* key, const std::string& leaderboard)
    {
        auto* level = new TestLevel(key, leaderboard);
        level->autorelease();
        return level;
    }

    std::string getFacebookSharingImage() const override { return "https://example.org/" + getKey() + ".png"; }
    LevelScene* scene() override { return nullptr; }
    std::string formattedScore(long score) const override { return std::to_string(score); }
    std::vector<LevelTutorial> getTutorials() const override { return {}; }
    std::string getLeaderboardKey() const override { return leaderboard_; }

private:
    TestLevel(const char* key, const std::string& leaderboard)
        : Level(key, "", "", false, false, nullptr, "", "", "", {0, 0}), leaderboard_(leaderboard)
    {
    }

    std::string leaderboard_;
};

// Every platform test starts with a host that has no methods, an empty
// memory store and a recording audio engine, and drains the autorelease
// pool at the end so nothing created by the test outlives it.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::HostBridge::getInstance()->unregisterAll();
        engine::HostBridge::getInstance()->clearCallLog();
        engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
        auto audio = std::make_unique<engine::NullAudioEngine>();
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));
    }

    void TearDown() override
    {
        engine::AutoreleasePool::instance().drain();
        engine::HostBridge::getInstance()->unregisterAll();
        engine::AudioEngine::install(nullptr);
    }

    static void registerHost(const std::string& method, const std::string& signature,
                             engine::HostBridge::Method function)
    {
        ASSERT_TRUE(engine::HostBridge::getInstance()->registerMethod(JavaHost::kClassPath, method, signature,
                                                                       std::move(function)));
    }

    // The calls of one host method so far, in order.
    static std::vector<engine::HostBridge::Call> hostCalls(const std::string& method)
    {
        std::vector<engine::HostBridge::Call> calls;
        for (const auto& call : engine::HostBridge::getInstance()->callLog()) {
            if (call.method == method)
                calls.push_back(call);
        }
        return calls;
    }

    engine::NullAudioEngine* audio_ = nullptr;
};
