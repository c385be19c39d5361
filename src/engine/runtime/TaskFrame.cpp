#include "engine/runtime/TaskFrame.h"

#include "engine/runtime/Log.h"

namespace Torv::Detail {
namespace {

LinkedList<TaskFrame> s_abandoned;
bool s_isDestroying = false;

} // namespace

void TaskFrame::Abandon() {
    isAbandoned = true;
    parent = nullptr;
    unlink();
    s_abandoned.push_back(*this);
}

void TaskFrame::Drop() {
    // A child goes before the locals of the frame that holds it, as on an ordinary stack.
    if (s_isDestroying && parent)
        handle.destroy();
    else
        Abandon();
}

std::coroutine_handle<> TaskFrame::Finish() noexcept {
    if (isSpawned || !IsLive()) {
        if (exception)
            Log::Exception(std::exchange(exception, nullptr));
        if (isSpawned)
            handle.destroy();
        return std::noop_coroutine();
    }
    return isAwaited ? parent->handle : std::noop_coroutine();
}

void DestroyAbandonedFrames() {
    s_isDestroying = true;
    while (!s_abandoned.empty())
        s_abandoned.front().handle.destroy();
    s_isDestroying = false;
}

} // namespace Torv::Detail
