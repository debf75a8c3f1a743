/*
 * Exercises the settings list, from the rows it shows to the places where each switch keeps its
 * value. The tests reach one shared manager through settings(), so they also share what lies
 * behind it: the audio player, the notification centre and the installed key-value store. Audio
 * and vibration switches are checked by reading the player after setEnabled, the left-handed one
 * by its stored key and its notifications.
 */
#include "model/GameSettingsBool.h"
#include "model/GameSettingsLeftHanded.h"
#include "model/GameSettingsManager.h"
#include "platform/AudioPlayer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    // The first test expects default values, so nothing stored by another test may remain when a
    // test begins.
    void SetUp() override { engine::KeyValueStore::install(nullptr); }
    void TearDown() override
    {
        // The left-handed test's observer captures a local vector by reference, which is gone once
        // the test body returns, so it must not outlive the test.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::AutoreleasePool::instance().drain();
        engine::KeyValueStore::install(nullptr);
    }

    GameSettingsManager& settings() { return *GameSettingsManager::sharedManager(); }
};

} // namespace

TEST_F(GameSettingsTest, FourRowsInScreenOrderWithFreshDefaults)
{
    std::vector<std::string> titles;
    std::vector<bool> enabled;
    for (GameSettingsBool* setting : settings().getSettings()) {
        titles.push_back(setting->getTitle());
        enabled.push_back(setting->isEnabled());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"GameSettingsSFX", "GameSettingsMusic", "GameSettingsLeftHanded",
                                                "GameSettingsVibration"}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(settings().getSettings(GameSettingsTypeLeftHanded), settings().getSettings()[2]);
    // There are four rows, yet 3 finds no setting: the type values are not row indexes.
    EXPECT_EQ(settings().getSettings(static_cast<GameSettingsType>(3)), nullptr);
}

TEST_F(GameSettingsTest, AudioSettingsForwardToTheAudioPlayer)
{
    settings().getSettings(GameSettingsTypeMusic)->setEnabled(false);
    settings().getSettings(GameSettingsTypeSFX)->setEnabled(false);
    settings().getSettings(GameSettingsTypeVibration)->setEnabled(false);
    AudioPlayer& player = *AudioPlayer::sharedPlayer();
    EXPECT_TRUE(player.getBackgroundMusicMute());
    EXPECT_TRUE(player.getEffectsMute());
    EXPECT_FALSE(player.getVibrationEnabled());
    for (GameSettingsType type : {GameSettingsTypeMusic, GameSettingsTypeSFX, GameSettingsTypeVibration})
        EXPECT_FALSE(settings().getSettings(type)->isEnabled()) << type;
    // The audio settings keep their own keys, not the titles.
    EXPECT_FALSE(engine::KeyValueStore::shared()->hasKey("GameSettingsMusic"));
    // Switching back on shows that the mute flag follows the setting both ways, as its inverse.
    settings().getSettings(GameSettingsTypeMusic)->setEnabled(true);
    EXPECT_FALSE(player.getBackgroundMusicMute());
}

TEST_F(GameSettingsTest, LeftHandedIsStoredUnderItsTitleAndPostedEveryTime)
{
    std::vector<bool> posted;
    engine::NotificationCenter::getInstance()->addObserver(
        this, kGameSettingsLeftHandedToggled, [&posted](engine::Ref* object) {
            auto* box = dynamic_cast<engine::Bool*>(object);
            // A failed ASSERT leaves only this lambda, so the value is not recorded and the
            // comparison of posted values fails as well.
            ASSERT_NE(box, nullptr);
            posted.push_back(box->getValue());
        });
    GameSettingsBool& leftHanded = *settings().getSettings(GameSettingsTypeLeftHanded);
    leftHanded.setEnabled(true);
    // Setting the same value again must still notify, hence two trues before the false.
    leftHanded.setEnabled(true);
    EXPECT_TRUE(leftHanded.isEnabled());
    leftHanded.setEnabled(false);
    EXPECT_EQ(posted, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(engine::KeyValueStore::shared()->hasKey("GameSettingsLeftHanded"));
    // The fallback is true, so a false result can only come from the stored value.
    EXPECT_FALSE(engine::KeyValueStore::shared()->getBool("GameSettingsLeftHanded", true));
}
