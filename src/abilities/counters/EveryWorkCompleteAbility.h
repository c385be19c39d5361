#pragma once

#include "abilities/common/EnhancedValueAbility.h"

namespace Torv::App::InGame::Model {

/// Grows as its own facility, or the listed facilities in range, complete works.
/// Values: step; completions per step (`Count`), chance (`Rate`) or least reward that counts (`Reward`).
class EveryWorkCompleteAbility : public EnhancedValueAbility {
public:
    enum class CountType { Self, ID };
    enum class CountRange { All, LR, Around, Around8, Horizontal, Vertical, H_V };
    enum class WorkType { Count, Rate, Reward };

    EveryWorkCompleteAbility(CountType countType, CountRange rangeType, WorkType workType)
        : m_countType(countType), m_rangeType(rangeType), m_workType(workType) {}

private:
    void Start() override;
    bool IsInRange(const LandTile& tile) const;
    bool EarnsStep(const LandTile::WorkData& work) const;
    int Chance() const { return SaturatingAdd(IntValue(1), Bonus()); }

    CountType m_countType;
    CountRange m_rangeType;
    WorkType m_workType;
};

} // namespace Torv::App::InGame::Model
