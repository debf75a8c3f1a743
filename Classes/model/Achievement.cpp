/*
 * Builds an achievement by storing the given values unchecked.
 */
#include "model/Achievement.h"

Achievement* Achievement::create(const std::string& key, const std::string& androidKey, const std::string& title,
                                 const std::string& description, const std::string& image, int pointsRequired,
                                 bool progressive)
{
    Achievement* achievement = new Achievement();
    achievement->key_ = key;
    achievement->androidKey_ = androidKey;
    achievement->title_ = title;
    achievement->description_ = description;
    achievement->image_ = image;
    achievement->pointsRequired_ = pointsRequired;
    achievement->progressive_ = progressive;
    // The creator's reference passes to the autorelease pool, so a caller that wants to keep the
    // achievement must retain it or put it in a retaining container.
    achievement->autorelease();
    return achievement;
}
