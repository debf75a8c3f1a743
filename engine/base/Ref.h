#pragma once

#include <cassert>

namespace engine {

// Base of every reference-counted engine object. An object starts with a
// count of one owned by its creator; autorelease() hands that ownership to
// the autorelease pool, which releases it after the current frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: retain and release run several times per node and frame.
    void retain()
    {
        assert(count_ > 0);
        ++count_;
    }
    void release()
    {
        assert(count_ > 0);
        if (--count_ == 0)
            delete this;
    }
    Ref* autorelease();
    unsigned referenceCount() const { return count_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned count_ = 1;
};

} // namespace engine
