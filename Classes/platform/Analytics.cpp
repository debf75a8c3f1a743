/*
 * Passes events on to the Java host, with a null name replaced by an empty string. A timed event
 * is ended by name, so both calls have to use the same one.
 */
#include "platform/Analytics.h"

#include "platform/JavaHost.h"

void Analytics::logEvent(const char* name, const AnalyticsParameters& parameters, bool timed)
{
    JavaHost::logEventWithParametersTimed(name ? name : "", parameters, timed);
}

void Analytics::endTimedEvent(const char* name, const AnalyticsParameters& parameters)
{
    JavaHost::endTimedEventWithParameters(name ? name : "", parameters);
}

std::string Analytics::playedEventName(const std::string& levelKey)
{
    return kAnalyticsPlayedEventPrefix + levelKey;
}
