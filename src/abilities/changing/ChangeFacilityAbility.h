#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Turns the facility into another one. Values: chance (`Rate`), cost (`Resource`) or completions (`Count`).
/// Names: the facility to become, then the resource paid.
class ChangeFacilityAbility : public TileAbility {
public:
    enum class ChangeType { Rate, Resource, Count, Random, ExistRandom };
    enum class EventType { WorkEnd, StageStart, GetReseoruce };

    ChangeFacilityAbility(ChangeType type, EventType eventType) : m_type(type), m_eventType(eventType) {}

private:
    void Start() override;
    void Attempt();
    bool PassesGate() const;
    void ChangeIntoExisting() const;
    void ChangeInto(const std::string& facilityID) const;
    bool CanBecome(const std::string& facilityID) const;
    int Chance() const { return SaturatingMultiply(IntValue(0), SaturatingAdd(Bonus(), 1)); }

    ChangeType m_type;
    EventType m_eventType;
    bool m_isAttempting = false;
};

} // namespace Torv::App::InGame::Model
