/*
 * Makes autoreleased spawn counts, which a caller must retain to keep.
 */
#include "gallery/SpawnInfo.h"

SpawnInfo* SpawnInfo::create(const std::string& kind, float stay, unsigned count)
{
    auto* info = new SpawnInfo(kind, stay, count);
    info->autorelease();
    return info;
}
