/*
 * Hands a score to the host for sharing; the level's key doubles as the localization key of the
 * game's name.
 */
#include "platform/Facebook.h"

#include "platform/JavaHost.h"
#include "platform/Localization.h"
#include "platform/Sharing.h"

#include "model/Level.h"

void Facebook::shareScore(long score, const Level& level)
{
    JavaHost::facebookShare(Localization::localizedString(level.getKey()), Sharing::shareDescription(score, level),
                            level.getFacebookSharingImage());
}
