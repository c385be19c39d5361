#pragma once

#include "abilities/values/CountingAbility.h"

namespace Torv::App::InGame::Model {

/// A random value whose bound grows with the listed facilities in range. It is 0 outside a payout; during one, every
/// reading draws anew. Values: bound, extra bound per facility.
class FacilityCountRandomRewardAbility : public CountingAbility {
public:
    enum class CountRange { All, Around8 };

    explicit FacilityCountRandomRewardAbility(CountRange rangeType) : m_rangeType(rangeType) {}

private:
    void Start() override {
        Listen(Tile().OnPreWorkEnd(), [this] { m_isWorkEnd = true; });
        Listen(Tile().OnWorkEnd(), [this] { m_isWorkEnd = false; });
    }

    float GetValueImple(IAbilityUser*) override {
        const auto range = m_rangeType == CountRange::All ? GameLogicUtility::GetAllTile(Context())
                                                          : GameLogicUtility::GetAround8Tile(&Tile());
        const int extra = SaturatingMultiply(IntValue(1), CountFacilities(range, true));
        ShowRaise(extra);
        return m_isWorkEnd ? static_cast<float>(Roll(SaturatingAdd(IntValue(0), extra))) : 0;
    }

    CountRange m_rangeType;
    bool m_isWorkEnd = false;
};

} // namespace Torv::App::InGame::Model
