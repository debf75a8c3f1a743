/*
 * Declares a page that owns its list, button and bands through RefPtr but holds its delegate as a
 * plain pointer. Instances come from create, since the constructor is protected.
 */
#pragma once

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Set.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ControlEvent.h"

class Achievement;
class AchievementsLayerDelegate;
class AchievementsTableViewController;
class MenuButton;

namespace engine {
class DrawNode;
class Ref;
}

// The achievements list as a full white page with a done button below it,
// shown over the pause and game-over overlays; its delegate removes it.
class AchievementsLayer : public engine::ColorLayer {
public:
    // Returns null when a part cannot be made. The result is autoreleased, so the caller must add
    // it to a parent or retain it to keep it.
    static AchievementsLayer* create(engine::Array<Achievement>* achievements, engine::Set<Achievement>* badged);

    virtual AchievementsLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(AchievementsLayerDelegate* delegate) { delegate_ = delegate; }

    bool initWithColor(const engine::Color4B& color, float width, float height) override;
    using engine::ColorLayer::initWithColor;
    // Also places the list, button and bands; without all three it only sets the size.
    void setContentSize(const engine::Size& size) override;

    void doneButtonTapped(engine::Ref* sender, engine::ControlEvent event);

    AchievementsTableViewController* getList() const { return list_; }
    MenuButton* getDoneButton() const { return doneButton_; }
    engine::DrawNode* getBands() const { return bands_; }

protected:
    AchievementsLayer(engine::Array<Achievement>* achievements, engine::Set<Achievement>* badged);
    ~AchievementsLayer() override;

private:
    // Not retained: it must stay valid, or be set to null, for as long as the done button can be
    // tapped.
    AchievementsLayerDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::DrawNode> bands_;
    engine::RefPtr<AchievementsTableViewController> list_;
    engine::RefPtr<MenuButton> doneButton_;
};
