#pragma once

#include <map>
#include <string>
#include <vector>

// Analytics events appended as JSON lines to a log file, one object a line:
// {"t": seconds since launch, "event": name, "params": {...}, "timed": bool}
// for a logged event, and {"t", "event", "params", "end": true, "duration":
// seconds} when a timed event ends. Times come from the game's clock, so
// scripted runs write the same log every time.
class DesktopHostAnalytics {
public:
    explicit DesktopHostAnalytics(std::string logPath);

    // keys and values of equal length; extra entries of the longer are dropped.
    void logEvent(const std::string& event, const std::vector<std::string>& keys,
                  const std::vector<std::string>& values, bool timed, double nowSeconds);
    void endTimedEvent(const std::string& event, const std::vector<std::string>& keys,
                       const std::vector<std::string>& values, double nowSeconds);

    const std::string& logPath() const { return logPath_; }

private:
    void append(const std::string& line);

    std::string logPath_;
    // Start times of timed events still running, by name.
    std::map<std::string, double> running_;
};
