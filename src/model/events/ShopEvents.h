#pragma once

#include "core/settings/SpecialSetting.h"
#include "model/events/DrawEvents.h"

#include <array>

namespace Torv::App::InGame::Data {

/// One shop slot. All prices are in shop-money tokens.
struct ShopItemData {
    std::string ID;
    int Price = 0;
    bool IsSoldOut = false;
    bool IsHold = false;
};

/// Shared with the model, which updates the flags and token prices after it has published the shop.
struct ShopData {
    std::vector<ShopItemData> ItemDataList;
    std::vector<ShopItemData> SpecialDataList;
    std::vector<ShopItemData> GroundDataList;
    int RelotteryPrice = 0;
    /// By TokenType: a re-draw token and a replace token.
    std::array<int, 2> TokenPrice{};
};

struct ShopRelotteryArgs {
    int UseTokenCount = 0;
    std::shared_ptr<Data::ShopData> ShopData;
};

struct BuyItemArgs {
    int UseTokenCount = 0;
    std::string ID;
    int ShopIndex = 0;
    /// The new item's Index.
    int PositionIndex = 0;
};

/// What a special did; the members that its type does not fill stay empty.
struct ExecuteSpecialData {
    Settings::SpecialType Type{};
    std::optional<UpgradeFacilityArgs> FacilityData{};
    std::optional<Data::ResourceCountData> ResourceCountData{};
    std::optional<Data::TokenCountData> TokenCountData{};
};

struct BuySpecialArgs {
    int UseTokenCount = 0;
    std::string ID;
    int ShopIndex = 0;
    Data::ExecuteSpecialData ExecuteSpecialData;
};

struct BuyGroundArgs {
    int UseTokenCount = 0;
    std::string ID;
    int ShopIndex = 0;
    std::vector<Vec2Int> PlaceableTileIndex;
    Grid<TileData> CurrentTileDataList;
};

struct BuyTokenArgs {
    int UseTokenCount = 0;
    /// The TokenType bought, as a number.
    int ShopIndex = 0;
    TokenCountData TokenData;
    int NewPrice = 0;
};

struct ChoiceItemData {
    std::string ID;
};

} // namespace Torv::App::InGame::Data
