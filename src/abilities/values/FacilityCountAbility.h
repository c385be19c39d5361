/*
 * Turns a facility count into a value: the constructor fixes which facilities count and where, and
 * each reading gathers the tiles anew and counts them through the base class, which refreshes the
 * sources too.
 */
#pragma once

#include "abilities/values/CountingAbility.h"

namespace Torv::App::InGame::Model {

/// A value for each facility, or each listed one, in range. Values: value per facility.
class FacilityCountAbility : public CountingAbility {
public:
    enum class CountType { All, ID };
    enum class CountRange { All, Around, Around8 };

    FacilityCountAbility(CountType type, CountRange rangeType) : m_type(type), m_rangeType(rangeType) {}

private:
    float GetValueImple(IAbilityUser*) override {
        const int count = CountFacilities(Range(), m_type == CountType::ID);
        // The bonus raises the value per facility, not the total: 3 facilities, value 2 and bonus
        // 1 give 3 * (2 + 1) = 9.
        return static_cast<float>(SaturatingMultiply(count, SaturatingAdd(IntValue(0), Bonus())));
    }

    std::vector<LandTile*> Range() const {
        if (m_rangeType == CountRange::All)
            return GameLogicUtility::GetAllTile(Context());
        return m_rangeType == CountRange::Around ? GameLogicUtility::GetAroundTile(&Tile())
                                                 : GameLogicUtility::GetAround8Tile(&Tile());
    }

    CountType m_type;
    CountRange m_rangeType;
};

} // namespace Torv::App::InGame::Model
