#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// Raises one of the run's draw and shop parameters for as long as its owner lasts.
class ItemPlayDataParameterAbility : public ItemAbilityBase {
public:
    enum class Type {
        FacilityFreeLottery,
        ShopFreeLottery,
        RareFacilityFirstLottery,
        ShopPriceDown,
        FacilityRelotteryRare2,
        RarityRateUp3,
        CharacterNone,
        ResourceTownAbility,
    };

    explicit ItemPlayDataParameterAbility(Type type) : m_type(type) {}

private:
    void Start() override;
    void HoldFirstRareDraw();

    Type m_type;
};

/// Sets the item's `Value`, which the abilities of the facilities it is applied to read.
class ItemSetValueAbility : public ItemAbilityBase {
    void Start() override;
};

} // namespace Torv::App::InGame::Model
