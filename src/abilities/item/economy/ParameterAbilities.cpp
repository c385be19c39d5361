/*
 * Applies an item's numbers to shared state: draw and shop parameters in the run's PlayData, or
 * the item's own Value. The mode chosen at construction decides which parameter is raised, and
 * whether by 1 or by the row's integer.
 */
#include "abilities/item/economy/ParameterAbilities.h"

#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

void ItemPlayDataParameterAbility::Start() {
    PlayData& play = *PlayData::Instance();
    switch (m_type) {
    case Type::FacilityFreeLottery:
        return HoldRaise(play.FacilityFreeLottery, 1);
    case Type::ShopFreeLottery:
        return HoldRaise(play.ShopFreeLottery, 1);
    case Type::RareFacilityFirstLottery:
        return HoldFirstRareDraw();
    case Type::ShopPriceDown:
        return HoldRaise(play.ShopPriceDown, IntValue(0));
    case Type::FacilityRelotteryRare2:
        return HoldRaise(play.FacilityRelotteryRare2, 1);
    case Type::RarityRateUp3:
        return HoldRaise(play.RarityRateUpValue3, IntValue(0));
    case Type::CharacterNone:
        return HoldRaise(play.CharacterNone, 1);
    case Type::ResourceTownAbility:
        return HoldRaise(play.GetSameResourceRateUp, IntValue(0));
    }
}

/// Neither the raise nor its undoing happens after the first stage.
void ItemPlayDataParameterAbility::HoldFirstRareDraw() {
    // The parameter is a count, not a switch: two owners in stage 0 make it 2, and losing one in
    // that stage leaves 1. The lambda reads StageLevel on each call, so it captures nothing.
    const auto add = [](int amount) {
        if (PlayData& play = *PlayData::Instance(); play.StageLevel == 0)
            play.RareFacilityFirstLottery += amount;
    };
    add(1);
    OnRemove([add] { add(-1); });
}

void ItemSetValueAbility::Start() {
    if (RequireItem())
        Item().Value = IntValue(0);
}

} // namespace Torv::App::InGame::Model
