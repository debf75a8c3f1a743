#pragma once

#include "engine/base/Ref.h"

#include <string>

// One goal a player can earn: its keys, texts and the score or count that
// earns it. A progressive achievement accumulates progress across games as
// a percentage of pointsRequired.
class Achievement : public engine::Ref {
public:
    // key: identifier in the stored game state ("sg01"); androidKey: its
    // game-services identifier (empty when it is never submitted); title and
    // description are localization keys.
    static Achievement* create(const std::string& key, const std::string& androidKey, const std::string& title,
                               const std::string& description, const std::string& image, int pointsRequired,
                               bool progressive);

    virtual const std::string& getKey() const { return key_; }
    virtual void setKey(const std::string& key) { key_ = key; }
    virtual const std::string& getAndroidKey() const { return androidKey_; }
    virtual void setAndroidKey(const std::string& androidKey) { androidKey_ = androidKey; }
    virtual const std::string& getTitle() const { return title_; }
    virtual void setTitle(const std::string& title) { title_ = title; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& description) { description_ = description; }
    virtual const std::string& getImage() const { return image_; }
    virtual void setImage(const std::string& image) { image_ = image; }
    virtual int getPointsRequired() const { return pointsRequired_; }
    virtual void setPointsRequired(int pointsRequired) { pointsRequired_ = pointsRequired; }
    virtual bool getProgressive() const { return progressive_; }
    virtual void setProgressive(bool progressive) { progressive_ = progressive; }

private:
    Achievement() = default;

    std::string key_;
    std::string androidKey_;
    std::string title_;
    std::string description_;
    std::string image_;
    int pointsRequired_ = 0;
    bool progressive_ = false;
};
