#pragma once

#include "engine/host/HostValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The host's static methods, found by class path, method name and signature
// (as in "(Ljava/lang/String;J)V"). A call of a method that is not registered
// is skipped: it answers nothing, and the typed conveniences answer false, 0,
// "" or nothing. Arguments and results are checked against the signature; a
// mismatch is a programming error, logged and skipped. Calls, registered or
// not, are kept in the call log, which holds at most the latest
// callLogLimit() of them. Main thread only.
class HostBridge {
public:
    using Method = std::function<HostValue(const std::vector<HostValue>& args)>;

    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::vector<HostValue> args;
    };

    static HostBridge* getInstance();

    // Replaces a method with the same key. False (and a log line) for a
    // signature with types the bridge does not carry.
    bool registerMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                        Method function);
    void unregisterAll();
    bool isRegistered(const std::string& classPath, const std::string& method, const std::string& signature) const;

    std::optional<HostValue> call(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const std::vector<HostValue>& args = {});

    bool callBool(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostValue>& args = {});
    std::int32_t callInt(const std::string& classPath, const std::string& method, const std::string& signature,
                         const std::vector<HostValue>& args = {});
    std::int64_t callLong(const std::string& classPath, const std::string& method, const std::string& signature,
                          const std::vector<HostValue>& args = {});
    double callDouble(const std::string& classPath, const std::string& method, const std::string& signature,
                      const std::vector<HostValue>& args = {});
    // "" when missing or when the host answers null.
    std::string callString(const std::string& classPath, const std::string& method, const std::string& signature,
                           const std::vector<HostValue>& args = {});
    // Nothing when missing or when the host answers null.
    std::optional<std::vector<std::string>> callStringArray(const std::string& classPath, const std::string& method,
                                                            const std::string& signature,
                                                            const std::vector<HostValue>& args = {});
    void callVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostValue>& args = {});

    // Calls at which the log starts dropping its oldest half: about an hour
    // and a half of play at two calls a second.
    static constexpr std::size_t kDefaultCallLogLimit = 10000;

    // The calls made so far, in order, but for the oldest ones dropped.
    const std::vector<Call>& callLog() const { return callLog_; }
    // Calls dropped from the front of the log since it was last cleared.
    std::size_t droppedCallCount() const { return droppedCalls_; }
    void clearCallLog()
    {
        callLog_.clear();
        droppedCalls_ = 0;
    }
    std::size_t callLogLimit() const { return callLogLimit_; }
    // 0 keeps no log at all. Clears the log.
    void setCallLogLimit(std::size_t limit)
    {
        callLogLimit_ = limit;
        clearCallLog();
    }

private:
    struct Registered {
        // HostValue alternative indices of the parameters and the result.
        std::vector<std::size_t> parameters;
        std::size_t result;
        Method function;
    };

    HostBridge() = default;

    // Held shared so a method that re-registers while it runs stays alive.
    std::unordered_map<std::string, std::shared_ptr<const Registered>> methods_;
    std::vector<Call> callLog_;
    std::size_t callLogLimit_ = kDefaultCallLogLimit;
    std::size_t droppedCalls_ = 0;
};

} // namespace engine
