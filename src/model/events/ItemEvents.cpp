/*
 * Builds the arguments of the item events. Each constructor sets the members its kind of event
 * needs and leaves the others at their defaults; the payout form also turns the ability effect
 * into a display kind.
 */
#include "model/events/ItemEvents.h"

namespace Torv::App::InGame::Data {
namespace {

UseItemAbilityType ToUseType(Settings::AbilityEffectType effect) {
    using enum Settings::AbilityEffectType;
    // The range test needs the payout effects to stand side by side from Item_Coin to Item_Token3.
    if (effect < Item_Coin || effect > Item_Token3)
        return UseItemAbilityType::Simple;
    // Both enumerations list coins, the three resources and the three tokens in the same order.
    const int offset = static_cast<int>(effect) - static_cast<int>(Item_Coin);
    // Item_Coin has offset 0 and gives GetCoin; Item_Token3 has offset 6 and gives GetToken3.
    return static_cast<UseItemAbilityType>(static_cast<int>(UseItemAbilityType::GetCoin) + offset);
}

} // namespace

UseItemAbilityArgs::UseItemAbilityArgs(UseItemAbilityType type, BigInteger value, BigInteger afterMoney)
    : Type(type), Value(std::move(value)), AfterMoney(std::move(afterMoney)) {}

UseItemAbilityArgs::UseItemAbilityArgs(int index, std::string itemID) : ItemIndex(index), ItemID(std::move(itemID)) {}

UseItemAbilityArgs::UseItemAbilityArgs(int index, std::string itemID, UseItemAbilityType type, int value)
    : ItemIndex(index), ItemID(std::move(itemID)), Type(type), Value(value) {}

UseItemAbilityArgs::UseItemAbilityArgs(int index, std::string itemID, Settings::AbilityEffectType effectType,
                                       BigInteger value, BigInteger afterMoney)
    : ItemIndex(index), ItemID(std::move(itemID)), Type(ToUseType(effectType)), Value(std::move(value)),
      AfterMoney(std::move(afterMoney)) {}

} // namespace Torv::App::InGame::Data
