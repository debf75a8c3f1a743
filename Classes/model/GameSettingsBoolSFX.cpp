/*
 * Maps the option onto the audio player's effects mute flag, negated on read and write: muted
 * reads as disabled.
 */
#include "model/GameSettingsBoolSFX.h"

#include "platform/AudioPlayer.h"

const char* GameSettingsBoolSFX::getTitle() const
{
    return "GameSettingsSFX";
}

bool GameSettingsBoolSFX::isEnabled() const
{
    return !AudioPlayer::sharedPlayer()->getEffectsMute();
}

void GameSettingsBoolSFX::setEnabled(bool enabled)
{
    AudioPlayer::sharedPlayer()->setEffectsMute(!enabled);
}
