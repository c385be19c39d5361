/*
 * Runs item effects around the start of a stage: a payout, a chance of a free level, interest on
 * shop money, and the taking of all money. Each Start subscribes to the event, and the matching
 * Execute does the work.
 */
#include "abilities/item/stage/StageStartAbilities.h"

#include "abilities/item/ItemResources.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/TokenUtility.h"

namespace Torv::App::InGame::Model {

void ItemStageStartAbility::Start() {
    Listen(Context().OnStageStartObservable, [this] { Execute(); });
}

void ItemStageStartAbility::Execute() {
    if (!RequireItem())
        return;
    const auto effect = AbilityData().EffectType;
    // Item_RandomResource is not paid as such: it is first replaced by the payout of a drawn
    // resource.
    Pay(effect == AbilityEffectType::Item_RandomResource ? PayoutOf(DrawGiftResource()) : effect, IntValue(0));
}

void ItemStageStartLevelupAbility::Start() {
    Listen(Context().OnStageStartObservable, [this] { Execute(); });
    ShowActivations(k_firstCounter);
}

void ItemStageStartLevelupAbility::Execute() {
    if (!Wins(IntValue(0)) || !RequireItem())
        return;
    auto candidates = GameLogicUtility::GetAllFacility(Context());
    // Facilities at the top level are removed first, so the draw is not wasted on them.
    std::erase_if(candidates, std::mem_fn(&FacilityBase::IsMaxLevel));
    FacilityBase* picked = RandomExtensions::Random(candidates, RandomManager::Instance().AbilityRandom);
    // Activations are counted only for a level that was really gained.
    if (!picked || !picked->OwnerTile()->LevelUpFacility(true))
        return;
    ReportActivation();
    AddActivations(k_firstCounter);
}

void ItemShopCoinInterestAbility::Start() {
    Listen(Context().OnStageStartObservable, [this] { Execute(); });
}

void ItemShopCoinInterestAbility::Execute() {
    if (!RequireItem())
        return;
    const int interest = Divide(TokenUtility::GetTokenCount(TokenType::ShopMoney), IntValue(0));
    // With 30 tokens, a divisor of 10 and a cap of 2, the interest of 3 is cut to 2. Without
    // interest there is no payout at all.
    if (interest > 0)
        Pay(AbilityEffectType::Item_Token3, std::min(interest, IntValue(1)));
}

void UniqueItemAddPlayerAbility::Start() {
    Listen(Context().OnStagePreStartObservable, [this] { Execute(); });
}

void UniqueItemAddPlayerAbility::Execute() {
    PlayData& play = *PlayData::Instance();
    // The first stage is exempt, so the starting money is kept.
    if (play.StageLevel == 0 || !RequireItem())
        return;
    // Money of 500 becomes 0, and the event carries -500 to report the loss.
    const BigInteger taken = std::exchange(play.Money, 0);
    Context().OnUseItemAbilitySubject.OnNext(UseItemAbilityArgs(UseItemAbilityType::GetCoin_LevelItem, -taken, 0));
}

} // namespace Torv::App::InGame::Model
