/*
 * Builds each analytics event as one JSON object in memory and appends it to the log file as a
 * single line. Both public calls share the same head and params writers, then add their own
 * closing members. A timed event leaves its start time in a map under its name, and ending it
 * takes that entry out again to work out the duration.
 */
#include "DesktopHostAnalytics.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Leaves the root object open: the caller adds its remaining members and must call EndObject
// itself.
void writeHead(JsonWriter& writer, const std::string& event, double now)
{
    writer.StartObject();
    writer.Key("t");
    writer.Double(now);
    writer.Key("event");
    writer.String(event.c_str(), rapidjson::SizeType(event.size()));
}

void writeParams(JsonWriter& writer, const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    writer.Key("params");
    writer.StartObject();
    // Stops at the shorter list, so three keys with two values write two pairs.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        writer.Key(keys[i].c_str(), rapidjson::SizeType(keys[i].size()));
        writer.String(values[i].c_str(), rapidjson::SizeType(values[i].size()));
    }
    writer.EndObject();
}

} // namespace

DesktopHostAnalytics::DesktopHostAnalytics(std::string logPath) : logPath_(std::move(logPath)) {}

void DesktopHostAnalytics::logEvent(const std::string& event, const std::vector<std::string>& keys,
                                    const std::vector<std::string>& values, bool timed, double now)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writeHead(writer, event, now);
    writeParams(writer, keys, values);
    writer.Key("timed");
    writer.Bool(timed);
    writer.EndObject();
    append(buffer.GetString());
    // Starting a name that is already running overwrites its start, so the duration counts from
    // the latest one.
    if (timed)
        running_[event] = now;
}

void DesktopHostAnalytics::endTimedEvent(const std::string& event, const std::vector<std::string>& keys,
                                         const std::vector<std::string>& values, double now)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writeHead(writer, event, now);
    writeParams(writer, keys, values);
    writer.Key("end");
    writer.Bool(true);
    // An end without a start has no duration to report.
    writer.Key("duration");
    if (auto started = running_.find(event); started != running_.end()) {
        writer.Double(now - started->second);
        // Erased so that a second end writes a null duration instead of counting from the same
        // start. Started at 12.5 and ended at 20.0, the event reports 7.5.
        running_.erase(started);
    } else {
        writer.Null();
    }
    writer.EndObject();
    append(buffer.GetString());
}

void DesktopHostAnalytics::append(const std::string& line)
{
    // Opened per event, so the log survives a kill and can be read while the
    // game runs; events are rare (a few per game).
    std::FILE* file = std::fopen(logPath_.c_str(), "a");
    // A failed open loses only this line; the next event tries again.
    if (!file) {
        std::fprintf(stderr, "tumblewick: cannot append to %s\n", logPath_.c_str());
        return;
    }
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
}
