#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// A value for each unit of any resource in stock at the latest payout; nothing is spent. Values: value per unit.
class UseAllResourceAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnPreWorkEnd(), [this] {
            m_useCount = 0;
            for (const auto type : {ResourceType::Food, ResourceType::Parts, ResourceType::Energy})
                m_useCount = SaturatingAdd(m_useCount, ResourceUtility::GetResourceCount(type));
        });
    }

    float GetValueImple(IAbilityUser*) override {
        return static_cast<float>(SaturatingMultiply(m_useCount, IntValue(0)));
    }

    int m_useCount = 0;
};

} // namespace Torv::App::InGame::Model
