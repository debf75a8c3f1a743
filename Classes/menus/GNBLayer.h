#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ControlEvent.h"

class ColouredNode;
class LocalizedLabel;

namespace engine {
class ControlButton;
class DrawNode;
class Ref;
} // namespace engine

// The more-games screen behind the town's signpost: a grey band across a
// white panel with a line about the maker's sibling game and a button that
// opens its store page.
class GNBLayer : public engine::ColorLayer {
public:
    static constexpr char kButtonUpImage[] = "UI/BUTTONS/GNB_Up.png";
    static constexpr char kButtonDownImage[] = "UI/BUTTONS/GNB_Down.png";
    static constexpr engine::Color3B kTextColor{120, 120, 120};
    // Height of the bands along the top and bottom edges, in design points.
    static constexpr float kEdgeBandHeight = 10;

    static GNBLayer* create();
    bool initWithColor(const engine::Color4B& color) override;
    using engine::ColorLayer::initWithColor;

    void setContentSize(const engine::Size& size) override;
    void gnbButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    ColouredNode* getBandNode() const { return band_; }
    LocalizedLabel* getLabel() const { return label_; }
    engine::ControlButton* getButton() const { return button_; }
    engine::DrawNode* getDrawNode() const { return drawNode_; }

protected:
    GNBLayer() = default;

private:
    engine::RefPtr<ColouredNode> band_;
    engine::RefPtr<LocalizedLabel> label_;
    engine::RefPtr<engine::ControlButton> button_;
    engine::RefPtr<engine::DrawNode> drawNode_;
};
