#include "model/rules/SpecialLogicUtility.h"

#include "core/common/EnumNames.h"
#include "core/settings/ShopSetting.h"
#include "model/board/LandTile.h"
#include "model/rules/GameLogicUtility.h"
#include "model/rules/Pools.h"
#include "model/rules/RandomManager.h"
#include "model/rules/TokenUtility.h"

#include <stdexcept>

namespace Torv::App::InGame::Model::SpecialLogicUtility {
namespace {

using Special = SpecialSetting::SpecialData;

int FirstValue(const Special& special) {
    return std::stoi(special.TypeValues.at(0));
}

template <class Enum>
Enum FirstTarget(const Special& special) {
    const auto value = ParseEnum<Enum>(special.TypeTargetValues.at(0));
    if (!value)
        throw std::invalid_argument("The special " + special.ID + " names an unknown token or resource");
    return *value;
}

/// The facilities that a capsule of either kind can give.
Pools::FacilityPool CapsuleCandidates(const Special& special) {
    if (special.Type == SpecialType::Capsule_Rarity)
        return Pools::OfRarity(Pools::EligibleFacilities(), FirstValue(special));
    Pools::FacilityPool pool;
    for (const std::string& id : special.TypeTargetValues)
        if (const auto* row = FacilitySetting::Instance()->FindFacilityData(id))
            pool.push_back(row);
    return pool;
}

/// A rarity without a candidate is drawn again among those that have one.
int DrawCapsuleRarity(const Pools::FacilityPool& candidates, XorShiftRandom& random) {
    const auto& weights = ShopSetting::Instance()->CapsuleRarityWeight;
    const int rarity = RandomExtensions::WeightedRandom(weights, random);
    if (!Pools::OfRarity(candidates, rarity).empty())
        return rarity;

    std::vector<int> rarities;
    for (const auto* row : candidates)
        rarities.push_back(row->Rarity);
    std::ranges::sort(rarities);
    rarities.erase(std::ranges::unique(rarities).begin(), rarities.end());
    const auto weightOf = [&](int index) { return index >= 0 && index < std::ssize(weights) ? weights[index] : 0; };
    return RandomExtensions::WeightedRandom(rarities, weightOf, random);
}

ExecuteSpecialData OpenCapsule(GameLogicContext& context, const std::string& facilityID) {
    context.OnUseCapsuleSubject.OnNext();
    return {.FacilityData = UpgradeFacilityArgs{
                .CurrentTileDataList = GameLogicUtility::GetTileDataList(context.Tiles),
                .FacilityDataList = {GameLogicUtility::GetChoiceFacilityData(facilityID, context.Tiles)},
                .ReplaceTokenCount = TokenUtility::GetTokenCount(TokenType::FacilityReplace)}};
}

ExecuteSpecialData BuyToken(GameLogicContext& context, const Special& special) {
    const TokenCountData tokens{FirstTarget<TokenType>(special), FirstValue(special)};
    TokenUtility::AddToken(tokens.Type, tokens.Count, context, true);
    return {.TokenCountData = tokens};
}

ExecuteSpecialData BuyResource(GameLogicContext& context, const Special& special) {
    const ResourceCountData resources{FirstTarget<ResourceType>(special), FirstValue(special)};
    ResourceUtility::GetResource(resources.Type, resources.Count, context, false);
    return {.ResourceCountData = resources};
}

ExecuteSpecialData Capsule_ID(GameLogicContext& context, const Special& special) {
    XorShiftRandom& random = RandomManager::Instance().FacilitySelectRandom;
    const auto candidates = CapsuleCandidates(special);
    const int rarity = DrawCapsuleRarity(candidates, random);
    return OpenCapsule(context, RandomExtensions::Random(Pools::OfRarity(candidates, rarity), random)->ID);
}

ExecuteSpecialData Capsule_Rarity(GameLogicContext& context, const Special& special) {
    XorShiftRandom& random = RandomManager::Instance().FacilitySelectRandom;
    return OpenCapsule(context, Pools::DrawByWeight(CapsuleCandidates(special), random)->ID);
}

ExecuteSpecialData RandomLevelUP(GameLogicContext& context) {
    const auto candidates = Pools::Filter(GameLogicUtility::GetAllFacility(context),
                                          [](const FacilityBase* facility) { return !facility->IsMaxLevel(); });
    if (const FacilityBase* facility = RandomExtensions::Random(candidates, RandomManager::Instance().AbilityRandom))
        facility->OwnerTile()->LevelUpFacility(true);
    return {};
}

/// The view grants what this special gives; the model only reports its kind.
ExecuteSpecialData RandomItem() {
    return {};
}

/// The view grants what this special gives; the model only reports its kind.
ExecuteSpecialData AddCharacter() {
    return {};
}

ExecuteSpecialData RunHandler(GameLogicContext& context, const Special& special) {
    switch (special.Type) {
    case SpecialType::BuyToken:
        return BuyToken(context, special);
    case SpecialType::BuyResource:
        return BuyResource(context, special);
    case SpecialType::Capsule_ID:
        return Capsule_ID(context, special);
    case SpecialType::Capsule_Rarity:
        return Capsule_Rarity(context, special);
    case SpecialType::RandomLevelUP:
        return RandomLevelUP(context);
    case SpecialType::RandomItem:
        return RandomItem();
    case SpecialType::AddCharacter:
        return AddCharacter();
    }
    return {};
}

} // namespace

bool CanExecuteSpecial(const std::string& id) {
    const Special* special = SpecialSetting::Instance()->FindSpecialData(id);
    if (!special)
        return false;
    const bool isCapsule = special->Type == SpecialType::Capsule_ID || special->Type == SpecialType::Capsule_Rarity;
    return !isCapsule || !CapsuleCandidates(*special).empty();
}

ExecuteSpecialData ExecuteSpecial(GameLogicContext& context, const std::string& id) {
    if (!CanExecuteSpecial(id))
        throw std::invalid_argument("The special " + id + " has nothing to give");
    const Special& special = *SpecialSetting::Instance()->FindSpecialData(id);
    ExecuteSpecialData result = RunHandler(context, special);
    result.Type = special.Type;
    return result;
}

} // namespace Torv::App::InGame::Model::SpecialLogicUtility
