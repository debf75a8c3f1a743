#pragma once

class MenuLayer;

// Told when a menu page's done button is tapped; the delegate takes the page
// away (the sheet slides a sub-page out, the town menu or the level scene
// slides the page down).
class MenuLayerDelegate {
public:
    virtual void menuDoneButtonTapped(MenuLayer* menu) = 0;

protected:
    ~MenuLayerDelegate() = default;
};
