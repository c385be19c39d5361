/*
 * Gathers the empty tiles after a completed work, then pays or tests luck, and finally fills
 * lottery-picked tiles with facilities drawn from the row's names. That order matters: with no
 * empty tile, nothing is spent and no luck is tested.
 */
#pragma once

#include "abilities/common/TileAbility.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model {

/// Places listed facilities on empty tiles when a work completes. With the limit, its own facility then leaves.
/// Values: chance or cost, facilities placed.
class GenerateFacilityAbility : public TileAbility {
public:
    enum class GenerateType { Rate, UseResource };
    enum class RangeType { All, Donw };

    GenerateFacilityAbility(GenerateType type, RangeType rangeType, bool isLimit)
        : m_type(type), m_rangeType(rangeType), m_isLimit(isLimit) {}

private:
    void Start() override {
        Listen(Tile().OnWorkCompleted(), [this] { Generate(); });
        if (m_type == GenerateType::Rate)
            ShowChanceBonus(IntValue(0), [this] { return IntValue(0); });
    }

    void Generate() const {
        // Noted before anything is placed, so that RemoveIfStanding can spare a facility that has
        // taken its place by then.
        const FacilityBase* facility = Facility();
        const auto candidates = EmptyTiles();
        const bool pays = m_type == GenerateType::UseResource;
        if (candidates.empty() ||
            !(pays ? Spend(ResourceValue(0), Boosted(IntValue(0))) : Tile().LuckCheck(IntValue(0))))
            return;

        auto ids = Names();
        std::erase_if(ids, [](const std::string& id) { return !FacilitySetting::Instance()->FindFacilityData(id); });
        // A boosted tile doubles both sides for the paying type: cost 3 for 1 facility becomes 6
        // for 2. The chance type places the plain number.
        for (int left = pays ? Boosted(IntValue(1)) : IntValue(1); left > 0; --left) {
            LandTile* tile = GameLogicUtility::GenerateTileLottery(candidates);
            // Running out of tiles ends the placing early; the cost is not returned, and a limited
            // ability still removes its facility.
            if (!tile)
                break;
            tile->ChangeFacility(RandomExtensions::Random(ids, RandomManager::Instance().AbilityRandom), true);
        }
        if (m_isLimit)
            RemoveIfStanding(facility);
    }

    std::vector<LandTile*> EmptyTiles() const {
        auto tiles = m_rangeType == RangeType::All ? GameLogicUtility::GetAllTile(Context())
                     : HoldsItem("Collar")         ? GameLogicUtility::GetAround8Tile(&Tile())
                                                   : GameLogicUtility::GetDown3Tile(&Tile());
        std::erase_if(tiles, [](const LandTile* tile) { return tile->Facility() != nullptr; });
        return tiles;
    }

    GenerateType m_type;
    RangeType m_rangeType;
    bool m_isLimit;
};

} // namespace Torv::App::InGame::Model
