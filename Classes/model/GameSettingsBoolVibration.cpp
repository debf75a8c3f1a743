/*
 * Passes the option straight through to the audio player's vibration flag, which already means
 * enabled and so needs no inversion.
 */
#include "model/GameSettingsBoolVibration.h"

#include "platform/AudioPlayer.h"

const char* GameSettingsBoolVibration::getTitle() const
{
    return "GameSettingsVibration";
}

bool GameSettingsBoolVibration::isEnabled() const
{
    return AudioPlayer::sharedPlayer()->getVibrationEnabled();
}

void GameSettingsBoolVibration::setEnabled(bool enabled)
{
    AudioPlayer::sharedPlayer()->setVibrationEnabled(enabled);
}
