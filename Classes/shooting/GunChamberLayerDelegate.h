#pragma once

class GunChamberLayer;

// Told by the gun chamber each time it reloads, before the bullets are
// refilled (so the chamber still shows the old count). Never retained.
class GunChamberLayerDelegate {
public:
    virtual ~GunChamberLayerDelegate() = default;

    virtual void gunChamberDidReload(const GunChamberLayer& chamber) = 0;
};
