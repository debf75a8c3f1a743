#pragma once

#include "platform/SocialConfig.h"

// The web pages the credits page links to, in the order of its entries.
namespace CreditsConfig {

inline constexpr const char* kDeveloperAddress = SocialConfig::kWebAddress;
inline constexpr char kAnimationStudioAddress[] = "https://lanternfish.studio";
inline constexpr char kSoundStudioAddress[] = "https://hollowreed.audio";
inline constexpr char kEngineAddress[] = "https://marrowdune.io/engine";
inline constexpr char kFontAddress[] = "https://dejavu-fonts.github.io";

} // namespace CreditsConfig
