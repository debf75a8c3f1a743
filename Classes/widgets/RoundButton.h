#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cstdint>

// The round icon button: an icon on a round background whose face (background
// and icon) sits 6 points lower while pressed or selected (no zoom).
class RoundButton : public engine::ControlButton {
public:
    static constexpr char kNormalImage[] = "UI/BUTTONS/UI_RoundBtn_Up.png";
    static constexpr char kPressedImage[] = "UI/BUTTONS/UI_RoundBtn_Down.png";
    // Points the face moves down while highlighted or selected.
    static constexpr float kPressDepth = 6;

    // image may be null: a button without icon or background.
    static RoundButton* create(const char* image);

    // Replaces the icon (null removes it); with an image, the round
    // backgrounds are set and the preferred size becomes the Up image's size.
    void setImage(const char* image);
    engine::Sprite* getIcon() const { return icon_; }
    // Places background and icon at the centre, lower when pressed or selected.
    void updatePosition();

    void setOpacity(std::uint8_t opacity) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

protected:
    RoundButton() = default;
    bool initWithImage(const char* image);

private:
    engine::RefPtr<engine::Sprite> icon_;
};
