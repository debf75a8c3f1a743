/*
 * Feeds queued jobs to a callback on the owner's schedule, one per frame across all queues. add
 * schedules runNext when it fills an empty queue, and stop removes it when the queue runs dry.
 */
#include "engine/scene/DeferredJobs.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <utility>

namespace engine {

DeferredJobs::DeferredJobs(Node& owner, std::string key) : owner_(owner), key_(std::move(key))
{
}

void DeferredJobs::add(std::function<void()> job)
{
    if (!job)
        return;
    if (jobs_.empty()) {
        // For a queue started in frame 10, the first job waits until the count reads 11.
        startFrame_ = Director::getInstance()->getTotalFrames();
        owner_.schedule([this](float) { runNext(); }, key_);
    }
    jobs_.push_back(std::move(job));
}

void DeferredJobs::runNext()
{
    // The frame that queued the jobs is still being made, or another
    // queue's job ran in it.
    if (Director::getInstance()->getTotalFrames() == startFrame_ || jobRanThisFrame_)
        return;
    if (jobs_.empty()) {
        stop();
        return;
    }
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Stopping comes before the job runs: a job that calls add on the emptied queue schedules
    // runNext afresh, and a later stop would remove that.
    if (jobs_.empty())
        stop();
    jobRanThisFrame_ = true;
    job();
}

void DeferredJobs::finish()
{
    while (!jobs_.empty()) {
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        job();
    }
    stop();
}

void DeferredJobs::cancel()
{
    jobs_.clear();
    stop();
}

void DeferredJobs::stop()
{
    if (owner_.isScheduled(key_))
        owner_.unschedule(key_);
}

} // namespace engine
