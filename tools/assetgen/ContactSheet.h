#pragma once

#include "Canvas.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class PlaceholderPainter;

// The reviewers' overview of a pack: per resource tier, one PNG with a
// thumbnail of every image and of the first visible frame of every sheet,
// each with its name under it.
class ContactSheet {
public:
    // Keeps a thumbnail of a picture of the tier; safe from any thread.
    void add(const std::string& tier, const std::string& name, const Canvas& picture);
    // Writes "<directory>/<tier>.png" for every tier seen; false on failure.
    bool write(const std::string& directory, PlaceholderPainter& painter) const;

private:
    struct Entry {
        std::string name;
        Canvas::Bitmap thumbnail;
    };
    mutable std::mutex lock_;
    std::map<std::string, std::vector<Entry>> tiers_;
};
