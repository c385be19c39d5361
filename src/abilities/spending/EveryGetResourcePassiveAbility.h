#pragma once

#include "abilities/common/EnhancedValueAbility.h"

namespace Torv::App::InGame::Model {

/// Grows with every unit of the listed resources that the run gains. Values: raise per unit.
class EveryGetResourcePassiveAbility : public EnhancedValueAbility {
    void Start() override {
        Listen(Context().OnGetResourceSubject, [this](const ResourceUtility::ResourceData& gain) {
            if (IsListed(EnumName(gain.Type)))
                Enhance(SaturatingMultiply(IntValue(0), gain.Count));
        });
        ShowKeptCount();
    }
};

} // namespace Torv::App::InGame::Model
