/*
 * Stores the achievement's key as a string of its own, so a submission can outlive the
 * achievement.
 */
#include "platform/AchievementSubmission.h"

#include "model/Achievement.h"

AchievementSubmission::AchievementSubmission(const Achievement& achievement, double percent)
    : achievementId(achievement.getAndroidKey()), percent(percent)
{
}
