#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds one reference to each autoreleased object until drain(), which the
// director calls once after every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every pooled object; objects autoreleased while draining are
    // kept for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    bool draining_ = false;
};

} // namespace engine
