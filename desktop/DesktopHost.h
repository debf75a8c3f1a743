#pragma once

#include "DesktopHostAnalytics.h"
#include "DesktopHostGameServices.h"
#include "DesktopHostLocalization.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The host activity's static methods, as the desktop does them, registered
// with the engine's host bridge under the activity's class path: texts and
// numbers for the chosen language, analytics lines in the data directory,
// sharing to the clipboard and standard output, the rating prompt as a
// message box, links in the browser (http and https only), the orientation
// by turning the window, vibration in the log, and game services either
// unavailable or simulated locally.
class DesktopHost {
public:
    struct Settings {
        std::string assetRoot;
        std::string dataDirectory;
        std::string language;
        bool headless = false;
        bool verbose = false;
        bool localGameServices = false;
        std::uint32_t seed = 0;
        // Turns the window to landscape (true) or portrait; the surface is
        // then re-created with the new size.
        std::function<void(bool landscape)> setOrientation;
        // The game's clock in seconds since launch.
        std::function<double()> now;
    };

    explicit DesktopHost(Settings settings);
    // Unregisters every host method.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Called once per frame (game-services replies are counted in frames).
    void advanceFrame();

    // True for the addresses the host opens: http and https links.
    static bool isOpenableLink(const std::string& address);

    const DesktopHostLocalization& localization() const { return localization_; }

private:
    void registerMethods();
    void openLink(const std::string& address);
    void share(const std::string& text);
    void showRatingPrompt(const std::string& title, const std::string& message, const std::string& no,
                          const std::string& yes);

    Settings settings_;
    DesktopHostLocalization localization_;
    DesktopHostAnalytics analytics_;
    std::unique_ptr<DesktopHostGameServices> gameServices_;
};
