#pragma once

#include "abilities/common/RuleAbility.h"

namespace Torv::App::InGame::Model {

/// A value during one half of each stage. The latter half lasts until the next stage is set up. Values: value.
class HalfTimeParameterUpAbility : public RuleAbility {
public:
    enum class HalfType { First, Latter };

    explicit HalfTimeParameterUpAbility(HalfType type) : m_type(type) {}

    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override { return OwnerIf(Applies()); }

private:
    bool Applies() const { return Context().IsStageHalfEnd.Value() == (m_type == HalfType::Latter); }
    float GetValueImple(IAbilityUser*) override { return Applies() ? static_cast<float>(IntValue(0)) : 0; }

    HalfType m_type;
};

} // namespace Torv::App::InGame::Model
