#pragma once

#include "core/settings/SettingBase.h"
#include "engine/runtime/Geometry.h"

namespace Torv::App::Settings {

/// The board's geometry.
struct TileSetting : SettingBase<TileSetting> {
    int TileWidth = 0;
    int TileHeight = 0;
    float TileSize = 0;
    Vec2 TileOffset{};
    std::vector<Vec2Int> FirstCharacterPostionIndex; ///< Per start position, the first cell that a worker walks to.
    std::vector<Vec2Int> StartCharacterPostionIndex; ///< Per start position, where the worker waits before that.
    float FacilityYOffset = 0;
    float CharacterYOffset = 0;
    std::string TileAssetAddresss;
    std::string DefaultGroundID;

    bool IsOnBoard(int x, int y) const { return x >= 0 && x < TileWidth && y >= 0 && y < TileHeight; }
};
BOOST_DESCRIBE_STRUCT(TileSetting, (),
                      (TileWidth, TileHeight, TileSize, TileOffset, FirstCharacterPostionIndex,
                       StartCharacterPostionIndex, FacilityYOffset, CharacterYOffset, TileAssetAddresss,
                       DefaultGroundID))

} // namespace Torv::App::Settings
