#pragma once

namespace Torv::App::InGame::Model {

class AbilityBase;
class CharacterBase;
class FacilityBase;

/// Something whose numbers abilities change: a facility or a worker.
class IAbilityUser {
public:
    virtual ~IAbilityUser() = default;

    virtual void AddInfluenceAbility(AbilityBase* ability) = 0;
    virtual void RemoveInfluenceAbility(AbilityBase* ability) = 0;

    virtual FacilityBase* AsFacility() { return nullptr; }
    virtual CharacterBase* AsCharacter() { return nullptr; }
};

} // namespace Torv::App::InGame::Model
