/*
 * Acts when a stage ends, either paying out a random amount or strengthening one facility chosen
 * by its record for the stage. The strengthening is kept as an apply count per facility on the
 * item, which Execute raises and GetValueImple turns into a value.
 */
#include "abilities/item/stage/StageEndAbilities.h"

#include "core/common/IEnumerableExtensions.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model {

void ItemLotteryTicketAbility::Start() {
    Listen(Context().OnStageEndObservable, [this] { OnStageEnd(); });
}

void ItemLotteryTicketAbility::OnStageEnd() {
    if (!RequireItem())
        return;
    Pay(AbilityData().EffectType, RandomManager::Instance().NextInt_AbilityRandom(IntValue(0), IntValue(1)));
    // The item goes last, because the payout above still depends on its ability.
    ConsumeItem();
}

void ItemEveryRoundParameterUpAbility::Start() {
    Listen(Context().OnStageEndObservable, [this] { Execute(); });
}

float ItemEveryRoundParameterUpAbility::GetValueImple(IAbilityUser* user) {
    if (!RequireItem())
        return 0;
    const FacilityBase* facility = user ? user->AsFacility() : nullptr;
    if (!facility) {
        Log::Error("userが施設ではありません");
        return 0;
    }
    // A facility that was never chosen has no count and is treated as 0.
    return PercentAfter(Item().FindApplyCount(facility).value_or(0));
}

void ItemEveryRoundParameterUpAbility::Execute() {
    FacilityBase* chosen = RequireItem() ? Choose() : nullptr;
    if (!chosen)
        return;
    Item().SetApplyCount(chosen, SaturatingAdd(Item().FindApplyCount(chosen).value_or(0), 1));
    Context().OnUseFacilityAbilitySubject.OnNext({chosen->OwnerTile()->Position, UseFacilityAbilityType::Enhance, 0});
    ReportActivation();
}

FacilityBase* ItemEveryRoundParameterUpAbility::Choose() const {
    FacilityBase* chosen = nullptr;
    BigInteger best;
    // The shuffle settles ties.
    for (FacilityBase* facility : Shuffle(GameLogicUtility::GetAllFacility(Context()))) {
        const BigInteger score = Score(*facility->StageRecord);
        // Facilities with nothing to show are passed over, so in GetCoin mode the least earner is
        // sought among those that earned something.
        if (!facility->FacilityData().IsReword || score <= 0)
            continue;
        // Shuffled scores of 50, 0, 20, 20 give the last 20 in GetCoin mode and the 50 in the
        // others. The first suitable facility is taken without a comparison, as `best` means
        // nothing until then.
        if (!chosen || (m_type == Type::GetCoin ? score <= best : score > best)) {
            chosen = facility;
            best = score;
        }
    }
    return chosen;
}

BigInteger ItemEveryRoundParameterUpAbility::Score(const FacilityRecord& record) const {
    if (m_type == Type::UseResource)
        return record.useResources.at(ToIndex(ResourceValue(0)));
    return m_type == Type::WorkCount ? BigInteger(record.workCount) : record.totalMoney;
}

} // namespace Torv::App::InGame::Model
