#pragma once

#include "dancing/DancingSymbolType.h"

#include "engine/render/Sprite.h"

namespace engine {
class Ref;
}

// A symbol on the wheel, a segment's base, or one of the four tap pads. The
// node's tag follows its type, so a dump of the tree shows which symbol a
// segment holds.
class DancingSymbolSprite : public engine::Sprite {
public:
    // The image of the type ("Pad.png" after its base name when pad, else
    // ".png"); nothing for the missed type or when the image fails to load.
    static DancingSymbolSprite* create(SymbolType type, bool pad);
    // The base name of a type's images, or nothing for the missed type.
    static const char* baseName(SymbolType type);
    // The end of a fade: the sprite passed (a DancingSymbolSprite) shows the
    // clear image again.
    static void changeToTarget(engine::Ref* object);

    virtual SymbolType getType() const { return type_; }
    // Also the node's tag.
    virtual void setType(SymbolType type);
    virtual bool getIsHit() const { return isHit_; }
    virtual void setIsHit(bool hit) { isHit_ = hit; }
    virtual bool getPerfectHit() const { return perfectHit_; }
    virtual void setPerfectHit(bool perfect) { perfectHit_ = perfect; }

    // Shows the type's own image (never the pad form) whole, and takes the
    // type; an image that fails to load leaves the picture as it was.
    void changeSymbolImage(SymbolType type);

protected:
    DancingSymbolSprite() = default;

private:
    SymbolType type_ = SymbolTypeClear;
    bool isHit_ = false;
    bool perfectHit_ = false;
};
