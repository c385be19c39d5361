#pragma once

#include "engine/runtime/Entity.h"

#include <memory>
#include <string>

namespace Torv::App::InGame::Model {

class AbilityBase;
class FacilityBase;
class ItemBase;

/// Something that owns abilities: a facility, a ground, an item or a reached development level.
/// An owner that leaves the run is freed at the frame's end; keep a `Handle` to refer to one for longer.
class IAbilityOwner : public Entity {
public:
    virtual void RegisterAbility(std::unique_ptr<AbilityBase> ability) = 0;
    /// Removes every own ability, in the order registered.
    virtual void RemoveAbilityAll() = 0;
    virtual std::string IconAddress() const = 0;

    virtual FacilityBase* AsFacility() { return nullptr; }
    virtual ItemBase* AsItem() { return nullptr; }
};

} // namespace Torv::App::InGame::Model
