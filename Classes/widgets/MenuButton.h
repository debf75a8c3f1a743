#pragma once

#include "engine/base/Size.h"
#include "engine/render/Label.h"
#include "engine/ui/ControlButton.h"

// The wide text button of the menus: a localized title in the menu font on a
// stretched background, sinking 5 points while pressed (no zoom).
class MenuButton : public engine::ControlButton {
public:
    static constexpr char kNormalImage[] = "UI/BUTTONS/UI_ButtonSplit_Up.png";
    static constexpr char kHighlightedImage[] = "UI/BUTTONS/UI_ButtonSplit_Down.png";
    // Points the button moves down while highlighted.
    static constexpr float kPressDepth = 5;

    // The title is the localized text of key at size points.
    static MenuButton* create(const char* key, float size);

    // Moves the button 5 points down when it becomes highlighted and back up
    // when it is released; an unchanged highlight does not move it.
    void setHighlighted(bool highlighted) override;
    // Also fits the title into 80 % of the width.
    void setPreferredSize(const engine::Size& size) override;

protected:
    MenuButton() = default;
    bool initWithKey(const char* key, float size);
};
