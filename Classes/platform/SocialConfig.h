#pragma once

// The maker's social presence, used by sharing and by the links of the menus.
// Kept in one place so that a rebrand touches only this file.
namespace SocialConfig {

// Social handle, without the at-sign.
inline constexpr char kHandle[] = "marrowdune";
inline constexpr char kHashtag[] = "#tumblewick";
inline constexpr char kWebAddress[] = "https://marrowdune.io";
inline constexpr char kFacebookPageId[] = "marrowdune";
inline constexpr char kFacebookPageName[] = "Marrowdune";

} // namespace SocialConfig
