#pragma once

#include "core/settings/AbilitySetting.h"
#include "engine/runtime/Numeric.h"

#include <string>

namespace Torv::App::InGame::Data {

/// How the item bar shows an effect. The _Dev kinds and GetCoin_LevelItem come without an item.
enum class UseItemAbilityType {
    Simple,
    CountDown,
    GetCoin,
    GetEnergyResource,
    GetPartsResource,
    GetFoodResource,
    GetToken1,
    GetToken2,
    GetToken3,
    GetEnergyResource_Dev,
    GetPartsResource_Dev,
    GetFoodResource_Dev,
    GetCoin_LevelItem,
};

struct UseItemAbilityArgs {
    UseItemAbilityArgs() = default;
    /// An effect without an item.
    UseItemAbilityArgs(UseItemAbilityType type, BigInteger value, BigInteger afterMoney);
    /// A plain activation.
    UseItemAbilityArgs(int index, std::string itemID);
    UseItemAbilityArgs(int index, std::string itemID, UseItemAbilityType type, int value);
    /// A payout. Effects other than coins, one resource or one token show as Simple.
    UseItemAbilityArgs(int index, std::string itemID, Settings::AbilityEffectType effectType, BigInteger value,
                       BigInteger afterMoney);

    int ItemIndex = 0;
    std::string ItemID;
    UseItemAbilityType Type = UseItemAbilityType::Simple;
    BigInteger Value;
    BigInteger AfterMoney;
};

struct AddItemArgs {
    std::string ItemID;
    int Index = 0;
};

struct RemoveItemArgs {
    std::string ItemID;
    int Index = 0;
};

struct ShowItemInfoPanelArgs {
    std::string itemID;
    std::string statusText;
};

} // namespace Torv::App::InGame::Data
