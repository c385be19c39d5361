#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Grants tokens by chance, when the facility is removed or completes a work. The facility's bonus adds to both values.
/// Values: tokens, chance.
class GetTokenAbility : public TileAbility {
public:
    enum class Type { Destory, WorkEnd };

    explicit GetTokenAbility(Type type) : m_type(type) {}

private:
    void Start() override {
        const auto getToken = [this] {
            if (Facility() && Tile().LuckCheck(Chance()))
                GrantTokens(TokenValue(0), SaturatingAdd(IntValue(0), Bonus()));
        };
        if (m_type == Type::Destory) {
            Listen(Tile().OnDestroyFacilitySubject(), getToken);
            return;
        }
        Listen(Tile().OnWorkCompleted(), getToken);
        ShowChanceBonus(IntValue(1), [this] { return Chance(); });
    }

    int Chance() const { return SaturatingAdd(IntValue(1), Bonus()); }

    Type m_type;
};

} // namespace Torv::App::InGame::Model
