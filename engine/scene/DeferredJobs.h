#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

class Node;

// Work put off past a frame: jobs added now start after the current frame
// has been drawn and then run one per frame, so that loading what the first
// frame does not show never makes one frame long. The frame's one job is
// shared by every queue: a scene, its layer and their characters each
// queuing their loads still load one thing a frame. finish() runs what is
// left at once, for when it is needed now. The jobs run on the owner's
// schedule, so they hold while it is paused or off the stage; the owner
// cancels them when it leaves for good.
class DeferredJobs {
public:
    // owner must outlive this object or cancel() it first; key names the
    // owner's schedule that runs the jobs.
    DeferredJobs(Node& owner, std::string key);
    ~DeferredJobs() { cancel(); }
    DeferredJobs(const DeferredJobs&) = delete;
    DeferredJobs& operator=(const DeferredJobs&) = delete;

    void add(std::function<void()> job);
    // Runs every job still queued (including those they add), in order.
    void finish();
    // Drops the queued jobs without running them.
    void cancel();
    std::size_t pending() const { return jobs_.size(); }

    // The director calls this as each frame begins: one queued job may run
    // again.
    static void frameStarted() { jobRanThisFrame_ = false; }

private:
    void runNext();
    void stop();

    Node& owner_;
    std::string key_;
    std::deque<std::function<void()>> jobs_;
    // The director's frame count when the queue last started; jobs run
    // from the next frame on.
    unsigned startFrame_ = 0;
    static inline bool jobRanThisFrame_ = false;
};

} // namespace engine
