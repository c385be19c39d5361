#include "engine/runtime/Lifetime.h"

namespace Torv {

void Lifetime::End() {
    if (!IsAlive())
        return;
    const auto state = m_token.m_state;
    state->isEnded = true;
    while (!state->tasks.empty())
        state->tasks.front().Abandon();
    state->subscriptions.Dispose();
}

CancellationToken Lifetime::Renew() {
    // Ending may resume a waiter that renews in turn; no span may be replaced while alive.
    while (IsAlive())
        End();
    m_token.m_state = std::make_shared<CancellationToken::State>();
    return m_token;
}

Task<bool> UntilCancelled(CancellationToken token, Task<> task) {
    if (token.IsCancelled())
        co_return false;
    const TaskCompletion<> cancelled;
    token.Add(Subscription([cancelled] { cancelled.SetResult(); }));
    std::vector<Task<>> race;
    race.push_back(std::move(task));
    race.push_back(AsTask(cancelled));
    co_return co_await WhenAny(std::move(race)) == 0;
}

} // namespace Torv
