/*
 * Keeps a list of raised workers with the seconds each has left, and answers value readings from
 * it. Raises enter through `Raise`, run down in the loop that `Start` spawns, and leave when their
 * time is up, the stage ends or the ability is removed. The badges follow through `Show`, under
 * the one state ID taken at the start.
 */
#include "abilities/workers/TemporaryRaiseAbility.h"

#include "core/common/TimeScaleManager.h"
#include "model/ability/AbilityUtility.h"

namespace Torv::App::InGame::Model {

void TemporaryRaiseAbility::Start() {
    m_stateID = NewTemporaryStateID();
    m_commonCts.Spawn(CountdownLoop());
    Listen(Context().OnStageEndObservable, [this] { EndAll(); });
    OnRemove([this] { EndAll(); });
}

float TemporaryRaiseAbility::GetValueImple(IAbilityUser* user) {
    return user && Find(user->AsCharacter()) ? static_cast<float>(RaiseValue()) : 0;
}

void TemporaryRaiseAbility::Raise(CharacterBase& worker, float seconds) {
    if (RaisedWorker* raised = Find(&worker)) {
        // The badge is already up, so only the time grows: 2 seconds left and 5 more make 7.
        raised->SecondsLeft += seconds;
    } else if (!worker.IsDestroyed()) {
        m_applyUserList.push_back({worker, seconds});
        Show(&worker, true);
    }
}

TemporaryRaiseAbility::RaisedWorker* TemporaryRaiseAbility::Find(const CharacterBase* worker) {
    for (RaisedWorker& raised : m_applyUserList) {
        // Without the null check, a null argument could match an entry whose worker is gone.
        if (worker && raised.Worker.Get() == worker)
            return &raised;
    }
    return nullptr;
}

Task<> TemporaryRaiseAbility::CountdownLoop() {
    for (;; co_await NextFrame()) {
        if (!m_applyUserList.empty() && !TimeScaleManager::Instance()->IsStop())
            Tick();
    }
}

void TemporaryRaiseAbility::Tick() {
    std::vector<Handle<CharacterBase>> ended;
    for (RaisedWorker& raised : m_applyUserList) {
        raised.SecondsLeft -= Time::DeltaTime();
        if (raised.SecondsLeft < 0)
            ended.push_back(raised.Worker);
    }
    // Erased before the badges go, so that `Show` runs with the list already up to date. A worker
    // that no longer exists is dropped whatever time it had left.
    std::erase_if(m_applyUserList, [](const RaisedWorker& raised) { return raised.SecondsLeft < 0 || !raised.Worker; });
    for (const auto& worker : ended)
        Show(worker.Get(), false);
}

void TemporaryRaiseAbility::EndAll() {
    for (const RaisedWorker& raised : std::exchange(m_applyUserList, {}))
        Show(raised.Worker.Get(), false);
}

void TemporaryRaiseAbility::Show(CharacterBase* worker, bool isShow) const {
    AbilityUtility::SubmitUpdateCharacterTemporarilyState(m_stateID, worker, AbilityData().EffectType, RaiseValue(),
                                                          isShow, Context());
}

} // namespace Torv::App::InGame::Model
