#pragma once

#include "abilities/common/EnhancedValueAbility.h"

namespace Torv::App::InGame::Model {

/// Grows with every facility, or every listed one, that is removed from the board. Values: step.
class EveryRemoveFacilityAbility : public EnhancedValueAbility {
public:
    enum class Type { ID, All };

    explicit EveryRemoveFacilityAbility(Type type) : m_type(type) {}

private:
    void Start() override {
        for (LandTile* tile : Context().Tiles) {
            Listen(tile->OnDestroyFacilitySubject(), [this, tile] {
                if (m_type == Type::All ? tile->Facility() != nullptr : HoldsListed(*tile))
                    Enhance(IntValue(0));
            });
        }
        ShowKeptCount();
    }

    Type m_type;
};

} // namespace Torv::App::InGame::Model
