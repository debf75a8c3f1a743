/*
 * Presents the audio player's music mute flag as an option, inverted both ways: enabled means not
 * muted.
 */
#include "model/GameSettingsBoolMusic.h"

#include "platform/AudioPlayer.h"

const char* GameSettingsBoolMusic::getTitle() const
{
    return "GameSettingsMusic";
}

bool GameSettingsBoolMusic::isEnabled() const
{
    return !AudioPlayer::sharedPlayer()->getBackgroundMusicMute();
}

void GameSettingsBoolMusic::setEnabled(bool enabled)
{
    AudioPlayer::sharedPlayer()->setBackgroundMusicMute(!enabled);
}
