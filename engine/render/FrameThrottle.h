#pragma once

#include <cstddef>
#include <deque>

namespace engine {

// Keeps the GL driver from queueing more than a few frames. A software
// driver rasterises far slower than the game submits, and a surface whose
// swap neither flushes nor waits (the offscreen one) would let it bin frames
// until its memory pool is full, then stall one draw call for the whole
// backlog. After each frame a fence goes into the command stream; when more
// than maxFramesInFlight fences are pending, the oldest is waited for. Where
// the context has no EGL fences, each frame is finished instead.
class FrameThrottle {
public:
    explicit FrameThrottle(std::size_t maxFramesInFlight);
    ~FrameThrottle();
    FrameThrottle(const FrameThrottle&) = delete;
    FrameThrottle& operator=(const FrameThrottle&) = delete;

    // Called after the last draw of a frame, with its context current.
    void frameSubmitted();
    // Fences still pending (0 when frames are finished instead).
    std::size_t framesInFlight() const { return fences_.size(); }

private:
    bool loadFences();
    void waitOldest();

    std::size_t maxFramesInFlight_;
    void* display_ = nullptr;
    bool usesFences_ = false;
    std::deque<void*> fences_;
};

} // namespace engine
