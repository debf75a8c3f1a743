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
// mismatch is a programming error, logged and skipped. Every call is kept in
// the call log, registered or not. Main thread only.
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

    // Every call made so far, in order.
    const std::vector<Call>& callLog() const { return callLog_; }
    void clearCallLog() { callLog_.clear(); }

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
};

} // namespace engine
