#pragma once

#include "abilities/common/TileAbility.h"
#include "model/board/CharacterBase.h"

namespace Torv::App::InGame::Model {

/// Gives single workers a value for some seconds of game time, and keeps their badges in step.
/// Every raise ends with the stage and with the ability.
class TemporaryRaiseAbility : public TileAbility {
protected:
    virtual int RaiseValue() const = 0;

    /// Starts the worker's raise, or lengthens the one it has.
    void Raise(CharacterBase& worker, float seconds);

    void Start() override;
    float GetValueImple(IAbilityUser* user) override;

private:
    struct RaisedWorker {
        Handle<CharacterBase> Worker;
        float SecondsLeft = 0;
    };

    RaisedWorker* Find(const CharacterBase* worker);
    Task<> CountdownLoop();
    void Tick();
    void EndAll();
    void Show(CharacterBase* worker, bool isShow) const;

    std::vector<RaisedWorker> m_applyUserList;
    std::uint64_t m_stateID = 0;
};

} // namespace Torv::App::InGame::Model
