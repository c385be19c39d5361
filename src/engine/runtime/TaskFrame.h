#pragma once

#include <boost/intrusive/list.hpp>
#include <coroutine>
#include <exception>

namespace Torv::Detail {

/// A list member that leaves its list when destroyed.
using Link = boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>>;
template <class T>
using LinkedList = boost::intrusive::list<T, boost::intrusive::constant_time_size<false>>;

/// What every task's promise has, whatever its result. The link is its place in its owner's list or among the
/// abandoned frames.
struct TaskFrame : Link {
    std::coroutine_handle<> handle;
    TaskFrame* parent = nullptr;
    bool isAwaited = false;
    bool isSpawned = false;
    bool isAbandoned = false;
    std::exception_ptr exception;

    /// False once this task, or any task that waits for it, has lost its owner.
    bool IsLive() const {
        for (const TaskFrame* frame = this; frame; frame = frame->parent)
            if (frame->isAbandoned)
                return false;
        return true;
    }

    void ResumeIfLive() const {
        if (IsLive())
            handle.resume();
    }

    /// The task never resumes; its frame waits for DestroyAbandonedFrames.
    void Abandon();

    /// For a task whose Task object goes away before it has finished.
    void Drop();

    /// Called at the final suspension; gives the coroutine to run next.
    std::coroutine_handle<> Finish() noexcept;
};

/// Only to be called while no task runs.
void DestroyAbandonedFrames();

/// A suspended task in some queue. It lives in the task's frame, so it leaves the queue with it.
struct Waiter : Link {
    TaskFrame* frame = nullptr;
};

} // namespace Torv::Detail
