#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// A local stand-in for the online game services, so the sign-in and score
// polling paths run end to end without a network: as on a phone, the player
// is signed in silently a second after the game first asks (and a second after
// any later sign-in request); submitted scores and achievements are kept in a
// JSON file in the data directory, and leaderboard loads are answered a few
// frames after they start, with a handful of made-up friends beside the player.
// Times are the game's clock (seconds), advanced once per frame.
class DesktopHostGameServices {
public:
    static constexpr double kSignInSeconds = 1.0;
    static constexpr int kLoadFrames = 5;

    // storePath: the JSON file; seed: makes the friends' scores repeatable.
    DesktopHostGameServices(std::string storePath, std::uint32_t seed);

    void login(double nowSeconds);
    // Signs out; the silent sign-in at start is not repeated.
    void logout();
    // True once a sign-in has completed and until sign-out. The first call
    // starts the silent sign-in.
    bool loggedIn(double nowSeconds);

    void submitScore(const std::string& leaderboard, std::int64_t score);
    void submitAchievement(const std::string& achievement, double percent);

    void loadScores(const std::string& leaderboard, int playerScope, int timeScope);
    // Nothing while the load runs (or when none was started), then entries
    // "name:score", best first: everyone for scope 0 (global), the friends and
    // the player for 1, the player alone for 2 (this device).
    std::optional<std::vector<std::string>> pollScores(const std::string& leaderboard, int playerScope,
                                                       int timeScope);

    // Called once per frame.
    void advanceFrame() { ++frame_; }

    // The kept state as text, for the achievements and leaderboards screens.
    std::string describe() const;

private:
    using RequestKey = std::tuple<std::string, int, int>;

    void load();
    void save() const;
    std::vector<std::pair<std::string, std::int64_t>> friendsScores(const std::string& leaderboard) const;

    std::string storePath_;
    std::uint32_t seed_;
    std::optional<double> signInAt_;
    bool signedIn_ = false;
    bool silentSignInPending_ = true;
    std::map<std::string, std::vector<std::int64_t>> scores_;
    std::map<std::string, double> achievements_;
    std::map<RequestKey, std::uint64_t> loads_; // request → frame it was started
    std::uint64_t frame_ = 0;
};
