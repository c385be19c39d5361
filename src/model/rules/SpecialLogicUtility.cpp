/*
 * Checks and carries out the specials that the shop sells. CanExecuteSpecial validates the row's
 * text values and makes sure that a capsule has something to give; ExecuteSpecial repeats that
 * check, hands the row to the handler for its type and stamps the type on the result. The handlers
 * rely on the check and read their values without one of their own. Tokens, resources and
 * level-ups take effect here, while a capsule only returns the drawn facility as a card for
 * placing.
 */
#include "model/rules/SpecialLogicUtility.h"

#include "core/common/EnumNames.h"
#include "core/settings/ShopSetting.h"
#include "model/board/LandTile.h"
#include "model/rules/GameLogicUtility.h"
#include "model/rules/Pools.h"
#include "model/rules/RandomManager.h"
#include "model/rules/TokenUtility.h"

#include <charconv>
#include <stdexcept>

namespace Torv::App::InGame::Model::SpecialLogicUtility {
namespace {

using Special = SpecialSetting::SpecialData;

// The whole text must be one decimal number that fits an int. "12" gives 12; "12a" stops before
// the end and gives nothing, and so do " 12" and "99999999999".
std::optional<int> ParseFirstValue(const Special& special) {
    if (special.TypeValues.empty())
        return std::nullopt;
    const std::string& text = special.TypeValues.front();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Only the first target is read; further entries are ignored.
template <class Enum>
std::optional<Enum> ParseFirstTarget(const Special& special) {
    return special.TypeTargetValues.empty() ? std::nullopt : ParseEnum<Enum>(special.TypeTargetValues.front());
}

/// What a handler would read of the row and cannot, or nothing when the row is sound.
std::optional<std::string> MalformedValue(const Special& special) {
    // These are the types whose handlers call FirstValue. A new handler that reads a value or a
    // target needs its own test here, because the reading helpers expect one to be there.
    const bool needsCount = special.Type == SpecialType::BuyToken || special.Type == SpecialType::BuyResource ||
                            special.Type == SpecialType::Capsule_Rarity;
    if (needsCount && !ParseFirstValue(special))
        return "its first value is not a whole number";
    if (special.Type == SpecialType::BuyToken && !ParseFirstTarget<TokenType>(special))
        return "its first target is not a token";
    if (special.Type == SpecialType::BuyResource && !ParseFirstTarget<ResourceType>(special))
        return "its first target is not a resource";
    return std::nullopt;
}

// The handlers run only on rows that MalformedValue passed.
int FirstValue(const Special& special) {
    // On a row that was not checked, value() throws std::bad_optional_access.
    return ParseFirstValue(special).value();
}

template <class Enum>
Enum FirstTarget(const Special& special) {
    return ParseFirstTarget<Enum>(special).value();
}

/// The facilities that a capsule of either kind can give.
Pools::FacilityPool CapsuleCandidates(const Special& special) {
    // Capsules by rarity respect the exclusions of the town and the level.
    if (special.Type == SpecialType::Capsule_Rarity)
        return Pools::OfRarity(Pools::EligibleFacilities(), FirstValue(special));
    Pools::FacilityPool pool;
    // Capsules by ID take the listed facilities as they are, without those exclusions. Unknown IDs
    // are passed over, so the pool may end up smaller than the list, or empty. An ID listed twice
    // enters twice and is picked more often within its rarity.
    for (const std::string& id : special.TypeTargetValues)
        if (const auto* row = FacilitySetting::Instance()->FindFacilityData(id))
            pool.push_back(row);
    return pool;
}

/// A rarity without a candidate is drawn again among those that have one.
int DrawCapsuleRarity(const Pools::FacilityPool& candidates, XorShiftRandom& random) {
    // The candidates must not be empty. Usually one random number is used, and a second one when
    // the first rarity has no candidate.
    const auto& weights = ShopSetting::Instance()->CapsuleRarityWeight;
    const int rarity = RandomExtensions::WeightedRandom(weights, random);
    if (!Pools::OfRarity(candidates, rarity).empty())
        return rarity;

    std::vector<int> rarities;
    for (const auto* row : candidates)
        rarities.push_back(row->Rarity);
    // std::unique only merges neighbours, so equal rarities have to stand together first.
    std::ranges::sort(rarities);
    rarities.erase(std::ranges::unique(rarities).begin(), rarities.end());
    // A rarity beyond the table weighs 0 instead of reading outside it. With weights 0, 70, 25, 5
    // and candidates of rarity 3, 1 and 3, a drawn 2 leads to a second draw between 1 and 3 with
    // weights 70 and 5; rarity 3 counts once there, although two rows have it.
    const auto weightOf = [&](int index) { return index >= 0 && index < std::ssize(weights) ? weights[index] : 0; };
    return RandomExtensions::WeightedRandom(rarities, weightOf, random);
}

ExecuteSpecialData OpenCapsule(GameLogicContext& context, const std::string& facilityID) {
    // The use is published before the tiles and the token count are collected, so the returned
    // data describes the state after the notification.
    context.OnUseCapsuleSubject.OnNext();
    return {.FacilityData = UpgradeFacilityArgs{
                .CurrentTileDataList = GameLogicUtility::GetTileDataList(context.Tiles),
                .FacilityDataList = {GameLogicUtility::GetChoiceFacilityData(facilityID, context.Tiles)},
                .ReplaceTokenCount = TokenUtility::GetTokenCount(TokenType::FacilityReplace)}};
}

ExecuteSpecialData BuyToken(GameLogicContext& context, const Special& special) {
    const TokenCountData tokens{FirstTarget<TokenType>(special), FirstValue(special)};
    // AddToken ignores a count of 0 or less, while the result still reports the count from the
    // row.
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
    // The rarity is drawn before the facility from the same generator, and that order fixes the
    // outcome for a seed. The pick is dereferenced directly, which relies on a candidate existing
    // and on the rarity being one that a candidate has.
    const int rarity = DrawCapsuleRarity(candidates, random);
    return OpenCapsule(context, RandomExtensions::Random(Pools::OfRarity(candidates, rarity), random)->ID);
}

ExecuteSpecialData Capsule_Rarity(GameLogicContext& context, const Special& special) {
    XorShiftRandom& random = RandomManager::Instance().FacilitySelectRandom;
    // The row fixes the rarity, so only the facilities' own weights decide. CanExecuteSpecial has
    // ensured that the pool is not empty.
    return OpenCapsule(context, Pools::DrawByWeight(CapsuleCandidates(special), random)->ID);
}

ExecuteSpecialData RandomLevelUP(GameLogicContext& context) {
    const auto candidates = Pools::Filter(GameLogicUtility::GetAllFacility(context),
                                          [](const FacilityBase* facility) { return !facility->IsMaxLevel(); });
    // With every facility at its top level, or none on the board, the pick is null and the special
    // ends without effect. CanExecuteSpecial does not test for this; the shop leaves the special
    // out of its draw instead.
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
    // There is no default case, so a type without a handler ends in the empty result below.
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
    if (const auto problem = MalformedValue(*special)) {
        Log::Error("The special {} cannot be carried out: {}", id, *problem);
        return false;
    }
    const bool isCapsule = special->Type == SpecialType::Capsule_ID || special->Type == SpecialType::Capsule_Rarity;
    // The values must have been checked by now, because CapsuleCandidates parses the rarity
    // without a test. Types other than capsules pass without a look at the board.
    return !isCapsule || !CapsuleCandidates(*special).empty();
}

ExecuteSpecialData ExecuteSpecial(GameLogicContext& context, const std::string& id) {
    // The check comes before any change, so a refused special leaves the stock and the generators
    // untouched.
    if (!CanExecuteSpecial(id))
        throw std::invalid_argument("The special " + id + " has nothing to give");
    const Special& special = *SpecialSetting::Instance()->FindSpecialData(id);
    ExecuteSpecialData result = RunHandler(context, special);
    // Handlers leave the type unset; it is filled in here for all of them.
    result.Type = special.Type;
    return result;
}

} // namespace Torv::App::InGame::Model::SpecialLogicUtility
