/*
 * Keeps the ordered spawns of one wave alive for as long as the wave holds them. getSpawns hands
 * out that same array, so a change made through it changes the wave.
 */
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ShootingGallerySpawn;

// The spawns of one wave, in play order.
class ShootingGalleryWave : public engine::Ref {
public:
    static ShootingGalleryWave* create(engine::Array<ShootingGallerySpawn>* spawns);

    engine::Array<ShootingGallerySpawn>* getSpawns() const { return spawns_; }
    void setSpawns(engine::Array<ShootingGallerySpawn>* spawns);

private:
    explicit ShootingGalleryWave(engine::Array<ShootingGallerySpawn>* spawns);

    engine::RefPtr<engine::Array<ShootingGallerySpawn>> spawns_;
};
