#pragma once

#include "engine/base/RefPtr.h"
#include "engine/io/PlistValue.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

#include <string>
#include <vector>

// One animation sheet as the process-wide animation cache keeps it: the
// sheet's description and what loading it found out. Sheets are added by
// AnimatedSprite when an animation is played or preloaded.
struct AnimationSheet {
    // The sheet's property list; its "frames" dictionary names the frames.
    engine::PlistValue description;
    // Full path of the texture file that was found ("twk_full_path"), so a
    // purged sheet reloads its texture without searching again.
    std::string fullPath;
    // Scale to draw the frames at ("twk_scale"): 1 for a texture from the
    // first resource directory, doubled for each directory further down.
    float scale = 1;
    // The texture ("twk_texture") and the sheet's frames in name order
    // ("twk_frames"), held only while the sheet is preloaded.
    engine::RefPtr<engine::Texture2D> texture;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
};
