/*
 * Lets engine code call host functions by text key, with types checked at run time. Registration
 * parses the signature once into HostValue alternative indices and stores them with the function.
 * A call is logged first, then looked up, its arguments are compared with those indices, and the
 * function's answer is checked the same way. The typed calls all go through call() and turn a
 * missing or differently typed answer into a fallback.
 */
#include "engine/host/HostBridge.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {

// HostValue alternative indices.
constexpr std::size_t kVoid = 0;
// These numbers must follow the order of the alternatives in HostValue, because fits() compares
// them with index().
constexpr std::size_t kBool = 1;
constexpr std::size_t kInt = 2;
constexpr std::size_t kLong = 3;
constexpr std::size_t kDouble = 4;
constexpr std::size_t kString = 5;
constexpr std::size_t kStringArray = 6;

struct Signature {
    std::vector<std::size_t> parameters;
    std::size_t result = kVoid;
};

// Takes one type off the front of a signature.
std::optional<std::size_t> takeType(std::string_view& text, bool isResult)
{
    struct Code {
        std::string_view code;
        std::size_t type;
    };
    // No code is a prefix of another, so the order of this table does not affect the match.
    static constexpr Code kCodes[] = {
        {"Z", kBool},
        {"I", kInt},
        {"J", kLong},
        {"D", kDouble},
        {"Ljava/lang/String;", kString},
        {"[Ljava/lang/String;", kStringArray},
        {"V", kVoid},
    };
    for (const Code& code : kCodes) {
        // V is accepted only as a result, so "(V)V" does not parse.
        if (text.starts_with(code.code) && (isResult || code.type != kVoid)) {
            text.remove_prefix(code.code.size());
            return code.type;
        }
    }
    return std::nullopt;
}

std::optional<Signature> parseSignature(std::string_view text)
{
    // For example "(Ljava/lang/String;J)V" gives the parameters {kString, kLong} and the result
    // kVoid.
    if (!text.starts_with('('))
        return std::nullopt;
    text.remove_prefix(1);
    Signature signature;
    // The loop also ends on text without a closing parenthesis: takeType() finds no code in the
    // empty rest and the parse fails.
    while (!text.starts_with(')')) {
        std::optional<std::size_t> parameter = takeType(text, false);
        if (!parameter)
            return std::nullopt;
        signature.parameters.push_back(*parameter);
    }
    text.remove_prefix(1);
    std::optional<std::size_t> result = takeType(text, true);
    // Anything left after the result type makes the whole signature invalid.
    if (!result || !text.empty())
        return std::nullopt;
    signature.result = *result;
    return signature;
}

// Texts and text arrays are objects and may be null.
bool fits(const HostValue& value, std::size_t type)
{
    // A null for a bool or a number does not fit, since only the two object types accept
    // std::monostate.
    return value.index() == type || (value.index() == kVoid && (type == kString || type == kStringArray));
}

std::string methodKey(const std::string& classPath, const std::string& method, const std::string& signature)
{
    // The line breaks keep the parts apart, so class "ab" with method "c" and class "a" with
    // method "bc" get different keys.
    return classPath + '\n' + method + '\n' + signature;
}

template <class T>
T resultOr(const std::optional<HostValue>& result, T fallback)
{
    // std::get_if matches the exact alternative and converts nothing: an int32 answer read as
    // int64 yields the fallback.
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : fallback;
}

} // namespace

HostBridge* HostBridge::getInstance()
{
    // Constructed on the first call and shared by all later ones.
    static HostBridge instance;
    return &instance;
}

bool HostBridge::registerMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature, Method function)
{
    // Parsing before the map is touched means a rejected signature leaves an earlier registration
    // as it was.
    std::optional<Signature> parsed = parseSignature(signature);
    if (!parsed) {
        std::fprintf(stderr, "HostBridge: %s.%s%s not registered: unsupported signature\n", classPath.c_str(),
                     method.c_str(), signature.c_str());
        return false;
    }
    // The key holds the signature text, so overloads of one method name live side by side.
    methods_[methodKey(classPath, method, signature)] = std::make_shared<const Registered>(
        Registered{std::move(parsed->parameters), parsed->result, std::move(function)});
    return true;
}

void HostBridge::unregisterAll()
{
    // The call log and its limit are left alone.
    methods_.clear();
}

bool HostBridge::isRegistered(const std::string& classPath, const std::string& method,
                              const std::string& signature) const
{
    return methods_.contains(methodKey(classPath, method, signature));
}

std::optional<HostValue> HostBridge::call(const std::string& classPath, const std::string& method,
                                          const std::string& signature, const std::vector<HostValue>& args)
{
    // Logged before the lookup, so calls that are then skipped appear too.
    if (callLogLimit_ > 0) {
        // Dropping half at a time keeps the cost of a call constant.
        if (callLog_.size() >= callLogLimit_) {
            // At the default limit of 10000, the next call drops 5000 entries and leaves 5001 with
            // its own. The minimum of 1 matters for a limit of 1, where half would round down to
            // 0.
            const std::size_t dropped = std::max<std::size_t>(1, callLog_.size() / 2);
            callLog_.erase(callLog_.begin(), callLog_.begin() + std::ptrdiff_t(dropped));
            droppedCalls_ += dropped;
        }
        callLog_.push_back({classPath, method, signature, args});
    }
    auto found = methods_.find(methodKey(classPath, method, signature));
    if (found == methods_.end())
        return std::nullopt;
    // This copy keeps the function alive while it runs. The iterator must not be used after that
    // point, because the function may change methods_.
    const std::shared_ptr<const Registered> registered = found->second;

    // The sizes are compared first, which keeps the index into parameters within range; the loop
    // stops at the first misfit.
    bool argumentsFit = args.size() == registered->parameters.size();
    for (std::size_t i = 0; argumentsFit && i < args.size(); ++i)
        argumentsFit = fits(args[i], registered->parameters[i]);
    if (!argumentsFit) {
        std::fprintf(stderr, "HostBridge: %s.%s%s skipped: the arguments do not match the signature\n",
                     classPath.c_str(), method.c_str(), signature.c_str());
        return std::nullopt;
    }

    HostValue result = registered->function(args);
    // A void method's returned value is ignored. The answer is an optional that holds
    // std::monostate, so the caller can tell a method that ran from one that was skipped, which
    // gives an empty optional.
    if (registered->result == kVoid)
        return std::optional<HostValue>(std::in_place);
    if (!fits(result, registered->result)) {
        std::fprintf(stderr, "HostBridge: %s.%s%s answered a value that does not match the signature\n",
                     classPath.c_str(), method.c_str(), signature.c_str());
        return std::nullopt;
    }
    // May hold std::monostate when a text or text array method answered null.
    return result;
}

bool HostBridge::callBool(const std::string& classPath, const std::string& method, const std::string& signature,
                          const std::vector<HostValue>& args)
{
    return resultOr(call(classPath, method, signature, args), false);
}

std::int32_t HostBridge::callInt(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::vector<HostValue>& args)
{
    return resultOr<std::int32_t>(call(classPath, method, signature, args), 0);
}

std::int64_t HostBridge::callLong(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const std::vector<HostValue>& args)
{
    // The type is spelled out because a plain 0 would deduce int and look for the wrong
    // alternative.
    return resultOr<std::int64_t>(call(classPath, method, signature, args), 0);
}

double HostBridge::callDouble(const std::string& classPath, const std::string& method,
                              const std::string& signature, const std::vector<HostValue>& args)
{
    return resultOr(call(classPath, method, signature, args), 0.0);
}

std::string HostBridge::callString(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const std::vector<HostValue>& args)
{
    return resultOr(call(classPath, method, signature, args), std::string());
}

std::optional<std::vector<std::string>> HostBridge::callStringArray(const std::string& classPath,
                                                                    const std::string& method,
                                                                    const std::string& signature,
                                                                    const std::vector<HostValue>& args)
{
    // Kept in a local because array points into it until the strings are moved out. An empty array
    // is still returned as an array, distinct from nothing.
    std::optional<HostValue> result = call(classPath, method, signature, args);
    auto* array = result ? std::get_if<std::vector<std::string>>(&*result) : nullptr;
    if (!array)
        return std::nullopt;
    return std::move(*array);
}

void HostBridge::callVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                          const std::vector<HostValue>& args)
{
    call(classPath, method, signature, args);
}

} // namespace engine
